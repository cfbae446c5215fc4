#include "qt/form_area.h"

#include <QPainter>

#include "mainwindow/controls.h"

namespace tav {

FormArea::FormArea(std::vector<const LineShape*> lines, QWidget* parent) : QWidget(parent), lines_(std::move(lines)) {}

void FormArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const LineShape* l : lines_) {
    if (!l->visible) continue;
    painter.setPen(QColor(redOf(l->colour), greenOf(l->colour), blueOf(l->colour)));
    painter.drawLine(toPixelsX(l->x1), toPixelsY(l->y1), toPixelsX(l->x2), toPixelsY(l->y2));
  }
}

}  // namespace tav
