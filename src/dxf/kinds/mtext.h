#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/format/pairs.h"
#include "dxf/format/vec.h"
#include "dxf/read/text_measure.h"

namespace tav {

struct DxfReading;

// An MTEXT entity as its groups give it.
struct DxfMText {
  DxfVec insert;                 // group 10/20/30
  std::optional<DxfVec> xAxis;   // group 11/21/31, in world coordinates
  double rotation = 0;           // group 50, degrees, used when there is no xAxis
  DxfVec extrusion{0, 0, 1};     // group 210/220/230
  double height = 0;             // 40
  double width = 0;              // 41, 0 for none
  double lineSpacing = 1;        // 44
  int attachment = 1;            // 71, 1..9
  std::string content;           // the 3 chunks in order, then group 1 (raw bytes)
};

// An MTEXT's groups (those after its group 0, in file order). The text is every group 3 in
// order, then the last group 1. The groups of an embedded object (from a group 101 on) are
// other data; its 10/20/30 stand for the x axis, 11/21/31 for the insertion point and 40 for
// the reference width where the MTEXT's own groups leave them out. An attachment outside 1..9
// counts as 1, a line spacing is brought into 0.25..4 (the range other programs keep it in), a
// null extrusion counts as (0, 0, 1), a null x axis as none and a width of 0 or less as none.
// None when a number group holds no number a 32-bit float can hold, or the height is not above 0.
std::optional<DxfMText> ReadDxfMText(std::span<const DxfPair> groups);

// The paragraphs of an MTEXT's text (UTF-8), its formatting codes removed: "\P" and "\N" (a new
// column, which this program does not lay out) end a paragraph, and so does a line feed; "\~" is
// a blank; "\\", "\{" and "\}" are the characters; a stack "\Sa/b;" (also "a^b" and "a#b") shows
// as "a/b"; braces, the switches "\L \l \O \o \K \k \X", and the codes with a value ("\A1;",
// "\C3;", "\c255;", "\H2.5x;", "\W0.8;", "\T1.1;", "\Q15;", "\p...;", "\f...;", "\F...;", the
// ";" optional where a number ends the value) are removed; a backslash before any other
// character stays. The codes a TEXT takes ("%%d", "\U+00B0", carets, ...) are read as
// DecodeDxfText reads them; a carriage return is dropped. An empty last paragraph is none.
std::vector<std::string> MTextParagraphs(std::string_view content, bool utf8);

// One line as laid out: its text (UTF-8, codes resolved) and its baseline alignment point in
// the MTEXT's own axes (along its x axis, up its y axis) relative to the insertion point, with
// the justification it hangs from as TEXT's group 72 gives it (0 left, 1 centre, 2 right).
struct DxfMTextLine {
  std::string text;
  double along = 0, up = 0;
  int justification = 0;
};

// The lines of an MTEXT: its paragraphs (MTextParagraphs), each without its trailing blanks and,
// when it has a reference width, broken at blanks into lines that `measure` finds no wider than
// it at the MTEXT's height (a word wider than the width stands alone on its line). Lines hang
// from the attachment point (1..9: top, middle, bottom, each left, centre, right), baseline to
// baseline 5/3 x height x line spacing: from the top, the first baseline lies one height below
// the point; from the middle, the point lies halfway between the last baseline and the top of
// the first line's small letters (two thirds of the height); from the bottom, the last baseline
// lies a third of the height (the letters' descent) above it. An empty line takes its place
// but gives no line.
std::vector<DxfMTextLine> LayOutMText(const DxfMText& m, bool utf8, const DxfTextMeasure& measure);

// Lays an MTEXT's lines out in its own axes, one text a line: an MTEXT's, and a MULTILEADER's.
bool EmitDxfMText(DxfReading& r, const DxfMText& m);

}  // namespace tav
