#include "engine/zoom.h"

#include <algorithm>
#include <cmath>

#include "database/number_text.h"
#include "engine/extent_points.h"
#include "engine/view.h"
#include "mainwindow/focus.h"
#include "platform/canvas.h"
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
  // The box around the points of the drawing, each point rounded to whole drawing units
  // (halves to even). It starts as the view, which stays when no point counts.
  ExtentBox e{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax};
  const int end = std::min<int>(p.entCount, kEntitySlots);
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel) {
      const ExtentPoints points = EntityExtentPoints(p, i);
      for (int k = 0; k < points.count; ++k) e.add(roundHalfEven(points.x[k]), roundHalfEven(points.y[k]));
    }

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
