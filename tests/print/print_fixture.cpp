/*
 * Out-of-line PrintRig helpers plus two checks the tests run on recorded output. arc fills an arc
 * entity's end-point fields from its angles. lineWorkAt sets the page mapping, then runs
 * PrintLineWork. CurvePoint evaluates a printed curve at a parameter, and Inked walks a dash
 * pattern.
 */
#include "print_fixture.h"

#include <cmath>

#include "engine/geometry.h"
#include "print/line_work.h"

namespace tav::test {

int PrintRig::arc(float cx, float cy, float r, double a1, double a2, std::int16_t style) {
  const int i = add(3);
  Program& q = p();
  q.entX1[i] = cx, q.entY1[i] = cy, q.entRadius[i] = r;
  q.entAngle1[i] = a1, q.entAngle2[i] = a2;
  const PointF start = ComputePointAtAngle(cx, cy, r, a1), end = ComputePointAtAngle(cx, cy, r, a2);
  q.entX2[i] = start.x, q.entY2[i] = start.y, q.entX3[i] = end.x, q.entY3[i] = end.y;
  q.entStyle[i] = style;
  return i;
}

PointF CurvePoint(const RecordingPrinter::PageCurve& c, double t) {
  // b is the first axis turned a quarter turn and scaled by ratio, so a ratio of 1 traces a
  // circle.
  const double bx = double(c.ratio) * c.ay, by = -double(c.ratio) * c.ax;
  return {float(c.cx + std::cos(t) * c.ax + std::sin(t) * bx), float(c.cy + std::cos(t) * c.ay + std::sin(t) * by)};
}

bool Inked(const std::vector<float>& dashes, float offset, double at) {
  if (dashes.empty()) return true;
  double cycle = 0;
  for (const float d : dashes) cycle += d;
  double spot = std::fmod(offset + at, cycle);
  for (std::size_t k = 0; k < dashes.size(); ++k) {
    // Even entries ink and odd ones are gaps. For {4, 2} at 5 with offset 0, spot 5 passes the 4
    // and lands at 1 in the gap.
    if (spot < dashes[k]) return k % 2 == 0;
    spot -= dashes[k];
  }
  return false;
}

void PrintRig::lineWorkAt(float scale, float offsetX, float offsetY) {
  p().prnScale = scale;
  p().prnOffsetX = offsetX;
  p().prnOffsetY = offsetY;
  PrintLineWork(p());
}

}  // namespace tav::test
