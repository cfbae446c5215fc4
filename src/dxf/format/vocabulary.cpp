/*
 * Translates the program's line styles, colours and text justifications to and from DXF words. The
 * writer's functions return fixed strings from constant tables. The reader maps a line-type name
 * to a style through one lookup table, also accepting the size suffixes of the sized families, and
 * can instead classify a line type by its dash pattern.
 */
#include "dxf/format/vocabulary.h"

#include <algorithm>
#include <array>
#include <string>

#include "dxf/format/colour_index.h"
#include "dxf/format/names.h"

namespace tav {

namespace {

// Group-value lines right-justified to six characters; the line for index k sits at position k.
constexpr std::array<std::string_view, 9> kNumberLines = {"     0", "     1", "     2", "     3", "     4",
                                                          "     5", "     6", "     7", "     8"};

// The name written for line style k sits at position k.
constexpr std::array<std::string_view, 5> kLineTypesByStyle = {"CONTINUOUS", "DASHED", "DOT", "DASHDOT", "PHANTOM"};

struct LineTypeRow {
  std::string_view name;
  std::int16_t style;
};
// Line types by their look: dashes alone are "Dash", dots alone "Dot", dashes with one dot or
// short dash between them "Dash-Dot", with two or more "Dash-Dot-Dot". The standard families also
// come at half and double size ("CENTER2", "CENTERX2").
constexpr LineTypeRow kLineTypesRead[] = {
    {"CONTINUOUS", 0},     {"BROKEN", 1},         {"HIDDEN", 1},         {"DASHED", 1},
    {"DOT", 2},            {"DASHDOT", 3},        {"CENTER", 3},         {"BORDER", 3},
    {"DIVIDE", 4},         {"PHANTOM", 4},        {"ACAD_ISO02W100", 1}, {"ACAD_ISO03W100", 1},
    {"ACAD_ISO04W100", 3}, {"ACAD_ISO05W100", 4}, {"ACAD_ISO06W100", 4}, {"ACAD_ISO07W100", 2},
    {"ACAD_ISO08W100", 3}, {"ACAD_ISO09W100", 4}, {"ACAD_ISO10W100", 3}, {"ACAD_ISO11W100", 3},
    {"ACAD_ISO12W100", 4}, {"ACAD_ISO13W100", 4}, {"ACAD_ISO14W100", 4}, {"ACAD_ISO15W100", 4},
    {"GENLT_0", 0},        {"GENLT_1", 1},        {"GENLT_2", 1},        {"GENLT_3", 1},
    {"GENLT_4", 1},        {"GENLT_5", 3},        {"GENLT_6", 3},        {"GENLT_7", 4},
    {"GENLT_8", 4},        {"GENLT_9", 2},
};
// The families of these that come in three sizes.
constexpr std::string_view kSizedFamilies[] = {"HIDDEN", "DASHED", "DOT",    "DASHDOT",
                                               "CENTER", "BORDER", "DIVIDE", "PHANTOM"};

std::optional<std::int16_t> styleOfLineTypeName(std::string_view name) {
  for (const LineTypeRow& row : kLineTypesRead)
    if (SameDxfName(row.name, name)) return row.style;
  return std::nullopt;
}

}  // namespace

std::string_view DxfLineTypeName(std::int16_t style) {
  // A negative or too large style, such as 7, falls back to CONTINUOUS.
  return style >= 0 && style < std::int16_t(kLineTypesByStyle.size()) ? kLineTypesByStyle[style] : "CONTINUOUS";
}

std::string_view DxfColourNumber(Rgb colour) {
  const int index = DxfColourIndexOf(colour);
  // Indices 0..8 come from kNumberLines; 30 has its own line, and every other index is written as
  // 254.
  if (index < int(kNumberLines.size())) return kNumberLines[std::size_t(index)];
  return index == 30 ? "    30" : "   254";
}

std::string_view DxfJustificationCode(float justification) {
  // Program centre 2 becomes file 1 and program right 1 becomes file 2.
  if (justification == 2) return kNumberLines[1];
  if (justification == 1) return kNumberLines[2];
  return kNumberLines[0];
}

std::optional<std::int16_t> DxfLineTypeStyle(std::string_view name) {
  if (const auto style = styleOfLineTypeName(name)) return style;
  // A sized family may carry X2 or 2, so "DASHEDX2" strips to "DASHED" and gives style 1; a bare
  // suffix fails the size check.
  for (const std::string_view suffix : {std::string_view("X2"), std::string_view("2")}) {
    if (name.size() <= suffix.size() || !SameDxfName(name.substr(name.size() - suffix.size()), suffix)) continue;
    const std::string_view family = name.substr(0, name.size() - suffix.size());
    for (const std::string_view sized : kSizedFamilies)
      if (SameDxfName(sized, family)) return styleOfLineTypeName(family);
  }
  return std::nullopt;
}

std::int16_t DxfLineTypeStyleOfPattern(std::span<const double> elements) {
  double longest = -1;
  bool gap = false;
  for (const double e : elements) {
    if (e < 0) gap = true;
    else longest = std::max(longest, e);
  }
  // A pattern that is empty, has no gap, or has gaps alone (longest still -1) is solid.
  if (!gap || longest < 0) return 0;
  if (longest == 0) return 2;
  int shorts = 0;
  // Dots and dashes up to a quarter of the longest count as short: {0.5, -0.25, 0, -0.25} has one
  // short (the 0), giving 3.
  for (const double e : elements)
    if (e >= 0 && e <= 0.25 * longest) ++shorts;
  return shorts == 0 ? 1 : shorts == 1 ? 3 : 4;
}

}  // namespace tav
