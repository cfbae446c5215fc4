#pragma once
// A generated, seeded AC1015 file of the kinds today's programs write, for timing an open beside
// the release-12 mix of dxf_mix.h. `groups` of four parts, each filling about the same number of
// slots when read:
//  - LWPOLYLINEs of 5 vertices with bulges (4 segments each);
//  - SPLINEs of degree 3 with 8 to 20 control points;
//  - INSERTs of a block that inserts another block five times (two levels, 20 lines each);
//  - MTEXTs of three lines.
#include <cstdio>
#include <string>

namespace tav {

inline std::string GeneratedModernDxfMix(int groups) {
  std::string out;
  out.reserve(std::size_t(groups) * 6000);
  auto line = [&](const std::string& s) { (out += s) += "\r\n"; };
  auto pair = [&](int code, const std::string& value) {
    char c[8];
    std::snprintf(c, sizeof c, "%3d", code);
    line(c);
    line(value);
  };
  // An entity's start: its kind, its layer and its subclass markers, as today's writers give them.
  auto entity = [&](const char* kind, const std::string& layer, const char* subclass) {
    pair(0, kind), pair(100, "AcDbEntity"), pair(8, layer), pair(100, subclass);
  };
  auto real = [&](int code, double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    pair(code, buffer);
  };
  unsigned seed = 20261215;
  auto next = [&](double range) {
    seed = seed * 1664525u + 1013904223u;
    return double(seed >> 8) / double(1u << 24) * range;
  };
  pair(0, "SECTION"), pair(2, "HEADER"), pair(9, "$ACADVER"), pair(1, "AC1015"), pair(0, "ENDSEC");
  pair(0, "SECTION"), pair(2, "TABLES"), pair(0, "TABLE"), pair(2, "LAYER"), pair(70, "4");
  for (int k = 0; k < 4; ++k) pair(0, "LAYER"), pair(2, "L" + std::to_string(k)), pair(70, "0"), pair(62, "7"), pair(6, "CONTINUOUS");
  pair(0, "ENDTAB"), pair(0, "ENDSEC");
  // The inner block: four lines of a window; the outer: five windows along a wall.
  pair(0, "SECTION"), pair(2, "BLOCKS");
  pair(0, "BLOCK"), pair(8, "0"), pair(2, "WINDOW"), pair(70, "0"), real(10, 0), real(20, 0), real(30, 0);
  for (int k = 0; k < 4; ++k)
    entity("LINE", "0", "AcDbLine"), real(10, k * 0.25), real(20, 0), real(30, 0), real(11, k * 0.25), real(21, 1.5), real(31, 0);
  pair(0, "ENDBLK"), pair(8, "0");
  pair(0, "BLOCK"), pair(8, "0"), pair(2, "WALL"), pair(70, "0"), real(10, 0), real(20, 0), real(30, 0);
  for (int k = 0; k < 5; ++k) entity("INSERT", "0", "AcDbBlockReference"), pair(2, "WINDOW"), real(10, k * 2.0), real(20, 0), real(30, 0);
  pair(0, "ENDBLK"), pair(8, "0");
  pair(0, "ENDSEC");

  pair(0, "SECTION"), pair(2, "ENTITIES");
  for (int g = 0; g < groups; ++g) {
    const std::string layer = "L" + std::to_string(g % 4);
    const double x = next(1000), y = next(700);
    // Lightweight polylines: five per group, 20 segments.
    for (int k = 0; k < 5; ++k) {
      entity("LWPOLYLINE", layer, "AcDbPolyline"), pair(90, "5"), pair(70, "0");
      for (int v = 0; v < 5; ++v) real(10, x + v * 3 + next(1)), real(20, y + k * 2 + next(1)), real(42, next(1.6) - 0.8);
    }
    // One spline of 8 to 20 control points, clamped, degree 3.
    const int controls = 8 + g % 13;
    entity("SPLINE", layer, "AcDbSpline"), pair(70, "8"), pair(71, "3"), pair(72, std::to_string(controls + 4)),
        pair(73, std::to_string(controls)), pair(74, "0");
    for (int k = 0; k < controls + 4; ++k) real(40, k < 4 ? 0 : k >= controls ? controls - 3 : k - 3);
    for (int k = 0; k < controls; ++k) real(10, x + k * 4), real(20, y + 20 + next(4)), real(30, 0);
    // One wall of windows: two levels of inserts, 20 lines, at a rotation.
    entity("INSERT", layer, "AcDbBlockReference"), pair(2, "WALL"), real(10, x), real(20, y + 40), real(30, 0), real(50, next(360));
    // Seven MTEXTs of three lines.
    for (int k = 0; k < 7; ++k)
      entity("MTEXT", layer, "AcDbMText"), real(10, x), real(20, y + 50 + k * 4), real(30, 0), real(40, 1), pair(71, "1"),
          pair(1, "Room " + std::to_string(g) + "\\PFloor " + std::to_string(k) + "\\P" + std::to_string(int(next(90))) + " m2");
  }
  pair(0, "ENDSEC"), pair(0, "EOF");
  return out;
}

}  // namespace tav
