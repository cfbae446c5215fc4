/*
 * Paints a form's line shapes, converted from twips to pixels, and repaints only when refresh
 * finds a shape differing from the copies it last took.
 */
#include "qt/form_area.h"

#include <QPainter>

#include "qt/qt_colour.h"

namespace tav {

FormArea::FormArea(std::vector<const LineShape*> lines, std::function<void()> resized, QWidget* parent)
    : QWidget(parent), lines_(std::move(lines)), resized_(std::move(resized)) {}

void FormArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resized_();
}

void FormArea::refresh() {
  bool same = painted_.size() == lines_.size();
  // Compares by value against stored copies, so a shape changed in place through its pointer is
  // caught; a different count is a change too.
  for (std::size_t i = 0; same && i < lines_.size(); ++i) same = painted_[i] == *lines_[i];
  if (same) return;
  painted_.clear();
  for (const LineShape* l : lines_) painted_.push_back(*l);
  update();
}

void FormArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const LineShape* l : lines_) {
    if (!l->visible) continue;
    painter.setPen(toQColor(l->colour));
    painter.drawLine(toPixelsX(l->x1), toPixelsY(l->y1), toPixelsX(l->x2), toPixelsY(l->y2));
  }
}

}  // namespace tav
