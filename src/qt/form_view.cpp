#include "qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "program/forms.h"
#include "program/program.h"
#include "qt/form_area.h"
#include "qt/form_menu.h"
#include "qt/input_codes.h"
#include "qt/qt_colour.h"
#include "qt/window_placement.h"

namespace tav {

namespace {

constexpr int kEnter = 13, kEscape = 27, kBackspace = 8;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A line edit counts its caret in UTF-16 units, the core in characters: a character beyond
// U+FFFF is two units and one character.
int charactersBefore(const QString& text, qsizetype units) {
  return int(QStringView(text).left(std::clamp<qsizetype>(units, 0, text.size())).toUcs4().size());
}
int unitsBefore(const QString& text, int characters) {
  qsizetype units = 0;
  for (int n = 0; n < characters && units < text.size(); ++n)
    units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
  return int(units);
}
// The core's caret of a line edit, and the line edit's caret set from the core's.
int caretOf(const QLineEdit* box) { return charactersBefore(box->text(), box->cursorPosition()); }
void setCaret(QLineEdit* box, int characters) { box->setCursorPosition(unitsBefore(box->text(), characters)); }

// The state last given to a widget, when it is still the control's state.
template <class T>
bool unchanged(const std::variant<std::monostate, Label, TextBox, CommandButton, ListBox, PictureBox>& shown,
               const T& now) {
  const T* s = std::get_if<T>(&shown);
  return s && *s == now;
}

void setColours(QWidget* w, Rgb fore, Rgb back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, toQColor(fore));
  pal.setColor(QPalette::Base, toQColor(back));
  if (pal != w->palette()) w->setPalette(pal);
}

void showToolTip(QWidget* w, const std::string& tip) {
  if (w->toolTip() != qs(tip)) w->setToolTip(qs(tip));
}

// Tab passes over a control without a tab stop; a click still reaches it.
void setTabStop(QWidget* w, bool tabStop) {
  const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
  if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
}

// Fills a list widget or a drop-down with the lines of a list.
template <class List>
void setItems(List* list, const std::vector<std::string>& items) {
  QStringList lines;
  for (const std::string& item : items) lines << qs(item);
  list->clear();
  list->addItems(lines);
}

// A button whose press outlives a change of the active window. A window that becomes active
// between press and release (one the program opens at that moment, or the one a window manager
// hands the focus to when a dialog closes) takes the focus from the button, and a plain button
// then forgets its press: the release would click nothing. The press stands until the release.
class PressButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    if (isDown() && event->reason() == Qt::ActiveWindowFocusReason)
      QWidget::focusOutEvent(event);
    else
      QPushButton::focusOutEvent(event);
  }
};

}  // namespace

FormView::FormView(Program& p, const FormBinding& binding, std::function<void()> afterEvent,
                   std::map<std::string, QWidget*> own, FormView* owner)
    : QMainWindow(owner),
      p_(p),
      form_(binding.form(p)),
      owner_(owner),
      name_(binding.name),
      afterEvent_(std::move(afterEvent)) {
  // A dialog or a tool window is transient for its owner: a window manager keeps it above the
  // main window. Only a form that says so is modal.
  if (owner) setWindowFlags(form_.toolWindow ? Qt::Tool : Qt::Dialog);
  if (form_.modal) setWindowModality(Qt::ApplicationModal);
  setObjectName(qs(name_));
  std::vector<const LineShape*> lines;
  for (const ControlRow& row : form_.controls())
    if (const LineShape* line = row.as<LineShape>()) lines.push_back(line);
  area_ = new FormArea(std::move(lines), [this] { clientResized(); });
  QFont small = area_->font();
  small.setPointSizeF(8);
  area_->setFont(small);
  setCentralWidget(area_);
  build(own);
  if (form_.menuBar)
    menu_ = std::make_unique<FormMenu>(
        menuBar(), *form_.menuBar, [this](const std::string& entry) { forward(name_ + "." + entry, Event::Click); },
        [this](const std::string& entry) { return HasHandler(name_ + "." + entry, Event::Click); });
  if (form_.minWidth > 0 || form_.minHeight > 0)
    area_->setMinimumSize(area_->toPixelsX(form_.minWidth), area_->toPixelsY(form_.minHeight));
}

FormView::~FormView() = default;

