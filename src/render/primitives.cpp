#include "render/primitives.h"

#include <algorithm>
#include <cmath>

#include "database/number_text.h"
#include "engine/geometry.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/view_clip.h"

namespace tav {

namespace {

// Up to this many pieces or chords a figure is walked whole, each one tested against the view.
// Beyond it only the stretch near the view is walked, found by clipping first.
constexpr double kWalkWholeLimit = 2048;
// Up to this count piece and chord ends are placed on their exact grid along the figure; above
// it the grid positions are no longer resolvable in double and the visible stretch is divided
// on its own.
constexpr double kGridLimit = 16777216;  // 2^24
// Most pieces or chords submitted for one visible stretch.
constexpr double kMostSubmitted = 4096;

// The angle brought within 0..kTwoPi. An angle already there is kept exactly, so an arc from 0 to
// kTwoPi stays a full turn.
double withinOneTurn(double a) {
  if (a >= 0 && a <= kTwoPi) return a;
  const double r = std::fmod(a, kTwoPi);
  return r < 0 ? r + kTwoPi : r;
}


// Submits a piece or chord unless both ends lie beyond one side of the view.
void submitNear(Program& p, float x1, float y1, float x2, float y2) {
  if (!AllFinite({x1, y1, x2, y2}) || beyondOneSide(p, x1, y1, x2, y2)) return;
  p.canvas().line(x1, y1, x2, y2);
}

// The segment's length as the program measures it (32-bit), or its double length when the
// squares overflow a float.
float segmentLength(float dx, float dy) {
  const float sq = dx * dx + dy * dy;
  if (std::isfinite(sq)) return float(std::sqrt(double(sq)));
  return float(std::hypot(double(dx), double(dy)));
}

// The count of pieces or chords: a quotient rounded half to even, in double so that it never
// overflows; infinite or undefined quotients give +infinity.
double roundedCount(double quotient) {
  if (std::isnan(quotient)) return INFINITY;
  return roundHalfEven(quotient);
}

// Divides the part of the segment inside the view into pieces no longer than about twice the
// visible height and submits them.
void submitClippedStretch(Program& p, double xa, double ya, double xb, double yb, double twoH) {
  if (!clipSegmentEnds(viewRectOf(p), xa, ya, xb, yb)) return;
  const double m = std::clamp(roundedCount(std::hypot(xb - xa, yb - ya) / twoH), 1.0, kMostSubmitted);
  float px = float(xa), py = float(ya);
  for (double i = 1; i <= m; ++i) {
    const float qx = i == m ? float(xb) : float(xa + (xb - xa) * (i / m));
    const float qy = i == m ? float(yb) : float(ya + (yb - ya) * (i / m));
    p.canvas().line(px, py, qx, qy);
    px = qx;
    py = qy;
  }
}

// Walks the chords of a curve: chord k runs from point(k) to point(k + 1), k = 0..n-1, where
// point(0) is the given start and point(k) = pointAt(t0 + k * step). Large counts walk only the
// chords near the view, found from the curve's visible parameter intervals.
template <typename PointAt>
void walkChords(Program& p, const TrigCurve& curve, double maxRadius, double t0, double step, double n,
                float xs, float ys, PointAt pointAt) {
  if (n <= kWalkWholeLimit) {
    float px = xs, py = ys;
    for (int k = 1; k <= int(n); ++k) {
      float qx, qy;
      pointAt(t0 + k * step, qx, qy);
      submitNear(p, px, py, qx, qy);
      px = qx;
      py = qy;
    }
    return;
  }
  // A chord lies within its sagitta of the curve: widen the view by it so that every chord that
  // can touch the view is found.
  const double sagitta = maxRadius * (1.0 - std::cos(step / 2.0));
  const ViewRect view = viewRectOf(p).widened(sagitta * 1.01 + 1e-9 * maxRadius);
  std::array<ParamInterval, 5> runs;
  const int count = visibleIntervals(curve, t0, std::min(n * step, 6.283185307179586), view, runs);
  // The chords of each visible run on their grid: the first and last chord it touches.
  auto gridChords = [&](int i, double& first, double& last) {
    first = std::floor(runs[i].from / step);
    last = std::min(n - 1, std::ceil(runs[i].to / step) - 1);
  };
  // On a view far wider than high the chords, a sixth of the visible height each, are too many
  // for one visible run: such runs are divided instead, as a figure of too many chords is.
  bool onGrid = n <= kGridLimit;
  for (int i = 0; onGrid && i < count; ++i) {
    double first, last;
    gridChords(i, first, last);
    onGrid = last - first + 1 <= kMostSubmitted;
  }
  if (onGrid) {
    double nextChord = 0;  // chords before this one were already walked
    for (int i = 0; i < count; ++i) {
      double first, last;
      gridChords(i, first, last);
      first = std::max(nextChord, first);
      for (double k = first; k <= last; ++k) {
        float ax, ay, bx, by;
        if (k == 0) {
          ax = xs;
          ay = ys;
        } else {
          pointAt(t0 + k * step, ax, ay);
        }
        pointAt(t0 + (k + 1) * step, bx, by);
        submitNear(p, ax, ay, bx, by);
      }
      nextChord = std::max(nextChord, last + 1);
    }
    return;
  }
  // Too many chords to place on their grid or to submit: divide each visible run into chords of
  // about the intended length, at most kMostSubmitted of them.
  for (int i = 0; i < count; ++i) {
    const double span = runs[i].to - runs[i].from;
    const double m = std::clamp(std::ceil(span / step), 1.0, kMostSubmitted);
    float ax, ay;
    pointAt(t0 + runs[i].from, ax, ay);
    for (double j = 1; j <= m; ++j) {
      float bx, by;
      pointAt(t0 + runs[i].from + span * (j / m), bx, by);
      submitNear(p, ax, ay, bx, by);
      ax = bx;
      ay = by;
    }
  }
}

// The point at angle t of a circle, as the primitives place chord ends.
struct CirclePoint {
  float cx, cy, r;
  void operator()(double t, float& x, float& y) const {
    x = float(cx + r * std::cos(t));
    y = float(cy - r * std::sin(t));
  }
};

}  // namespace

void DrawLineClipped(Program& p, DrawInstance inst, float x1, float y1, float x2, float y2) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  if (inst == DrawInstance::Command && beyondOneSide(p, x1, y1, x2, y2)) return;
  const float twoH = 2.0f * p.canvas().scaleHeight();
  const float dx = x2 - x1, dy = y1 - y2;  // dy positive upward
  const float len = segmentLength(dx, dy);
  if (twoH >= len || !(twoH > 0.0f)) {
    p.canvas().line(x1, y1, x2, y2);
    return;
  }
  // Only the pieces that reach into the view are submitted; they are found by clipping first, so
  // a line far longer than the view costs no more than one that crosses it.
  double u0, u1;
  if (!clipSegment(viewRectOf(p), x1, y1, x2, y2, u0, u1)) return;
  const double n = std::max(1.0, roundedCount(double(len) / twoH));
  const double first = std::floor(u0 * n), last = std::min(n - 1, std::floor(u1 * n));
  if (n > kGridLimit || last - first + 1 > kMostSubmitted) {
    submitClippedStretch(p, x1, y1, x2, y2, twoH);
    return;
  }
  // The pieces are laid end to end from the start, each len / n long.
  const float piece = float(len / n);
  const float ux = dx / len, uy = dy / len;
  auto pieceEnd = [&](double k, float& x, float& y) {
    if (k >= n) {
      x = x2;
      y = y2;
    } else {
      x = float(x1 + k * piece * ux);
      y = float(y1 - k * piece * uy);
    }
  };
  for (double k = first; k <= last; ++k) {
    float ax, ay, bx, by;
    pieceEnd(k, ax, ay);
    pieceEnd(k + 1, bx, by);
    submitNear(p, ax, ay, bx, by);
  }
}

