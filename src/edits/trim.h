#pragma once

namespace tav {

struct Program;

// Trim: each click names the cutting object, the shown line, circle or arc nearest the raw click
// within 360 twips of the surface (of two at the same distance the later slot). Every selected
// line and arc is then replaced by one piece that runs from the end its pick point (entX5/Y5)
// keeps to where its line or circle meets the cutting object's whole line or circle: shorter
// when the cut lies on it, longer when it lies beyond. A line cut by a circle is cut at the
// crossing nearer the click, an arc at the crossing nearer its pick point. An arc whose end
// comes round onto its own start becomes a circle. Other selected entities are released.
//
// Every cut is found before anything is written: when a click finds no cutting object, or some
// selected line or arc has no cut (no crossing, a crossing far beyond the view), nothing
// changes but editActive (cleared by every click) and Trim waits for another click.
void TrimStep(Program& p);

}  // namespace tav
