#include "edits/fillet.h"

#include <cmath>
#include <optional>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_pieces.h"
#include "engine/geometry.h"
#include "engine/leave_function.h"
#include "engine/selection.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// Where the fillet touches one of the two entities.
struct Contact {
  int slot;
  PointF tangent;
};

// The fillet's centre and its two tangent points: the first one starts the arc when the arc
// runs from it counter-clockwise to the second within half a turn.
struct Corner {
  PointF centre;
  Contact first, second;
};

PointF startOf(const Program& p, int i) { return {p.entX1[i], p.entY1[i]}; }
PointF endOf(const Program& p, int i) { return {p.entX2[i], p.entY2[i]}; }

PointF plus(PointF a, double dx, double dy) { return {float(a.x + dx), float(a.y + dy)}; }

// A line moved across itself by r towards the click; a click on the line leaves it in place.
struct OffsetLine {
  PointF a1, a2;
};
OffsetLine offsetTowards(PointF p1, PointF p2, PointF click, float r) {
  const UnitVec u = UnitVector(double(p2.x) - p1.x, double(p2.y) - p1.y);
  const double vx = double(click.x) - p1.x, vy = double(click.y) - p1.y;
  const double along = vx * u.x + vy * u.y;
  const UnitVec n = UnitVector(vx - along * u.x, vy - along * u.y);
  return {plus(p1, r * n.x, r * n.y), plus(p2, r * n.x, r * n.y)};
}

// The point of line i as far from its first end as the centre is from the offset line's:
// the foot of the centre on the line.
PointF lineTangent(const Program& p, int i, const OffsetLine& offset, PointF centre) {
  return plus(startOf(p, i), double(centre.x) - offset.a1.x, double(centre.y) - offset.a1.y);
}

// The point of arc i's circle in the direction of the centre.
PointF arcTangent(const Program& p, int i, PointF centre) {
  return PointTowards(startOf(p, i), centre, p.entRadius[i]);
}

bool hasLength(const Program& p, int i) { return startOf(p, i) != endOf(p, i); }

// Two lines: the crossing of their offsets, exact where one runs along each axis.
std::optional<Corner> lineAndLine(const Program& p, int line1, int line2, PointF click, float r) {
  if (!hasLength(p, line1) || !hasLength(p, line2)) return std::nullopt;
  const OffsetLine a = offsetTowards(startOf(p, line1), endOf(p, line1), click, r);
  const OffsetLine b = offsetTowards(startOf(p, line2), endOf(p, line2), click, r);
  std::optional<PointF> centre;
  if (a.a1.x == a.a2.x && b.a1.y == b.a2.y)
    centre = PointF{a.a1.x, b.a1.y};
  else if (b.a1.x == b.a2.x && a.a1.y == a.a2.y)
    centre = PointF{b.a1.x, a.a1.y};
  else
    centre = CrossingOfLines(a.a1, a.a2, b.a1, b.a2);
  if (!centre) return std::nullopt;
  return Corner{*centre, {line1, lineTangent(p, line1, a, *centre)}, {line2, lineTangent(p, line2, b, *centre)}};
}

// A line and an arc: the offset line meets the arc's circle shrunk by the radius.
std::optional<Corner> lineAndArc(const Program& p, int line, int arc, PointF click, float r) {
  const float reduced = p.entRadius[arc] - r;
  if (!hasLength(p, line) || !(reduced > 0)) return std::nullopt;
  const OffsetLine a = offsetTowards(startOf(p, line), endOf(p, line), click, r);
  const auto centres = LineMeetsCircle(a.a1, a.a2, startOf(p, arc), reduced);
  if (!centres) return std::nullopt;
  const PointF centre = NearerPoint(centres->first, centres->second, click);
  return Corner{centre, {arc, arcTangent(p, arc, centre)}, {line, lineTangent(p, line, a, centre)}};
}

// Two arcs: their circles shrunk by the radius meet at the centre.
std::optional<Corner> arcAndArc(const Program& p, int arc1, int arc2, PointF click, float r) {
  const float reduced1 = p.entRadius[arc1] - r, reduced2 = p.entRadius[arc2] - r;
  if (!(reduced1 > 0) || !(reduced2 > 0)) return std::nullopt;
  const auto centres = CirclesMeet(startOf(p, arc1), reduced1, startOf(p, arc2), reduced2);
  if (!centres) return std::nullopt;
  // Of the two crossings, the one a quarter turn counter-clockwise (on the screen) from the direction
  // towards the second arc's centre counts first.
  const PointF centre = NearerPoint(centres->second, centres->first, click);
  return Corner{centre, {arc1, arcTangent(p, arc1, centre)}, {arc2, arcTangent(p, arc2, centre)}};
}

std::optional<Corner> cornerOf(const Program& p, PointF click, float r) {
  const int one = p.pickIndex, two = p.pickIndex2;
  const EntityType t1 = p.entType[one], t2 = p.entType[two];
  std::optional<Corner> corner;
  if (t1 == EntityType::Line && t2 == EntityType::Line) corner = lineAndLine(p, one, two, click, r);
  if (t1 == EntityType::Line && t2 == EntityType::Arc) corner = lineAndArc(p, one, two, click, r);
  if (t1 == EntityType::Arc && t2 == EntityType::Line) corner = lineAndArc(p, two, one, click, r);
  if (t1 == EntityType::Arc && t2 == EntityType::Arc) corner = arcAndArc(p, one, two, click, r);
  if (corner && IsFinite(corner->centre) && IsFinite(corner->first.tangent) && IsFinite(corner->second.tangent))
    return corner;
  return std::nullopt;
}

