#pragma once

namespace tav {

struct Program;

// The 16 layers of a new drawing: rows 0..15 named "0".."15", all shown, row 1 the working
// layer; the Selection List holds their lines in row order, Combo3 the working layer's line and
// Label3 reads "Set Working Layer". Rows above 15 keep what they hold.
void BuildStartLayers(Program& p);

// A stored work drive that is no longer a mounted volume falls back to the volume of the home
// folder.
void FallBackMissingDrives(Program& p);

}  // namespace tav
