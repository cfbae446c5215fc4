#include "engine/geometry.h"

#include <cmath>

namespace tav {

std::optional<double> ComputeAngleAboutCentre(float cx, float cy, float px, float py) {
  const float dx = px - cx;  // > 0: P right of C
  const float dy = cy - py;  // > 0: P above C (y grows downward)
  if (dx > 0 && dy > 0) return std::atan(double(dy) / dx);
  if (dx == 0 && dy > 0) return kHalfPi;
  if (dx < 0 && dy > 0) return kPi - std::atan(double(dy) / -dx);
  if (dx < 0 && dy == 0) return kPi;
  if (dx < 0 && dy < 0) return std::atan(double(-dy) / -dx) + kPi;
  if (dx == 0 && dy < 0) return kThreeHalfPi;
  if (dx > 0 && dy < 0) return kTwoPi - std::atan(double(-dy) / dx);
  if (dx > 0 && dy == 0) return 0.0;
  return std::nullopt;  // P on C, or a difference that is not a number
}

double WrapAngleOnce(double a) {
  if (a > kTwoPi) a -= kTwoPi;
  if (a < 0) a += kTwoPi;
  return a;
}

PointF ComputePointAtAngle(float cx, float cy, double d, double a) {
  a = WrapAngleOnce(a);
  if (a == kHalfPi) return {cx, float(cy - d)};
  if (a == kPi) return {float(cx - d), cy};
  if (a == kThreeHalfPi) return {cx, float(cy + d)};
  if (a == 0) return {float(cx + d), cy};
  if (a < kHalfPi || a == kTwoPi) return {float(cx + d * std::cos(a)), float(cy - d * std::sin(a))};
  if (a < kPi) {
    const double b = kPi - a;
    return {float(cx - d * std::cos(b)), float(cy - d * std::sin(b))};
  }
  if (a < kThreeHalfPi) {
    const double b = a - kPi;
    return {float(cx - d * std::cos(b)), float(cy + d * std::sin(b))};
  }
  const double b = kTwoPi - a;
  return {float(cx + d * std::cos(b)), float(cy + d * std::sin(b))};
}

UnitVec UnitVector(double vx, double vy) {
  const double len = std::hypot(vx, vy);
  UnitVec u;
  if (vx != 0 && len > 0) u.x = vx / len;
  if (vy != 0 && len > 0) u.y = vy / len;
  return u;
}

Foot FootOnSegment(PointF a, PointF b, PointF q) {
  const double lx = double(b.x) - a.x, ly = double(b.y) - a.y;
  const double length = std::hypot(lx, ly);
  const UnitVec u = UnitVector(lx, ly);
  const double along = (double(q.x) - a.x) * u.x + (double(q.y) - a.y) * u.y;
  const double fx = a.x + along * u.x, fy = a.y + along * u.y;
  Foot foot;
  foot.point = {float(fx), float(fy)};
  foot.onSegment = std::hypot(a.x - fx, a.y - fy) <= length && std::hypot(b.x - fx, b.y - fy) <= length;
  return foot;
}

PointF NearestPointOnCircle(PointF c, float r, PointF q) {
  if (q == c) return {float(double(c.x) + r), c.y};
  const UnitVec u = UnitVector(double(q.x) - c.x, double(q.y) - c.y);
  return {float(c.x + r * u.x), float(c.y + r * u.y)};
}

double AngleOfPointAboutCentre(PointF c, PointF q) {
  return ComputeAngleAboutCentre(c.x, c.y, q.x, q.y).value_or(0.0);
}

bool ArcSweepContains(double a1, double a2, double theta) {
  double s = a2 - a1, c = theta - a1, d = a2 - theta;
  if (s < 0) s += kTwoPi;
  if (c < 0) c += kTwoPi;
  if (d < 0) d += kTwoPi;
  return c + d <= s * 0.01 + s;
}

EllipseAxes EllipseFromStored(PointF axisEnd, PointF centre, float ratio) {
  EllipseAxes e;
  e.centre = centre;
  const double dx = double(axisEnd.x) - centre.x, dy = double(centre.y) - axisEnd.y;
  e.a = std::hypot(dx, dy);
  e.k = ratio;
  e.dir = UnitVector(dx, dy);
  return e;
}

PointF EllipsePointAt(const EllipseAxes& e, double cosT, double sinT) {
  const double along = e.a * cosT, across = e.k * e.a * sinT;
  return {float(e.centre.x + along * e.dir.x - across * e.dir.y),
          float(e.centre.y - along * e.dir.y - across * e.dir.x)};
}

std::array<PointF, 4> EllipseAxisEnds(const EllipseAxes& e) {
  const double cx = e.centre.x, cy = e.centre.y;
  const double ax = e.a * e.dir.x, ay = e.a * e.dir.y;
  const double bx = e.k * e.a * e.dir.y, by = e.k * e.a * e.dir.x;
  return {{{float(cx + ax), float(cy - ay)},
           {float(cx - ax), float(cy + ay)},
           {float(cx + bx), float(cy + by)},
           {float(cx - bx), float(cy - by)}}};
}

const std::array<CosSin, 36>& EllipseSampleParameters() {
  static const std::array<CosSin, 36> samples = [] {
    std::array<CosSin, 36> s;
    for (int n = 0; n < 36; ++n) {
      const double t = n * 10 * kRadiansPerDegree;
      s[n] = {std::cos(t), std::sin(t)};
    }
    return s;
  }();
  return samples;
}

}  // namespace tav