// The fillet arc about the centre, the shorter way between the tangent points (from the first
// one when they lie half a turn apart). None when a tangent point has no direction.
std::optional<EditResult> filletArc(const Program& p, const Corner& corner, float r) {
  const PointF c = corner.centre, tf = corner.first.tangent, ts = corner.second.tangent;
  const auto beta = ComputeAngleAboutCentre(c.x, c.y, tf.x, tf.y);
  const auto gamma = ComputeAngleAboutCentre(c.x, c.y, ts.x, ts.y);
  if (!beta || !gamma) return std::nullopt;
  // Its layer, colour and style are the line's beside an arc, else the higher entity's.
  const int source = p.entType[p.pickIndex] == p.entType[p.pickIndex2] ? p.pickIndex
                     : p.entType[p.pickIndex] == EntityType::Line                      ? p.pickIndex
                                                                        : p.pickIndex2;
  if (WrapAngleOnce(*gamma - *beta) <= kPi) return ArcPiece(p, source, c, r, *beta, *gamma, tf, ts);
  return ArcPiece(p, source, c, r, *gamma, *beta, ts, tf);
}

// The part of line i its pick point keeps: from its first end to the tangent point when the
// tangent point lies at least as far from that end as the pick point, else from the tangent
// point to its second end.
EditResult keptLine(const Program& p, int i, PointF t) {
  const PointF p1 = startOf(p, i), pick{p.entX5[i], p.entY5[i]};
  if (Distance(t, p1) >= Distance(pick, p1)) return LinePiece(p, i, p1, t);
  return LinePiece(p, i, t, endOf(p, i));
}

// The part of arc i its pick point keeps: from its start to the tangent point when the pick
// point lies on the way counter-clockwise between them, else from the tangent point to its end.
EditResult keptArc(const Program& p, int i, PointF t) {
  const PointF o = startOf(p, i), s = endOf(p, i), e{p.entX3[i], p.entY3[i]}, pick{p.entX5[i], p.entY5[i]};
  const double atT = AngleOfPointAboutCentre(o, t);
  const double atS = ComputeAngleAboutCentre(o.x, o.y, s.x, s.y).value_or(p.entAngle1[i]);
  const double atPick = ComputeAngleAboutCentre(o.x, o.y, pick.x, pick.y).value_or(atT);
  const double viaPick = WrapAngleOnce(atT - atPick) + WrapAngleOnce(atPick - atS);
  const double c = WrapAngleOnce(atT - atS);
  const float r = p.entRadius[i];
  if (c - c * 0.001 < viaPick && viaPick < c + c * 0.001) return ArcPiece(p, i, o, r, p.entAngle1[i], atT, s, t);
  return ArcPiece(p, i, o, r, atT, p.entAngle2[i], t, e);
}

EditResult keptPart(const Program& p, const Contact& contact) {
  return p.entType[contact.slot] == EntityType::Line ? keptLine(p, contact.slot, contact.tangent)
                                      : keptArc(p, contact.slot, contact.tangent);
}

// Appends the fillet arc (none at radius 0) and each kept part followed by its original's
// removal, all or nothing. False when refused for want of room, which ends the function.
bool commitFillet(Program& p, const Corner& corner, float r) {
  std::optional<EditResult> arc;
  if (r > 0) {
    arc = filletArc(p, corner, r);
    if (!arc) return true;
  }
  const bool twoLines = p.entType[corner.first.slot] == EntityType::Line && p.entType[corner.second.slot] == EntityType::Line;
  const Contact order[] = {twoLines ? corner.first : corner.second, twoLines ? corner.second : corner.first};
  const int appends = arc ? 3 : 2;
  if (!RoomForAppends(p, appends, appends + 2)) {
    RefuseEdit(p);
    return false;
  }
  if (arc) AppendEntityCopy(p, *arc);
  for (const Contact& contact : order) {
    AppendEntityCopy(p, keptPart(p, contact));
    RemoveOriginal(p, contact.slot);
  }
  return true;
}

void closeFillet(Program& p) {
  CloseJournalGroup(p);
  DeselectAll(p);
  ReturnToLastFunction(p);
  SetFocus(p, "pic1");
}

}  // namespace

void FilletStep(Program& p) {
  p.pickIndex = p.pickIndex2 = -1;
  const std::vector<int> selected = SelectedEntities(p);
  if (!selected.empty()) {
    p.pickIndex = selected.back();
    p.editActive = 0;
  }
  if (selected.size() >= 2) {
    p.pickIndex2 = selected[selected.size() - 2];
    const float r = p.filletRadius;
    const auto corner = r >= 0 ? cornerOf(p, {p.ptClickX, p.ptClickY}, r) : std::nullopt;
    if (corner && !commitFillet(p, *corner, r)) return;
  }
  closeFillet(p);
}

}  // namespace tav
