#include "print_fixture.h"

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

void PrintRig::lineWorkAt(float scale, float offsetX, float offsetY) {
  p().prnScale = scale;
  p().prnOffsetX = offsetX;
  p().prnOffsetY = offsetY;
  PrintLineWork(p());
}

}  // namespace tav::test
