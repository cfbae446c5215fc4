#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/colour.h"

namespace tav {

// The DXF words the writer and the reader share: line-type names, colour numbers and text
// justification codes.

// The colour of an imported entity that takes none from the file, neither its own nor its
// layer's (a layer the LAYER table lacks or gives no colour, or no LAYER table at all): white,
// colour 7, as other drafting programs show it.
inline constexpr Rgb kDxfDefaultColour = kWhite;

// The line type of a line style 0..4; "CONTINUOUS" for any other style.
std::string_view DxfLineTypeName(std::int16_t style);
// The colour-number line of a colour: its standard DXF colour index (DxfColourIndexOf),
// right-justified in six characters ("     3" for "2:Green", "    30" for "6:Brown").
std::string_view DxfColourNumber(Rgb colour);
// The " 72" line of a text's justification: left 0 and centre 2 become the file's 0 and 1,
// right 1 becomes 2; any other value is left, "     0".
std::string_view DxfJustificationCode(float justification);

// The line style of a line-type name the reader knows, by the look of the line type (the table
// in the README), without regard to case; none for another name.
std::optional<std::int16_t> DxfLineTypeStyle(std::string_view name);

// The line style a line type's pattern looks like (the lengths of its elements, group 49 of its
// LTYPE entry: a dash when positive, a dot when 0, a gap when negative): solid without a gap, dots
// alone "Dot", dashes alone "Dash", dashes with one dot (or a dash of at most a quarter of the
// longest) in each repeat "Dash-Dot", with more "Dash-Dot-Dot".
std::int16_t DxfLineTypeStyleOfPattern(std::span<const double> elements);

}  // namespace tav
