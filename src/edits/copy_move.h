#pragma once

namespace tav {

struct Program;

// Copy and Move. Step 1 takes the reference point (Move repaints without the selection, which
// then shows only where the rubber band puts it). Step 2, the new reference point, gives the
// displacement: Move replaces the selection by its moved copies and ends; Copy appends one set
// of copies and stays armed, each further click adding a set one displacement further on, each
// set one journal group.
void CopyMoveStep(Program& p);
// The rubber band before the new reference point: the line from the reference point and the
// selection at the cursor's displacement.
void CopyMovePreview(Program& p);

// Entity i moved in place by (dx, dy) as Move moves it: the points of its type displaced, each
// coordinate computed in 64-bit values and rounded to a float once; its other fields stay. An
// entity of a type Move does not take stays where it is.
void DisplaceEntity(Program& p, int i, double dx, double dy);

}  // namespace tav
