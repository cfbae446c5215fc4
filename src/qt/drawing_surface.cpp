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
  // A composition handed over to the entry line shows there, not here.
  if (composition_.empty() || handingOver()) return;
  const QColor colour = toQColor(canvas_.penColour());
  if (const auto typed = TextBeingTyped(p_)) {
    canvas_.paintAfter(painter, typed->x, typed->y, typed->text, composition_, typed->font, colour);
    return;
  }
  // At the mouse: the caret's top is the top of the line, its base line an ascent below.
  const QRect at = cursorRectangle();
  painter.translate(at.left() - composition_.advanceTo(composition_.focusIndex(), font()), at.top());
  composition_.paint(painter, font(), fontMetrics().ascent(), colour);
}

DrawingSurface::Place DrawingSurface::place() const { return {p_.funcName, p_.stepNo}; }

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
  // Only the left, right and middle buttons take part; side buttons are ignored.
  if (buttonCode(event->button()) == 0) return;
  // The click ends the composition: what it composed is kept, typed before the click.
  endComposition(true);
  endHandingOver();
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
  if (handingOver()) {
    // A key the input method let through: with nothing composing the word is done, and the
    // control takes the key and, from the refresh on, the focus.
    const QPointer<QWidget> to = handOver_;
    if (composition_.empty()) endHandingOver();
    if (to) QCoreApplication::sendEvent(to, event);
    afterEvent_();
    return;
  }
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
  if (handingOver()) {
    // The release of a key that composes belongs to the word: the surface keeps the focus.
    if (composition_.empty()) {
      endHandingOver();
      afterEvent_();
    }
    return;
  }
  frmMain::pic1_KeyUp(p_, virtualKey(*event), shiftCode(event->modifiers()));
  afterEvent_();
}

// The keyboard focus went to another control: the composition ends there, kept. A menu or
// another window in front only lends the focus.
void DrawingSurface::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
    endComposition(true);
    handOver_ = nullptr;
  }
  QWidget::focusOutEvent(event);
}

// A composition that grows or is given up changes nothing but what is shown over the picture.
// A commit is typed into the core; the input method is not told to forget anything here, since
// it may already be composing the next syllable of the same word. A commit that begins a name or
// value moves the core's focus to the entry line: the surface hands it the rest of the word.
void DrawingSurface::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  if (answersReset(*event)) return;
  if (handingOver()) {
    handOver(event);
    afterEvent_();
    return;
  }
  const bool began = composition_.empty();
  composition_.take(*event);
  if (began && !composition_.empty()) composedIn_ = place();
  update();
  const QString commit = event->commitString();
  if (commit.isEmpty()) {
    // As a line edit does after each of its events: an input method may have let a place told
    // before the composition began go by, and puts its candidate window at the one told now.
    updateMicroFocus(Qt::ImCursorRectangle);
    return;
  }
  frmMain::pic1_InputMethodCommit(p_, commit.toStdString());
  QWidget* control = p_.frmMain.focus != "pic1" && control_ && hasFocus() ? control_(p_.frmMain.focus) : nullptr;
  if (control && control->isVisible() && control->isEnabled()) {
    handOver_ = control;
    handOverName_ = p_.frmMain.focus;
    if (!composition_.empty()) {
      QInputMethodEvent composing = composition_.event();
      QCoreApplication::sendEvent(control, &composing);
    }
    updateMicroFocus(Qt::ImCursorRectangle);
  }
  afterEvent_();
}

void DrawingSurface::handOver(QInputMethodEvent* event) {
  const bool began = composition_.empty();
  composition_.take(*event);
  if (began && !composition_.empty()) composedIn_ = place();
  QCoreApplication::sendEvent(handOver_, event);
  updateMicroFocus(Qt::ImCursorRectangle);
}

void DrawingSurface::endHandingOver() { handOver_ = nullptr; }

bool DrawingSurface::answersReset(const QInputMethodEvent& event) {
  if (reset_.isEmpty() || (event.commitString().isEmpty() && event.preeditString().isEmpty())) return false;
  const bool answer = event.commitString() == reset_ && event.preeditString().isEmpty();
  reset_.clear();
  return answer;
}

void DrawingSurface::endComposition(bool keep) {
  if (composition_.empty()) return;
  const QString shown = composition_.text();
  composition_.clear();
  if (handingOver()) {
    QInputMethodEvent ended;
    if (keep) ended.setCommitString(shown);
    QCoreApplication::sendEvent(handOver_, &ended);
  } else if (keep) {
    frmMain::pic1_InputMethodCommit(p_, shown.toStdString());
  }
  // An input method answers with what it still composed, committed or not: that is done with.
  reset_ = shown;
  QGuiApplication::inputMethod()->reset();
  update();
}

QVariant DrawingSurface::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      keysTakenTold_ = handingOver() || SurfaceTakesTypedKeys(p_);
      return keysTakenTold_;
    case Qt::ImCursorRectangle:
      caretTold_ = caret();
      return caretTold_;
    default:
      // The control given the word answers what it holds.
      return handingOver() ? handOver_->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
  }
}

QRect DrawingSurface::caret() const {
  if (!handingOver()) return cursorRectangle();
  const QRect there = handOver_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return there.translated(mapFromGlobal(handOver_->mapToGlobal(QPoint(0, 0))));
}

QRect DrawingSurface::cursorRectangle() const {
  QRect at(mouseAt_.isNull() ? rect().center() : mouseAt_, QSize(kCaretWidth, fontMetrics().height()));
  if (const auto typed = TextBeingTyped(p_)) {
    const qreal into = composition_.advanceTo(composition_.focusIndex(), canvas_.fontOf(typed->font));
    const QLineF caret = canvas_.caretAfter(typed->x, typed->y, typed->text, typed->font, into);
    at = QRectF(caret.p1(), caret.p2()).normalized().toAlignedRect();
    at.setWidth(std::max(at.width(), kCaretWidth));
  } else {
    at.translate(qRound(composition_.advanceTo(composition_.focusIndex(), font())), 0);
  }
  return keptInside(at, rect());
}

void DrawingSurface::settleComposition() {
  // A composition is given up, not carried into another function or step.
  if (!composition_.empty() && place() != composedIn_) endComposition(false);
  if (handingOver() && p_.frmMain.focus != handOverName_) {
    endComposition(false);
    endHandingOver();
  }
}

void DrawingSurface::followInputMethod() {
  if (!hasFocus()) return;
  const bool keysTaken = handingOver() || SurfaceTakesTypedKeys(p_);
  const QRect now = keysTaken ? caret() : caretTold_;
  Qt::InputMethodQueries changed;
  if (keysTaken != keysTakenTold_) changed |= Qt::ImEnabled;
  if (now != caretTold_) changed |= Qt::ImCursorRectangle;
  // Kept as told, also where no input method asks back.
  keysTakenTold_ = keysTaken;
  caretTold_ = now;
  if (changed) QGuiApplication::inputMethod()->update(changed);
}

}  // namespace tav
