#include "engine/object_pick.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

constexpr double kPickTwips = 720;  // half an inch of screen

// The best candidate so far. A candidate replaces it when at most as far away; an ellipse
// sample only when strictly nearer.
struct Best {
  Program& p;
  PointF click;
  float dist;
  double reach;  // the tolerance and a little more: see reaches

  // Whether the click lies within reach of the box from (xlo, ylo) to (xhi, yhi). An entity
  // whose candidate points all lie in the box cannot be found when it fails, so the exact
  // measure is skipped. The reach allows for the rounding of a candidate point to float.
  bool reaches(double xlo, double ylo, double xhi, double yhi) const {
    const double rounding = 1e-6 * std::max({std::fabs(xlo), std::fabs(xhi), std::fabs(ylo), std::fabs(yhi)});
    const double r = reach + rounding;
    return click.x >= xlo - r && click.x <= xhi + r && click.y >= ylo - r && click.y <= yhi + r;
  }
  bool reachesCircle(double cx, double cy, double r) const {
    r = std::fabs(r);
    return reaches(cx - r, cy - r, cx + r, cy + r);
  }

  // Measured in double, where the squares of float differences cannot overflow.
  float distanceTo(PointF q) const {
    const double dx = double(q.x) - click.x, dy = double(q.y) - click.y;
    return float(std::sqrt(dx * dx + dy * dy));
  }
  bool take(int i, PointF q, bool strict = false) {
    const float d = distanceTo(q);
    if (strict ? !(d < dist) : !(d <= dist)) return false;
    dist = d;
    p.pickIndex = i;
    return true;
  }
  // A curve's nearest point also becomes the current point.
  bool takeCurve(int i, PointF q, bool strict = false) {
    if (!take(i, q, strict)) return false;
    p.ptCurX = q.x, p.ptCurY = q.y;
    return true;
  }
  // Lines and arcs keep the point where they were picked, for Trim.
  void takeAndRecord(int i, PointF q) {
    if (!takeCurve(i, q)) return;
    p.entX5[i] = q.x, p.entY5[i] = q.y;
  }
  // The 36 samples in order: the first at the smallest distance stays.
  void takeEllipse(int i) {
    const double dx = double(p.entX1[i]) - p.entX2[i], dy = double(p.entY1[i]) - p.entY2[i];
    const double a = std::sqrt(dx * dx + dy * dy);
    if (!reachesCircle(p.entX2[i], p.entY2[i], a * (1 + std::fabs(double(p.entX3[i]))))) return;
    const EllipseAxes e = EllipseFromStored({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, p.entX3[i]);
    for (const CosSin& t : EllipseSampleParameters()) takeCurve(i, EllipsePointAt(e, t.cos, t.sin), true);
  }
};

void measure(Best& best, int i) {
  const Program& p = best.p;
  const PointF start{p.entX1[i], p.entY1[i]};
  switch (p.entType[i]) {
    case EntityType::Line: {
      const float x2 = p.entX2[i], y2 = p.entY2[i];
      if (!best.reaches(std::min(start.x, x2), std::min(start.y, y2), std::max(start.x, x2), std::max(start.y, y2)))
        break;
      const Foot foot = FootOnSegment(start, {x2, y2}, best.click);
      if (foot.onSegment) best.takeAndRecord(i, foot.point);
      break;
    }
    case EntityType::Circle:
      if (best.reachesCircle(start.x, start.y, p.entRadius[i]))
        best.takeCurve(i, NearestPointOnCircle(start, p.entRadius[i], best.click));
      break;
    case EntityType::Arc:
      // A click on the centre takes the angle 0, where its nearest point lies.
      if (best.reachesCircle(start.x, start.y, p.entRadius[i]) &&
          ArcSweepContains(p.entAngle1[i], p.entAngle2[i], AngleOfPointAboutCentre(start, best.click)))
        best.takeAndRecord(i, NearestPointOnCircle(start, p.entRadius[i], best.click));
      break;
    case EntityType::Ellipse:
      best.takeEllipse(i);
      break;
    case EntityType::Point:
    case EntityType::Text:
      best.take(i, start);
      break;
    case EntityType::OrthoDimension:
    case EntityType::RadialDimension:
    case EntityType::AngularDimension:
      best.take(i, {p.entX5[i], p.entY5[i]});
      break;
    case EntityType::Leader:
      best.take(i, {p.entX2[i], p.entY2[i]});
      break;
    // What the drawing does not show cannot be picked.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
}

}  // namespace

void PickNearestEntity(Program& p) {
  p.pickIndex = -1;
  const Canvas& surface = p.canvas();
  p.pickDist = float(surface.scaleWidth() / (surface.twipsWidth() / kPickTwips));

  const PickRule rule = p.commands.row(p.funcName).pick;
  const bool textsOnly = rule == PickRule::ToggleText;
  Best best{p, {p.ptClickX, p.ptClickY}, p.pickDist, p.pickDist * 1.001};
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    if (textsOnly && p.entType[i] < EntityType::Text) continue;
    if (p.entStatus[i] != Status::On && p.entStatus[i] != Status::Sel) continue;
    measure(best, i);
  }
  p.pickDist = best.dist;

  if (rule == PickRule::Find || p.pickIndex == -1) return;
  Status& status = p.entStatus[p.pickIndex];
  status = status == Status::On ? Status::Sel : Status::On;
  p.stepNo = 0;
  RedrawAll(p);
}

}  // namespace tav
