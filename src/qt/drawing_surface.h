#pragma once
#include <QWidget>
#include <functional>

#include "qt/qt_canvas.h"

namespace tav {

struct Program;

// The drawing surface pic1: shows the canvas image under a cross-hair cursor and forwards the
// mouse and keys to the core's pic1 handlers, in the canvas's user scale. After each forwarded
// event it calls `afterEvent` so the window refreshes from the core's state.
class DrawingSurface : public QWidget {
 public:
  DrawingSurface(Program& p, QtCanvas& canvas, std::function<void()> afterEvent, QWidget* parent);

  // A widget position in the canvas's user scale.
  QPointF toUser(QPointF pos) const;
  // A point of the user scale as a widget position.
  QPointF toWidget(float x, float y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Program& p_;
  QtCanvas& canvas_;
  std::function<void()> afterEvent_;
};

}  // namespace tav
