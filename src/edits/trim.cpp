#include "edits/trim.h"

#include <optional>

#include "edits/edit_pieces.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr double kReachTwips = 360;  // a quarter inch of screen
// How far the pick point may stray from the stretch it marks, as a part of that stretch's length:
// a line cut by a line, and one cut by a circle or arc.
constexpr float kLineSlack = 0.001f, kCircleSlack = 0.01f;

// The cutting object: a whole line through a and b, or a whole circle.
struct Cutter {
  bool isLine;
  PointF a, b;
  PointF centre;
  float radius;
};

// The point of the shown line, circle or arc i nearest the click; none where it takes no part.
std::optional<PointF> nearestPoint(const Program& p, int i, PointF click) {
  const PointF first{p.entX1[i], p.entY1[i]};
  switch (p.entType[i]) {
    case EntityType::Line: {
      const Foot foot = FootOnSegment(first, {p.entX2[i], p.entY2[i]}, click);
      if (!foot.onSegment) return std::nullopt;
      return foot.point;
    }
    case EntityType::Arc:
      if (!ArcSweepContains(p.entAngle1[i], p.entAngle2[i], AngleOfPointAboutCentre(first, click)))
        return std::nullopt;
      [[fallthrough]];
    case EntityType::Circle:
      if (click == first) return first;
      return NearestPointOnCircle(first, p.entRadius[i], click);
    // Only lines, circles and arcs take part.
    case EntityType::Ellipse: case EntityType::Point: case EntityType::Text: case EntityType::OrthoDimension:
    case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return std::nullopt;
}

std::optional<Cutter> findCutter(Program& p) {
  const Canvas& surface = p.canvas();
  const PointF click{p.ptClickX, p.ptClickY};
  p.pickIndex2 = -1;
  p.pickDist = float(surface.scaleWidth() * kReachTwips / surface.twipsWidth());
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    if (p.entStatus[i] != Status::On) continue;
    const auto n = nearestPoint(p, i, click);
    if (!n || !(Distance(*n, click) <= p.pickDist)) continue;
    p.pickDist = Distance(*n, click);
    p.pickIndex2 = i;
    p.ptCurX = n->x, p.ptCurY = n->y;
  }
  const int c = p.pickIndex2;
  if (c == -1) return std::nullopt;
  return Cutter{p.entType[c] == EntityType::Line, {p.entX1[c], p.entY1[c]}, {p.entX2[c], p.entY2[c]}, {p.entX1[c], p.entY1[c]},
                p.entRadius[c]};
}

// Whether a cut lies within two view widths and heights of the view: beyond, two lines that
// are nearly parallel have met far off the drawing.
bool nearTheView(const Program& p, PointF x) {
  const Canvas& surface = p.platform.canvas;
  const float w = 2 * surface.scaleWidth(), h = 2 * surface.scaleHeight();
  return x.x >= p.viewXMin - w && x.x <= p.viewXMax + w && x.y >= p.viewYMin - h && x.y <= p.viewYMax + h;
}

// The piece of line i that its pick point keeps: from its start to the cut when the pick point
// lies between them, else from the cut to its end.
EditResult linePiece(const Program& p, int i, PointF cut, float slack) {
  const PointF s{p.entX1[i], p.entY1[i]}, e{p.entX2[i], p.entY2[i]}, pick{p.entX5[i], p.entY5[i]};
  const float a = Distance(s, cut), viaPick = Distance(cut, pick) + Distance(s, pick);
  if ((1 - slack) * a < viaPick && viaPick < (1 + slack) * a) return LinePiece(p, i, s, cut);
  return LinePiece(p, i, cut, e);
}

