/*
 * Tests and clips geometry against the view rectangle. It offers quick whole-entity rejection
 * tests for culling, two segment clippers (one giving parameters along the segment, one moving the
 * ends), and a split of a cosine-sine curve's parameter range into the runs inside the rectangle.
 */
#include "render/view_clip.h"

#include <algorithm>
#include <cmath>

#include "program/program.h"

namespace tav {

namespace {
constexpr double kTurn = 6.283185307179586;
}

ViewRect viewRectOf(const Program& p) { return {p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax}; }

// True only when both ends lie beyond the same side. A segment passing a corner outside the view
// can still answer false, so false does not promise a visible part.
bool beyondOneSide(const Program& p, float x1, float y1, float x2, float y2) {
  return (x1 < p.viewXMin && x2 < p.viewXMin) || (x1 > p.viewXMax && x2 > p.viewXMax) ||
         (y1 < p.viewYMin && y2 < p.viewYMin) || (y1 > p.viewYMax && y2 > p.viewYMax);
}

bool squareMissesView(const Program& p, float cx, float cy, float r) {
  return float(cx + r) < p.viewXMin || float(cx - r) > p.viewXMax || float(cy - r) > p.viewYMax ||
         float(cy + r) < p.viewYMin;
}

// u0 and u1 come back as fractions along the segment. For a view with x from 0 to 10 and a segment
// from x -5 to 5 at y 5, side 0 gives u = -5 / -10 = 0.5, so the visible part runs 0.5 to 1.
bool clipSegment(const ViewRect& r, double x1, double y1, double x2, double y2, double& u0, double& u1) {
  const double dx = x2 - x1, dy = y2 - y1;
  u0 = 0.0;
  u1 = 1.0;
  // Liang-Barsky: each side bounds the parameter from one direction.
  const double pk[4] = {-dx, dx, -dy, dy};
  const double qk[4] = {x1 - r.xMin, r.xMax - x1, y1 - r.yMin, r.yMax - y1};
  for (int k = 0; k < 4; ++k) {
    // A segment parallel to a side lies wholly beyond it when its start is outside.
    if (pk[k] == 0.0) {
      if (qk[k] < 0.0) return false;
      continue;
    }
    const double u = qk[k] / pk[k];
    if (pk[k] < 0.0)
      u0 = std::max(u0, u);
    else
      u1 = std::min(u1, u);
    if (u0 > u1) return false;
  }
  return std::isfinite(u0) && std::isfinite(u1);
}

bool clipSegmentEnds(const ViewRect& r, double& x1, double& y1, double& x2, double& y2) {
  enum { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  auto code = [&](double x, double y) {
    return (x < r.xMin ? kLeft : x > r.xMax ? kRight : 0) | (y < r.yMin ? kTop : y > r.yMax ? kBottom : 0);
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  // Each round moves one outside end onto the side it lies beyond. The bound of eight rounds ends
  // the loop whatever the input; afterwards the answer is whether both ends now lie inside.
  for (int round = 0; round < 8; ++round) {
    if ((c1 | c2) == 0) return true;
    if (c1 & c2) return false;
    // Move one outside end onto the side it lies beyond.
    const int out = c1 ? c1 : c2;
    double x, y;
    if (out & kLeft) {
      x = r.xMin;
      y = y1 + (y2 - y1) * ((r.xMin - x1) / (x2 - x1));
    } else if (out & kRight) {
      x = r.xMax;
      y = y1 + (y2 - y1) * ((r.xMax - x1) / (x2 - x1));
    } else if (out & kTop) {
      y = r.yMin;
      x = x1 + (x2 - x1) * ((r.yMin - y1) / (y2 - y1));
    } else {
      y = r.yMax;
      x = x1 + (x2 - x1) * ((r.yMax - y1) / (y2 - y1));
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (out == c1) {
      x1 = x, y1 = y, c1 = code(x1, y1);
    } else {
      x2 = x, y2 = y, c2 = code(x2, y2);
    }
  }
  return (c1 | c2) == 0;
}

double TrigCurve::x(double t) const { return x0 + ax * std::cos(t) + bx * std::sin(t); }
double TrigCurve::y(double t) const { return y0 + ay * std::cos(t) + by * std::sin(t); }

// Cuts the sweep at every crossing with a side, tests the midpoint of each piece and writes the
// inside pieces as offsets from t0. At most five runs are written. For a unit circle from t0 0
// over a full turn with xMin 0, the crossings at pi/2 and 3pi/2 leave the runs 0..pi/2 and
// 3pi/2..2pi.
int visibleIntervals(const TrigCurve& c, double t0, double sweep, const ViewRect& r,
                     std::array<ParamInterval, 5>& out) {
  // Where the curve crosses one of the four lines bounding the rectangle: a cos t + b sin t = d
  // has the solutions phi +- acos(d / R).
  std::array<double, 10> cuts{};
  int count = 0;
  cuts[count++] = 0.0;
  auto addCrossings = [&](double a, double b, double d) {
    const double radius = std::hypot(a, b);
    if (!(radius > 0.0) || std::fabs(d) > radius) return;
    const double phi = std::atan2(b, a);
    // The clamp keeps a ratio rounded just past plus or minus 1 inside acos's domain.
    const double half = std::acos(std::clamp(d / radius, -1.0, 1.0));
    for (double root : {phi - half, phi + half}) {
      double rel = std::fmod(root - t0, kTurn);
      if (rel < 0.0) rel += kTurn;
      // Roots at exactly 0 or at the sweep are dropped, since those cuts are already present.
      if (rel > 0.0 && rel < sweep) cuts[count++] = rel;
    }
  };
  addCrossings(c.ax, c.bx, r.xMin - c.x0);
  addCrossings(c.ax, c.bx, r.xMax - c.x0);
  addCrossings(c.ay, c.by, r.yMin - c.y0);
  addCrossings(c.ay, c.by, r.yMax - c.y0);
  cuts[count++] = sweep;
  std::sort(cuts.begin(), cuts.begin() + count);

  int written = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const double from = cuts[i], to = cuts[i + 1];
    // Equal cuts from a curve touching a side give empty pieces, which are skipped.
    if (!(to > from)) continue;
    const double mid = t0 + 0.5 * (from + to);
    if (!r.contains(c.x(mid), c.y(mid))) continue;
    if (written > 0 && out[written - 1].to == from)
      out[written - 1].to = to;  // joins a visible run split at a crossing of a corner
    else if (written < int(out.size()))
      out[written++] = {from, to};
  }
  return written;
}

}  // namespace tav
