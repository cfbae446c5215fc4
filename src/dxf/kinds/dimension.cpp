// DIMENSION: the block that draws it, or without one the program's own dimension from its points;
// the block that pictures an ARC_DIMENSION or a LARGE_RADIAL_DIMENSION.
#include "dxf/kinds/dimension.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "commands/ortho_dimension.h"
#include "dxf/kinds/inserts.h"
#include "dxf/kinds/kinds.h"
#include "dxf/read/blocks.h"
#include "dxf/read/dim_style.h"
#include "dxf/read/emitter.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

constexpr double kExactDegreesPerRadian = 180 / std::numbers::pi;

// v made one long; none for a direction of no length, or none that a number can hold.
std::optional<DxfVec> unitOrNone(DxfVec v) {
  const double length = Length(v);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  return (1 / length) * v;
}

// The counter-clockwise turn from the direction a to the direction b, in [0, 2 pi).
double turnFrom(DxfVec a, DxfVec b) {
  const double t = std::atan2(PlanCross(a, b), Dot(a, b));
  return t < 0 ? t + 2 * std::numbers::pi : t;
}

template <typename T>
void putPoint(T& x, T& y, DxfVec p) {
  x = T(p.x), y = T(p.y);
}

DxfEntity startedDimension(EntityType type, const DxfDimensionDefinition& d) {
  DxfEntity e;
  e.type = type;
  if (d.middle) {
    putPoint(e.x5, e.y5, *d.middle);
    e.textMiddle = true;
  }
  return e;
}

std::optional<DxfEntity> orthoOf(const DxfDimensionDefinition& d) {
  const std::optional<DxfVec> u = unitOrNone(d.kind == 0 ? d.lineDirection : d.p14 - d.p13);
  if (!u) return std::nullopt;
  const DxfVec e1 = d.p10 + Dot(d.p13 - d.p10, *u) * *u, e2 = d.p10 + Dot(d.p14 - d.p10, *u) * *u;
  const DxfVec line = e2 - e1;
  const double length = Length(line);
  if (!(length > 0)) return std::nullopt;
  DxfEntity e = startedDimension(EntityType::OrthoDimension, d);
  putPoint(e.x1, e.y1, d.p13);
  putPoint(e.x2, e.y2, d.p14);
  putPoint(e.x3, e.y3, e2);
  putPoint(e.x4, e.y4, e1);
  e.measured = length;
  e.angle1 = d.textDirection ? DegreesOfDirection(d.textDirection->x, d.textDirection->y)
                             : DimensionTextAngle(DegreesOfDirection(line.x, line.y) / kExactDegreesPerRadian).degrees;
  return e;
}

std::optional<DxfEntity> radialOf(const DxfDimensionDefinition& d) {
  const DxfVec centre = d.kind == 4 ? d.p10 : 0.5 * (d.p10 + d.p15);
  const std::optional<DxfVec> u = unitOrNone(d.p15 - centre);
  if (!u) return std::nullopt;
  DxfEntity e = startedDimension(EntityType::RadialDimension, d);
  putPoint(e.x1, e.y1, centre);
  putPoint(e.x2, e.y2, d.middle ? centre + Length(*d.middle - centre) * *u : d.p15);
  putPoint(e.x4, e.y4, d.p15);
  e.measured = Length(d.p15 - (d.kind == 4 ? centre : d.p10));
  return e;
}

std::optional<DxfEntity> ordinateOf(const DxfDimensionDefinition& d) {
  const std::optional<DxfVec> axis = unitOrNone(d.xOrdinate ? d.xAxis : d.yAxis);
  if (!axis) return std::nullopt;
  DxfEntity e = startedDimension(EntityType::Leader, d);
  putPoint(e.x1, e.y1, d.p13);
  putPoint(e.x2, e.y2, d.p14);
  e.measured = std::fabs(Dot(d.p13 - d.p10, *axis));
  return e;
}

// Where a leg of two lines' angle starts: the point of the line (a, b) farthest out along the
// leg's ray from the vertex v, or, for a line that lies wholly behind v, the point of the ray as
// far out as the arc.
DxfVec legPoint(DxfVec v, DxfVec ray, DxfVec a, DxfVec b, double arc) {
  const double out = std::max(Dot(a - v, ray), Dot(b - v, ray));
  return v + (out > 0 ? out : arc) * ray;
}

