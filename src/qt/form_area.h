#pragma once
#include <QWidget>
#include <cmath>
#include <vector>

#include "mainwindow/controls.h"

namespace tav {

// The client area of a form: the parent of its controls, painting the form's line shapes
// (twips, converted at the window's DPI) over its background.
class FormArea : public QWidget {
 public:
  FormArea(std::vector<const LineShape*> lines, QWidget* parent = nullptr);

  int toPixelsX(int twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }
  int toPixelsY(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

  // Repaints the form only when a line shape changed since it was last painted: repainting
  // the form repaints every control on it.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<const LineShape*> lines_;
  std::vector<LineShape> painted_;  // the lines as last painted
};

}  // namespace tav
