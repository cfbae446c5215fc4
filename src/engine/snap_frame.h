#pragma once
// What every snap shares: spending the armed code, the tolerances, the scan of the drawing in
// index order with its tie rules, the nearest point of a line, circle or arc, and the writing
// of a found point where the current function and step take it.
#include <algorithm>
#include <optional>

#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "program/program.h"

namespace tav {

// The start of every snap: the one-shot code in snapbox is spent, also when the snap then does
// nothing. The snaps that always give a point (all but perpendicular and tangent) also mark the
// point as snapped, whatever they find.
enum class MarksSnapped { No, Yes };
void BeginSnap(Program& p, MarksSnapped marks);

// The tolerances a snap starts from: the whole visible width (point and midpoint snaps), or
// 360 twips of the drawing surface in drawing units (the others).
float VisibleWidthTolerance(const Program& p);
float TwipsTolerance(const Program& p);

// Which of two equally near candidates stays: the first in scan order, or the later one.
enum class Tie { FirstStays, LaterWins };

// The best candidate of a scan so far. Its distance starts at the tolerance; a candidate
// within it replaces the best by the tie rule.
struct NearestCandidate {
  explicit NearestCandidate(float tolerance) : start(tolerance), dist(tolerance) {}
  float start, dist;
  PointF point;
  int index = -1;  // the entity it came from; -1 for none, or a boundary vertex
  bool replaced = false;

  bool offer(float d, PointF pt, int entity, Tie tie) {
    if (tie == Tie::FirstStays ? !(d < dist) : !(d <= dist)) return false;
    dist = d, point = pt, index = entity, replaced = true;
    return true;
  }
  // Offers the point `pt` at its distance from the click. A point plainly farther than the best
  // is passed over before its distance is taken, which keeps long scans fast.
  bool offerPoint(PointF pt, PointF click, int entity, Tie tie) {
    const double dx = double(pt.x) - click.x, dy = double(pt.y) - click.y;
    const double reach = dist * (1 + 1e-5);
    if (dx * dx + dy * dy > reach * reach) return false;
    return offer(Distance(pt, click), pt, entity, tie);
  }
  // Whether anything lay within the tolerance, judged as the program does: the best distance
  // is no longer exactly the tolerance.
  bool moved() const { return dist != start; }
};

// Visits every entity the snaps consider, in index order: 1 to entCount - 1, shown or selected,
// on any layer.
template <typename Visit>
void ForEachLiveEntity(const Program& p, Visit&& visit) {
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel) visit(i);
}

// How a scan takes an arc: as its whole circle, or only when the click's direction from the
// centre lies within its sweep, with the sweep test's allowance or without it.
enum class ArcTest { WholeCircle, WithAllowance, Strict };

// The point of entity i nearest the click when i is a line (the foot on it, only within the
// segment), a circle, or an arc passing `arcs` (the nearest point of its circle). None for other
// types, and for an entity that cannot come within `reach` of the click.
std::optional<PointF> NearestOnLineOrCircle(const Program& p, int i, PointF click, ArcTest arcs, float reach);

// The nearest-object scan: lines, circles and arcs by NearestOnLineOrCircle, the later entity
// winning a tie. `skip` is an entity left out.
struct LineAndCircleScan {
  bool lines = true;
  ArcTest arcs = ArcTest::WholeCircle;
  int skip = -1;
};
NearestCandidate ScanLinesAndCircles(const Program& p, PointF click, float tolerance, LineAndCircleScan scan);

// Lets both ends of every boundary edge collected so far compete, the first of equals staying.
void OfferBoundaryVertices(const Program& p, NearestCandidate& best);

// Of two constructed points, the one strictly nearer to `to`; `tie` when both are as near.
PointF NearerOf(const PointPair& pair, PointF to, PointF tie);

bool InBlankLine(const Program& p);
PointF ClickPoint(const Program& p);
const SnapGates& GatesOf(const Program& p);

// The writers of a found point. None writes a point that is not finite.
// As the click's own point: the base point at step 1, the current point from step 2 on.
void WriteAsClickPoint(Program& p, PointF pt);
// In Blank Line the point being placed (the first at count 1, the second at count 2);
// otherwise as the click's own point.
void WriteSnappedPoint(Program& p, PointF pt);
// The point and midpoint snaps: in Blank Line the first point at count 1, and otherwise the
// point projected onto the blank line. Elsewhere as the click's own point where the function
// takes it plainly, at step 1 or with ortho off; otherwise projected onto the line from the
// base point through the current point, which ortho has turned onto the ortho direction.
void WriteSnappedPointOnDrawingDirection(Program& p, PointF pt);
// The current point, at whatever step.
void WriteCurrentPoint(Program& p, PointF pt);
// The second point of the blank line being placed.
void WriteSecondBlankPoint(Program& p, PointF pt);

}  // namespace tav