std::optional<DxfEntity> angularOf(const DxfDimensionDefinition& d) {
  DxfVec v = d.p15, leg1 = d.p13, leg2 = d.p14, arc = d.p10;
  if (d.kind == 2) {
    const std::optional<DxfVec> a = unitOrNone(d.p14 - d.p13), b = unitOrNone(d.p15 - d.p10);
    if (!a || !b) return std::nullopt;
    const double across = PlanCross(*a, *b);
    if (across == 0) return std::nullopt;
    v = d.p13 + (PlanCross(d.p10 - d.p13, *b) / across) * *a;
    arc = d.p16;
    // The arc's point is v + alpha a + beta b: it lies in the angle between the rays along a and
    // b whose signs those have.
    const DxfVec w = arc - v;
    const double alpha = PlanCross(w, *b) / across, beta = PlanCross(*a, w) / across;
    leg1 = legPoint(v, alpha < 0 ? -1.0 * *a : *a, d.p13, d.p14, Length(w));
    leg2 = legPoint(v, beta < 0 ? -1.0 * *b : *b, d.p10, d.p15, Length(w));
  }
  const std::optional<DxfVec> first = unitOrNone(leg1 - v), second = unitOrNone(leg2 - v), toArc = unitOrNone(arc - v);
  if (!first || !second || !toArc) return std::nullopt;
  double sweep = turnFrom(*first, *second);
  if (!(sweep > 0)) return std::nullopt;
  if (turnFrom(*first, *toArc) > sweep) {
    std::swap(leg1, leg2);
    sweep = 2 * std::numbers::pi - sweep;
  }
  DxfEntity e = startedDimension(EntityType::AngularDimension, d);
  putPoint(e.x1, e.y1, v);
  putPoint(e.x2, e.y2, leg1);
  putPoint(e.x3, e.y3, leg2);
  putPoint(e.x4, e.y4, arc);
  e.measured = sweep * kExactDegreesPerRadian;
  return e;
}

// The height of its text times its overall scale, in the file's units: its style's, else the
// header's; 0 when neither gives a height above 0.
double styledSize(const DxfFile& f, std::span<const DxfPair> groups) {
  const DxfDimStyleEntry style = DxfDimStyleOf(f, groups);
  const auto positive = [](std::optional<double> a, std::optional<double> b) -> std::optional<double> {
    if (a && *a > 0) return a;
    if (b && *b > 0) return b;
    return std::nullopt;
  };
  const std::optional<double> height = positive(style.textHeight, f.dimTextHeight);
  return height ? *height * positive(style.scale, f.dimScale).value_or(1) : 0;
}

// The groups of a point (10, 11, 13, 14, 15 or 16; its x code) in `points`, by x code - 10.
constexpr bool isPointCode(int x) { return x >= 10 && x <= 16 && x != 12; }

}  // namespace

std::optional<DxfEntity> DxfOwnDimension(const DxfDimensionDefinition& d) {
  switch (d.kind) {
    case 0: case 1: return orthoOf(d);
    case 3: case 4: return radialOf(d);
    case 2: case 5: return angularOf(d);
    case 6: return ordinateOf(d);
    default: return std::nullopt;
  }
}

