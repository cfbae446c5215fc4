#pragma once
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "qt/qt_canvas.h"

class QInputMethodEvent;

namespace tav {

struct Program;

// The drawing surface pic1: shows the canvas image under a cross-hair cursor and forwards the
// mouse and keys to the core's pic1 handlers, in the canvas's user scale. After each forwarded
// event it calls `afterEvent` so the window refreshes from the core's state.
//
// Where the core takes the keys typed on it as text, a name or a value, it takes an input
// method's text too: the composition is shown underlined after the text being typed (or at the
// mouse), never stored, and the committed text is typed into the core as keys.
class DrawingSurface : public QWidget {
 public:
  DrawingSurface(Program& p, QtCanvas& canvas, std::function<void()> afterEvent, QWidget* parent);

  // A widget position in the canvas's user scale.
  QPointF toUser(QPointF pos) const;
  // A point of the user scale as a widget position.
  QPointF toWidget(float x, float y) const;

  // After the core has handled an event: while the surface has the focus, tells the input method
  // what has changed of what it last asked: whether keys are taken here (the function or its
  // step changed), where the caret stands.
  void followInputMethod();
  // What an input method is composing here, as shown.
  const QString& composing() const { return preedit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  // Where an input method puts its candidate window: a caret at the end of the text being typed
  // on the drawing, else a small rectangle at the mouse; always inside the surface.
  QRect cursorRectangle() const;
  // Drops a composition the user has left by a click.
  void dropComposition();

  Program& p_;
  QtCanvas& canvas_;
  std::function<void()> afterEvent_;
  QString preedit_;
  QPoint mouseAt_;
  mutable bool keysTakenTold_ = false;  // the answers the input method last had
  mutable QRect caretTold_;
};

}  // namespace tav
