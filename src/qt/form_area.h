#pragma once
#include <QWidget>
#include <cmath>
#include <vector>

namespace tav {

struct LineShape;

// The client area of a form: the parent of its controls, painting the form's line shapes
// (twips, converted at the window's DPI) over its background.
class FormArea : public QWidget {
 public:
  FormArea(std::vector<const LineShape*> lines, QWidget* parent = nullptr);

  int toPixelsX(int twips) const { return int(std::lround(twips * logicalDpiX() / 1440.0)); }
  int toPixelsY(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<const LineShape*> lines_;
};

}  // namespace tav
