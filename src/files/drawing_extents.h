#pragma once

namespace tav {

struct Program;

// The box the characteristic points of a drawing's entities span, each point rounded to a whole
// drawing unit in float. Unlike the box of Zoom All, a point beyond the float range is kept: the
// fit then has no size and the view keeps it.
struct Extents {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool any = false;
  void add(float x, float y);
};

// Widens the extents by the points of the entity in `slot` that count for an opened drawing
// (ExtentRule::OpenedDrawing). Other types add nothing.
void AddEntityExtents(const Program& p, int slot, Extents& extents);

// Fits the view to the extents with the surface's proportions (of its pixels) and a margin of
// 2.5 % a side, computed in float with the width rounded (FitBoxToSurface). With no extents the
// current view is taken as the extents. A fit whose size would be zero or not finite keeps the
// view's size and moves only its top-left corner, where that is finite.
void FitViewToExtents(Program& p, const Extents& extents);

}  // namespace tav
