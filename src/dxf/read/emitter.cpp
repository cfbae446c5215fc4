#include "dxf/read/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "database/entity_table.h"

namespace tav {

namespace {

// A bulge whose arc would reach beyond the farthest coordinate makes the segment a line.
double boundedBulge(double x1, double y1, double x2, double y2, double bulge) {
  if (bulge == 0) return 0;
  const double chord = std::hypot(x2 - x1, y2 - y1);
  const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  return std::isfinite(radius) && radius + std::fabs(x1) + std::fabs(y1) <= kDxfFarthest ? bulge : 0;
}

}  // namespace

DxfEntity* DxfEmitter::add(EntityType type) {
  if (out_.size() >= std::size_t(kLastEntitySlot)) {
    tooMany_ = true;
    return nullptr;
  }
  DxfEntity& e = out_.emplace_back();
  e.type = type;
  e.layer = look.layer;
  e.style = look.style;
  e.colour = look.colour;
  e.hidden = look.hidden;
  return &e;
}

bool DxfEmitter::fits(std::initializer_list<double> values) {
  for (const double v : values)
    if (!(std::fabs(v) <= kDxfFarthest)) {
      failed = true;
      return false;
    }
  return true;
}

void DxfEmitter::line(const DxfMatrix& m, DxfVec a, DxfVec b) {
  const DxfVec p = m.apply(a), q = m.apply(b);
  if (!fits({p.x, p.y, q.x, q.y})) return;
  if (DxfEntity* e = add(EntityType::Line)) {
    e->x1 = p.x, e->y1 = p.y;
    e->x2 = q.x, e->y2 = q.y;
  }
}

void DxfEmitter::point(const DxfMatrix& m, DxfVec at) {
  const DxfVec p = m.apply(at);
  if (!fits({p.x, p.y})) return;
  if (DxfEntity* e = add(EntityType::Point)) e->x1 = p.x, e->y1 = p.y;
}

void DxfEmitter::segment(const DxfPlaneMap& m, double x1, double y1, double x2, double y2, double bulge) {
  const DxfVec p = m.plan(x1, y1), q = m.plan(x2, y2);
  if (!fits({p.x, p.y, q.x, q.y})) return;
  if (bulge != 0 && !m.similar) {
    // An arc of a plane seen askew, or stretched unequally, is part of an ellipse: the arc of the
    // plane from the one end to the other, counter-clockwise for a positive bulge.
    const double dx = x2 - x1, dy = y2 - y1, chord = std::hypot(dx, dy);
    if (chord == 0) return;
    const double sweep = 4 * std::atan(bulge);
    const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
    // The centre lies to the left of the chord's way for a counter-clockwise arc, its distance
    // from the chord's middle radius cos(sweep / 2), negative for an arc of more than half a turn.
    const double off = radius * std::cos(sweep / 2) * (sweep > 0 ? 1 : -1) / chord;
    const double cx = (x1 + x2) / 2 - off * dy, cy = (y1 + y2) / 2 + off * dx;
    const double from = sweep > 0 ? std::atan2(y1 - cy, x1 - cx) : std::atan2(y2 - cy, x2 - cx);
    return ellipticalArc(m.plan(cx, cy), radius * PlanOf(m.x), radius * PlanOf(m.y), from, from + std::fabs(sweep));
  }
  if (DxfEntity* e = add(EntityType::PolylineSegment)) {
    e->x1 = p.x, e->y1 = p.y;
    e->x2 = q.x, e->y2 = q.y;
    e->x3 = boundedBulge(e->x1, e->y1, e->x2, e->y2, m.mirrored ? -bulge : bulge);
  }
}

void DxfEmitter::arc(const DxfPlaneMap& m, double cx, double cy, double r, double start, double end) {
  const DxfVec c = m.plan(cx, cy);
  if (!m.similar) {
    // From the start angle counter-clockwise in the plane to the end, a whole turn when they meet.
    constexpr double kPerDegree = std::numbers::pi / 180;
    double sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0) sweep += 360;
    return ellipticalArc(c, r * PlanOf(m.x), r * PlanOf(m.y), start * kPerDegree, (start + sweep) * kPerDegree);
  }
  const double radius = r * m.scale;
  if (!fits({c.x, c.y, radius})) return;
  // Seen from below the arc runs the other way: its end comes first.
  double a1 = start, a2 = end;
  if (m.mirrored)
    a1 = WrapDegrees(m.turn - end), a2 = WrapDegrees(m.turn - start);
  else if (m.turn != 0)
    a1 = WrapDegrees(m.turn + start), a2 = WrapDegrees(m.turn + end);
  if (DxfEntity* e = add(EntityType::Arc)) {
    e->x1 = c.x, e->y1 = c.y;
    e->radius = radius;
    e->angle1 = a1, e->angle2 = a2;
  }
}

void DxfEmitter::circle(const DxfPlaneMap& m, double cx, double cy, double r) {
  const DxfVec c = m.plan(cx, cy);
  if (!m.similar) return ellipse(c, r * PlanOf(m.x), r * PlanOf(m.y));
  const double radius = r * m.scale;
  if (!fits({c.x, c.y, radius})) return;
  if (DxfEntity* e = add(EntityType::Circle)) {
    e->x1 = c.x, e->y1 = c.y;
    e->radius = radius;
  }
}

