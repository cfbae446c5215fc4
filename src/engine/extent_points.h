#pragma once
#include <span>

namespace tav {

struct Program;

// Which points of an entity count for the extents. The three fits that use them follow rules
// of their own, and differ only where named here:
//  - View (Zoom All and the zoom to the drawing's extents after a DXF import): a line's ends; a
//    circle's corners (x + r, y + r) and (x - r, y - r); an arc's start, end and middle; the
//    four ends of an ellipse's axes; a point; a text's draw position, the end of its baseline
//    (0.95 of its drawn length: its width measured in its own font and size, underlined when it
//    is, times its width factor) and the foot of its height; an ortho dimension's points 1, 2,
//    3 and 5; a radial dimension's 1 and 5; a leader's 1 and 3; an angular dimension's 5, 1, 2
//    and 3.
//  - OpenedDrawing (the fit after a drawing file is opened): as View, but an angular dimension
//    counts its points 5, 4 and 3, as that fit always has, and a text is measured without
//    underline.
//  - Print (the extents of the selection on the page): as View, but an arc counts its two ends
//    and every point right of, above, left of and below its centre that its sweep passes, so
//    that a bulging arc prints whole; an ortho dimension counts all five points, a radial
//    dimension 1, 2 and 5, a leader 1, 2 and 3; a text is measured without underline.
// Other types have none. Points are taken as stored, not rounded.
enum class ExtentRule { View, OpenedDrawing, Print };

// Widths of texts measured already, by slot: element i is what the text metrics gave for the
// text of slot i in its font and size, without underline and before its width factor (which
// the extents apply), or NaN when not measured. A text found here is not measured again; one
// beyond the end, NaN, or wanted underlined is.
using MeasuredTextWidths = std::span<const float>;

struct ExtentPoints {
  double x[6] = {}, y[6] = {};
  int count = 0;
  void add(double px, double py) {
    x[count] = px;
    y[count] = py;
    ++count;
  }
};
ExtentPoints EntityExtentPoints(const Program& p, int i, ExtentRule rule = ExtentRule::View,
                                MeasuredTextWidths measured = {});

// The box around points fed one by one. It starts as a given box (the view), which stays while
// no point is fed; the first point sets all four edges, later ones widen them. A point that is
// not a number cannot be fitted into any view and is passed over.
struct ExtentBox {
  double xmin, ymin, xmax, ymax;
  bool any = false;
  void add(double x, double y);
};

// The box around the View points of every shown or selected entity of the drawing, started as
// the view; with `roundToWhole` every coordinate is first rounded to a whole drawing unit,
// halves to even.
ExtentBox ShownEntityExtents(const Program& p, bool roundToWhole, MeasuredTextWidths measured = {});

}  // namespace tav
