#pragma once
#include <array>

#include "engine/geometry.h"

namespace tav {

// A point and a segment in drawing units (y grows downward): the plane geometry's point.
using DrawPt = PointF;
struct Segment {
  DrawPt a, b;
  bool operator==(const Segment&) const = default;
};

// The line work of one dimension or leader, in drawing order. Fixed capacity: no figure needs
// more than ten segments.
struct Segments {
  std::array<Segment, 12> items{};
  int count = 0;
  void add(DrawPt a, DrawPt b) {
    if (count < int(items.size())) items[count++] = {a, b};
  }
  const Segment* begin() const { return items.data(); }
  const Segment* end() const { return items.data() + count; }
  const Segment& operator[](int i) const { return items[i]; }
};

// Terminator styles of dimensions and leaders.
constexpr float kClosedArrow = 1, kOpenArrow = 2, kSlash = 3;

// Ortho dimension: extension lines from the measured points m1, m2 past the dimension-line ends
// e1, e2, then the dimension line and terminators of size `arrow` (inside the extension lines
// when 3 x arrow <= length, the dimension line's length, else outside with tails).
Segments OrthoDimensionSegments(DrawPt m1, DrawPt m2, DrawPt e2, DrawPt e1, float arrow, float termStyle,
                                float length);

// Radial dimension of the circle of centre c and given radius: the line from one arrow size out
// of the centre through the circle to the shoulder point e, its terminator on the circle, the
// shoulder e-s and a centre cross. A style other than 1, 2, 3 draws nothing.
Segments RadialDimensionSegments(DrawPt c, DrawPt e, DrawPt s, float radius, float arrow, float termStyle);

// Leader from the tip t to the shoulder point e with its shoulder e-s and an arrowhead at t
// (closed for style 1, open otherwise). The associate preview draws the same figure in its own
// order.
Segments LeaderSegments(DrawPt t, DrawPt e, DrawPt s, double arrow, float termStyle, bool associateOrder = false);

// Angular dimension at vertex v between the legs through p1 and p2: per leg its extension line
// and its terminator (size `size`) where the leg meets the arc of `radius`. The arc and text
// are drawn by the caller. A style other than 1, 2, 3 draws nothing.
Segments AngularDimensionSegments(DrawPt v, DrawPt p1, DrawPt p2, float size, float radius, int style);

}  // namespace tav
