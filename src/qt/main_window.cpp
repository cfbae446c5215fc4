/*
 * Binds the core's frmMain to Qt widgets. buildControls() creates one widget per control and
 * records it by name. Each user event goes to the core's handler, and refresh() then copies the
 * core's state back into the widgets, the menu and the help window. refreshing_ stops refresh()
 * from re-entering and stops focus moves made by refresh() from being reported to the core.
 * started_ holds back resize and focus reports until start() has run Form_Load.
 */
#include "qt/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "mainwindow/main_events.h"
#include "program/program.h"
#include "qt/input_codes.h"
#include "qt/qt_colour.h"

namespace tav {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// This is the inverse of the twips-to-pixels step at 1440 twips per inch: 1920 pixels at 96 dpi is
// 1920*1440/96 = 28800 twips.
int toTwips(int pixels, int dpi) { return int(std::lround(pixels * 1440.0 / dpi)); }

}  // namespace

MainWindow::MainWindow(Program& p, QtCanvas& canvas) : p_(p), canvas_(canvas) {
  MainForm& f = p_.frmMain;
  // The font set next, at 8 points, is the base that refresh() builds each text box's font on.
  form_ = new FormArea({&f.Line1, &f.Line2, &f.Line3, &f.Line4});
  QFont small = form_->font();
  small.setPointSizeF(8);
  form_->setFont(small);
  setCentralWidget(form_);
  buildControls();
  menu_ = std::make_unique<MainMenu>(menuBar(), [this](const std::string& name) { click(name); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

// Cuts the focusChanged connection before the child widgets are destroyed, since removing them can
// move the focus while this object is only partly torn down.
MainWindow::~MainWindow() { disconnect(qApp, nullptr, this, nullptr); }

void MainWindow::buildControls() {
  MainForm& f = p_.frmMain;
  surface_ = new DrawingSurface(p_, canvas_, [this] { refresh(); }, form_);
  byName_["pic1"] = surface_;

  // The widget names are the ones used for lookup and focus, even where the core field differs:
  // "Label12" shows memLabel.
  const std::pair<const char*, Label*> labels[] = {
      {"Label1", &f.Label1}, {"Label12", &f.memLabel}, {"Label4", &f.Label4}, {"Label17", &f.Label17},
      {"Label6", &f.Label6}, {"Label5", &f.Label5},    {"Label13", &f.Label13}, {"Label7", &f.Label7},
      {"Label2", &f.Label2}, {"Label3", &f.Label3},    {"snaplab", &f.snaplab}};
  for (const auto& [name, label] : labels) {
    auto* w = new QLabel(form_);
    w->setObjectName(name);
    // Labels are opaque: where a narrow window makes two overlap, the later one covers the
    // earlier instead of mixing their letters.
    w->setAutoFillBackground(true);
    labels_.emplace_back(w, label);
    byName_[name] = w;
  }

  // A name the form has no text box for gets no widget. Each box's key presses and left-button
  // releases pass through eventFilter.
  for (const char* name : {"entry", "memy", "angle", "textrot", "assrot", "hatrot", "snapper", "Combo3", "setts"}) {
    TextBox* box = f.textBox(name);
    if (!box) continue;
    auto* w = new QLineEdit(form_);
    w->setObjectName(name);
    w->installEventFilter(this);
    connect(w, &QLineEdit::textEdited, this, [this, w, n = std::string(name)] { textEdited(w, n); });
    boxes_.emplace_back(w, box);
    byName_[name] = w;
  }

  std::vector<std::pair<std::string, CommandButton*>> buttons{{"freecurs", &f.freecurs}, {"blank", &f.blank}};
  for (auto& [name, button] : f.buttons) buttons.emplace_back(name, &button);
  for (const auto& [name, button] : buttons) {
    auto* w = new QPushButton(form_);
    w->setObjectName(qs(name));
    connect(w, &QPushButton::clicked, this, [this, n = name] { click(n); });
    buttons_.emplace_back(w, button);
    byName_[name] = w;
  }

  list_ = new QListWidget(form_);
  list_->setObjectName("List1");
  // The clicked row is stored in the core before the click handler runs, so the handler sees the
  // new index.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    p_.frmMain.List1.listIndex = list_->row(item);
    click("List1");
  });
  byName_["List1"] = list_;

  help_ = new HelpWindow(p_.frmhelp, this);
}

QWidget* MainWindow::control(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::string MainWindow::nameOf(const QObject* widget) const {
  for (const auto& [name, w] : byName_)
    if (w == widget) return name;
  return {};
}

void MainWindow::start() {
  MainForm& f = p_.frmMain;
  // The screen size reaches the core in twips before Form_Load runs.
  const QRect screenArea = screen()->geometry();
  f.screenWidth = toTwips(screenArea.width(), logicalDpiX());
  f.screenHeight = toTwips(screenArea.height(), logicalDpiY());
  canvas_.setLogicalDpi(logicalDpiX(), logicalDpiY());
  frmMain::Form_Load(p_);
  started_ = true;
  const QRect available = screen()->availableGeometry();
  // The window takes 90% of the available area: on 1920x1040 that is 1728x936.
  resize(available.width() * 9 / 10, available.height() * 9 / 10);
  refresh();
  show();  // the first show raises the first resize, which lays the window out
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!started_) return;
  // The layout works from the window's outer size, borders and title bar included.
  frmMain::Form_Resize(p_, toTwips(frameGeometry().width(), logicalDpiX()),
                       toTwips(frameGeometry().height(), logicalDpiY()));
  refresh();
}

void MainWindow::click(const std::string& name) {
  ClickControl(p_, name);
  refresh();
}

// The user moved the focus: the core learns where it went, and a text box it left hears so.
void MainWindow::focusMoved(QWidget* now) {
  // Focus moves caused by refresh() itself, or made before start-up, are not reported as user
  // moves.
  if (refreshing_ || !started_) return;
  const std::string name = nameOf(now);
  MainForm& f = p_.frmMain;
  if (name.empty() || f.focus == name) return;
  const std::string previous = f.focus;
  f.focus = name;
  // The lost-focus handler runs only when the control being left is a text box.
  if (f.textBox(previous)) TextBoxLostFocus(p_, previous);
  refresh();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress;
  // Only key presses and left-button releases on text boxes are handled here; every other event
  // goes to the base filter.
  const bool released = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  auto* box = qobject_cast<QLineEdit*>(watched);
  if ((!key && !released) || !box) return QMainWindow::eventFilter(watched, event);
  const std::string name = nameOf(box);
  if (key) return textBoxKey(box, name, static_cast<QKeyEvent*>(event));
  if (HasClickHandler(name)) click(name);
  return false;
}

// A typed character goes to the core's key-press handler first, which may let it through,
// replace it or cancel it (0). Enter and Escape never reach the box itself.
bool MainWindow::textBoxKey(QLineEdit* box, const std::string& name, QKeyEvent* event) {
  const int typed = typedCharacter(*event);
  if (typed == 0) return false;
  if (TextBox* tb = p_.frmMain.textBox(name)) tb->selStart = box->cursorPosition();
  int key = typed;
  TextBoxKeyPress(p_, name, key);
  refresh();
  // The key reaches the box unchanged only when the handler left it as typed and it is not Enter
  // or Escape. For example, if the handler turns 'a' into 'A', the 'a' is swallowed and 'A' is
  // inserted at the cursor.
  const bool passThrough = key == typed && key != 13 && key != 27;
  if (passThrough) return false;
  // A cancelled key (0), Enter and Escape insert nothing, yet they are still swallowed because the
  // function returns true.
  if (key != 0 && key != 13 && key != 27) {
    if (key == 8) {
      box->backspace();
    } else {
      const char32_t c = char32_t(key);
      box->insert(QString::fromUcs4(&c, 1));
    }
    // The inserted or erased text goes to the core's change handler in the same way as a user
    // edit.
    textEdited(box, name);
  }
  return true;
}

void MainWindow::textEdited(QLineEdit* box, const std::string& name) {
  if (TextBox* tb = p_.frmMain.textBox(name)) tb->selStart = box->cursorPosition();
  TextBoxChanged(p_, name, box->text().toStdString());
  refresh();
}

QRect MainWindow::toPixels(const Geometry& g) const {
  return QRect(form_->toPixelsX(g.left), form_->toPixelsY(g.top), form_->toPixelsX(g.width),
               form_->toPixelsY(g.height));
}

void MainWindow::place(QWidget* w, const Geometry& g, bool fitText) {
  if (g.width < 0 || g.height < 0) return;
  QRect r = toPixels(g);
  // A label is as wide as its caption needs, as an auto-sized label is.
  if (fitText) r.setWidth(std::max(r.width(), w->sizeHint().width()));
  if (w->geometry() != r) w->setGeometry(r);
}

// Until the zoom sets a view, the surface shows one drawing unit per pixel from the top-left.
void MainWindow::setStartScale() {
  const int w = surface_->width(), h = surface_->height();
  // Applies only while the canvas still has its default scale and the surface is at least 2x2
  // pixels. An 800x600 surface gets a view from (0,0) to (800,600).
  if (!canvas_.hasDefaultScale() || w < 2 || h < 2) return;
  canvas_.setScale(0, 0, float(w), float(h));
  p_.viewXMin = 0;
  p_.viewYMin = 0;
  p_.viewXMax = float(w);
  p_.viewYMax = float(h);
}

void MainWindow::refresh() {
  // A nested call made while a refresh is in progress returns at once.
  if (refreshing_) return;
  refreshing_ = true;
  MainForm& f = p_.frmMain;
  if (windowTitle() != qs(f.caption)) setWindowTitle(qs(f.caption));

  for (auto& [w, label] : labels_) {
    if (w->text() != qs(label->caption)) w->setText(qs(label->caption));
    w->setVisible(label->visible);
    place(w, label->geo, true);
  }

  for (auto& [w, tb] : boxes_) {
    const QString text = qs(tb->text);
    if (w->text() != text) {
      w->setText(text);
      // The cursor is restored from the core's selStart, clamped to the new text's length: 12 on a
      // 5-character text becomes 5.
      w->setCursorPosition(std::clamp(tb->selStart, 0, int(text.size())));
    }
    w->setVisible(tb->visible);
    w->setEnabled(tb->enabled);
    if (w->toolTip() != qs(tb->toolTip)) w->setToolTip(qs(tb->toolTip));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, toQColor(tb->foreColour));
    pal.setColor(QPalette::Base, toQColor(tb->backColour));
    if (pal != w->palette()) w->setPalette(pal);
    QFont font = form_->font();
    if (!tb->fontName.empty()) font.setFamily(qs(tb->fontName));
    if (tb->fontSize > 0) font.setPointSizeF(tb->fontSize);
    if (font != w->font()) w->setFont(font);
    place(w, tb->geo);
  }

  // A button whose function is not built yet is shown disabled, as menu entries are.
  for (auto& [w, button] : buttons_) {
    if (w->text() != qs(button->caption)) w->setText(qs(button->caption));
    if (w->toolTip() != qs(button->toolTip)) w->setToolTip(qs(button->toolTip));
    w->setVisible(button->visible);
    w->setEnabled(button->enabled && HasClickHandler(w->objectName().toStdString()));
    place(w, button->geo);
  }

  // The list is cleared and refilled only when its lines differ from the ones last shown.
  if (f.List1.items != listShown_) {
    listShown_ = f.List1.items;
    QStringList items;
    for (const std::string& item : listShown_) items << qs(item);
    list_->clear();
    list_->addItems(items);
  }
  if (list_->currentRow() != f.List1.listIndex) {
    // Signals are blocked so that setting the row reports nothing back. An index past the end
    // selects no row (-1).
    const QSignalBlocker block(list_);
    list_->setCurrentRow(f.List1.listIndex < list_->count() ? f.List1.listIndex : -1);
  }
  list_->setVisible(f.List1.visible);
  place(list_, f.List1.geo);

  surface_->setVisible(f.pic1.visible);
  place(surface_, f.pic1.geo);
  canvas_.resize(surface_->width(), surface_->height());
  setStartScale();
  surface_->update();
  form_->refresh();
  menu_->refresh(f);
  help_->refresh();

  QWidget* wanted = control(f.focus);
  // The focus moves only to a widget that is visible and enabled. focusMoved ignores this move
  // because refreshing_ is still set.
  if (wanted && wanted != focusWidget() && wanted->isVisible() && wanted->isEnabled()) wanted->setFocus();
  refreshing_ = false;
}

}  // namespace tav
