#include "edits/break.h"

#include <cmath>
#include <optional>
#include <utility>

#include "edits/edit_pieces.h"
#include "engine/prompts.h"
#include "program/program.h"

namespace tav {

namespace {

struct BreakPoints {
  PointF first, second;
};

void breakLine(const Program& p, int i, const BreakPoints& at, EditPlan& plan) {
  const PointF s{p.entX1[i], p.entY1[i]}, e{p.entX2[i], p.entY2[i]};
  const double dx = double(e.x) - s.x, dy = double(e.y) - s.y;
  const double length = std::hypot(dx, dy);
  const UnitVec u = UnitVector(dx, dy);
  if (!(length > 0)) return plan.release(i);  // nothing lies between two feet on a point
  // The feet by their distance along the line from its start, nearer one first.
  struct Foot {
    double along;
    PointF point;
  };
  const auto footOf = [&](PointF b) {
    const double along = (double(b.x) - s.x) * u.x + (double(b.y) - s.y) * u.y;
    return Foot{along, {float(s.x + along * u.x), float(s.y + along * u.y)}};
  };
  Foot lo = footOf(at.first), hi = footOf(at.second);
  if (hi.along < lo.along) std::swap(lo, hi);
  if (hi.along <= 0 || lo.along >= length) return plan.release(i);  // the gap misses the line
  if (lo.along > 0 && lo.point != s) plan.add(LinePiece(p, i, s, lo.point));
  if (hi.along < length && hi.point != e) plan.add(LinePiece(p, i, hi.point, e));
}

// The foot of a break point on the circle about c and its angle; none on the centre.
struct RadialFoot {
  PointF point;
  double angle;
};
std::optional<RadialFoot> radialFoot(PointF c, float r, PointF b) {
  if (b == c) return std::nullopt;
  const PointF f = NearestPointOnCircle(c, r, b);
  const auto angle = ComputeAngleAboutCentre(c.x, c.y, f.x, f.y);
  if (!angle) return std::nullopt;
  return RadialFoot{f, *angle};
}

void breakCircle(const Program& p, int i, const BreakPoints& at, EditPlan& plan) {
  const PointF c{p.entX1[i], p.entY1[i]};
  const float r = p.entRadius[i];
  const auto f1 = radialFoot(c, r, at.first), f2 = radialFoot(c, r, at.second);
  if (!f1 || !f2 || f1->angle == f2->angle) return plan.release(i);
  plan.add(ArcPiece(p, i, c, r, f1->angle, f2->angle, f1->point, f2->point));
}

void breakArc(const Program& p, int i, const BreakPoints& at, EditPlan& plan) {
  const PointF c{p.entX1[i], p.entY1[i]};
  const float r = p.entRadius[i];
  const double s = p.entAngle1[i], e = p.entAngle2[i];
  const auto f1 = radialFoot(c, r, at.first), f2 = radialFoot(c, r, at.second);
  if (!f1 || !f2) return plan.release(i);
  const auto along = [s](double a) { return WrapAngleOnce(a - s); };  // from the arc's start
  const double sweep = along(e);
  const double a1 = f1->angle, a2 = f2->angle;
  const bool firstOn = along(a1) <= sweep, secondOn = along(a2) <= sweep;

  // Where the part before the gap ends and the part after it begins.
  std::optional<double> before, after;
  if (firstOn && secondOn) {
    before = along(a1) <= along(a2) ? a1 : a2;
    after = before == a1 ? a2 : a1;
  } else {
    const double d12 = WrapAngleOnce(a2 - a1), d21 = WrapAngleOnce(a1 - a2);
    const bool fromFirst = d12 <= d21;
    const double gapStart = fromFirst ? a1 : a2, gapEnd = fromFirst ? a2 : a1;
    if (fromFirst ? firstOn : secondOn) {
      before = gapStart;  // the gap runs on past the arc's end
    } else if (fromFirst ? secondOn : firstOn) {
      after = gapEnd;  // the gap comes in past the arc's start
    } else if (WrapAngleOnce(s - gapStart) > (fromFirst ? d12 : d21)) {
      return plan.release(i);  // the gap misses the arc; otherwise it covers it whole
    }
  }
  if (before && along(*before) > 0)
    plan.add(ArcPiece(p, i, c, r, s, *before, {p.entX2[i], p.entY2[i]}, ComputePointAtAngle(c.x, c.y, r, *before)));
  if (after && along(*after) < sweep)
    plan.add(ArcPiece(p, i, c, r, *after, e, ComputePointAtAngle(c.x, c.y, r, *after), {p.entX3[i], p.entY3[i]}));
}

// Breaks entity i; false when it is of a type the break does not take.
bool breakEntity(const Program& p, int i, const BreakPoints& at, EditPlan& plan) {
  switch (p.entType[i]) {
    case EntityType::Line: breakLine(p, i, at, plan); return true;
    case EntityType::Circle: breakCircle(p, i, at, plan); return true;
    case EntityType::Arc: breakArc(p, i, at, plan); return true;
    // Only lines, circles and arcs break.
    case EntityType::Ellipse: case EntityType::Point: case EntityType::Text: case EntityType::OrthoDimension:
    case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return false;
}

}  // namespace

void BreakStep(Program& p) {
  if (p.stepNo != 2) {
    p.xformX = p.ptBaseX, p.xformY = p.ptBaseY;
    ShowFunctionPrompt(p);
    return;
  }
  p.xformStepX = p.ptCurX, p.xformStepY = p.ptCurY;
  const BreakPoints at{{p.xformX, p.xformY}, {p.xformStepX, p.xformStepY}};
  EditPlan plan(p);
  for (int i : SelectedEntities(p)) {
    if (!breakEntity(p, i, at, plan)) plan.release(i);
    if (plan.overflowed()) break;
  }
  if (!CommitPlan(p, plan, Originals::Remove)) return;
  CloseEdit(p);
}

}  // namespace tav
