// The intersection snap: where the two lines, circles or arcs nearest the click meet.
#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

PointF startOf(const Program& p, int i) { return {p.entX1[i], p.entY1[i]}; }
PointF endOf(const Program& p, int i) { return {p.entX2[i], p.entY2[i]}; }

bool vertical(const Program& p, int i) { return p.entX1[i] == p.entX2[i] && p.entY1[i] != p.entY2[i]; }
bool horizontal(const Program& p, int i) { return p.entY1[i] == p.entY2[i] && p.entX1[i] != p.entX2[i]; }

// Two lines meet where their infinite lines cross; a vertical and a horizontal line exactly at
// the vertical's x and the horizontal's y. Parallel lines do not meet.
std::optional<PointF> linesMeet(const Program& p, int a, int b) {
  if (vertical(p, a) && horizontal(p, b)) return PointF{p.entX1[a], p.entY1[b]};
  if (vertical(p, b) && horizontal(p, a)) return PointF{p.entX1[b], p.entY1[a]};
  return CrossingOfLines(startOf(p, a), endOf(p, a), startOf(p, b), endOf(p, b));
}

// The common points of entities a and b, lines taken as infinite lines and arcs as their whole
// circles.
std::optional<PointPair> commonPoints(const Program& p, int a, int b) {
  const bool aLine = p.entType[a] == EntityType::Line, bLine = p.entType[b] == EntityType::Line;
  if (aLine != bLine) {
    const int line = aLine ? a : b, circle = aLine ? b : a;
    return LineMeetsCircle(startOf(p, line), endOf(p, line), startOf(p, circle), p.entRadius[circle]);
  }
  return CirclesMeet(startOf(p, a), p.entRadius[a], startOf(p, b), p.entRadius[b]);
}

}  // namespace

void SnapToIntersection(Program& p) {
  BeginSnap(p, MarksSnapped::Yes);
  const PointF click = ClickPoint(p);
  const float tolerance = TwipsTolerance(p);
  const NearestCandidate first = ScanLinesAndCircles(p, click, tolerance, {.arcs = ArcTest::WithAllowance});
  p.pickDist = first.dist;
  if (!first.moved()) return;
  p.pickIndex = first.index;
  const NearestCandidate second =
      ScanLinesAndCircles(p, click, tolerance, {.arcs = ArcTest::Strict, .skip = first.index});
  p.pickDist = second.dist;
  if (!second.moved()) return;
  p.pickIndex2 = second.index;

  const int a = first.index, b = second.index;
  if (p.entType[a] == EntityType::Line && p.entType[b] == EntityType::Line) {
    if (const auto crossing = linesMeet(p, a, b)) WriteSnappedPoint(p, *crossing);
    return;
  }
  // Of two common points the one strictly nearer the click; the second object's own point
  // when both are as near.
  if (const auto points = commonPoints(p, a, b)) WriteSnappedPoint(p, NearerOf(*points, click, second.point));
}

}  // namespace tav
