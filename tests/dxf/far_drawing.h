#pragma once
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

#include "dxf_fixture.h"

namespace tav::test {

// A small site plan of a DXF file, whose lower-left corner lies at (x, y) in the file's units
// (inches, $INSUNITS 1, or metres, 6): a 10 x 10 square of lines, a circle of radius 0.25 at its
// centre, two texts 0.3 high whose insertion points lie 0.5 apart, a circle of radius 0.5 drawn
// as a closed polyline of two vertices with bulge 1, an arc, an ellipse, an insert of a block of
// one line, and a linear and a radius DIMENSION without blocks, which the program reads as its own
// dimensions (their text 0.18 high, by the header). Every point lies within the square.
struct FarPlan {
  double x = 0, y = 0;
  int units = 1;

  static constexpr double kSide = 10;

  double inchesPerUnit() const { return units == 6 ? 1 / 0.0254 : 1; }

  // The file, with `extra` records written after the plan's own, as they stand.
  std::string file(std::string_view extra = {}) const {
    std::string out = DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9",
                               "$INSUNITS", " 70"});
    out += DxfText({std::to_string(units), "  9", "$DIMTXT", " 40", "0.18", "  9", "$DIMSCALE", " 40", "1", "  0", "ENDSEC"});
    out += DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  8", "0", "  2", "MARK", " 70", "0", " 10",
                    "0", " 20", "0", "  0", "LINE", "  8", "0", " 10", "0", " 20", "0", " 11", "0.5", " 21", "0.5",
                    "  0", "ENDBLK", "  8", "0", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
    return out + entities() + std::string(extra) + DxfText({"  0", "ENDSEC", "  0", "EOF"});
  }

  // The plan's own records.
  std::string entities() const {
    std::string out;
    const double corners[][2] = {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}, {0, 0}};
    for (int k = 0; k < 4; ++k)
      out += record("LINE", {{10, corners[k][0]}, {20, corners[k][1]}, {11, corners[k + 1][0]}, {21, corners[k + 1][1]}});
    out += record("CIRCLE", {{10, 5}, {20, 5}, {40, 0.25}});
    out += record("TEXT", {{10, 1}, {20, 8}, {40, 0.3}}, "North");
    out += record("TEXT", {{10, 1}, {20, 7.5}, {40, 0.3}}, "South");
    out += record("POLYLINE", {{66, 1}, {70, 1}});
    out += record("VERTEX", {{10, 2.5}, {20, 2}, {42, 1}});
    out += record("VERTEX", {{10, 3.5}, {20, 2}, {42, 1}});
    out += DxfText({"  0", "SEQEND", "  8", "0"});
    out += record("ARC", {{10, 7}, {20, 3}, {40, 1}, {50, 30}, {51, 120}});
    out += record("ELLIPSE", {{10, 7}, {20, 7}, {11, 1}, {21, 0.5}, {40, 0.5}, {41, 0}, {42, 6.283185307179586}});
    out += record("INSERT", {{2, 0}, {10, 8}, {20, 1}});
    out += record("DIMENSION", {{10, 2}, {20, 9.5}, {11, 5}, {21, 9.6}, {70, 0}, {13, 2}, {23, 9}, {14, 8}, {24, 9}, {50, 0}});
    out += record("DIMENSION", {{10, 5}, {20, 5}, {11, 6}, {21, 6.2}, {70, 4}, {15, 5.2}, {25, 5.15}});
    return out;
  }

  struct Group {
    int code;
    double value;
  };
  // A record of these groups on layer "0", its points placed at the corner; group 2 names the
  // block MARK.
  std::string record(std::string_view kind, std::initializer_list<Group> groups, std::string_view text = {}) const {
    std::string out = DxfText({"  0", kind, "  8", "0"});
    if (!text.empty()) out += DxfText({"  1", text});
    for (const Group& g : groups) {
      const std::string code = (g.code < 10 ? "  " : " ") + std::to_string(g.code);
      char buffer[32];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, placed(kind, g.code, g.value)).ptr;
      out += DxfText({code, g.code == 2 ? std::string_view("MARK") : std::string_view(buffer, std::size_t(end - buffer))});
    }
    return out;
  }

 private:
  // A group's value in the file: a point's coordinates (10 to 15, 20 to 25) placed at the corner;
  // an ellipse's axis (11, 21) is a direction and stays.
  double placed(std::string_view kind, int code, double v) const {
    if (kind == "ELLIPSE" && (code == 11 || code == 21)) return v;
    if (code >= 10 && code <= 15) return x + v;
    if (code >= 20 && code <= 25) return y + v;
    return v;
  }
};

}  // namespace tav::test
