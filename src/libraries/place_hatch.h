#pragma once

namespace tav {

struct Program;

// Place Hatch: each click adds a boundary edge from the last vertex; a click exactly on the
// first vertex closes the boundary. A closed boundary of three edges or more is filled with the
// current hatch in one journal group, so one Undo takes the whole fill back; a boundary of two
// vertices is dropped. After either the boundary is cleared and the caption asks for the next
// choice; the function stays armed with the same hatch. When the current hatch has no row in
// the library (none was chosen, or its rows were removed) every click says kSelectHatchFirst, and
// the closed boundary is kept and filled with nothing.
void PlaceHatchStep(Program& p);
inline constexpr char kSelectHatchFirst[] = "Select a hatch first!";
// The rubber band from the last vertex to the cursor and every edge recorded.
void PlaceHatchPreview(Program& p);

}  // namespace tav