void FormView::build(std::map<std::string, QWidget*>& own) {
  bound_.reserve(form_.controls().size());  // the widgets' signals keep pointers to their entries
  for (const ControlRow& row : form_.controls()) {
    bound_.push_back(Bound{&row, nullptr, name_ + "." + row.name, std::monostate{}});
    Bound& b = bound_.back();
    b.widget = makeWidget(b, own);
    if (!b.widget) {
      bound_.pop_back();
      continue;
    }
    b.widget->setObjectName(qs(row.name));
  }
}

QWidget* FormView::makeWidget(Bound& b, std::map<std::string, QWidget*>& own) {
  const ControlRow& row = *b.row;
  switch (row.kind) {
    case ControlKind::Label: {
      auto* w = new QLabel(area_);
      // Labels are opaque: where a narrow window makes two overlap, the later one covers the
      // earlier instead of mixing their letters.
      w->setAutoFillBackground(true);
      return w;
    }
    case ControlKind::TextBox: {
      if (row.as<TextBox>()->multiLine) {
        auto* w = new QPlainTextEdit(area_);
        w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        w->viewport()->installEventFilter(this);
        connect(w, &QPlainTextEdit::textChanged, this, [this, &b, w] {
          TextBox& box = *b.row->as<TextBox>();
          if (refreshing_ || box.locked) return;
          box.text = w->toPlainText().toStdString();
          forward(b.target, Event::Change);
        });
        return w;
      }
      auto* w = new QLineEdit(area_);
      w->installEventFilter(this);
      connect(w, &QLineEdit::textEdited, this, [this, &b, w] { edited(b, w); });
      return w;
    }
    case ControlKind::CommandButton: {
      auto* w = new PressButton(area_);
      connect(w, &QPushButton::clicked, this, [this, &b] { forward(b.target, Event::Click); });
      return w;
    }
    case ControlKind::DriveList: {
      auto* w = new QComboBox(area_);
      connect(w, &QComboBox::activated, this, [this, &b](int index) { listChosen(b, index, Event::Change); });
      return w;
    }
    case ControlKind::ListBox:
    case ControlKind::FolderList:
    case ControlKind::FileList: {
      auto* w = new QListWidget(area_);
      // A line chosen with the keys is a click (the focus alone chooses none); a mouse click is
      // reported once, on release.
      connect(w, &QListWidget::itemSelectionChanged, this, [this, &b, w] {
        if (!refreshing_ && w->currentRow() >= 0 && QApplication::mouseButtons() == Qt::NoButton)
          listChosen(b, w->currentRow(), Event::Click);
      });
      connect(w, &QListWidget::itemClicked, this,
              [this, &b, w](QListWidgetItem* item) { listChosen(b, w->row(item), Event::Click); });
      if (row.kind == ControlKind::FolderList)
        connect(w, &QListWidget::itemDoubleClicked, this,
                [this, &b, w](QListWidgetItem* item) { listChosen(b, w->row(item), Event::Change); });
      return w;
    }
    case ControlKind::PictureBox: {
      const auto it = own.find(row.name);
      if (it == own.end()) return nullptr;  // a picture with no widget of its own is not shown
      it->second->setParent(area_);
      if (!surface_) surface_ = it->second;
      return it->second;
    }
    case ControlKind::Line: return nullptr;  // painted by the form's client area
  }
  return nullptr;
}

void FormView::forward(const std::string& target, Event event) {
  RaiseEvent(p_, target, event);
  afterEvent_();
}

// The widget already shows the chosen line: the refresh after the handler touches only what the
// handler changed (a list is refilled only when its lines change), so that the item a double
// click began on is still there for its second click.
void FormView::listChosen(Bound& b, int row, Event event) {
  if (ListBox* list = b.row->as<ListBox>()) list->listIndex = row;
  if (ListBox* shown = std::get_if<ListBox>(&b.shown)) shown->listIndex = row;
  forward(b.target, event);
}

FormView::Bound* FormView::boundOf(const QObject* widget) {
  for (Bound& b : bound_) {
    if (b.widget == widget) return &b;
    if (auto* text = qobject_cast<QPlainTextEdit*>(b.widget); text && text->viewport() == widget) return &b;
  }
  return nullptr;
}

QWidget* FormView::control(std::string_view name) const {
  for (const Bound& b : bound_)
    if (b.row->name == name) return b.widget;
  return nullptr;
}

std::string FormView::controlOf(const QObject* widget) const {
  for (const Bound& b : bound_)
    if (b.widget == widget) return b.row->name;
  return {};
}

