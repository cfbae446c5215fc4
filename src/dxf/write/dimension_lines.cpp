/*
 * Writes the LINE records that draw orthogonal, radial and angular dimensions and leaders from an
 * entity's stored points, placed in the file's inches. Each writer reads its points through point,
 * sizes its arrows from the entity's arrow size and chooses terminators by termStyle. Every line
 * goes through Lines with the same record head. Vectors are complex numbers, so a turn of 90
 * degrees is a single multiplication.
 */
#include "dxf/write/dimension_lines.h"

#include <cmath>
#include <complex>

#include "dxf/write/records.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// A point or vector of the file (inches, y upward), computed in 64 bits and written as 32.
using V = std::complex<double>;

// The unit vector from a to b, the zero vector when they coincide.
V dir(V a, V b) {
  const UnitVec u = UnitVector(b.real() - a.real(), b.imag() - a.imag());
  return {u.x, u.y};
}
// e turned 90 degrees clockwise: (e.y, -e.x).
V normal(V e) { return e * V(0, -1); }
double length(V a, V b) { return std::abs(b - a); }

// Point k (1..5) of entity i at its place in the file.
V point(const DxfOutput& out, const Program& p, int i, int k) {
  // StoredPoints counts from 0, which is why k - 1 is used here.
  const PointF stored = StoredPoints(p, i)[k - 1];
  const PointD d = out.place(stored.x, stored.y);
  return {d.x, d.y};
}

// Writes the LINE records of one entity.
struct Lines {
  DxfOutput& out;
  const DxfRecordHead& head;
  void operator()(V a, V b) const {
    WriteDxfLineRecord(out, head, {a.real(), a.imag()}, {b.real(), b.imag()});
  }
};

// The terminator style: the angular dimension keeps it in entStyle, the others in entTermStyle.
int termStyle(const Program& p, int i) {
  const float style = p.entType[i] == EntityType::AngularDimension ? float(p.entStyle[i]) : p.entTermStyle[i];
  // Any value other than exactly 1, 2 or 3, fractions included, becomes 0, and no terminator is
  // drawn.
  return style == 1 ? 1 : style == 2 ? 2 : style == 3 ? 3 : 0;
}

// The arrow size in the file's units, a 32-bit value.
double arrowSize(const Program& p, int i) { return p.entArrowSize[i] / 12.0f; }

}  // namespace

void WriteOrthoDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i) {
  const Lines line{out, head};
  const V p1 = point(out, p, i, 1), p2 = point(out, p, i, 2), p3 = point(out, p, i, 3), p4 = point(out, p, i, 4);
  const double h = arrowSize(p, i);
  // q is half an arrowhead's width; for example, h = 0.5 gives heads 0.25 wide.
  const double q = 0.25 * h;
  V d = dir(p2, p3);
  // Each extension line is shifted 0.666·h along its own direction, so it starts that far past the
  // measured point and overshoots the dimension line by the same amount.
  line(p2 + 0.666 * h * d, p3 + 0.666 * h * d);
  d = dir(p1, p4);
  line(p1 + 0.666 * h * d, p4 + 0.666 * h * d);

  const V e = dir(p4, p3), m = normal(e);
  // The arrows fit inside when the dimension line is at least three arrow sizes long; for example,
  // h = 0.25 needs 0.75. Otherwise their bases sit h outside each end, and the arrows point
  // inward.
  const bool inside = float(3 * h) <= length(p4, p3);
  const V a = inside ? p3 - h * e : p3 + h * e;
  const V b = inside ? p4 + h * e : p4 - h * e;
  switch (termStyle(p, i)) {
    case 1:
      // Inside, the line joins the two arrow bases; outside, only a tail runs from the base to 2h
      // past the end.
      if (inside)
        line(a, b);
      else
        line(a, p3 + 2.0 * h * e);
      // A closed arrow: two sides from the base corners to the tip, then the base across.
      line(a + q * m, p3), line(a - q * m, p3), line(a + q * m, a - q * m);
      if (!inside) line(b, p4 - 2.0 * h * e);
      line(b + q * m, p4), line(b - q * m, p4), line(b + q * m, b - q * m);
      break;
    case 2:
      if (inside) {
        // With no base to stop at, an open arrow lets the dimension line run from end to end.
        line(p3, p4);
        line(a + q * m, p3), line(a - q * m, p3);
      } else {
        line(p3, p3 + 2.0 * h * e);
        line(a + q * m, p3), line(a - q * m, p3);
        line(p4, p4 - 2.0 * h * e);
      }
      line(b + q * m, p4), line(b - q * m, p4);
      break;
    case 3:
      line(p3, p4);
      // The slash runs along e + m, at 45 degrees, and is 2√2·q long, about 0.71·h.
      line(p3 + q * (e + m), p3 - q * (e + m));
      line(p4 + q * (e + m), p4 - q * (e + m));
      break;
    default:
      break;
  }
}

void WriteRadialDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i) {
  const Lines line{out, head};
  const V c = point(out, p, i, 1), elbow = point(out, p, i, 2), shoulder = point(out, p, i, 3);
  const double r = length(c, point(out, p, i, 4));
  const double h = arrowSize(p, i);
  const double q = 0.25 * h;
  const V e = dir(c, elbow), m = normal(e);
  // touch is where the line toward the elbow meets the circle; base is h farther out, so the arrow
  // points in at the circle.
  const V touch = c + r * e, base = c + (r + h) * e;
  switch (termStyle(p, i)) {
    case 1:
      // The line stops at touch and resumes at base, leaving the arrow's span to its own three
      // lines.
      line(c + h * e, touch);
      line(base, elbow);
      line(base - q * m, touch), line(base + q * m, touch), line(base + q * m, base - q * m);
      break;
    case 2:
      line(c + h * e, elbow);
      line(base - q * m, touch), line(base + q * m, touch);
      break;
    case 3:
      line(c + h * e, elbow);
      line(c + (r - q) * e - q * m, c + (r + q) * e + q * m);
      break;
    default:
      // An unknown style returns here, so neither the shoulder nor the centre cross is drawn.
      return;
  }
  line(elbow, shoulder);
  // The centre cross has four arms of length h along the axes.
  line(c, c + V(h, 0)), line(c, c - V(h, 0)), line(c, c + V(0, h)), line(c, c - V(0, h));
}

void WriteLeaderLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i) {
  const Lines line{out, head};
  const V tip = point(out, p, i, 1), elbow = point(out, p, i, 2), shoulder = point(out, p, i, 3);
  const double h = arrowSize(p, i);
  const double q = 0.25 * h;
  const V e = dir(tip, elbow), m = normal(e);
  const V a = tip + h * e;
  switch (termStyle(p, i)) {
    case 1:
      line(a, elbow), line(elbow, shoulder);
      line(tip, a + q * m), line(tip, a - q * m), line(a - q * m, a + q * m);
      break;
    case 2:
    // A slash style draws the same open arrow as style 2.
    case 3:
      line(tip, elbow), line(elbow, shoulder);
      line(tip, a + q * m), line(tip, a - q * m);
      break;
    default:
      break;
  }
}

void WriteAngularDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i) {
  const Lines line{out, head};
  const V vertex = point(out, p, i, 1);
  const V legs[] = {point(out, p, i, 2), point(out, p, i, 3)};
  const double ra = p.entRadius[i] / 12.0f;
  const double h = arrowSize(p, i);
  const double q = 0.25 * h;
  const int style = termStyle(p, i);
  // Style 0 returns before the extension lines, so nothing at all is written.
  if (style == 0) return;
  for (int k = 0; k < 2; ++k) {
    const V e = dir(vertex, legs[k]), m = normal(e);
    const V meet = vertex + ra * e;
    // The arrow bases lie along the arc's tangent, behind each end of the arc.
    const V a = k == 0 ? meet - h * m : meet + h * m;
    // Runs along the ray from 0.666·h past the leg's point to h past the arc.
    line(legs[k] + 0.666 * h * e, vertex + (ra + h) * e);
    if (style == 3) {
      line(meet + q * (e + m), meet - q * (e + m));
      continue;
    }
    // Because the bases lie on opposite sides of m for k = 0 and k = 1, the two arrows point in
    // opposite directions along the arc.
    line(a + q * e, meet), line(a - q * e, meet);
    if (style == 1) line(a + q * e, a - q * e);
  }
}

}  // namespace tav
