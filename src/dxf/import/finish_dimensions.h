#pragma once
#include <string>

namespace tav {

struct Program;
struct DxfEntity;

// Keeps a dimension or leader the reader drew from a DIMENSION's points (DxfOwnDimension) in slot
// i until the import is finished: its size and its value in the file's units, whether its text
// has its middle given, and its group 1 as its text. FinishDxfImport stores its five points.
void KeepDxfDimension(Program& p, int i, const DxfEntity& e);

// Makes each dimension and leader KeepDxfDimension kept one of the program's own, as its command
// would store it: its points as FinishDxfImport stored them, in drawing units; its arrow size and text height the size kept,
// as a text of that height would be sized (kDxfSizePerFileHeight), or the current arrow size
// when it has none; the current terminator style and text font; its text the value formatted as
// its command formats it (FormatMeasurement, AngularValueText) put into its group 1
// (DxfDimensionText). The text is placed with its middle at the point the file gives, else where
// its command puts it: an ortho dimension's centred above its line (DimensionTextAnchor), a
// radial dimension's and a leader's beside the shoulder that runs right of the elbow, an angular
// dimension's outside its arc on its bisector; an angular dimension's arc is worked out as its
// command works it out (AngularArcEndsOf, AngularTextPlaceOf) through the point of its arc kept.
void FinishDxfDimensions(Program& p);

// The text of a dimension of the formatted value `value` by its group 1: the value for "" and
// "<>", nothing for a single space, any other text with each "<>" in it replaced by the value.
std::string DxfDimensionText(const std::string& group1, const std::string& value);

}  // namespace tav