QAction* FormView::menuAction(const std::string& name) const { return menu_ ? menu_->action(name) : nullptr; }

QRect FormView::clientOnScreen() const { return {area_->mapToGlobal(QPoint(0, 0)), area_->size()}; }

QRect FormView::surfaceOnScreen() const {
  return surface_ ? QRect(surface_->mapToGlobal(QPoint(0, 0)), surface_->size()) : clientOnScreen();
}

void FormView::clientResized() {
  form_.geo.width = area_->toTwipsX(area_->width());
  form_.geo.height = area_->toTwipsY(area_->height());
  if (!form_.loaded) return;  // the main window lays itself out once it is loaded
  forward(name_ + ".Form", Event::Resize);
}

void FormView::closeEvent(QCloseEvent* event) {
  int cancel = 0;
  if (RaiseEvent(p_, name_ + ".Form", Event::Unload, cancel) && cancel != 0) {
    event->ignore();
    afterEvent_();
    return;
  }
  form_.visible = false;
  QMainWindow::closeEvent(event);
  afterEvent_();
}

void FormView::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) noteUserMove();
  QMainWindow::hideEvent(event);
}

void FormView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && parentWidget()) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Only a key press and a left-button release concern the form: every other event (paints,
// hovers, the caret's blink) passes on before the control is looked up.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress;
  const bool release = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (Bound* b = key || release ? boundOf(watched) : nullptr) {
    if (key) {
      if (auto* box = qobject_cast<QLineEdit*>(watched)) return typed(*b, box, static_cast<QKeyEvent*>(event));
    } else if (HasHandler(b->target, Event::Click)) {
      forward(b->target, Event::Click);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// A typed character goes to the core's key-press handler first, which may let it through,
// replace it or cancel it (0); what passes goes into the box. Enter and Escape never reach the
// box itself. Keys that type nothing (arrows, Delete, shortcuts) are the box's own.
bool FormView::typed(Bound& b, QLineEdit* box, QKeyEvent* event) {
  const int typedKey = typedCharacter(*event);
  TextBox& tb = *b.row->as<TextBox>();
  if (typedKey == 0 || tb.locked) return false;
  tb.selStart = caretOf(box);
  int key = typedKey;
  p_.keyLatin = keyLatin(*event);
  RaiseEvent(p_, b.target, Event::KeyPress, key);
  p_.keyLatin = 0;
  if (key != 0 && key != kEnter && key != kEscape) {
    applyingKey_ = true;
    if (box->text() != qs(tb.text)) {  // the handler rewrote the text: the key goes into that
      box->setText(qs(tb.text));
      setCaret(box, tb.selStart);
    }
    if (key == kBackspace) {
      box->backspace();
    } else {
      const char32_t c = char32_t(key);
      box->insert(QString::fromUcs4(&c, 1));
    }
    applyingKey_ = false;
    tb.text = box->text().toStdString();
    tb.selStart = caretOf(box);
    RaiseEvent(p_, b.target, Event::Change);
  }
  afterEvent_();
  return true;
}

// The box changed by other means than a typed character: a deletion is taken as it is; text
// that came in (pasted, dropped, brought back by undo) is pasted through the core, which
// filters it as typing would.
void FormView::edited(Bound& b, QLineEdit* box) {
  if (applyingKey_ || refreshing_) return;
  TextBox& tb = *b.row->as<TextBox>();
  const QString now = box->text(), old = qs(tb.text);
  qsizetype head = 0, tail = 0;
  while (head < now.size() && head < old.size() && now[head] == old[head]) ++head;
  while (tail < now.size() - head && tail < old.size() - head &&
         now[now.size() - 1 - tail] == old[old.size() - 1 - tail])
    ++tail;
  // The parts kept and the part that came in end and begin between characters, never inside a
  // character beyond U+FFFF (two characters of one high half differ in their low half only).
  if (head > 0 && now[head - 1].isHighSurrogate()) --head;
  if (tail > 0 && now[now.size() - tail].isLowSurrogate()) --tail;
  const QString inserted = now.mid(head, now.size() - head - tail);
  b.shown = std::monostate{};  // the widget shows what the core may not take: show the core's text again
  if (inserted.isEmpty()) {
    tb.text = now.toStdString();
    tb.selStart = caretOf(box);
    forward(b.target, Event::Change);
    return;
  }
  const std::string kept = (old.left(head) + old.right(tail)).toStdString();
  tb.text = kept;
  tb.selStart = charactersBefore(old, head);
  // Where nothing went in, the text that was replaced comes back, unless the box's handler has
  // shown something else in its place.
  if (!PasteText(p_, b.target, inserted.toStdString()) && tb.text == kept) {
    tb.text = old.toStdString();
    tb.selStart = charactersBefore(old, head);
  }
  afterEvent_();
}

void FormView::place(QWidget* w, const Geometry& g, bool fitText) {
  if (g.width < 0 || g.height < 0) return;
  QRect r(area_->toPixelsX(g.left), area_->toPixelsY(g.top), area_->toPixelsX(g.width), area_->toPixelsY(g.height));
  // A label is as wide as its caption needs, as an auto-sized label is.
  if (fitText) r.setWidth(std::max(r.width(), w->sizeHint().width()));
  if (w->geometry() != r) w->setGeometry(r);
}

void FormView::refreshControl(Bound& b) {
  const ControlRow& row = *b.row;
  QWidget* w = b.widget;
  if (const Label* label = row.as<Label>()) {
    if (unchanged(b.shown, *label)) return;
    b.shown = *label;
    auto* l = static_cast<QLabel*>(w);
    if (l->text() != qs(label->caption)) l->setText(qs(label->caption));
    if (l->wordWrap() != label->wordWrap) l->setWordWrap(label->wordWrap);
    if (label->wordWrap) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setVisible(label->visible);
    place(l, label->geo, !label->wordWrap);
  } else if (const TextBox* box = row.as<TextBox>()) {
    if (unchanged(b.shown, *box)) return;
    const TextBox* before = std::get_if<TextBox>(&b.shown);
    const bool textChanged = !before || before->text != box->text;
    b.shown = *box;
    const QString text = qs(box->text);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
      if (line->text() != text) {
        line->setText(text);
        setCaret(line, box->selStart);
      }
      if (line->isReadOnly() != box->locked) line->setReadOnly(box->locked);
    } else {
      auto* plain = static_cast<QPlainTextEdit*>(w);
      if (textChanged) plain->setPlainText(text);
      if (plain->isReadOnly() != box->locked) plain->setReadOnly(box->locked);
    }
    w->setVisible(box->visible);
    w->setEnabled(box->enabled);
    showToolTip(w, box->toolTip);
    setColours(w, box->foreColour, box->backColour);
    QFont font = area_->font();
    if (!box->fontName.empty()) font.setFamily(qs(box->fontName));
    if (box->fontSize > 0) font.setPointSizeF(box->fontSize);
    if (font != w->font()) w->setFont(font);
    setTabStop(w, box->tabStop);
    place(w, box->geo);
  } else if (const CommandButton* button = row.as<CommandButton>()) {
    if (unchanged(b.shown, *button)) return;
    b.shown = *button;
    auto* push = static_cast<QPushButton*>(w);
    if (push->text() != qs(button->caption)) push->setText(qs(button->caption));
    showToolTip(push, button->toolTip);
    push->setVisible(button->visible);
    // A button whose function is not built yet is shown disabled, as menu entries are.
    push->setEnabled(button->enabled && HasHandler(b.target, Event::Click));
    setTabStop(push, button->tabStop);
    if (push->autoDefault() != button->takesEnter) push->setAutoDefault(button->takesEnter);
    place(push, button->geo);
  } else if (const ListBox* list = row.as<ListBox>()) {
    if (unchanged(b.shown, *list)) return;
    const ListBox* before = std::get_if<ListBox>(&b.shown);
    const bool itemsChanged = !before || before->items != list->items;
    b.shown = *list;
    const QSignalBlocker block(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (itemsChanged) setItems(combo, list->items);
      combo->setCurrentIndex(list->listIndex < combo->count() ? list->listIndex : -1);
    } else {
      auto* lines = static_cast<QListWidget*>(w);
      if (itemsChanged) setItems(lines, list->items);
      lines->setCurrentRow(list->listIndex < lines->count() ? list->listIndex : -1);
    }
    setColours(w, list->foreColour, list->backColour);
    w->setVisible(list->visible);
    setTabStop(w, list->tabStop);
    place(w, list->geo);
  } else if (const PictureBox* picture = row.as<PictureBox>()) {
    if (unchanged(b.shown, *picture)) return;
    b.shown = *picture;
    w->setVisible(picture->visible);
    place(w, picture->geo);
  }
  ++updates_;
}

void FormView::refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  if (captionShown_ != form_.caption) {
    captionShown_ = form_.caption;
    setWindowTitle(qs(captionShown_));
  }
  for (Bound& b : bound_) refreshControl(b);
  area_->refresh();
  if (menu_) menu_->refresh(form_.menus);

  if (form_.visible && form_.shows != showsSeen_) {
    showsSeen_ = form_.shows;
    showForm();
  } else if (form_.visible && !isVisible()) {
    show();
  } else if (!form_.visible && isVisible()) {
    hide();
  }

  QWidget* wanted = control(form_.focus);
  if (isVisible() && wanted && wanted != focusWidget() && wanted->isVisible() && wanted->isEnabled() &&
      !(focusHeld_ && focusHeld_()))
    wanted->setFocus();
  refreshing_ = false;
}

// Show(): the window takes the form's size afresh, fits on the screen and comes to the front.
// Between two Show()s the user may size it freely. A window with an owner opens over it: placed
// before it is shown, so that it never appears elsewhere first, and again once shown, when its
// frame may be known.
void FormView::showForm() {
  const int menuHeight = menu_ ? menuBar()->sizeHint().height() : 0;
  if (form_.geo.width > 0 && form_.geo.height > 0)
    resize(area_->toPixelsX(form_.geo.width), area_->toPixelsY(form_.geo.height) + menuHeight);
  if (owner_) {
    if (isVisible()) noteUserMove();
    placeOverOwner();
    show();
    placeOverOwner();
  } else {
    show();
    fitOnScreen();
  }
  QWidget::raise();
  activateWindow();
}

// The frame's title bar and borders. The window system knows them only while a window manager
// frames the window, not before it is first framed nor while it is hidden: the window's own last
// known ones are kept, and the owner's stand in for a window never framed yet.
QMargins FormView::frameMargins() {
  const QRect frame = frameGeometry(), client = geometry();
  const QMargins own(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
  if (!own.isNull()) framed_ = own;
  if (framed_) return *framed_;
  return owner_ ? owner_->frameMargins() : own;
}

// Secondary windows open over the owner's drawing surface (see PlaceSecondaryWindow): a tool
// window in its top-right corner, any other centred; one the user moved where the user put it,
// counted from the owner's client area. The window is made no larger than the screen. The client
// area is put inside where the frame goes: a window manager frames a window around its client
// area, and may do so only after the window is shown.
void FormView::placeOverOwner() {
  const QRect free = owner_->screen()->availableGeometry();
  const QMargins margins = frameMargins();
  const QSize frame = fitSize(free, margins);
  placedAt_ = movedTo_ ? KeepOnScreen(owner_->clientOnScreen().topLeft() + *movedTo_, frame, free)
                       : PlaceSecondaryWindow(frame, form_.toolWindow ? WindowAnchor::TopRight : WindowAnchor::Centre,
                                              owner_->clientOnScreen(), owner_->surfaceOnScreen(), free);
  placedClient_ = placedAt_ + QPoint(margins.left(), margins.top());
  placed_ = true;
  if (geometry().topLeft() != placedClient_) setGeometry(QRect(placedClient_, size()));
}

// Called while the window is still where it was shown: one whose frame and client area both
// stand elsewhere than the program put them was moved by the user, and opens there again, at the
// same place relative to the owner's client area. Only one of them elsewhere is the window
// manager's doing: it framed the window with other margins than the placement knew.
void FormView::noteUserMove() {
  if (!owner_ || !placed_ || pos() == placedAt_ || geometry().topLeft() == placedClient_) return;
  movedTo_ = pos() - owner_->clientOnScreen().topLeft();
}

void FormView::fitOnScreen() {
  const QScreen* s = screen();
  if (!s) return;
  const QRect free = s->availableGeometry();
  const QSize frame = fitSize(free, frameMargins());
  const QPoint at = KeepOnScreen(pos(), frame, free);
  if (at != pos()) move(at);
}

// Makes the window no larger than the screen, frame included; the frame's size.
QSize FormView::fitSize(const QRect& screen, const QMargins& margins) {
  const QSize fitted = size().boundedTo((screen - margins).size().expandedTo(QSize(1, 1)));
  if (fitted != size()) resize(fitted);
  return (QRect(QPoint(), size()) + margins).size();
}

}  // namespace tav
