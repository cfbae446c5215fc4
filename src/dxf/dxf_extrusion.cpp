#include "dxf/dxf_extrusion.h"

#include <cmath>
#include <utility>

#include "dxf/dxf_reader.h"

namespace tav {

namespace {

constexpr double kTolerance = 1e-9;

// An angle in degrees brought into [0, 360).
double wrapDegrees(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360 : a;
}

void mirrorText(DxfEntity& e) {
  // Only 0 to 5 name a justification; a number a file gives far outside them, which no int
  // could hold, names none, as 7 does.
  const int justification = e.y2 > -1 && e.y2 < 6 ? int(e.y2) : -1;
  e.x1 = -e.x1;
  e.x3 = -e.x3;
  e.angle1 = e.angle1 == 0 ? 0 : std::fmod(360.0 - std::fmod(e.angle1, 360.0), 360.0);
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

}  // namespace

DxfPlane PlaneOfExtrusion(double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (!(length > 0) || !std::isfinite(length)) return DxfPlane::Other;
  x /= length, y /= length, z /= length;
  if (std::fabs(x) > kTolerance || std::fabs(y) > kTolerance) return DxfPlane::Other;
  if (std::fabs(z - 1) <= kTolerance) return DxfPlane::World;
  if (std::fabs(z + 1) <= kTolerance) return DxfPlane::Mirrored;
  return DxfPlane::Other;
}

void MirrorIntoWorld(DxfEntity& e) {
  switch (e.type) {
    case EntityType::Circle:
      e.x1 = -e.x1;
      break;
    case EntityType::Arc: {
      e.x1 = -e.x1;
      const double start = e.angle1;
      e.angle1 = wrapDegrees(180 - e.angle2);
      e.angle2 = wrapDegrees(180 - start);
      break;
    }
    case EntityType::Text:
      mirrorText(e);
      break;
    case EntityType::PolylineSegment:
      e.x1 = -e.x1;
      e.x2 = -e.x2;
      e.x3 = -e.x3;
      break;
    case EntityType::Insert:
      e.x1 = -e.x1;
      e.x2 = -e.x2;
      e.angle1 = -e.angle1;
      break;
    // A line is taken as it stands; the file gives no other type.
    case EntityType::Line: case EntityType::Ellipse: case EntityType::Point: case EntityType::OrthoDimension:
    case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
      break;
  }
}

}  // namespace tav
