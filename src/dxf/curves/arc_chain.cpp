#include "dxf/curves/arc_chain.h"

#include <numbers>

namespace tav {

namespace {

double PlanDot(DxfVec a, DxfVec b) { return a.x * b.x + a.y * b.y; }

// The bulge of the arc from p to q that leaves p in the unit direction t, or none when the
// arc would turn through more than half a turn (q behind p).
std::optional<double> BulgeLeaving(DxfVec p, DxfVec t, DxfVec q) {
  const DxfVec d = q - p;
  const double length = DxfPlanLength(d);
  if (length == 0) return 0.0;
  // tan(phi / 2) for the angle phi from t to the chord: half the angle the arc turns through.
  const double b = PlanCross(t, d) / (length + PlanDot(t, d));
  if (!(std::fabs(b) <= 1)) return std::nullopt;
  return b;
}

// The bulge of the arc from p to q that arrives at q in the unit direction t: the arc run
// backwards leaves q the other way.
std::optional<double> BulgeArriving(DxfVec p, DxfVec q, DxfVec t) {
  const std::optional<double> back = BulgeLeaving(q, -1 * t, p);
  if (!back) return std::nullopt;
  return -*back;
}

// An arc (or line) of a chain set up for distance queries.
class ArcShape {
 public:
  ArcShape(DxfVec s, DxfVec e, double bulge) : s_(s), e_(e), chord_(e - s), bulge_(bulge) {
    length_ = DxfPlanLength(chord_);
    if (length_ == 0) return;
    const double b2 = bulge * bulge;
    const double c = (1 - b2) / (1 + b2), sn = 2 * bulge / (1 + b2);  // cos and sin of half the sweep
    const DxfVec u = (1 / length_) * chord_;
    const DxfVec tangent{u.x * c + u.y * sn, -u.x * sn + u.y * c, 0};  // the chord turned back by half the sweep
    normal_ = {-tangent.y, tangent.x, 0};
    curvature_ = 4 * bulge / ((1 + b2) * length_);
    if (std::fabs(bulge) >= 1e-3) centre_ = s + (1 / curvature_) * normal_;
  }

  double distance(DxfVec x) const {
    const DxfVec w = x - s_;
    if (length_ == 0) return DxfPlanLength(w);
    bool alongside;
    if (std::fabs(bulge_) >= 1e-3) {
      // Within the sector from the centre through s to the centre through e (at most half a turn).
      const double sign = bulge_ > 0 ? 1 : -1;
      alongside = sign * PlanCross(s_ - centre_, x - centre_) >= 0 && sign * PlanCross(x - centre_, e_ - centre_) >= 0;
    } else {
      // So flat an arc that the strip across its chord stands for the sector.
      const double along = PlanDot(w, chord_) / (length_ * length_);
      alongside = along >= 0 && along <= 1;
    }
    if (!alongside) return std::min(DxfPlanLength(w), DxfPlanLength(x - e_));
    // | |x - centre| - radius |, written so that it holds as the curvature goes to 0.
    const DxfVec kw = curvature_ * w - normal_;
    return std::fabs(curvature_ * PlanDot(w, w) - 2 * PlanDot(w, normal_)) / (DxfPlanLength(kw) + 1);
  }

