#include "print/selection_extents.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {

class Extents {
 public:
  explicit Extents(Program& p) : p_(p) {}

  void add(double x, double y) {
    const float fx = float(x), fy = float(y);
    if (!std::isfinite(fx) || !std::isfinite(fy)) return;
    if (!any_) {
      p_.viewXMin = p_.viewXMax = fx;
      p_.viewYMin = p_.viewYMax = fy;
      any_ = true;
      return;
    }
    p_.viewXMin = std::min(p_.viewXMin, fx);
    p_.viewYMin = std::min(p_.viewYMin, fy);
    p_.viewXMax = std::max(p_.viewXMax, fx);
    p_.viewYMax = std::max(p_.viewYMax, fy);
  }
  bool any() const { return any_; }

 private:
  Program& p_;
  bool any_ = false;
};

// The arc's end points, and the points right of, above, left of and below its centre where
// the sweep passes them, so that a bulging arc is held whole.
void addArc(const Program& p, int i, Extents& box) {
  box.add(p.entX2[i], p.entY2[i]);
  box.add(p.entX3[i], p.entY3[i]);
  for (const double axis : {0.0, kHalfPi, kPi, kThreeHalfPi}) {
    if (!ArcSweepContains(p.entAngle1[i], p.entAngle2[i], axis)) continue;
    const PointF on = ComputePointAtAngle(p.entX1[i], p.entY1[i], p.entRadius[i], axis);
    box.add(on.x, on.y);
  }
}

// The two ends of each axis about the centre (X2, Y2); X3 is the ratio of the second axis.
void addEllipse(const Program& p, int i, Extents& box) {
  const double cx = p.entX2[i], cy = p.entY2[i], ex = p.entX1[i], ey = p.entY1[i];
  const double a = std::hypot(ex - cx, ey - cy);
  const double b = double(p.entX3[i]) * a;
  const UnitVec u = UnitVector(ex - cx, ey - cy);
  const double vx = -u.y, vy = u.x;
  box.add(ex, ey);
  box.add(2 * cx - ex, 2 * cy - ey);
  box.add(cx + b * vx, cy + b * vy);
  box.add(cx - b * vx, cy - b * vy);
}

// The draw position, the end of the base line and the point one text size below the start,
// all turned by the text's angle.
void addText(const Program& p, int i, Extents& box) {
  const double a = p.entAngle1[i] * kRadiansPerDegree;
  const double h = p.entX2[i];
  const double w = 0.95 * p.platform.metrics.textWidth(p.entText[i], p.entFont[i], p.entX2[i], false);
  const double x = p.entX1[i], y = p.entY1[i];
  box.add(x, y);
  box.add(x + w * std::cos(a), y - w * std::sin(a));
  box.add(x + h * std::sin(a), y + h * std::cos(a));
}

void addPoints(const Program& p, int i, std::initializer_list<int> which, Extents& box) {
  const std::vector<float>* xs[] = {&p.entX1, &p.entX2, &p.entX3, &p.entX4, &p.entX5};
  const std::vector<float>* ys[] = {&p.entY1, &p.entY2, &p.entY3, &p.entY4, &p.entY5};
  for (const int n : which) box.add((*xs[n - 1])[i], (*ys[n - 1])[i]);
}

}  // namespace

bool ComputeSelectionExtents(Program& p) {
  Extents box(p);
  for (int i = 1; i < p.entCount && i <= kLastEntitySlot; ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    switch (p.entType[i]) {
      case 1: addPoints(p, i, {1, 2}, box); break;
      case 2: {
        const double r = p.entRadius[i];
        box.add(p.entX1[i] + r, p.entY1[i] + r);
        box.add(p.entX1[i] - r, p.entY1[i] - r);
        break;
      }
      case 3: addArc(p, i, box); break;
      case 4: addEllipse(p, i, box); break;
      case 5: addPoints(p, i, {1}, box); break;
      case 6: addText(p, i, box); break;
      case 7: addPoints(p, i, {1, 2, 3, 4, 5}, box); break;
      case 8: addPoints(p, i, {1, 2, 5}, box); break;
      case 9: addPoints(p, i, {1, 2, 3}, box); break;
      case 10: addPoints(p, i, {5, 1, 2, 3}, box); break;
      default: break;
    }
  }
  return box.any();
}

}  // namespace tav
