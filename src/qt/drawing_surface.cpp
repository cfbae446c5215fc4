#include "qt/drawing_surface.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "engine/surface_events.h"
#include "engine/typed_text.h"
#include "program/program.h"
#include "qt/input_codes.h"
#include "qt/qt_colour.h"

namespace tav {

namespace {

// A caret is this many pixels wide at the least, so that a window system takes it for one.
constexpr int kCaretWidth = 2;

// The rectangle moved, and cut where it is larger, to lie inside `area`.
QRect keptInside(QRect r, const QRect& area) {
  r.setSize(r.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
  return r;
}

}  // namespace

DrawingSurface::DrawingSurface(Program& p, QtCanvas& canvas, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), p_(p), canvas_(canvas), afterEvent_(std::move(afterEvent)) {
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Whether an input method composes here is asked of the core each time (inputMethodQuery).
  setAttribute(Qt::WA_InputMethodEnabled);
}

QPointF DrawingSurface::toUser(QPointF pos) const {
  return {canvas_.scaleLeft() + pos.x() * canvas_.scaleWidth() / canvas_.pixelWidth(),
          canvas_.scaleTop() + pos.y() * canvas_.scaleHeight() / canvas_.pixelHeight()};
}

QPointF DrawingSurface::toWidget(float x, float y) const { return {canvas_.toDeviceX(x), canvas_.toDeviceY(y)}; }

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
  if (preedit_.isEmpty()) return;
  const QColor colour = toQColor(canvas_.penColour());
  if (const auto typed = TextBeingTyped(p_)) {
    canvas_.paintAfter(painter, typed->x, typed->y, typed->text, preedit_.toStdString(), typed->font, colour);
    return;
  }
  QFont font = painter.font();
  font.setUnderline(true);
  painter.setFont(font);
  painter.setPen(colour);
  const QRect at = cursorRectangle();
  painter.drawText(at.topLeft() + QPoint(0, QFontMetrics(font).ascent()), preedit_);
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
  // Only the left, right and middle buttons take part; side buttons are ignored.
  if (buttonCode(event->button()) == 0) return;
  dropComposition();
  const QPointF at = toUser(event->position());
  frmMain::pic1_MouseDown(p_, buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                          float(at.y()));
  afterEvent_();
}

// The second press of a double click arrives as this event instead of a press: it is a click
// like the first, so a double click at the last point of a chain ends the chain.
void DrawingSurface::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  mouseAt_ = event->position().toPoint();
  const QPointF at = toUser(event->position());
  frmMain::pic1_MouseMove(p_, buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
                          float(at.y()));
  afterEvent_();
}

void DrawingSurface::keyPressEvent(QKeyEvent* event) {
  if (const int key = virtualKey(*event)) frmMain::pic1_KeyDown(p_, key, shiftCode(event->modifiers()));
  if (int typed = typedCharacter(*event)) {
    p_.keyLatin = keyLatin(*event);
    frmMain::pic1_KeyPress(p_, typed);
    p_.keyLatin = 0;
  }
  afterEvent_();
}

void DrawingSurface::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press pairs; only the real release counts. Every key
  // has one, also those without a key code of their own ("," and "." release a held snap).
  if (event->isAutoRepeat()) return;
  frmMain::pic1_KeyUp(p_, virtualKey(*event), shiftCode(event->modifiers()));
  afterEvent_();
}

// A composition that grows or is given up changes nothing but what is shown over the picture.
// A commit is typed into the core. The input method then forgets the composition before the
// focus can move on (to the entry line, when the commit began a name or value): moving it first
// would have the input method hand the word over again to the control that gets the focus. The
// window follows at once, while the commit is still being handled, so that the key's release
// already finds the entry line focused; a release left to the surface takes the focus back.
void DrawingSurface::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  preedit_ = event->preeditString();
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    update();
    // As a line edit does after each of its events: an input method may have let a place told
    // before the composition began go by, and puts its candidate window at the one told now.
    updateMicroFocus(Qt::ImCursorRectangle);
    return;
  }
  frmMain::pic1_InputMethodCommit(p_, commit.toStdString());
  if (preedit_.isEmpty() || p_.frmMain.focus != "pic1") {
    preedit_.clear();
    QGuiApplication::inputMethod()->reset();
  }
  afterEvent_();
}

QVariant DrawingSurface::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      keysTakenTold_ = SurfaceTakesTypedKeys(p_);
      return keysTakenTold_;
    case Qt::ImCursorRectangle:
      caretTold_ = cursorRectangle();
      return caretTold_;
    default: return QWidget::inputMethodQuery(query);
  }
}

QRect DrawingSurface::cursorRectangle() const {
  QRect at(mouseAt_.isNull() ? rect().center() : mouseAt_, QSize(kCaretWidth, fontMetrics().height()));
  if (const auto typed = TextBeingTyped(p_)) {
    const QLineF caret = canvas_.caretAfter(typed->x, typed->y, typed->text, typed->font);
    at = QRectF(caret.p1(), caret.p2()).normalized().toAlignedRect();
    at.setWidth(std::max(at.width(), kCaretWidth));
  }
  return keptInside(at, rect());
}

void DrawingSurface::followInputMethod() {
  if (!hasFocus()) return;
  const bool keysTaken = SurfaceTakesTypedKeys(p_);
  const QRect caret = keysTaken ? cursorRectangle() : caretTold_;
  Qt::InputMethodQueries changed;
  if (keysTaken != keysTakenTold_) changed |= Qt::ImEnabled;
  if (caret != caretTold_) changed |= Qt::ImCursorRectangle;
  // Kept as told, also where no input method asks back.
  keysTakenTold_ = keysTaken;
  caretTold_ = caret;
  if (changed) QGuiApplication::inputMethod()->update(changed);
}

void DrawingSurface::dropComposition() {
  if (preedit_.isEmpty()) return;
  preedit_.clear();
  QGuiApplication::inputMethod()->reset();
  update();
}

}  // namespace tav
