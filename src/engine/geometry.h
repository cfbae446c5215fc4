#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iosfwd>
#include <optional>

namespace tav {

// The one file of pure plane geometry that every part of the program uses: angles about a
// centre, points at an angle, feet on segments, nearest points of circles and the arc sweep
// test. Coordinates are drawing units with y growing downward; angles are radians,
// counter-clockwise on the screen (the point at angle a is cx + r cos a, cy - r sin a).

// The angle constants the program writes, as 64-bit values of these decimals (not pi itself):
// axis angles computed here compare equal to them exactly.
inline constexpr double kHalfPi = 1.5707963;
inline constexpr double kPi = 3.1415927;
inline constexpr double kThreeHalfPi = 4.712389;
inline constexpr double kTwoPi = 6.2831853;
inline constexpr double kRadiansPerDegree = 0.0174533;
inline constexpr double kDegreesPerRadian = 57.29578;

struct PointF {
  float x = 0, y = 0;
  bool operator==(const PointF&) const = default;
};

// A point worked out in 64-bit values, before it is rounded into the table's 32-bit fields.
struct PointD {
  double x = 0, y = 0;
};

// Whether every value is a number (neither infinite nor NaN); floats are taken as doubles.
inline bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
// Whether both coordinates of a point are numbers.
inline bool IsFinite(PointF pt) { return std::isfinite(pt.x) && std::isfinite(pt.y); }

// The direction from the centre C to the point P in [0, kTwoPi), with the axis directions
// exactly 0, kHalfPi, kPi and kThreeHalfPi. The differences are taken as 32-bit floats.
// No angle when P equals C.
std::optional<double> ComputeAngleAboutCentre(float cx, float cy, float px, float py);

// One wrap of an angle into the turn: above kTwoPi it loses one turn, below 0 it gains one.
// kTwoPi itself stays; angles more than one turn out are wrapped once only.
double WrapAngleOnce(double a);

// The point at distance d from C in direction a (wrapped once), exact on the four axis
// directions, so a point that lay on an axis through C stays exactly on it.
PointF ComputePointAtAngle(float cx, float cy, double d, double a);
// The same point from a centre and to a point in 64-bit values, not rounded:
// ComputePointAtAngle is this point rounded to 32 bits.
PointD ComputePointAtAngleD(double cx, double cy, double d, double a);

// v / |v|, each component 0 where that component of v is 0 (a zero vector stays zero).
struct UnitVec {
  double x = 0, y = 0;
};
UnitVec UnitVector(double vx, double vy);

// The foot of the perpendicular from Q onto the line through A and B, and whether it lies on
// the segment, ends included (|A - F| <= length and |B - F| <= length). A zero-length segment
// has its start as the foot, on the segment.
struct Foot {
  PointF point;
  bool onSegment = false;
};
Foot FootOnSegment(PointF a, PointF b, PointF q);

// The point of the circle (C, r) nearest to Q. Q exactly on the centre has every point at
// distance r: it gives the point at angle 0, (cx + r, cy).
PointF NearestPointOnCircle(PointF c, float r, PointF q);

// The angle of Q about C for the arc tests: ComputeAngleAboutCentre, and 0 on the centre.
double AngleOfPointAboutCentre(PointF c, PointF q);

// Whether the angle theta lies within the counter-clockwise sweep from a1 to a2: with
// S = a2 - a1, C = theta - a1, D = a2 - theta, each made non-negative by one turn, inside
// when C + D <= S * 1.01 (inside C + D equals S; outside it is S plus a turn).
bool ArcSweepContains(double a1, double a2, double theta);

// An ellipse as stored: the end E of its first axis, its centre C and the ratio k of the second
// semi-axis to the first. a = |E - C|; (cA, sA) is the first axis' direction with y counted
// upward, (0, 0) when the axis has no length, so that every point of such an ellipse is C.
struct EllipseAxes {
  PointF centre;
  double a = 0, k = 0;
  UnitVec dir;
};
EllipseAxes EllipseFromStored(PointF axisEnd, PointF centre, float ratio);

// The point at the parameter t, given cos t and sin t:
// (Cx + a cos t cA - k a sin t sA, Cy - a cos t sA - k a sin t cA).
PointF EllipsePointAt(const EllipseAxes& e, double cosT, double sinT);

// The four ends of the axes: C + a(cA, -sA), C - a(cA, -sA), C + k a(sA, cA), C - k a(sA, cA).
std::array<PointF, 4> EllipseAxisEnds(const EllipseAxes& e);

// cos t and sin t of the 36 sample parameters 0, 10, ... 350 degrees (converted with
// kRadiansPerDegree), computed once: the same for every ellipse.
struct CosSin {
  double cos = 1, sin = 0;
};
const std::array<CosSin, 36>& EllipseSampleParameters();
// The projection of S onto the line from B towards T: B + ((S - B) . u) u, u the unit vector
// from B to T; B itself when T equals B.
PointF ProjectOntoLine(PointF b, PointF t, PointF s);

// Where the infinite line through A1 and A2 crosses the infinite line through B1 and B2. None
// when they are parallel, when either has no length, or when the crossing is not a float.
std::optional<PointF> CrossingOfLines(PointF a1, PointF a2, PointF b1, PointF b2);

struct PointPair {
  PointF first, second;
};

// Where the infinite line through P1 and P2 meets the circle (C, r): F + h u and F - h u, F the
// foot of C on the line and u the unit vector from P1 to P2; the same point twice where the
// line touches. None when the line misses the circle or has no length.
std::optional<PointPair> LineMeetsCircle(PointF p1, PointF p2, PointF c, float r);

// The common points of two circles, mirror images across the line of the centres. None when
// the circles lie apart, one inside the other, or on one centre.
std::optional<PointPair> CirclesMeet(PointF ca, float ra, PointF cb, float rb);

// The points where the two lines from B touch the circle (C, r). None when B lies inside the
// circle or on it, where no line from B touches it elsewhere.
std::optional<PointPair> TangentPoints(PointF b, PointF c, float r);

// The sweep test of ArcSweepContains without its allowance: inside when C + D <= S, up to the
// rounding of the sums, so that every direction of the arc passes and none beyond its ends.
bool ArcSweepContainsStrictly(double a1, double a2, double theta);

// Writes the point as "(x, y)", for messages and test failures.
std::ostream& operator<<(std::ostream& os, PointF pt);

// The distance between two points as a 32-bit value, so that equal distances compare equal.
float Distance(PointF a, PointF b);

// The counter-clockwise sweep from start to end: end - start, plus a turn when that is below 0.
double ArcSweep(double start, double end);

// The angle halfway along the counter-clockwise sweep from start to end, wrapped once into the
// turn: the arc from 5.5 to 1.0 has its middle at 0.10840735.
double ArcMidAngle(double start, double end);

// The centre of the circle through three points, or none when they lie on one line or the
// centre lies beyond the float range.
std::optional<PointF> CircleCentreThrough(PointF a, PointF b, PointF c);

// The arc from `first` through `through` to `last`: its centre, radius (the distance of the
// centre from `first`) and angles, held counter-clockwise from `start` to `end`. When the three
// points follow each other clockwise on the screen the arc is held from `last` back to `first`,
// otherwise from `first` to `last`. None when no circle passes through the three points.
struct Arc3 {
  PointF centre;
  float radius = 0;
  double start = 0, end = 0;
};
std::optional<Arc3> FitArc3(PointF first, PointF through, PointF last);

// The point at distance d from (x0, y0) along ortho direction `dir` of the ortho angle a:
// 1 along a, 2 along a + 90 degrees, 3 along a + 180, 4 along a + 270 (any other value counts
// as 1). A negative distance goes the opposite way.
PointF PointAlongOrthoDirection(float x0, float y0, double d, double a, int dir);

// The mirror image of P in the line through B and C: P reflected through its foot F on the
// line, 2F - P, worked in 64-bit values and rounded once, so that B and every point on a line
// parallel to an axis keep their coordinates exactly. None when B equals C: a line without
// length has no direction.
std::optional<PointF> MirrorPoint(PointF p, PointF b, PointF c);

// P turned about C by `angle` radians counter-clockwise on the screen: its direction about C
// (exact on the axes) plus the angle, placed at its 32-bit distance from C. P on C stays on C.
PointF RotatePointAboutBase(PointF p, PointF c, double angle);

// B + (P - B) x (sx, sy), the difference, the product and the sum each a 32-bit value, so
// that B maps onto itself exactly.
PointF ScalePoint(PointF p, PointF b, float sx, float sy);

// The point `offset` to the right of `at` across the direction from A to B, as seen on the
// screen: at + offset (uy, ux), with u the unit direction of A -> B counted with y upward. A
// direction of no length has no sides: the point is `at` itself.
PointF BesideDirection(PointF a, PointF b, PointF at, float offset);

// The mitred corner at P2 of a line that runs parallel to the path P1 -> P2 -> C at the signed
// `offset` (positive to the right of each segment as seen on the screen): the point where its
// line beside P1 -> P2 meets its line beside P2 -> C, whichever way and however far the path
// turns. Where the two lines do not meet (the path goes straight on or turns exactly back, or a
// segment has no length) the line ends square at P2, beside it.
PointF MitredCorner(PointF p1, PointF p2, PointF c, float offset);

// cos and sin of a text direction of `degrees`, as the text kit places text: an angle in each
// quadrant is first reduced to an acute angle, and 0, 90, 180 and 270 exactly use no
// trigonometry, so a text on an axis moves exactly along it. Angles below 0 or from 360 on take
// the general formula.
CosSin TextDirection(double degrees);

// The point `w` back from `anchor` along a text direction of `degrees` (counter-clockwise on
// the screen): anchor - w (cos, -sin) of TextDirection.
PointF PointBackAlongText(PointF anchor, double degrees, double w);

// The signed distance of S from the line through R along the direction from A to B: positive
// to the right of that direction as seen on the screen, so that S lies at BesideDirection(A, B,
// R', distance) for its foot R' on the line. 0 when the direction has no length.
float OffsetBesideDirection(PointF a, PointF b, PointF r, PointF s);

// The direction a seen in a mirror standing upright (left and right exchanged): kPi - a within
// the turn, worked band by band so that the axis directions stay exact (0 and kPi exchange,
// kHalfPi and kThreeHalfPi stay). An angle outside 0..kTwoPi is returned as it is.
double MirrorAngle(double a);

// A turned angle brought back once: above `turn` (kTwoPi for radians, 360 for degrees) it loses
// one turn; nothing is added below 0 and no further reduction is made.
double ReduceTurnedAngle(double a, double turn);

// The point at distance d from `from` towards `to`: from + d UnitVector(to - from), so that a
// direction along an axis keeps the other coordinate exactly. `from` itself when `to` is on it.
PointF PointTowards(PointF from, PointF to, double d);

}  // namespace tav
