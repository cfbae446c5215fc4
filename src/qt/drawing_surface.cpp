#include "qt/drawing_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/surface_events.h"
#include "program/program.h"
#include "qt/input_codes.h"

namespace tav {

DrawingSurface::DrawingSurface(Program& p, QtCanvas& canvas, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), p_(p), canvas_(canvas), afterEvent_(std::move(afterEvent)) {
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF DrawingSurface::toUser(QPointF pos) const {
  return {canvas_.scaleLeft() + pos.x() * canvas_.scaleWidth() / canvas_.pixelWidth(),
          canvas_.scaleTop() + pos.y() * canvas_.scaleHeight() / canvas_.pixelHeight()};
}

QPointF DrawingSurface::toWidget(float x, float y) const { return {canvas_.toDeviceX(x), canvas_.toDeviceY(y)}; }

void DrawingSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
  // Only the left, right and middle buttons take part; side buttons are ignored.
  if (buttonCode(event->button()) == 0) return;
  const QPointF at = toUser(event->position());
  frmMain::pic1_MouseDown(p_, buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                          float(at.y()));
  afterEvent_();
}

// The second press of a double click arrives as this event instead of a press: it is a click
// like the first, so a double click at the last point of a chain ends the chain.
void DrawingSurface::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = toUser(event->position());
  frmMain::pic1_MouseMove(p_, buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
                          float(at.y()));
  afterEvent_();
}

void DrawingSurface::keyPressEvent(QKeyEvent* event) {
  if (const int key = virtualKey(*event)) frmMain::pic1_KeyDown(p_, key, shiftCode(event->modifiers()));
  if (int typed = typedCharacter(*event)) frmMain::pic1_KeyPress(p_, typed);
  afterEvent_();
}

void DrawingSurface::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press pairs; only the real release counts. Every key
  // has one, also those without a key code of their own ("," and "." release a held snap).
  if (event->isAutoRepeat()) return;
  frmMain::pic1_KeyUp(p_, virtualKey(*event), shiftCode(event->modifiers()));
  afterEvent_();
}

}  // namespace tav
