// The point snap: the nearest defining point of an entity within the visible width.
#include <initializer_list>

#include "engine/snap_frame.h"
#include "engine/snaps.h"

namespace tav {

namespace {

// The four ends of an ellipse's axes, the end of the first axis first; not its centre.
void offerEllipseAxisEnds(const Program& p, int i, PointF click, NearestCandidate& best) {
  auto ends = EllipseAxisEnds(EllipseFromStored({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, p.entX3[i]));
  ends[0] = {p.entX1[i], p.entY1[i]};  // the stored end itself, not its recomputed image
  for (const PointF pt : ends) best.offerPoint(pt, click, i, Tie::FirstStays);
}

// The defining points of entity i, in the order they compete. A text offers its draw position
// only: its second pair holds its size and justification, not a point. Dimensions offer none.
void offerDefiningPoints(const Program& p, int i, PointF click, NearestCandidate& best) {
  auto offer = [&](std::initializer_list<PointF> points) {
    for (const PointF pt : points) best.offerPoint(pt, click, i, Tie::FirstStays);
  };
  switch (p.entType[i]) {
    case EntityType::Line: return offer({{p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}});
    case EntityType::Circle: return offer({{p.entX1[i], p.entY1[i]}});
    case EntityType::Arc: return offer({{p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, {p.entX3[i], p.entY3[i]}});
    case EntityType::Ellipse: return offerEllipseAxisEnds(p, i, click, best);
    case EntityType::Point: return offer({{p.entX1[i], p.entY1[i]}});
    case EntityType::Text: return offer({{p.entX1[i], p.entY1[i]}});
    case EntityType::Leader: return offer({{p.entX5[i], p.entY5[i]}, {p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}});
    // Dimensions offer none, and neither does anything the drawing does not show.
    case EntityType::OrthoDimension: case EntityType::RadialDimension: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      return;
  }
}

}  // namespace

void SnapToPoint(Program& p) {
  BeginSnap(p, MarksSnapped::Yes);
  const PointF click = ClickPoint(p);
  NearestCandidate best(VisibleWidthTolerance(p));
  ForEachLiveEntity(p, [&](int i) { offerDefiningPoints(p, i, click, best); });
  if (!InBlankLine(p) && GatesOf(p).boundary != BoundaryVertices::None && p.bndCount != 0)
    OfferBoundaryVertices(p, best);
  p.pickDist = best.dist;
  if (best.replaced) WriteSnappedPointOnDrawingDirection(p, best.point);
}

}  // namespace tav