 private:
  DxfVec s_, e_, chord_, normal_, centre_;
  double bulge_, length_ = 0, curvature_ = 0;
};

// The centre and radius of a chain arc.
struct Circle {
  DxfVec centre;
  double radius;
};
Circle CircleOf(const DxfChainPiece& p) {
  const DxfVec c = p.end - p.start;
  const double b = p.bulge;
  const DxfVec mid = 0.5 * (p.start + p.end);
  const DxfVec centre = mid + ((1 - b * b) / (4 * b)) * DxfVec{-c.y, c.x, 0};
  return {centre, DxfPlanLength(c) * (1 + b * b) / (4 * std::fabs(b))};
}

}  // namespace

void DxfChainBuilder::add(DxfVec to, double bulge) {
  to.z = 0;
  const DxfVec from = end_;
  if (to.x == from.x && to.y == from.y) return;
  end_ = to;
  if (!chain_.empty()) {
    DxfChainPiece& last = chain_.back();
    const DxfVec d1 = last.end - last.start, d2 = to - from;
    if (last.bulge == 0 && bulge == 0) {
      if (PlanDot(d1, d2) > 0 && std::fabs(PlanCross(d1, d2)) <= 1e-12 * DxfPlanLength(d1) * DxfPlanLength(d2)) {
        last.end = to;
        return;
      }
    } else if (last.bulge * bulge > 0) {
      const DxfChainPiece next{from, to, bulge};
      const Circle c1 = CircleOf(last), c2 = CircleOf(next);
      const double near = 1e-9 * (c1.radius + c2.radius);
      const double sweep = 4 * (std::atan(last.bulge) + std::atan(bulge));
      if (DxfPlanLength(c1.centre - c2.centre) <= near && std::fabs(c1.radius - c2.radius) <= near &&
          std::fabs(sweep) <= std::numbers::pi * (1 + 1e-9)) {
        last.end = to;
        last.bulge = std::tan(sweep / 4);
        return;
      }
    }
  }
  chain_.push_back({from, to, bulge});
}

DxfChain DxfChainBuilder::take() {
  for (const DxfChainPiece& p : chain_) {
    if (!std::isfinite(p.start.x) || !std::isfinite(p.start.y) || !std::isfinite(p.end.x) ||
        !std::isfinite(p.end.y) || !std::isfinite(p.bulge))
      return {};
  }
  return std::move(chain_);
}

std::optional<DxfBiarc> DxfMakeBiarc(const DxfCurveNode& a, const DxfCurveNode& b) {
  const DxfVec v = b.point - a.point;
  const double vv = PlanDot(v, v);
  if (vv == 0) return std::nullopt;
  // The angles the curve turns through from its start to the chord and from the chord to its end.
  const double turnA = std::atan2(PlanCross(a.tangent, v), PlanDot(a.tangent, v));
  const double turnB = std::atan2(PlanCross(v, b.tangent), PlanDot(v, b.tangent));
  if (turnA * turnB > 0) {
    // Both turn the same way (a C shape): the arcs meet where the tangent is parallel to the
    // chord, at the incentre of the triangle of the chord and the two tangents, so each arc
    // turns through one of the angles and the biarc bends only one way, as the curve does.
    const double s = std::sin((turnA + turnB) / 2);
    const double chord1 = std::sqrt(vv) * std::sin(turnB / 2) / s;
    const double c = std::cos(turnA / 2), sn = std::sin(turnA / 2);
    const DxfVec u = (1 / std::sqrt(vv)) * v;
    const DxfVec joint = a.point + chord1 * DxfVec{u.x * c + u.y * sn, -u.x * sn + u.y * c, 0};
    if (!(chord1 > 0) || !std::isfinite(joint.x) || !std::isfinite(joint.y)) return std::nullopt;
    return DxfBiarc{joint, std::tan(turnA / 4), std::tan(turnB / 4)};
  }
  // An S shape (or a straight one): the biarc whose two tangent legs are equally long. Legs of
  // length alpha along both tangents whose ends lie 2 alpha apart:
  // 2 (1 - ta.tb) alpha^2 + 2 v.(ta + tb) alpha - v.v = 0, taken in the form that holds as the
  // tangents become parallel.
  const double vt = PlanDot(v, a.tangent + b.tangent);
  const double c = 1 - PlanDot(a.tangent, b.tangent);
  const double den = vt + std::sqrt(vt * vt + 2 * c * vv);
  if (!(den > 0)) return std::nullopt;
  const double alpha = vv / den;
  const DxfVec joint = 0.5 * (a.point + b.point + alpha * (a.tangent - b.tangent));
  const std::optional<double> b1 = BulgeLeaving(a.point, a.tangent, joint);
  const std::optional<double> b2 = BulgeArriving(joint, b.point, b.tangent);
  if (!b1 || !b2) return std::nullopt;
  return DxfBiarc{joint, *b1, *b2};
}

double DxfDistanceFromBiarc(const DxfCurveNode& a, const DxfCurveNode& b, const DxfBiarc& biarc,
                            std::span<const DxfVec> points) {
  const ArcShape first(a.point, biarc.joint, biarc.bulge1), second(biarc.joint, b.point, biarc.bulge2);
  double worst = 0;
  for (const DxfVec& x : points) worst = std::max(worst, std::min(first.distance(x), second.distance(x)));
  return worst;
}

double DxfDistanceFromSegment(DxfVec a, DxfVec b, std::span<const DxfVec> points) {
  const ArcShape line(a, b, 0);
  double worst = 0;
  for (const DxfVec& x : points) worst = std::max(worst, line.distance(x));
  return worst;
}

}  // namespace tav
