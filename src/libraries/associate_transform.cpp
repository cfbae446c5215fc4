#include "libraries/associate_transform.h"

#include <cstdint>
#include <utility>

namespace tav {

namespace {

using R = EntityRecord;
// The point fields of a record by number 1..5.
constexpr float R::*kX[] = {nullptr, &R::x1, &R::x2, &R::x3, &R::x4, &R::x5};
constexpr float R::*kY[] = {nullptr, &R::y1, &R::y2, &R::y3, &R::y4, &R::y5};

PointF pointOf(const R& r, int k) { return {r.*kX[k], r.*kY[k]}; }
void setPoint(R& r, int k, PointF pt) {
  r.*kX[k] = pt.x;
  r.*kY[k] = pt.y;
}

// How an angle field goes from a member to the entity it places; None: the kind does not keep it.
enum class Turn : std::uint8_t { None, Copy, Radians, Degrees };

// The fields of each drawn type (line to angular dimension) that its member keeps, one row per
// type.
struct KindFields {
  std::uint8_t points;  // bit k-1: the pair entXk/entYk is a point that moves with the entity
  bool radius, arrows, textBox, ratio, words, style;
  Turn a1, a2, a3;
  // entX4/entY4 is a point of the arc (an arc's middle, where a dimension arc starts): a member
  // keeps it relative; a placed entity works it out afresh from its angles.
  bool arcPoint;
};
constexpr bool T = true, F = false;
constexpr KindFields kKinds[11] = {
    {},
    {0b00011, F, F, F, F, F, T, Turn::None, Turn::None, Turn::None, F},              // line
    {0b00001, T, F, F, F, F, T, Turn::None, Turn::None, Turn::None, F},              // circle
    {0b00111, T, F, F, F, F, T, Turn::Radians, Turn::Radians, Turn::None, T},        // arc
    {0b00011, F, F, F, T, F, T, Turn::None, Turn::None, Turn::None, F},              // ellipse
    {0b00001, F, F, F, F, F, T, Turn::None, Turn::None, Turn::None, F},              // point
    {0b00001, F, F, T, F, T, F, Turn::Degrees, Turn::None, Turn::None, F},           // text
    {0b11111, F, T, F, F, T, F, Turn::Degrees, Turn::Copy, Turn::None, F},           // ortho dimension
    {0b11111, F, T, F, F, T, F, Turn::Degrees, Turn::Copy, Turn::None, F},           // radial dimension
    {0b10111, F, T, F, F, T, F, Turn::Degrees, Turn::Copy, Turn::None, F},           // leader
    {0b10111, T, T, F, F, T, T, Turn::Radians, Turn::Radians, Turn::Degrees, T},     // angular dimension
};

bool moves(const KindFields& kind, int k) { return kind.points & (1u << (k - 1)); }

// The fields that go across unchanged, from a drawn entity to its member and from a member to
// the entity it places. Only the angular dimension keeps a style, its terminator style; texts,
// the other dimensions and leaders carry 0.
void copyKept(R& to, const R& from, const KindFields& kind) {
  if (kind.radius) to.radius = from.radius;
  if (kind.arrows) to.termStyle = from.termStyle, to.arrowSize = from.arrowSize;
  // A text's size, justification, underline and width factor.
  if (kind.textBox) to.x2 = from.x2, to.y2 = from.y2, to.x3 = from.x3, to.termStyle = from.termStyle;
  if (kind.ratio) to.x3 = from.x3;
  if (kind.words) to.text = from.text, to.font = from.font;
  if (kind.style) to.style = from.style;
}

std::optional<R> finiteOrNone(const R& r) {
  if (!RecordIsFinite(r, kEntityLayout)) return std::nullopt;
  return r;
}

}  // namespace

std::optional<EntityRecord> MemberOf(const EntityRecord& source, PointF reference) {
  const EntityType type = source.type;
  if (!IsDrawnType(type)) return std::nullopt;
  const KindFields& kind = kKinds[TypeNumber(type)];
  R m;
  m.type = MemberTypeOf(type);
  m.colour = source.colour;
  for (int k = 1; k <= 5; ++k) {
    if (!moves(kind, k) && !(k == 4 && kind.arcPoint)) continue;
    const PointF s = pointOf(source, k);
    setPoint(m, k, {s.x - reference.x, s.y - reference.y});
  }
  copyKept(m, source, kind);
  // Nothing is turned: every angle is kept as it is.
  if (kind.a1 != Turn::None) m.angle1 = source.angle1;
  if (kind.a2 != Turn::None) m.angle2 = source.angle2;
  if (kind.a3 != Turn::None) m.angle3 = source.angle3;
  if (type == EntityType::Leader) m.x4 = source.x4;  // a leader's fourth pair is no point: its X goes along
  if (type == EntityType::Point) m.style = 0;       // a single pixel has no line style
  return finiteOrNone(m);
}

std::optional<EntityRecord> PlacedEntity(const EntityRecord& member, const AssociatePlacement& how) {
  const EntityType type = DrawnTypeOf(member.type);
  if (!IsDrawnType(type)) return std::nullopt;
  if (how.reverse && CarriesText(type)) return std::nullopt;  // texts, dimensions and leaders do not mirror
  const KindFields& kind = kKinds[TypeNumber(type)];

  R n;
  n.type = type;
  n.colour = member.colour;
  const float sign = how.reverse ? -1.0f : 1.0f;
  for (int k = 1; k <= 5; ++k) {
    if (!moves(kind, k)) continue;
    // The member's offset (mirrored in reverse) from the placing point, turned about it.
    const PointF offset = pointOf(member, k);
    setPoint(n, k, RotatePointAboutBase({how.at.x + sign * offset.x, how.at.y + offset.y}, how.at, how.rotation));
  }
  copyKept(n, member, kind);

  auto turn = [&](Turn t, double a) {
    switch (t) {
      case Turn::Radians: return ReduceTurnedAngle(a + how.rotation, kTwoPi);
      case Turn::Degrees: return ReduceTurnedAngle(a + how.rotation * kDegreesPerRadian, 360.0);
      case Turn::Copy: return a;
      case Turn::None: break;
    }
    return 0.0;
  };
  if (type == EntityType::Arc && how.reverse) {
    // The mirror runs the arc the other way round: the image of its end is the new start.
    n.angle2 = turn(kind.a2, MirrorAngle(member.angle1));
    n.angle1 = turn(kind.a1, MirrorAngle(member.angle2));
    std::swap(n.x2, n.x3);
    std::swap(n.y2, n.y3);
  } else {
    n.angle1 = turn(kind.a1, member.angle1);
    n.angle2 = turn(kind.a2, member.angle2);
    n.angle3 = turn(kind.a3, member.angle3);
  }
  if (kind.arcPoint) {
    // An arc's middle, or where a dimension arc starts on its first leg.
    const double at = type == EntityType::Arc ? ArcMidAngle(n.angle1, n.angle2) : n.angle1;
    setPoint(n, 4, ComputePointAtAngle(n.x1, n.y1, member.radius, at));
  }
  return finiteOrNone(n);
}

}  // namespace tav
