/*
 * Turns dimension and leader geometry into short, fixed-capacity lists of straight segments.
 * Points are lifted into double vectors, directions come from unit vectors and their quarter
 * turns, and a Builder collects each segment, rounding its ends back to float. Terminator shapes
 * scale from the arrow size, with head sides a quarter of it off the axis. Radial and angular
 * figures give nothing for an unknown style; the ortho dimension then keeps just its extension
 * lines, and the leader draws an open head.
 */
#include "render/dimension_segments.h"

#include <cmath>

namespace tav {

namespace {

// Vectors are worked in double; ends are stored as floats.
struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
V of(DrawPt p) { return {p.x, p.y}; }
DrawPt pt(V v) { return {float(v.x), float(v.y)}; }

// The unit vector from a to b; (0, 0) when they coincide or the length cannot be formed.
V unit(V a, V b) {
  const V d = b - a;
  const double len = std::hypot(d.x, d.y);
  // The negated test also catches NaN, so coinciding or undefined points give the zero vector and
  // offsets along it collapse onto their point.
  if (!(len > 0) || !std::isfinite(len)) return {};
  return {d.x / len, d.y / len};
}

struct Builder {
  Segments out;
  // Segments::add drops any segment past its twelve slots.
  void operator()(V a, V b) { out.add(pt(a), pt(b)); }
};

}  // namespace

Segments OrthoDimensionSegments(DrawPt m1In, DrawPt m2In, DrawPt e2In, DrawPt e1In, float arrow, float termStyle,
                                float length) {
  const V m1 = of(m1In), m2 = of(m2In), e2 = of(e2In), e1 = of(e1In);
  const double a = arrow;
  const V s = unit(e1, e2);
  const V n{s.y, -s.x};  // s turned a quarter turn: up the screen for a line running right
  const V g1 = unit(m1, e1), g2 = unit(m2, e2);
  // Compared in float: arrow 2 with length 6 gives 6 <= 6, heads inside; length 5.9 puts them
  // outside.
  const bool inside = 3.0f * arrow <= length;
  Builder seg;
  // Each extension line is pushed two thirds of an arrow along the measured-point-to-end
  // direction. With arrow 3 both of its ends move about 2 units, leaving a gap at the measured
  // point and an overhang past the dimension line.
  seg(m2 + 0.666 * a * g2, e2 + 0.666 * a * g2);
  seg(m1 + 0.666 * a * g1, e1 + 0.666 * a * g1);
  const V side = 0.25 * a * n;
  // Both head sides are offset along the dimension line's normal, so every head is symmetric about
  // that line; closed adds the bar across its base.
  auto head = [&](V tip, V base, bool closed) {
    seg(base + side, tip);
    seg(base - side, tip);
    if (closed) seg(base + side, base - side);
  };
  auto slash = [&](V end) {
    // With arrow 4 and a line running right (s = (1,0), n = (0,-1)), d = (1,-1), so the slash runs
    // from end+(1,-1) to end+(-1,1).
    const V d = 0.25 * a * (s + n);
    seg(end + d, end - d);
  };
  if (termStyle == kClosedArrow) {
    if (inside) {
      // Inside, the line stops at both heads' bases and does not cross the closed triangles.
      seg(e2 - a * s, e1 + a * s);
      head(e2, e2 - a * s, true);
      head(e1, e1 + a * s, true);
    } else {
      // Outside, each head points inward at its end from beyond it, with an arrow-long tail;
      // nothing joins e1 and e2.
      seg(e2 + a * s, e2 + 2 * a * s);
      head(e2, e2 + a * s, true);
      seg(e1 - a * s, e1 - 2 * a * s);
      head(e1, e1 - a * s, true);
    }
  } else if (termStyle == kOpenArrow) {
    if (inside) {
      seg(e2, e1);
      head(e2, e2 - a * s, false);
      head(e1, e1 + a * s, false);
    } else {
      seg(e2, e2 + 2 * a * s);
      head(e2, e2 + a * s, false);
      seg(e1, e1 - 2 * a * s);
      head(e1, e1 - a * s, false);
    }
  } else if (termStyle == kSlash) {
    seg(e2, e1);
    slash(e2);
    slash(e1);
  }
  return seg.out;
}

namespace {
// Direction from p towards e on the drawing, and its quarter turn clockwise on the screen.
void directionFrom(V p, V e, V& u, V& n) {
  u = unit(p, e);
  n = {-u.y, u.x};
}
}  // namespace

Segments RadialDimensionSegments(DrawPt cIn, DrawPt eIn, DrawPt sIn, float radius, float arrow, float termStyle) {
  const V c = of(cIn), e = of(eIn), sh = of(sIn);
  const double a = arrow, r = radius, q = a / 4;
  V u, n;
  directionFrom(c, e, u, n);
  // With centre (0,0), e at (10,0), radius 5 and arrow 2: start (2,0), onCircle (5,0), base (7,0),
  // so the head points in at the circle from outside.
  const V start = c + a * u, onCircle = c + r * u, base = c + (r + a) * u;
  Builder seg;
  auto centreMark = [&] {
    seg(c, c + V{a, 0});
    seg(c, c - V{a, 0});
    seg(c, c + V{0, a});
    seg(c, c - V{0, a});
  };
  if (termStyle == kClosedArrow) {
    seg(start, onCircle);
    // For the closed head the line breaks off at the circle and resumes at the head's base.
    seg(base, e);
    seg(base + q * n, onCircle);
    seg(base - q * n, onCircle);
    seg(base - q * n, base + q * n);
  } else if (termStyle == kOpenArrow) {
    seg(start, e);
    seg(base + q * n, onCircle);
    seg(base - q * n, onCircle);
  } else if (termStyle == kSlash) {
    seg(start, e);
    // The slash crosses the circle diagonally, a quarter arrow along u and along n on each side.
    seg(c + (r - q) * u + q * n, c + (r + q) * u - q * n);
  } else {
    return {};
  }
  seg(e, sh);
  centreMark();
  return seg.out;
}

Segments LeaderSegments(DrawPt tIn, DrawPt eIn, DrawPt sIn, double arrow, float termStyle, bool associateOrder) {
  const V t = of(tIn), e = of(eIn), sh = of(sIn);
  const double a = arrow, q = a / 4;
  V u, n;
  directionFrom(t, e, u, n);
  // The head's base lies one arrow from the tip toward the shoulder point.
  const V h = t + a * u;
  const bool closed = termStyle == kClosedArrow;
  Builder seg;
  // Both orders hold the same segments; for the open head in associate order, one side runs
  // base-to-tip.
  if (associateOrder) {
    seg(e, sh);
    if (closed) {
      seg(h, e);
      seg(h + q * n, h - q * n);
      seg(t, h - q * n);
      seg(t, h + q * n);
    } else {
      seg(t, e);
      seg(t, h - q * n);
      seg(h + q * n, t);
    }
  } else if (closed) {
    seg(h, e);
    seg(e, sh);
    seg(t, h - q * n);
    seg(t, h + q * n);
    seg(h + q * n, h - q * n);
  } else {
    seg(t, e);
    seg(e, sh);
    seg(t, h - q * n);
    seg(t, h + q * n);
  }
  return seg.out;
}

Segments AngularDimensionSegments(DrawPt vIn, DrawPt p1, DrawPt p2, float size, float radius, int style) {
  if (style != 1 && style != 2 && style != 3) return {};
  const V v = of(vIn);
  const double s = size, r = radius;
  Builder seg;
  auto leg = [&](V p, bool first) {
    const V e = unit(v, p);
    const V a = v + r * e;
    const V t1{e.y, -e.x};
    const V t = first ? t1 : V{-e.y, e.x};  // both tangents point into the arc
    // Runs from two thirds of a size beyond p, away from the vertex, to one size past the arc
    // along the leg.
    seg(p + 0.666 * s * e, v + (r + s) * e);
    // The slash uses the first leg's tangent for both legs, crossing the arc point a quarter size
    // each way.
    if (style == 3) {
      seg(a + 0.25 * s * e + 0.25 * s * t1, a - 0.25 * s * e - 0.25 * s * t1);
      return;
    }
    // b lies one size along the arc from the leg's meeting point; the head's sides run back to
    // that point from a quarter size either side of b.
    const V b = a + s * t;
    const V c1 = b + 0.25 * s * e, c2 = b - 0.25 * s * e;
    seg(c1, a);
    seg(c2, a);
    if (style == 1) seg(c1, c2);
  };
  leg(of(p1), true);
  leg(of(p2), false);
  return seg.out;
}

}  // namespace tav
