#pragma once

namespace tav {

struct Program;

// The box the characteristic points of a drawing's entities span, each point rounded to a whole
// drawing unit.
struct Extents {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool any = false;
  void add(float x, float y);
};

// Widens the extents by the points of the entity in `slot`: a line's ends, a circle's bounding
// corners, an arc's start, end and middle, the four ends of an ellipse's axes, a point, a
// text's position, the end of its baseline and the foot of its height, and the defining points
// of the dimensions and the leader. Other types add nothing.
void AddEntityExtents(const Program& p, int slot, Extents& extents);

// Fits the view to the extents with the surface's proportions and a margin of 2.5 % a side.
// With no extents the current view is taken as the extents. A fit whose size would be zero or
// not finite keeps the view's size and moves only its top-left corner, where that is finite.
void FitViewToExtents(Program& p, const Extents& extents);

}  // namespace tav
