#include "engine/zoom.h"

#include "engine/extent_points.h"
#include "engine/prompts.h"
#include "engine/view.h"
#include "engine/view_fit.h"
#include "platform/canvas.h"
#include "program/focus.h"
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
  p.frmMain.snaplab.caption = kZoomWindowLabel;
  ShowCaption(p, "Zoom Window(Place window around area.)");
  p.canvas().restoreBackdrop();
  SetFocus(p, "pic1");
}

void ZoomToWindow(Program& p, float xmin, float ymin, float xmax) {
  // The mode ends whatever the window. The caption names what is current now: a function
  // button pressed while the mode was armed has changed the function, a new drawing its name.
  if (p.frmMain.snaplab.caption == kZoomWindowLabel) ShowFunctionCaption(p);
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
  // Unlike the zoom after a DXF import, each point is rounded to whole drawing units, and the
  // width is taken as it comes from them, not rounded to the proportions.
  const ExtentBox e = ShownEntityExtents(p, true);
  const Canvas& surface = p.canvas();
  const double aspect = surface.twipsWidth() / surface.twipsHeight();
  FittedWindow<double> v = FitBoxToSurface(e.xmin, e.ymin, e.xmax, e.ymax, aspect, false);
  // When every point falls on one there is no size to fit: the view keeps its size and only
  // its corner moves onto that point.
  if (!(float(v.width) > 0) || !(float(v.height) > 0)) v.width = surface.scaleWidth(), v.height = surface.scaleHeight();
  SetView(p, v.left, v.top, v.width, v.height);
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
