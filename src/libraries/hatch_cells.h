#pragma once

namespace tav {

struct Program;

enum class CellsResult {
  NotFound,  // no row of the library carries htCurrent: nothing to fill with
  Ready,     // the origins are listed (possibly none)
  Full,      // the grid needs more segments or cells than the work tables hold
};

// Prepares a fill of the closed boundary (edges 0..bndCount) with the current hatch. With a
// hatch rotation the boundary is first turned the other way about its first vertex (and the
// drawing repainted), so that the cells lie axis-parallel. The grid is anchored on the first
// vertex in whole cells of the hatch's step (its last row's, times hatchScale, by magnitude)
// and encloses the boundary. A cell takes part when one of its sides has a part inside the
// boundary, as the scan along every grid line finds it; a grid of one cell takes that cell.
// Leaves the grid, the inside segments and the origins (upper-left corners, row by row from the
// top, each row from the left) with hfOriginCount the index of the last, and hfPieceCount 0.
// Every position is a 32-bit float made by the same accumulation, so a cell side and the grid
// line scanned there are bit for bit equal.
CellsResult PrepareHatchCells(Program& p);

}  // namespace tav
