/*
 * Shared machinery of the snaps. Tolerances come from the canvas. Nearest-point tests for lines,
 * circles and arcs make a cheap box or ring rejection before the exact measure. Scans feed
 * candidates to a NearestCandidate in index order. Writers route a found point, by the row of
 * funcName and by stepNo, into the base point, the current point or a Blank Line point. Each
 * writer drops a point that is not finite, so a failed construction leaves the registers as they
 * were.
 */
#include "engine/snap_frame.h"

#include <cmath>

#include "engine/geometry.h"
#include "engine/ortho.h"
#include "platform/canvas.h"

namespace tav {

namespace {

// A margin for the quick rejections of the scans, larger than the rounding of any distance
// computed near this click, so that no entity within reach is rejected.
float rejectionSlack(PointF click, float reach) {
  // The margin grows with reach and with the click's magnitude, because float rounding is
  // relative; the constant term covers clicks near the origin. For a click at (1000, 0) with reach
  // 10: 0.001 + 0.01 + 0.0001 = 0.0111.
  return reach * 1e-4f + (std::fabs(click.x) + std::fabs(click.y)) * 1e-5f + 1e-4f;
}

// Whether the click lies farther than `reach` outside the box of the segment A..B.
bool outsideBoxOf(PointF a, PointF b, PointF click, float reach) {
  return click.x < std::min(a.x, b.x) - reach || click.x > std::max(a.x, b.x) + reach ||
         click.y < std::min(a.y, b.y) - reach || click.y > std::max(a.y, b.y) + reach;
}


}  // namespace

void BeginSnap(Program& p, MarksSnapped marks) {
  if (marks == MarksSnapped::Yes) p.ptSnapped = 1;
  p.frmMain.snapbox.text.clear();
}

float VisibleWidthTolerance(const Program& p) { return p.platform.canvas.scaleWidth(); }

float TwipsTolerance(const Program& p) {
  const Canvas& c = p.platform.canvas;
  // 360 twips as a share of the surface width, in scale units: a surface 14400 twips wide at scale
  // width 100 gives 100 / (14400 / 360) = 2.5.
  return float(c.scaleWidth() / (c.twipsWidth() / 360));
}

std::optional<PointF> NearestOnLineOrCircle(const Program& p, int i, PointF click, ArcTest arcs, float reach) {
  reach += rejectionSlack(click, reach);
  const EntityType type = p.entType[i];
  if (type == EntityType::Line) {
    const PointF a{p.entX1[i], p.entY1[i]}, b{p.entX2[i], p.entY2[i]};
    if (outsideBoxOf(a, b, click, reach)) return std::nullopt;
    const Foot foot = FootOnSegment(a, b, click);
    if (!foot.onSegment) return std::nullopt;
    return foot.point;
  }
  if (type != EntityType::Circle && type != EntityType::Arc) return std::nullopt;
  const PointF c{p.entX1[i], p.entY1[i]};
  const float r = p.entRadius[i];
  const double dx = double(click.x) - c.x, dy = double(click.y) - c.y;
  // What must fall within reach is the distance from the ring, not from the centre; an arc is
  // tested against its sweep only after this.
  if (std::fabs(std::sqrt(dx * dx + dy * dy) - r) > reach) return std::nullopt;
  if (type == EntityType::Arc && arcs != ArcTest::WholeCircle) {
    const double theta = AngleOfPointAboutCentre(c, click);
    const double a1 = p.entAngle1[i], a2 = p.entAngle2[i];
    const bool inside = arcs == ArcTest::WithAllowance ? ArcSweepContains(a1, a2, theta)
                                                       : ArcSweepContainsStrictly(a1, a2, theta);
    if (!inside) return std::nullopt;
  }
  return NearestPointOnCircle(c, r, click);
}

NearestCandidate ScanLinesAndCircles(const Program& p, PointF click, float tolerance, LineAndCircleScan scan) {
  NearestCandidate best(tolerance);
  ForEachLiveEntity(p, [&](int i) {
    if (i == scan.skip || (!scan.lines && p.entType[i] == EntityType::Line)) return;
    // best.dist is passed as the reach, so once a candidate is found, later entities must come at
    // least as near to pass the quick rejection.
    if (const auto pt = NearestOnLineOrCircle(p, i, click, scan.arcs, best.dist))
      best.offerPoint(*pt, click, i, Tie::LaterWins);
  });
  return best;
}

void OfferBoundaryVertices(const Program& p, NearestCandidate& best) {
  const PointF click = ClickPoint(p);
  // Clamped so that a negative bndCount, or one past the slots, never indexes outside the boundary
  // arrays.
  const int edges = std::clamp<int>(p.bndCount, 0, kBoundarySlots);
  for (int k = 0; k < edges; ++k) {
    for (const PointF v : {PointF{p.bndX1[k], p.bndY1[k]}, PointF{p.bndX2[k], p.bndY2[k]}})
      best.offerPoint(v, click, -1, Tie::FirstStays);
  }
}

PointF NearerOf(const PointPair& pair, PointF to, PointF tie) {
  const double d1 = std::hypot(double(pair.first.x) - to.x, double(pair.first.y) - to.y);
  const double d2 = std::hypot(double(pair.second.x) - to.x, double(pair.second.y) - to.y);
  if (d1 < d2) return pair.first;
  if (d2 < d1) return pair.second;
  return tie;
}

bool InBlankLine(const Program& p) { return p.commands.row(p.funcName).click == ClickRoute::BlankLine; }
PointF ClickPoint(const Program& p) { return {p.ptClickX, p.ptClickY}; }
const SnapGates& GatesOf(const Program& p) { return p.commands.row(p.funcName).snaps; }

void WriteAsClickPoint(Program& p, PointF pt) {
  // Step 0 writes nothing; at step 1 a point that is not finite leaves the base point as it was.
  if (p.stepNo == 1 && IsFinite(pt)) p.ptBaseX = pt.x, p.ptBaseY = pt.y;
  if (p.stepNo >= 2) WriteCurrentPoint(p, pt);
}

void WriteSnappedPoint(Program& p, PointF pt) {
  if (!InBlankLine(p)) return WriteAsClickPoint(p, pt);
  if (!IsFinite(pt)) return;
  if (p.blankCount == 1) p.blankX1 = pt.x, p.blankY1 = pt.y;
  // Any other blankCount writes nothing.
  if (p.blankCount == 2) WriteSecondBlankPoint(p, pt);
}

void WriteSnappedPointOnDrawingDirection(Program& p, PointF pt) {
  if (!IsFinite(pt)) return;
  if (InBlankLine(p)) {
    if (p.blankCount == 1) {
      p.blankX1 = pt.x, p.blankY1 = pt.y;
    } else {
      // At any count other than 1, the point is projected onto the line through the blank line's
      // two points, so the construction keeps its direction.
      WriteSecondBlankPoint(p, ProjectOntoLine({p.blankX1, p.blankY1}, {p.blankX2, p.blankY2}, pt));
    }
    return;
  }
  // At step 0 neither branch writes. With ortho on, the current point already lies on the ortho
  // direction, so projecting onto the base-to-current line keeps the result on it.
  if (!OrthoIsOn(p) || p.stepNo == 1 || GatesOf(p).pointPlain.contains(p.stepNo)) return WriteAsClickPoint(p, pt);
  if (p.stepNo >= 2) WriteCurrentPoint(p, ProjectOntoLine(BasePoint(p), CurrentPoint(p), pt));
}

void WriteCurrentPoint(Program& p, PointF pt) {
  if (IsFinite(pt)) p.ptCurX = pt.x, p.ptCurY = pt.y;
}

void WriteSecondBlankPoint(Program& p, PointF pt) {
  if (IsFinite(pt)) p.blankX2 = pt.x, p.blankY2 = pt.y;
}

}  // namespace tav