void DrawCircleClipped(Program& p, DrawInstance, float cx, float cy, float r) {
  if (!AllFinite({cx, cy, r}) || r < 0.0f) return;
  if (squareMissesView(p, cx, cy, r)) return;
  const float height = p.canvas().scaleHeight();
  if (height / 2.0f > r) {
    p.canvas().circle(cx, cy, r);
    return;
  }
  const float circumference = float((r + r) * kPi);
  const float chord = height / 6.0f;
  const double n = std::max(36.0, roundedCount(double(circumference) / chord));
  const TrigCurve curve{cx, cy, r, 0.0, 0.0, -double(r)};
  walkChords(p, curve, r, 0.0, kTwoPi / n, n, float(cx + r), cy, CirclePoint{cx, cy, r});
}

void DrawArcClipped(Program& p, DrawInstance inst, float cx, float cy, float r, double a0, double a1,
                    float xs, float ys) {
  if (!AllFinite({cx, cy, r, a0, a1, xs, ys}) || r < 0.0f) return;
  // Both angles within one turn: a float holds them, and their sweep is at most a turn.
  a0 = withinOneTurn(a0);
  a1 = withinOneTurn(a1);
  const float height = p.canvas().scaleHeight();
  const bool oneCall = inst == DrawInstance::Redraw ? r < height : height / 2.0f > r;
  if (oneCall) {
    p.canvas().arc(cx, cy, r, float(a0), float(a1));
    return;
  }
  const double sweep = ArcSweep(a0, a1);
  float length, segment;
  if (inst == DrawInstance::Redraw) {
    length = float(double(float((r + r) * kPi)) * (sweep / kTwoPi));
    segment = height / 16.0f;
  } else {
    length = float((r + r) * sweep);
    segment = height / 6.0f;
  }
  const double n = std::max(3.0, roundedCount(double(length) / segment));
  const TrigCurve curve{cx, cy, r, 0.0, 0.0, -double(r)};
  walkChords(p, curve, r, a0, sweep / n, n, xs, ys, CirclePoint{cx, cy, r});
}

void DrawEllipse(Program& p, DrawInstance, float cx, float cy, float xe, float ye, float ratio) {
  if (!AllFinite({cx, cy, xe, ye, ratio})) return;
  const float dx = xe - cx, dy = cy - ye;  // dy positive upward
  const float a = segmentLength(dx, dy);
  // A first axis of no length has no direction: nothing is drawn.
  if (!(a > 0.0f) || !std::isfinite(a)) return;
  const float chord = p.canvas().scaleHeight() / 6.0f;
  const float circumference = float((a + a) * kPi);
  const double n = std::max(36.0, roundedCount(double(circumference) / chord));
  const float ux = dx / a, uy = dy / a;
  auto pointAt = [&](double t, float& x, float& y) {
    const float c = float(a * std::cos(t));
    const float d = float(float(a * std::sin(t)) * ratio);
    x = c * ux + cx;
    y = cy - c * uy;
    x = x - d * uy;
    y = y - d * ux;
  };
  const double ak = double(a) * ratio;
  const TrigCurve curve{cx, cy, double(a) * ux, -ak * uy, -double(a) * uy, -ak * ux};
  walkChords(p, curve, std::max(double(a), std::fabs(ak)), 0.0, kTwoPi / n, n, xe, ye, pointAt);
}

void DrawPoint(Program& p, DrawInstance, float x, float y) {
  if (!AllFinite({x, y})) return;
  p.canvas().pixel(x, y);
}

}  // namespace tav
