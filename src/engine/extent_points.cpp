#include "engine/extent_points.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {

void addText(const Program& p, int i, ExtentPoints& e) {
  const double x = p.entX1[i], y = p.entY1[i];
  const double t = p.entAngle1[i] * kRadiansPerDegree, h = p.entX2[i];
  const float measured = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], p.entX2[i], p.entX3[i] == 1.0f);
  const double w = std::isfinite(measured) ? 0.95 * measured : 0.0;
  e.add(x, y);
  e.add(x + w * std::cos(t), y - w * std::sin(t));
  e.add(x + h * std::sin(t), y + h * std::cos(t));
}

}  // namespace

ExtentPoints EntityExtentPoints(const Program& p, int i) {
  ExtentPoints e;
  if (!validEntitySlot(i)) return e;
  auto pt = [&](const std::vector<float>& xs, const std::vector<float>& ys) { e.add(xs[i], ys[i]); };
  switch (p.entType[i]) {
    case 1:
      pt(p.entX1, p.entY1), pt(p.entX2, p.entY2);
      break;
    case 2: {
      const double cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
      e.add(cx + r, cy + r), e.add(cx - r, cy - r);
      break;
    }
    case 3:
      pt(p.entX2, p.entY2), pt(p.entX3, p.entY3), pt(p.entX4, p.entY4);
      break;
    case 4:
      for (const PointF q :
           EllipseAxisEnds(EllipseFromStored({p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}, p.entX3[i])))
        e.add(q.x, q.y);
      break;
    case 5:
      pt(p.entX1, p.entY1);
      break;
    case 6:
      addText(p, i, e);
      break;
    case 7:
      pt(p.entX1, p.entY1), pt(p.entX2, p.entY2), pt(p.entX3, p.entY3), pt(p.entX5, p.entY5);
      break;
    case 8:
      pt(p.entX1, p.entY1), pt(p.entX5, p.entY5);
      break;
    case 9:
      pt(p.entX1, p.entY1), pt(p.entX3, p.entY3);
      break;
    case 10:
      pt(p.entX5, p.entY5), pt(p.entX1, p.entY1), pt(p.entX2, p.entY2), pt(p.entX3, p.entY3);
      break;
    default:
      break;
  }
  return e;
}

void ExtentBox::add(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!any) {
    xmin = xmax = x, ymin = ymax = y;
    any = true;
    return;
  }
  xmin = std::min(xmin, x), xmax = std::max(xmax, x);
  ymin = std::min(ymin, y), ymax = std::max(ymax, y);
}

}  // namespace tav
