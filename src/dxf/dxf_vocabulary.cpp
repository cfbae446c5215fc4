/*
 * Maps the program's line styles, colours and text justifications to the six-character group
 * values a DXF file is written with, and maps line-type names read from a file back to styles.
 */
#include "dxf/dxf_vocabulary.h"

#include <array>
#include <string>

#include "dxf/dxf_colour_index.h"

namespace tav {

namespace {

constexpr std::array<std::string_view, 9> kNumberLines = {"     0", "     1", "     2", "     3", "     4",
                                                          "     5", "     6", "     7", "     8"};

// Indexed by style 0 to 4; DxfLineTypeName writes CONTINUOUS for any other style.
constexpr std::array<std::string_view, 5> kLineTypesByStyle = {"CONTINUOUS", "DASHED", "DOT", "DASHDOT", "PHANTOM"};

struct LineTypeRow {
  std::string_view name;
  std::int16_t style;
};
// Several names share one style; the lookup is exact and case-sensitive, and a name not listed
// gives no style.
constexpr LineTypeRow kLineTypesRead[] = {
    {"CONTINUOUS", 0}, {"BROKEN", 1},  {"HIDDEN", 1},  {"DASHED", 1},  {"GENLT_0", 0}, {"GENLT_1", 1}, {"GENLT_2", 1},
    {"GENLT_3", 1},    {"GENLT_4", 1}, {"GENLT_5", 3}, {"GENLT_6", 3}, {"BORDER", 3},  {"DASHDOT", 3}, {"GENLT_7", 4},
    {"GENLT_8", 4},    {"GENLT_9", 2}, {"DIVIDE", 4},  {"PHANTOM", 4}, {"DOT", 2},
};

}  // namespace

std::string_view DxfLineTypeName(std::int16_t style) {
  return style >= 0 && style < std::int16_t(kLineTypesByStyle.size()) ? kLineTypesByStyle[style] : "CONTINUOUS";
}

std::string_view DxfColourNumber(Rgb colour) {
  const int index = DxfColourIndexOf(colour);
  if (index < int(kNumberLines.size())) return kNumberLines[std::size_t(index)];
  // Index 30 is the only one of 9 or more with its own line; every other such index is written as
  // 254.
  return index == 30 ? "    30" : "   254";
}

std::string_view DxfJustificationCode(float justification) {
  if (justification == 2) return kNumberLines[1];
  if (justification == 1) return kNumberLines[2];
  return kNumberLines[0];
}

std::optional<std::int16_t> DxfLineTypeStyle(std::string_view name) {
  for (const LineTypeRow& row : kLineTypesRead)
    if (row.name == name) return row.style;
  return std::nullopt;
}

}  // namespace tav
