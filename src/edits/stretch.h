#pragma once

namespace tav {

struct Program;

// Stretch. Clicks 1 and 2 are the corners of the window (the second taken raw, before ortho and
// snap) into stretchXMin..stretchYMax; click 3 is the reference point, after which the drawing
// is repainted without the selection, which the rubber band then draws; click 4 (or a typed
// distance) is the new point. Every selected entity is then replaced by a copy whose defining
// points strictly inside the window have moved by the new point less the reference point:
// arcs are refitted through their points, a radial dimension's arrow point keeps its radius and
// faces the elbow, an ortho dimension is measured again and its text placed anew. An ellipse
// moves whole when its centre is inside, an angular dimension when its angle point is. A copy
// with no point inside, or whose moved points give no arc, arrow direction or dimension length,
// is the entity as it was. Points, texts, ortho and radial dimensions are copied with style 0.
void StretchStep(Program& p);
// A typed distance: as a click, but a second corner typed is the point laid off.
void StretchTypedPoint(Program& p);
// The rubber band: the window after its first corner; the stretched selection after the
// reference point.
void StretchPreview(Program& p);

}  // namespace tav