std::optional<EditResult> trimLine(const Program& p, int i, const Cutter& cutter) {
  const PointF s{p.entX1[i], p.entY1[i]}, e{p.entX2[i], p.entY2[i]};
  if (cutter.isLine) {
    const auto cut = CrossingOfLines(s, e, cutter.a, cutter.b);
    if (!cut || !nearTheView(p, *cut)) return std::nullopt;
    return linePiece(p, i, *cut, kLineSlack);
  }
  const auto cuts = LineMeetsCircle(s, e, cutter.centre, cutter.radius);
  if (!cuts) return std::nullopt;
  return linePiece(p, i, NearerPoint(cuts->first, cuts->second, {p.ptClickX, p.ptClickY}), kCircleSlack);
}

// The arc i with one end moved to the cut: inside the arc the pick point keeps its side of the
// cut; outside it (or on an end) the end nearer the pick point moves, the end when both are as
// near. An end moved onto the other end makes the whole circle.
std::optional<EditResult> arcPiece(const Program& p, int i, PointF cut) {
  const PointF c{p.entX1[i], p.entY1[i]}, pick{p.entX5[i], p.entY5[i]};
  const double a1 = p.entAngle1[i], a2 = p.entAngle2[i];
  const auto atCut = ComputeAngleAboutCentre(c.x, c.y, cut.x, cut.y);
  if (!atCut) return std::nullopt;
  const double x = *atCut;
  // A pick point on the centre has no direction: it counts as lying at the cut.
  const double atPick = ComputeAngleAboutCentre(c.x, c.y, pick.x, pick.y).value_or(x);
  const double in = WrapAngleOnce(x - a1), sweep = WrapAngleOnce(a2 - a1);
  bool endMoves;
  if (in <= sweep && x != a1 && x != a2) {
    const double viaPick = WrapAngleOnce(x - atPick) + WrapAngleOnce(atPick - a1);
    endMoves = 0.99 * in < viaPick && viaPick < 1.01 * in;
  } else {
    endMoves = WrapAngleOnce(a2 - atPick) <= WrapAngleOnce(atPick - a1);
  }
  const PointF start = endMoves ? PointF{p.entX2[i], p.entY2[i]} : cut;
  const PointF end = endMoves ? cut : PointF{p.entX3[i], p.entY3[i]};
  const double from = endMoves ? a1 : x, to = endMoves ? x : a2;
  EditResult piece = ArcPiece(p, i, c, p.entRadius[i], from, to, start, end);
  if (from == to) {
    piece.type = EntityType::Circle;
    piece.pt[3] = {};
  }
  return piece;
}

std::optional<EditResult> trimArc(const Program& p, int i, const Cutter& cutter) {
  const PointF c{p.entX1[i], p.entY1[i]}, pick{p.entX5[i], p.entY5[i]};
  const float r = p.entRadius[i];
  std::optional<PointF> cut;
  if (cutter.isLine) {
    if (const auto cuts = LineMeetsCircle(cutter.a, cutter.b, c, r)) cut = NearerPoint(cuts->first, cuts->second, pick);
  } else if (const auto cuts = CirclesMeet(c, r, cutter.centre, cutter.radius)) {
    // Of the two crossings, the one a quarter turn counter-clockwise (on the screen) from the
    // direction towards the cutter's centre counts first.
    cut = NearerPoint(cuts->second, cuts->first, pick);
  }
  if (!cut) return std::nullopt;
  return arcPiece(p, i, *cut);
}

}  // namespace

void TrimStep(Program& p) {
  p.editActive = 0;
  const auto cutter = findCutter(p);
  if (!cutter) return;
  EditPlan plan(p);
  for (int i : SelectedEntities(p)) {
    const EntityType type = p.entType[i];
    if (type != EntityType::Line && type != EntityType::Arc) {
      plan.release(i);
      continue;
    }
    const auto piece = type == EntityType::Line ? trimLine(p, i, *cutter) : trimArc(p, i, *cutter);
    if (!piece) return;  // no cut for this one: nothing is trimmed
    if (!plan.add(*piece)) break;
  }
  if (!CommitPlan(p, plan, Originals::Remove)) return;
  CloseEdit(p);
}

}  // namespace tav
