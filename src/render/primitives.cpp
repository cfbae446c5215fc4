// Placeholder until the view-clipped primitives land.
#include "render/primitives.h"

#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

void DrawLineClipped(Program& p, DrawInstance, float x1, float y1, float x2, float y2) {
  p.canvas().line(x1, y1, x2, y2);
}
void DrawCircleClipped(Program& p, DrawInstance, float cx, float cy, float r) { p.canvas().circle(cx, cy, r); }
void DrawArcClipped(Program& p, DrawInstance, float cx, float cy, float r, double a0, double a1, float, float) {
  p.canvas().arc(cx, cy, r, float(a0), float(a1));
}
void DrawEllipse(Program&, DrawInstance, float, float, float, float, float) {}
void DrawPoint(Program& p, DrawInstance, float x, float y) { p.canvas().pixel(x, y); }

}  // namespace tav
