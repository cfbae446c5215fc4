#include "engine/zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/number_text.h"
#include "engine/geometry.h"
#include "engine/view.h"
#include "mainwindow/focus.h"
#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// After the view has changed: repaint, draw again the text the current function is making,
// and give the surface the keys.
void finishZoom(Program& p) {
  RedrawAll(p);
  if (const CommandProc text = p.commands.row(p.funcName).text) text(p);
  SetFocus(p, "pic1");
}

// The box around the points of the drawing, each point rounded to whole drawing units
// (halves to even). Starts as the view, which stays when no point counts.
struct Extents {
  double xmin, ymin, xmax, ymax;
  bool any = false;

  void add(double x, double y) {
    // A point that is not a number cannot be fitted into any view.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    x = roundHalfEven(x), y = roundHalfEven(y);
    if (!any) {
      xmin = xmax = x, ymin = ymax = y;
      any = true;
      return;
    }
    if (x < xmin) xmin = x;
    if (x > xmax) xmax = x;
    if (y < ymin) ymin = y;
    if (y > ymax) ymax = y;
  }
  void add(PointF q) { add(q.x, q.y); }
};

// A text counts with its draw position, the end of its baseline and the point one text size
// across from the draw position. Its width is measured in its own font and size.
void addText(const Program& p, int i, Extents& e) {
  const double x = p.entX1[i], y = p.entY1[i];
  const double t = p.entAngle1[i] * kRadiansPerDegree, h = p.entX2[i];
  const float measured = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], p.entX2[i], p.entX3[i] == 1.0f);
  const double w = std::isfinite(measured) ? 0.95 * measured : 0.0;
  e.add(x, y);
  e.add(x + w * std::cos(t), y - w * std::sin(t));
  e.add(x + h * std::sin(t), y + h * std::cos(t));
}

void addEntity(const Program& p, int i, Extents& e) {
  auto pt = [&](const std::vector<float>& xs, const std::vector<float>& ys) { e.add(xs[i], ys[i]); };
  switch (p.entType[i]) {
    case 1:
      pt(p.entX1, p.entY1), pt(p.entX2, p.entY2);
      break;
    case 2: {
      const double cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
      e.add(cx + r, cy + r), e.add(cx - r, cy - r);
      break;
    }
    case 3:
      pt(p.entX2, p.entY2), pt(p.entX3, p.entY3), pt(p.entX4, p.entY4);
      break;
    case 4:
      for (const PointF q :
           EllipseAxisEnds(EllipseFromStored({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, p.entX3[i])))
        e.add(q);
      break;
    case 5:
      pt(p.entX1, p.entY1);
      break;
    case 6:
      addText(p, i, e);
      break;
    case 7:
      pt(p.entX1, p.entY1), pt(p.entX2, p.entY2), pt(p.entX3, p.entY3), pt(p.entX5, p.entY5);
      break;
    case 8:
      pt(p.entX1, p.entY1), pt(p.entX5, p.entY5);
      break;
    case 9:
      pt(p.entX1, p.entY1), pt(p.entX3, p.entY3);
      break;
    case 10:
      pt(p.entX5, p.entY5), pt(p.entX1, p.entY1), pt(p.entX2, p.entY2), pt(p.entX3, p.entY3);
      break;
    default:
      break;
  }
}

}  // namespace

void ArmZoomWindow(Program& p) {
  p.winCount = 0;
  p.viewZoomAll = 0;
  // Pressed again while armed, the caption to come back to is still the one saved first.
  if (p.frmMain.snaplab.caption != kZoomWindowLabel) p.savedCaption = p.frmMain.caption;
  p.frmMain.snaplab.caption = kZoomWindowLabel;
  p.frmMain.caption = "Tavolin 4.00    Drawing Name: " + p.drawingName +
                      "    Current Function: Zoom Window(Place window around area.)";
  p.canvas().restoreBackdrop();
  SetFocus(p, "pic1");
}

void ZoomToWindow(Program& p, float xmin, float ymin, float xmax) {
  // The mode ends whatever the window; the caption saved when it was armed comes back.
  if (p.frmMain.snaplab.caption == kZoomWindowLabel) p.frmMain.caption = p.savedCaption;
  p.frmMain.snaplab.caption.clear();
  const float w = xmax - xmin;
  if (!(w >= 0.05f)) {
    SetFocus(p, "pic1");
    return;
  }
  const Canvas& surface = p.canvas();
  const double aspect = double(surface.scaleWidth()) / surface.scaleHeight();
  SetView(p, xmin, ymin, w, w / aspect);
  finishZoom(p);
}

void ZoomAll(Program& p) {
  if (p.entCount < 2) {
    SetFocus(p, "pic1");
    return;
  }
  p.viewZoomAll = 1;
  Extents e{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax};
  const int end = std::min<int>(p.entCount, kEntitySlots);
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel) addEntity(p, i, e);

  const Canvas& surface = p.canvas();
  double w = e.xmax - e.xmin, h = e.ymax - e.ymin;
  const double aspect = surface.twipsWidth() / surface.twipsHeight();
  if (h * aspect >= w) w = h * aspect;
  h = w / aspect;
  // When every point falls on one there is no size to fit: the view keeps its size and only
  // its corner moves onto that point.
  double width = w * 1.05, height = h * 1.05;
  if (!(float(width) > 0) || !(float(height) > 0)) width = surface.scaleWidth(), height = surface.scaleHeight();
  SetView(p, e.xmin - w * 0.025, e.ymin - h * 0.025, width, height);
  finishZoom(p);
}

void ZoomOut(Program& p) {
  if (p.entCount < 2) {
    SetFocus(p, "pic1");
    return;
  }
  const Canvas& surface = p.canvas();
  const double w = surface.scaleWidth(), h = surface.scaleHeight();
  SetView(p, surface.scaleLeft() - 0.05 * w, surface.scaleTop() - 0.05 * h, w * 1.1, h * 1.1);
  finishZoom(p);
}

}  // namespace tav