void DxfEmitter::ellipse(DxfVec c, DxfVec u, DxfVec v) {
  const DxfEllipseAxes axes = PrincipalAxes(PlanOf(u), PlanOf(v));
  const DxfVec end = c + axes.major;
  if (!fits({c.x, c.y, end.x, end.y, Length(axes.major)})) return;
  if (DxfEntity* e = add(EntityType::Ellipse)) {
    e->x1 = end.x, e->y1 = end.y;
    e->x2 = c.x, e->y2 = c.y;
    e->x3 = axes.ratio;
  }
}

void DxfEmitter::ellipticalArc(DxfVec c, DxfVec u, DxfVec v, double t0, double t1) {
  const double a = Length(PrincipalAxes(PlanOf(u), PlanOf(v)).major);
  if (!fits({c.x, c.y, a})) return;
  chain(ArcChainOfEllipse(DxfEllipseArc{c, PlanOf(u), PlanOf(v), t0, t1}, EllipseChainTolerance(a)));
}

void DxfEmitter::chain(const DxfChain& pieces) {
  for (const DxfChainPiece& piece : pieces) {
    if (!fits({piece.start.x, piece.start.y, piece.end.x, piece.end.y})) return;
    DxfEntity* e = add(EntityType::PolylineSegment);
    if (!e) return;
    e->x1 = piece.start.x, e->y1 = piece.start.y;
    e->x2 = piece.end.x, e->y2 = piece.end.y;
    e->x3 = boundedBulge(e->x1, e->y1, e->x2, e->y2, piece.bulge);
  }
}

void DxfEmitter::dimension(const DxfEntity& d) {
  if (!fits({d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.x4, d.y4, d.x5, d.y5, d.size, d.measured})) return;
  DxfEntity* e = add(d.type);
  if (!e) return;
  const DxfEntity looked = *e;
  *e = d;
  e->layer = looked.layer, e->style = looked.style, e->colour = looked.colour, e->hidden = looked.hidden;
}

void DxfEmitter::text(const DxfPlaneMap& m, DxfTextIn& t) {
  const DxfVec p = m.plan(t.x, t.y);
  const DxfVec q = t.hasAlignment ? m.plan(t.alignX, t.alignY) : p;
  // The directions along the baseline and up the letters, in the world and in plan.
  const DxfCosSin r = CosSinOfDegrees(t.rotation);
  const DxfVec along = r.cos * m.x + r.sin * m.y, up = (-r.sin) * m.x + r.cos * m.y;
  const DxfVec planAlong = PlanOf(along), planUp = PlanOf(up);
  // Its letters read backwards in plan when the plane is seen from below or the text is written
  // backwards or upside down, one of them alone or all three.
  const bool mirrored = ((PlanCross(planAlong, planUp) < 0) != t.backward) != t.upsideDown;
  // The size is the height across the baseline in the text's own plane, whatever the plan
  // makes of that plane.
  double size = t.height * m.scale;
  double widthFactor = t.widthFactor;
  // The plan direction its letters follow one another in, then read forwards.
  double angle = t.rotation;
  if (m.similar) {
    if (m.mirrored || m.turn != 0) angle = WrapDegrees(m.mirrored ? m.turn - t.rotation : m.turn + t.rotation);
  } else {
    // A plane stretched more along the baseline than across it widens the letters by as much.
    const double length = Length(along), across = length > 0 ? Length(Cross(along, up)) / length : Length(up);
    size = t.height * across;
    if (length > 0 && across > 0) widthFactor *= length / across;
    angle = Length(planAlong) > 0 ? DegreesOfDirection(planAlong.x, planAlong.y)
            : Length(planUp) > 0  ? WrapDegrees(DegreesOfDirection(planUp.x, planUp.y) - 90)
                                  : 0;
  }
  if (t.backward) angle = WrapDegrees(angle + 180);
  if (mirrored) angle = WrapDegrees(angle + 180);
  if (!fits({p.x, p.y, q.x, q.y, size})) return;
  DxfEntity* e = add(EntityType::Text);
  if (!e) return;
  e->x1 = p.x, e->y1 = p.y;
  e->x3 = q.x, e->y3 = q.y;
  e->x2 = size;
  e->widthFactor = widthFactor;
  e->y2 = t.justification;
  e->vertical = t.vertical;
  e->alignment = t.hasAlignment;
  e->angle1 = angle;
  e->text = std::move(t.text);
  if (mirrored) TurnTextToReadForwards(*e);
}

void TurnTextToReadForwards(DxfEntity& e) {
  // Only 0 to 5 name a justification; a number a file gives far outside them, which no int could
  // hold, names none, as 7 does.
  const int justification = e.y2 > -1 && e.y2 < 6 ? int(e.y2) : -1;
  if (justification == 0) {
    // Left-justified: it now ends at its insertion point, or at its alignment point when that
    // places it by the height of its letters.
    if (e.vertical == 0 || !e.alignment) e.x3 = e.x1, e.y3 = e.y1;
    e.alignment = true;
    e.y2 = 2;
  } else if (justification == 2) {
    // Right-justified: it now starts at its alignment point.
    if (e.alignment) e.x1 = e.x3, e.y1 = e.y3;
    e.y2 = 0;
  } else if ((justification == 3 || justification == 5) && e.alignment) {
    std::swap(e.x1, e.x3);
    std::swap(e.y1, e.y3);
  }
}

}  // namespace tav
