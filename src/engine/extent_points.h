#pragma once

namespace tav {

struct Program;

// The points by which an entity widens the extents of a drawing, as stored (not rounded): a
// line's ends; a circle's corners (x + r, y + r) and (x - r, y - r); an arc's start, end and
// middle; the four ends of an ellipse's axes; a point; a text's draw position, the end of its
// baseline (0.95 of its width measured in its own font and size) and the foot of its height;
// an ortho dimension's points 1, 2, 3 and 5; a radial dimension's 1 and 5; a leader's 1 and 3;
// an angular dimension's 5, 1, 2 and 3. Other types have none.
struct ExtentPoints {
  double x[4] = {}, y[4] = {};
  int count = 0;
  void add(double px, double py) {
    x[count] = px;
    y[count] = py;
    ++count;
  }
};
ExtentPoints EntityExtentPoints(const Program& p, int i);

// The box around points fed one by one. It starts as a given box (the view), which stays while
// no point is fed; the first point sets all four edges, later ones widen them. A point that is
// not a number cannot be fitted into any view and is passed over.
struct ExtentBox {
  double xmin, ymin, xmax, ymax;
  bool any = false;
  void add(double x, double y);
};

}  // namespace tav
