#pragma once

namespace tav {

struct Program;

// "Polygon": the centre, then one corner; polySides sides follow counter-clockwise from the
// clicked corner, each stored as a line in a journal group of its own. A polygon whose sides
// do not all fit in the entity table is refused whole.
void PolygonStep(Program& p);
// Its rubber band: every side of the trial polygon.
void PolygonPreview(Program& p);

}  // namespace tav