// 10, 13, 14 and 15 are points of the world (of the block, in one); 11 and 16, 50 and 53 lie in
// the record's own plane.
bool ReadDxfOwnDimension(DxfReading& r) {
  const std::optional<DxfAxes> axes = r.axes();
  if (!axes) return false;
  const DxfMatrix& m = r.at.toWorld;
  const DxfVec worldUp = m.z, ownUp = m.direction(axes->z);
  std::array<DxfVec, 7> points{};
  bool middle = false;
  int flags = 0;
  double rotation = 0, textRotation = 0;
  std::string_view text;
  for (const DxfPair& pair : r.groups) {
    const int c = pair.code;
    if (isPointCode(c)) {
      points[std::size_t(c - 10)].x = r.real(pair.value);
      middle = middle || c == 11;
    } else if (isPointCode(c - 10)) {
      points[std::size_t(c - 20)].y = r.real(pair.value);
    } else if (isPointCode(c - 20)) {
      points[std::size_t(c - 30)].z = r.realAlong(pair.value, c == 31 || c == 36 ? ownUp : worldUp);
    } else if (c == 70) {
      flags = ReadDxfInt(pair.value);
    } else if (c == 50) {
      rotation = r.real(pair.value);
    } else if (c == 53) {
      textRotation = r.real(pair.value);
    } else if (c == 1) {
      text = pair.value;
    }
  }
  if (r.bad) return false;
  const auto world = [&](DxfVec p) { return PlanOf(m.apply(p)); };
  const auto own = [&](DxfVec p) { return PlanOf(m.apply(p.x * axes->x + p.y * axes->y + p.z * axes->z)); };
  const auto way = [&](double degrees) {
    const DxfCosSin t = CosSinOfDegrees(degrees);
    return PlanOf(m.direction(t.cos * axes->x + t.sin * axes->y));
  };
  DxfDimensionDefinition d;
  d.kind = flags & 7;
  d.xOrdinate = (flags & 64) != 0;
  d.p10 = world(points[0]);
  d.p13 = world(points[3]);
  d.p14 = world(points[4]);
  d.p15 = world(points[5]);
  d.p16 = own(points[6]);
  if (middle) d.middle = own(points[1]);
  d.lineDirection = way(rotation);
  if (textRotation != 0) d.textDirection = way(textRotation);
  d.xAxis = PlanOf(m.direction(axes->x));
  d.yAxis = PlanOf(m.direction(axes->y));
  std::optional<DxfEntity> e = DxfOwnDimension(d);
  if (!e) return false;
  // Sizes scale as the plane's areas do in plan.
  const double size = styledSize(r.interpreter.file(), r.groups) * std::sqrt(std::fabs(PlanCross(d.xAxis, d.yAxis)));
  e->size = size <= kDxfFarthest ? size : 0;
  e->text = r.text(text);
  r.out.dimension(*e);
  return true;
}

std::optional<DxfBlockUse> DxfDimensionPictureUse(const DxfFile& f, const DxfRecord& r) {
  for (const DxfPair& pair : f.groupsOf(r))
    if (pair.code == 2) return DxfBlockUse{pair.value};
  return std::nullopt;
}

std::optional<DxfBlockUse> DxfDimensionUse(const DxfFile& f, const DxfRecord& r) {
  DxfBlockUse use = DxfDimensionPictureUse(f, r).value_or(DxfBlockUse{});
  use.drawnWithout = true;
  return use;
}

namespace {

// The block of its picture (2) as it stands in the world, moved by its insertion point (12, 22,
// 32) when it has one. A DIMENSION whose block is missing or draws nothing is drawn from its
// points instead, as one of the program's own dimensions (`own`).
bool readDimension(DxfReading& r, bool own) {
  std::string_view name;
  DxfVec point;
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 2: name = pair.value; break;
      case 12: point.x = r.real(pair.value); break;
      case 22: point.y = r.real(pair.value); break;
      case 32: point.z = r.real(pair.value); break;
      default: break;
    }
  }
  const std::optional<DxfAxes> axes = r.axes();
  if (r.bad) return false;
  const DxfBlocks& blocks = r.interpreter.blocks();
  const int named = blocks.named(name);
  if (own && (named < 0 || blocks.records(named) == 0)) return ReadDxfOwnDimension(r);
  const std::optional<int> b = DxfBlockToCopy(r, name);
  if (!b || blocks.records(*b) == 0) return false;
  const DxfVec moved = point.x * axes->x + point.y * axes->y + point.z * axes->z;
  return r.interpreter.expand(*b, DxfPlacementInside(r, DxfMatrix::Translation(moved)));
}

}  // namespace

bool ReadDxfDimension(DxfReading& r) { return readDimension(r, true); }
bool ReadDxfDimensionPicture(DxfReading& r) { return readDimension(r, false); }

}  // namespace tav
