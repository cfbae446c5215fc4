/*
 * Plane geometry on drawing coordinates with y growing downward and angles counter-clockwise on
 * the screen. Inputs arrive as floats and are widened to double for the arithmetic. Constructed
 * points go back through toPoint, so a result that is not finite as a float is refused rather than
 * returned. Angle and point functions branch on the exact axis constants, which keeps points on an
 * axis exactly on it. The only shared state is the ellipse sample table, which is built once on
 * first use.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace tav {

// Each quadrant reduces to the atan of a positive ratio and the axes return the constants
// themselves. With C (0, 0): P (1, -1) gives dx 1, dy 1, atan 1 = 0.785; P (-1, 0) gives exactly
// kPi.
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
  // Every comparison above is false when a difference is NaN, so such input falls through to here.
  return std::nullopt;  // P on C, or a difference that is not a number
}

// Example: 7.0 becomes 0.7168147 and -1 becomes 5.2831853, but 13 only becomes 6.7168147.
double WrapAngleOnce(double a) {
  if (a > kTwoPi) a -= kTwoPi;
  if (a < 0) a += kTwoPi;
  return a;
}

PointF ComputePointAtAngle(float cx, float cy, double d, double a) {
  const PointD q = ComputePointAtAngleD(cx, cy, d, a);
  return {float(q.x), float(q.y)};
}

// After the wrap, the axis constants are compared exactly. Every other angle is reduced to an
// acute b, and the quadrant picks the signs. kTwoPi itself takes the first-quadrant formula, not
// the exact angle-0 branch. Example: a = 2.5 gives b = 0.6415927, so the point lies left of and
// above the centre.
PointD ComputePointAtAngleD(double cx, double cy, double d, double a) {
  a = WrapAngleOnce(a);
  if (a == kHalfPi) return {cx, cy - d};
  if (a == kPi) return {cx - d, cy};
  if (a == kThreeHalfPi) return {cx, cy + d};
  if (a == 0) return {cx + d, cy};
  if (a < kHalfPi || a == kTwoPi) return {cx + d * std::cos(a), cy - d * std::sin(a)};
  if (a < kPi) {
    const double b = kPi - a;
    return {cx - d * std::cos(b), cy - d * std::sin(b)};
  }
  if (a < kThreeHalfPi) {
    const double b = a - kPi;
    return {cx - d * std::cos(b), cy + d * std::sin(b)};
  }
  const double b = kTwoPi - a;
  return {cx + d * std::cos(b), cy + d * std::sin(b)};
}

// Each component is divided only when it is nonzero, so (0, -2) gives exactly (0, -1); (3, 4)
// gives (0.6, 0.8).
UnitVec UnitVector(double vx, double vy) {
  const double len = std::hypot(vx, vy);
  UnitVec u;
  if (vx != 0 && len > 0) u.x = vx / len;
  if (vy != 0 && len > 0) u.y = vy / len;
  return u;
}

// Example: A (0, 0), B (10, 0), Q (4, 3) gives foot (4, 0), 4 and 6 from the ends, on the segment;
// Q (12, 1) gives (12, 0), 12 from A, off it. A zero-length segment has u (0, 0), so along is 0
// and the foot is A.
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

// The centre case is tested first: UnitVector of a zero vector is (0, 0) and would return the
// centre itself.
PointF NearestPointOnCircle(PointF c, float r, PointF q) {
  if (q == c) return {float(double(c.x) + r), c.y};
  const UnitVec u = UnitVector(double(q.x) - c.x, double(q.y) - c.y);
  return {float(c.x + r * u.x), float(c.y + r * u.y)};
}

double AngleOfPointAboutCentre(PointF c, PointF q) {
  return ComputeAngleAboutCentre(c.x, c.y, q.x, q.y).value_or(0.0);
}

// Example: the sweep from 5.5 to 1.0 is S = 1.7831853. Theta 0.1 gives C + D = 0.8831853 + 0.9,
// inside; theta 3 gives 3.7831853 + 4.2831853, well past S * 1.01.
bool ArcSweepContains(double a1, double a2, double theta) {
  double s = a2 - a1, c = theta - a1, d = a2 - theta;
  if (s < 0) s += kTwoPi;
  if (c < 0) c += kTwoPi;
  if (d < 0) d += kTwoPi;
  return c + d <= s * 0.01 + s;
}

// dy is taken as centre minus end so that dir counts y upward, the convention EllipsePointAt and
// EllipseAxisEnds expect.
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

// A function-local static, so the table is filled on the first call only and every later call
// returns the same array.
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

namespace {

// A point computed in double, if it fits a float.
std::optional<PointF> toPoint(double x, double y) {
  // The test is made on the narrowed float values, so any coordinate that does not come out finite
  // as a float gives no point.
  const PointF pt{float(x), float(y)};
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) return std::nullopt;
  return pt;
}

// The two points M + h n and M - h n, if both fit a float.
std::optional<PointPair> pairAbout(double mx, double my, double h, double nx, double ny) {
  const auto first = toPoint(mx + h * nx, my + h * ny);
  const auto second = toPoint(mx - h * nx, my - h * ny);
  if (!first || !second) return std::nullopt;
  return PointPair{*first, *second};
}

}  // namespace

// Example: B (0, 0), T (2, 2), S (2, 0) gives u (0.707, 0.707), along 1.414, and the point (1, 1).
// With T on B, u is zero and the result is B.
PointF ProjectOntoLine(PointF b, PointF t, PointF s) {
  const UnitVec u = UnitVector(double(t.x) - b.x, double(t.y) - b.y);
  const double along = (double(s.x) - b.x) * u.x + (double(s.y) - b.y) * u.y;
  return {float(b.x + along * u.x), float(b.y + along * u.y)};
}

// t is the cross product of B1 - A1 with the B direction over that of the A direction with the B
// direction. Example: A (0, 0)-(2, 0), B (1, -1)-(1, 1) gives den 4, t 0.5, the point (1, 0).
std::optional<PointF> CrossingOfLines(PointF a1, PointF a2, PointF b1, PointF b2) {
  const double ax = double(a2.x) - a1.x, ay = double(a2.y) - a1.y;
  const double bx = double(b2.x) - b1.x, by = double(b2.y) - b1.y;
  const double den = ax * by - ay * bx;
  if (den == 0 || !std::isfinite(den)) return std::nullopt;
  const double t = ((double(b1.x) - a1.x) * by - (double(b1.y) - a1.y) * bx) / den;
  return toPoint(a1.x + t * ax, a1.y + t * ay);
}

// Example: P1 (0, 0), P2 (1, 0), C (3, 4), r 5 gives foot (3, 0), hh = 25 - 16 = 9, and the points
// (6, 0) and (0, 0). Written as !(hh >= 0), the test also refuses NaN.
std::optional<PointPair> LineMeetsCircle(PointF p1, PointF p2, PointF c, float r) {
  const UnitVec u = UnitVector(double(p2.x) - p1.x, double(p2.y) - p1.y);
  if (u.x == 0 && u.y == 0) return std::nullopt;
  const double along = (double(c.x) - p1.x) * u.x + (double(c.y) - p1.y) * u.y;
  const double fx = p1.x + along * u.x, fy = p1.y + along * u.y;
  const double gx = c.x - fx, gy = c.y - fy;
  const double hh = double(r) * r - (gx * gx + gy * gy);
  if (!(hh >= 0)) return std::nullopt;
  return pairAbout(fx, fy, std::sqrt(hh), u.x, u.y);
}

// a is the distance from the first centre to the common chord along the line of the centres.
// Example: (0, 0) r 5 and (8, 0) r 5 give a = 4, hh = 9, and the points (4, 3) and (4, -3).
std::optional<PointPair> CirclesMeet(PointF ca, float ra, PointF cb, float rb) {
  const double dx = double(cb.x) - ca.x, dy = double(cb.y) - ca.y;
  const double d = std::hypot(dx, dy);
  if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
  const double wx = dx / d, wy = dy / d;
  const double a = (double(ra) * ra + d * d - double(rb) * rb) / (2 * d);
  const double hh = double(ra) * ra - a * a;
  if (!(hh >= 0)) return std::nullopt;
  return pairAbout(ca.x + a * wx, ca.y + a * wy, std::sqrt(hh), -wy, wx);
}

// Example: B (10, 0), C (0, 0), r 5 gives k = 2.5 and w = 4.330, so the points are (2.5, -4.33)
// and (2.5, 4.33). The max with 0 keeps rounding from making the root NaN.
std::optional<PointPair> TangentPoints(PointF b, PointF c, float r) {
  const double dx = double(b.x) - c.x, dy = double(b.y) - c.y;
  const double d = std::hypot(dx, dy);
  if (!(d > r) || !std::isfinite(d)) return std::nullopt;
  const double ux = dx / d, uy = dy / d;
  // The chord joining the two tangent points lies r^2 / D from the centre towards B.
  const double k = double(r) * r / d;
  const double w = std::sqrt(std::max(0.0, double(r) * r - k * k));
  return pairAbout(c.x + k * ux, c.y + k * uy, w, uy, -ux);
}

// The wrapping is the same as ArcSweepContains; only the tolerance differs, a fixed 1e-12 instead
// of 1% of the sweep.
bool ArcSweepContainsStrictly(double a1, double a2, double theta) {
  double s = a2 - a1, c = theta - a1, d = a2 - theta;
  if (s < 0) s += kTwoPi;
  if (c < 0) c += kTwoPi;
  if (d < 0) d += kTwoPi;
  // Inside, C + D equals S but for the last bits of the three differences.
  return c + d <= s + 1e-12;
}

std::ostream& operator<<(std::ostream& os, PointF pt) { return os << "(" << pt.x << ", " << pt.y << ")"; }

float Distance(PointF a, PointF b) { return float(std::hypot(double(b.x) - a.x, double(b.y) - a.y)); }

// Example: 5.5 to 1.0 gives -4.5 + kTwoPi = 1.7831853. Equal angles give 0, not a full turn.
double ArcSweep(double start, double end) {
  const double sweep = end - start;
  return sweep < 0 ? sweep + kTwoPi : sweep;
}

// Equal start and end give a sweep of 0, so the middle is the start itself.
double ArcMidAngle(double start, double end) {
  double mid = ArcSweep(start, end) / 2 + start;
  if (mid > kTwoPi) mid -= kTwoPi;
  return mid;
}

// The circumcentre relative to a is ((cy b2 - by c2), (bx c2 - cx b2)) / (2 cross). Example: a (0,
// 0), b (2, 0), c (0, 2) gives cross 4 and centre (1, 1).
std::optional<PointF> CircleCentreThrough(PointF a, PointF b, PointF c) {
  // Relative to a; the products of float differences are exact in double, so three points on
  // one line give a cross product of exactly 0.
  const double bx = double(b.x) - a.x, by = double(b.y) - a.y;
  const double cx = double(c.x) - a.x, cy = double(c.y) - a.y;
  const double cross = bx * cy - by * cx;
  if (cross == 0 || !std::isfinite(cross)) return std::nullopt;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / (2 * cross);
  const double uy = (bx * c2 - cx * b2) / (2 * cross);
  const PointF centre{float(a.x + ux), float(a.y + uy)};
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return std::nullopt;
  return centre;
}

// Example: first (1, 0), through (0, -1) (above on screen), last (-1, 0) about (0, 0). side is -2,
// so the arc runs from 0 to kPi and passes kHalfPi.
std::optional<Arc3> FitArc3(PointF first, PointF through, PointF last) {
  const auto centre = CircleCentreThrough(first, through, last);
  if (!centre) return std::nullopt;
  const float radius = Distance(first, *centre);
  const auto tFirst = ComputeAngleAboutCentre(centre->x, centre->y, first.x, first.y);
  const auto tLast = ComputeAngleAboutCentre(centre->x, centre->y, last.x, last.y);
  if (!std::isfinite(radius) || !tFirst || !tLast) return std::nullopt;
  // Positive: `last` lies right of the direction first -> through as seen on the screen (y down),
  // so the three points run clockwise and the counter-clockwise arc starts at `last`.
  const double side = (double(through.x) - first.x) * (double(last.y) - first.y) -
                      (double(through.y) - first.y) * (double(last.x) - first.x);
  if (side > 0) return Arc3{*centre, radius, *tLast, *tFirst};
  return Arc3{*centre, radius, *tFirst, *tLast};
}

// The base direction is (cos a, -sin a) because y grows downward. Example: a = 0 with dir 2 gives
// (-0, -1), straight up on the screen.
PointF PointAlongOrthoDirection(float x0, float y0, double d, double a, int dir) {
  double ux = std::cos(a), uy = -std::sin(a);  // screen direction, y downward
  switch (dir) {
    case 2: ux = -std::sin(a), uy = -std::cos(a); break;
    case 3: ux = -std::cos(a), uy = std::sin(a); break;
    case 4: ux = std::sin(a), uy = std::cos(a); break;
    default: break;
  }
  return {float(x0 + d * ux), float(y0 + d * uy)};
}

// Example: B (0, 0), C (0, 5), P (3, 2) gives foot (0, 2) and image (-3, 2).
std::optional<PointF> MirrorPoint(PointF p, PointF b, PointF c) {
  if (p == b) return b;
  const double lx = double(c.x) - b.x, ly = double(c.y) - b.y;
  const double length = std::hypot(lx, ly);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  const double ux = lx / length, uy = ly / length;
  const double along = (double(p.x) - b.x) * ux + (double(p.y) - b.y) * uy;
  const double fx = b.x + along * ux, fy = b.y + along * uy;  // the foot of P on the line
  return PointF{float(2 * fx - p.x), float(2 * fy - p.y)};
}

// The sign of dx and dy does not matter, because only their length is used. Example: C (0, 0), P
// (2, 0), angle kHalfPi gives angle kHalfPi exactly and the point (0, -2).
PointF RotatePointAboutBase(PointF p, PointF c, double angle) {
  if (p == c) return c;
  const float dx = c.x - p.x, dy = c.y - p.y;
  const float r = float(std::sqrt(double(dx) * dx + double(dy) * dy));
  const double a = ComputeAngleAboutCentre(c.x, c.y, p.x, p.y).value_or(0.0) + angle;
  return ComputePointAtAngle(c.x, c.y, r, a);
}

// Example: B (1, 1), P (3, 2), sx 2, sy 3 gives difference (2, 1), product (4, 3), and the point
// (5, 4).
PointF ScalePoint(PointF p, PointF b, float sx, float sy) {
  const float dx = p.x - b.x, dy = p.y - b.y;
  const float mx = dx * sx, my = dy * sy;
  return {b.x + mx, b.y + my};
}

namespace {

// The unit direction from A to B counted with y upward.
UnitVec upwardDirection(PointF a, PointF b) { return UnitVector(double(b.x) - a.x, double(a.y) - b.y); }

// The point `offset` to the right of `at` across the upward direction u.
PointF besideUpward(UnitVec u, PointF at, float offset) {
  // Example: for A (0, 0) to B (10, 0), u is (1, 0). At (5, 0) with offset 2 this gives (5, 2),
  // which lies below on the screen and so to the right of a rightward direction.
  return {float(at.x + double(offset) * u.y), float(at.y + double(offset) * u.x)};
}

}  // namespace

PointF BesideDirection(PointF a, PointF b, PointF at, float offset) {
  return besideUpward(upwardDirection(a, b), at, offset);
}

// Example: P1 (0, 0), P2 (10, 0), C (10, 10), offset 1. The line beside the first leg is y = 1 and
// the one beside the second is x = 9, so the corner is (9, 1).
PointF MitredCorner(PointF p1, PointF p2, PointF c, float offset) {
  // Each direction is worked out once for both of its points.
  const UnitVec in = upwardDirection(p1, p2), out = upwardDirection(p2, c);
  const PointF square = besideUpward(in, p2, offset);
  const auto corner = CrossingOfLines(besideUpward(in, p1, offset), square, besideUpward(out, p2, offset),
                                      besideUpward(out, c, offset));
  return corner.value_or(square);
}

// The result is (cos, sin) with y upward; callers flip the sine for the screen. Example: 135 gives
// b = 0.7853972, so the result is about (-0.7071, 0.7071).
CosSin TextDirection(double degrees) {
  const double a = degrees * kRadiansPerDegree;
  if (degrees == 0) return {1, 0};
  if (degrees == 90) return {0, 1};
  if (degrees == 180) return {-1, 0};
  if (degrees == 270) return {0, -1};
  if (degrees > 90 && degrees < 180) {
    const double b = kPi - a;
    return {-std::cos(b), std::sin(b)};
  }
  if (degrees > 180 && degrees < 270) {
    const double b = a - kPi;
    return {-std::cos(b), -std::sin(b)};
  }
  if (degrees > 270 && degrees < 360) {
    const double b = kTwoPi - a;
    return {std::cos(b), -std::sin(b)};
  }
  return {std::cos(a), std::sin(a)};  // between 0 and 90, and every angle below 0 or from 360 on
}

// Example: anchor (10, 10), 90 degrees, w 4 gives (10, 14): back along upward text is downward on
// the screen.
PointF PointBackAlongText(PointF anchor, double degrees, double w) {
  const CosSin d = TextDirection(degrees);
  // The move from the anchor, y downward; a zero part of it is +0 whatever the sign of w.
  return {float(anchor.x + (0.0 - w * d.cos)), float(anchor.y + (0.0 + w * d.sin))};
}

// This undoes besideUpward. Example: A (0, 0), B (10, 0), R (5, 0), S (5, 2) gives 2, and
// BesideDirection with 2 leads back to S.
float OffsetBesideDirection(PointF a, PointF b, PointF r, PointF s) {
  const UnitVec u = upwardDirection(a, b);
  return float((double(s.x) - r.x) * u.y + (double(s.y) - r.y) * u.x);
}

// Example: 0.5 becomes 0.5 + 2 * 1.0707963 = 2.6415926, about kPi - 0.5.
double MirrorAngle(double a) {
  // A full turn is the direction 0 once more.
  if (a == 0 || a == kTwoPi) return kPi;
  if (a == kPi) return 0;
  if (a > 0 && a < kHalfPi) return a + 2 * (kHalfPi - a);
  if (a > kHalfPi && a < kPi) return a - 2 * (a - kHalfPi);
  if (a > kPi && a < kThreeHalfPi) return a + 2 * (kThreeHalfPi - a);
  if (a > kThreeHalfPi && a < kTwoPi) return a - 2 * (a - kThreeHalfPi);
  return a;  // the two upright directions, and anything outside the turn
}

// Example: 400 with a turn of 360 gives 40, but 800 gives only 440.
double ReduceTurnedAngle(double a, double turn) { return a > turn ? a - turn : a; }

// With `to` on `from`, UnitVector gives (0, 0) and the result is `from`.
PointF PointTowards(PointF from, PointF to, double d) {
  const UnitVec u = UnitVector(double(to.x) - from.x, double(to.y) - from.y);
  return {float(from.x + d * u.x), float(from.y + d * u.y)};
}

}  // namespace tav
