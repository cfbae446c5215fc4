// The object snap: the nearest point of a line, circle, arc, ellipse or point entity. Past the
// first point it keeps the direction the user is drawing in: the point becomes the crossing of
// the line from the base point through the current point with the line or circle found.
#include <array>
#include <cmath>

#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

constexpr int kEllipseSamples = 180;

// The cosines and sines of the 180 parameters at which every ellipse is sampled, two degrees
// apart from 0: the same for every ellipse, so computed once.
const std::array<CosSin, kEllipseSamples>& ellipseSamples() {
  static const auto samples = [] {
    std::array<CosSin, kEllipseSamples> s{};
    for (int k = 0; k < kEllipseSamples; ++k) {
      const double t = k * (kTwoPi / kEllipseSamples);
      s[k] = {std::cos(t), std::sin(t)};
    }
    return s;
  }();
  return samples;
}

// Offers the 180 sample points of ellipse i, the end of its first axis first, each on its own
// distance from the click.
void offerEllipseSamples(const Program& p, int i, PointF click, NearestCandidate& best) {
  const EllipseAxes ax = EllipseFromStored({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, p.entX3[i]);
  const double cx = ax.centre.x, cy = ax.centre.y;
  // Every sample lies between the shorter and the longer semi-axis from the centre: an ellipse
  // whose ring stays out of reach of the click has no sample within it.
  const double fromCentre = std::hypot(double(click.x) - cx, double(click.y) - cy);
  const double b = ax.a * ax.k;
  const double inner = std::min(ax.a, std::fabs(b)), outer = std::max(ax.a, std::fabs(b));
  const double reach = best.dist * 1.001 + 1e-3 * (1 + std::fabs(click.x) + std::fabs(click.y));
  if (fromCentre - outer > reach || inner - fromCentre > reach) return;
  for (const CosSin& s : ellipseSamples()) best.offerPoint(EllipsePointAt(ax, s.cos, s.sin), click, i, Tie::LaterWins);
}

// Where the line from B through T crosses the infinite line of line entity i: B itself when T
// is B, and none when the two run parallel.
std::optional<PointF> rayMeetsLine(const Program& p, int i, PointF b, PointF t) {
  if (t == b) return b;
  return CrossingOfLines(b, t, {p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]});
}

// Where the line from B through T meets the circle of circle or arc i, the crossing nearer T.
// From the centre itself, the point of the circle towards T (the centre when T is there too).
// None when the line has no direction, misses the circle or touches it, or both crossings are
// as near T.
std::optional<PointF> rayMeetsCircle(const Program& p, int i, PointF b, PointF t) {
  const PointF c{p.entX1[i], p.entY1[i]};
  const float r = p.entRadius[i];
  if (b == c) {
    const UnitVec v = UnitVector(double(t.x) - b.x, double(t.y) - b.y);
    return PointF{float(c.x + r * v.x), float(c.y + r * v.y)};
  }
  const auto crossings = LineMeetsCircle(b, t, c, r);
  if (!crossings) return std::nullopt;
  const float d1 = Distance(crossings->first, t), d2 = Distance(crossings->second, t);
  if (d1 == d2) return std::nullopt;
  return d1 < d2 ? crossings->first : crossings->second;
}

// The crossing of the drawing direction from B through T with the entity found; the nearest
// point itself where there is no single crossing, or the entity is an ellipse or a point.
PointF alongDrawingDirection(const Program& p, int i, PointF b, PointF t, PointF nearest) {
  std::optional<PointF> pt;
  if (p.entType[i] == EntityType::Line) pt = rayMeetsLine(p, i, b, t);
  if (p.entType[i] == EntityType::Circle || p.entType[i] == EntityType::Arc) pt = rayMeetsCircle(p, i, b, t);
  return pt.value_or(nearest);
}

}  // namespace

void SnapToObject(Program& p) {
  BeginSnap(p, MarksSnapped::Yes);
  const PointF click = ClickPoint(p);
  NearestCandidate best(TwipsTolerance(p));
  ForEachLiveEntity(p, [&](int i) {
    const EntityType type = p.entType[i];
    if (type == EntityType::Ellipse) return offerEllipseSamples(p, i, click, best);
    std::optional<PointF> pt;
    if (type == EntityType::Point) pt = PointF{p.entX1[i], p.entY1[i]};
    else pt = NearestOnLineOrCircle(p, i, click, ArcTest::WholeCircle, best.dist);
    if (pt) best.offerPoint(*pt, click, i, Tie::LaterWins);
  });
  p.pickDist = best.dist;
  if (!best.moved()) return;
  p.pickIndex = best.index;

  if (InBlankLine(p)) {
    if (p.blankCount == 1) return WriteSnappedPoint(p, best.point);
    const PointF b{p.blankX1, p.blankY1}, t{p.blankX2, p.blankY2};
    return WriteSecondBlankPoint(p, alongDrawingDirection(p, best.index, b, t, best.point));
  }
  if (p.stepNo == 1 || GatesOf(p).objectPlain.contains(p.stepNo)) return WriteAsClickPoint(p, best.point);
  if (p.stepNo >= 2)
    WriteCurrentPoint(p, alongDrawingDirection(p, best.index, BasePoint(p), CurrentPoint(p), best.point));
}

}  // namespace tav
