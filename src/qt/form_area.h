#pragma once
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "program/controls.h"

namespace tav {

// The client area of a form: the parent of its controls, painting the form's line shapes
// (twips, converted at the window's DPI) over its background, and reporting its new size.
class FormArea : public QWidget {
 public:
  FormArea(std::vector<const LineShape*> lines, std::function<void()> resized, QWidget* parent = nullptr);

  int toPixelsX(int twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }
  int toPixelsY(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }
  int toTwipsX(int pixels) const { return int(std::lround(pixels * 1440.0 / logicalDpiX())); }
  int toTwipsY(int pixels) const { return int(std::lround(pixels * 1440.0 / logicalDpiY())); }

  // Repaints the form only when a line shape changed since it was last painted: repainting
  // the form repaints every control on it.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<const LineShape*> lines_;
  std::function<void()> resized_;
  std::vector<LineShape> painted_;  // the lines as last painted
};

}  // namespace tav
