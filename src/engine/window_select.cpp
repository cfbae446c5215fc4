/*
 * Ends a window drag on the drawing surface: the two dragged corners are put in order, then either
 * every shown entity lying inside is selected or the view zooms to the window. Selecting happens
 * only when the function routes its clicks as window corners and the snap label does not show the
 * zoom-window label. DrawWindowRectangle draws the rubber band, clearing the previous one first.
 */
#include "engine/window_select.h"

#include <algorithm>
#include <initializer_list>

#include "engine/geometry.h"
#include "engine/property_filter.h"
#include "engine/zoom.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Built with xmin <= xmax and ymin <= ymax, as CompleteWindow orders the corners.
struct Window {
  float xmin, ymin, xmax, ymax;

  // Edges included.
  bool holds(float x, float y) const { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; }
  bool holdsAll(std::initializer_list<PointF> points) const {
    return std::all_of(points.begin(), points.end(), [this](PointF q) { return holds(q.x, q.y); });
  }
};

// Whether the points that stand for entity i lie inside the window. Types without such points
// are never inside.
bool inside(const Program& p, int i, const Window& w) {
  // Reads slot i of an x column and a y column as one point.
  auto pt = [i](const ZeroedColumn<float>& xs, const ZeroedColumn<float>& ys) { return PointF{xs[i], ys[i]}; };
  switch (p.entType[i]) {
    case EntityType::Line:
      return w.holdsAll({pt(p.entX1, p.entY1), pt(p.entX2, p.entY2)});
    case EntityType::Circle: {
      // The whole circle must fit: centre (5,5) with radius 2 needs a window covering 3..7 on both
      // axes.
      const float cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
      return cx - r >= w.xmin && cx + r <= w.xmax && cy - r >= w.ymin && cy + r <= w.ymax;
    }
    case EntityType::Arc:
      // Only these three stored points are tested, not the curve between them.
      return w.holdsAll({pt(p.entX2, p.entY2), pt(p.entX3, p.entY3), pt(p.entX4, p.entY4)});
    case EntityType::Ellipse: {
      // The four ends of both axes stand for the ellipse.
      const auto ends = EllipseAxisEnds(EllipseFromStored(pt(p.entX1, p.entY1), pt(p.entX2, p.entY2), p.entX3[i]));
      return w.holdsAll({ends[0], ends[1], ends[2], ends[3]});
    }
    case EntityType::Point:
    case EntityType::Text:
      return w.holdsAll({pt(p.entX1, p.entY1)});
    case EntityType::OrthoDimension:
      return w.holdsAll({pt(p.entX3, p.entY3), pt(p.entX4, p.entY4), pt(p.entX5, p.entY5)});
    case EntityType::RadialDimension:
      return w.holdsAll({pt(p.entX2, p.entY2), pt(p.entX5, p.entY5)});
    case EntityType::Leader:
      return w.holdsAll({pt(p.entX2, p.entY2), pt(p.entX3, p.entY3)});
    case EntityType::AngularDimension:
      return w.holdsAll({pt(p.entX4, p.entY4), pt(p.entX5, p.entY5)});
    // What the drawing does not show, nor a number no type has, is never inside.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return false;
}

// Every shown entity inside the window becomes selected; selected ones stay so.
void selectInside(Program& p, const Window& w) {
  // Written back in order, so winX1 <= winX2 and winY1 <= winY2 afterwards.
  p.winX1 = w.xmin, p.winY1 = w.ymin, p.winX2 = w.xmax, p.winY2 = w.ymax;
  const bool filtered = p.commands.row(p.funcName).usesFilter;
  const int end = p.liveEnd();
  // Slot 0 is skipped; liveEnd is exclusive.
  for (int i = 1; i < end; ++i) {
    // Entities that are off or already selected are passed over, so a selection only grows.
    if (p.entStatus[i] != Status::On) continue;
    if (filtered && !PassesPropertyFilter(p, i)) continue;
    if (inside(p, i, w)) p.entStatus[i] = Status::Sel;
  }
  RedrawAll(p);
  SetFocus(p, "pic1");
}

}  // namespace

void CompleteWindow(Program& p) {
  p.canvas().restoreBackdrop();
  // Cleared so the next drag starts counting corners from nothing.
  p.winCount = 0;
  // Ordering the corners lets a drag in any direction give the same window.
  const Window w{std::min(p.winX1, p.winX2), std::min(p.winY1, p.winY2), std::max(p.winX1, p.winX2),
                 std::max(p.winY1, p.winY2)};
  const bool selecting = p.commands.row(p.funcName).click == ClickRoute::WindowCorners;
  // The zoom-window label takes precedence over a selecting function.
  if (p.frmMain.snaplab.caption != kZoomWindowLabel && selecting)
    selectInside(p, w);
  else
    ZoomToWindow(p, w.xmin, w.ymin, w.xmax);
}

void WindowRectanglePreview(Program& p) { DrawWindowRectangle(p, p.winX1, p.winY1, p.winX2, p.winY2); }

void DrawWindowRectangle(Program& p, float x1, float y1, float x2, float y2) {
  Canvas& surface = p.canvas();
  // Restoring the backdrop first erases the rectangle of the previous mouse move, so only one is
  // ever shown.
  surface.restoreBackdrop();
  surface.line(x1, y1, x1, y2);
  surface.line(x1, y2, x2, y2);
  surface.line(x2, y2, x2, y1);
  surface.line(x2, y1, x1, y1);
}

}  // namespace tav
