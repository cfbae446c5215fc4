#include "files/drawing_extents.h"

#include <cmath>

#include "database/number_text.h"
#include "engine/view.h"
#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {
constexpr double kRadiansPerDegreeAsStored = 0.0174533;
}

void Extents::add(float x, float y) {
  // To whole drawing units, halves to the even neighbour (the default rounding mode).
  x = std::nearbyint(x);
  y = std::nearbyint(y);
  if (!any) {
    xMin = xMax = x;
    yMin = yMax = y;
    any = true;
    return;
  }
  xMin = std::fmin(xMin, x);
  xMax = std::fmax(xMax, x);
  yMin = std::fmin(yMin, y);
  yMax = std::fmax(yMax, y);
}

void AddEntityExtents(const Program& p, int i, Extents& e) {
  const float x1 = p.entX1[i], y1 = p.entY1[i], x2 = p.entX2[i], y2 = p.entY2[i];
  const float x3 = p.entX3[i], y3 = p.entY3[i], x4 = p.entX4[i], y4 = p.entY4[i];
  const float x5 = p.entX5[i], y5 = p.entY5[i];
  switch (p.entType[i]) {
    case 1: e.add(x1, y1), e.add(x2, y2); break;
    case 2: {
      const float r = p.entRadius[i];
      e.add(x1 + r, y1 + r), e.add(x1 - r, y1 - r);
      break;
    }
    case 3: e.add(x2, y2), e.add(x3, y3), e.add(x4, y4); break;
    case 4:
      e.add(x1, y1);
      e.add(2 * x2 - x1, 2 * y2 - y1);
      e.add(x2 + x3 * (y2 - y1), y2 + x3 * (x1 - x2));
      e.add(x2 - x3 * (y2 - y1), y2 - x3 * (x1 - x2));
      break;
    case 5: e.add(x1, y1); break;
    case 6: {
      const double a = p.entAngle1[i] * kRadiansPerDegreeAsStored;
      const float w = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], x2, false);
      e.add(x1, y1);
      e.add(float(x1 + 0.95 * w * std::cos(a)), float(y1 - 0.95 * w * std::sin(a)));
      e.add(float(x1 + x2 * std::sin(a)), float(y1 + x2 * std::cos(a)));
      break;
    }
    case 7: e.add(x1, y1), e.add(x2, y2), e.add(x3, y3), e.add(x5, y5); break;
    case 8: e.add(x1, y1), e.add(x5, y5); break;
    case 9: e.add(x1, y1), e.add(x3, y3); break;
    case 10: e.add(x5, y5), e.add(x4, y4), e.add(x3, y3); break;
    default: break;
  }
}

void FitViewToExtents(Program& p, const Extents& extents) {
  const Canvas& c = p.canvas();
  Extents e = extents;
  if (!e.any) e = {p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax, true};
  float w = float(roundHalfEven(e.xMax - e.xMin));
  float h = e.yMax - e.yMin;
  const float ratio = c.pixelHeight() > 0 ? float(c.pixelWidth()) / float(c.pixelHeight()) : 1.0f;
  if (h * ratio >= w) w = float(roundHalfEven(h * ratio));
  if (h * ratio <= w) h = w / ratio;
  const float width = w * 1.05f, height = h * 1.05f;
  const float left = e.xMin - 0.025f * w, top = e.yMin - 0.025f * h;
  // A view that SetView refuses (no size, or beyond the float range) keeps its size; its
  // corner moves to the extents where it can.
  if (!SetView(p, left, top, width, height)) SetView(p, e.xMin, e.yMin, c.scaleWidth(), c.scaleHeight());
}

}  // namespace tav
