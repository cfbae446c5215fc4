#pragma once
#include <functional>
#include <string>
#include <vector>

#include "database/drawing_settings.h"
#include "engine/extent_points.h"

namespace tav {

struct Program;

// Where Open DXF moves a drawing to keep its detail in the table's 32-bit coordinates, and what
// the entry line says of it.
struct DxfFarMove {
  DrawingOffset offset;  // in drawing units; none for a drawing that stays where it is
  std::string moved;     // "Moved by X, Y to keep its detail.", or ""
  std::string lost;      // what keeps less detail after the move, or ""
};

// The move of an imported drawing whose points, in inches with y upward, span `extents` (circles
// and arcs widened by their radii) and `points` (the points alone), in a file of
// `inchesPerUnit`. In this order, so that drawings moved before keep their numbers:
//  1. A drawing far from the origin by its extents (FarMoveOrigin, in the file's units) is moved
//     by their corner.
//  2. Else a drawing whose every point keeps a step of 1/10 inch or finer stays.
//  3. Else, with at least 3 entities, the box of each entity's points (`entityBoxes`, asked for
//     only here) is taken; the max(1, N / 100) outermost on each side are left out, and when the
//     box of the rest is far by rule 1, the drawing is moved by its corner.
// After the move, when rule 3 moved it, the entities of which a point lies where a 32-bit number
// steps by more than 1/10 inch are counted: "1 entity far from the rest keeps less detail." or
// "N entities far from the rest keep less detail."; otherwise, when any point lies so, "Spread
// too wide to keep detail finer than S." with the step S at the farthest point as the display
// units format a length (FormattedLength).
DxfFarMove DxfFarMoveOf(Program& p, const ExtentBox& extents, const ExtentBox& points, double inchesPerUnit,
                        const std::function<std::vector<ExtentBox>()>& entityBoxes);

// The entry line's notes of an import, one after the other as sentences: `passedOver` (a list,
// closed by a full stop when a note follows it) and the move's notes, each left out when empty.
std::string DxfImportNotes(const std::string& passedOver, const DxfFarMove& move);

}  // namespace tav
