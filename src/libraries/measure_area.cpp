#include "libraries/measure_area.h"

#include <algorithm>
#include <array>

#include "database/measure_format.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// An edge that is not vertical, from its left end (xa, ya) to its right end (xb, yb).
struct Span {
  double xa, ya, xb, yb;
  double yAt(double x) const { return ya + (yb - ya) * ((x - xa) / (xb - xa)); }
};

// Where two spans cross strictly inside both, if they do.
bool crossingX(const Span& s, const Span& t, double& x) {
  const double ms = (s.yb - s.ya) / (s.xb - s.xa), mt = (t.yb - t.ya) / (t.xb - t.xa);
  if (ms == mt) return false;
  x = (t.ya - s.ya + ms * s.xa - mt * t.xa) / (ms - mt);
  return x > std::max(s.xa, t.xa) && x < std::min(s.xb, t.xb);
}

}  // namespace

// A slab sweep: between two neighbouring x values among the vertices and the crossings of the
// edges, no edge ends or crosses another, so the edges spanning the slab keep their order, and
// the inside length of a vertical line is linear in x there. Taken at the slab's middle, paired
// bottom to top by the even-odd rule, it gives the slab's area exactly.
double BoundaryArea(const BoundaryPolygon& b) {
  std::array<Span, kBoundarySlots> spans;
  int n = 0;
  const int last = b.closingIndex();
  for (int k = 0; k <= last; ++k) {
    const double x1 = b.bndX1[k], y1 = b.bndY1[k], x2 = b.bndX2[k], y2 = b.bndY2[k];
    if (x1 == x2) continue;  // a vertical edge has no width to enclose
    spans[n++] = x1 < x2 ? Span{x1, y1, x2, y2} : Span{x2, y2, x1, y1};
  }
  std::array<double, 2 * kBoundarySlots + kBoundarySlots * (kBoundarySlots - 1) / 2> xs;
  int m = 0;
  for (int i = 0; i < n; ++i) {
    xs[m++] = spans[i].xa, xs[m++] = spans[i].xb;
    for (int j = i + 1; j < n; ++j)
      if (double x; crossingX(spans[i], spans[j], x)) xs[m++] = x;
  }
  std::sort(xs.begin(), xs.begin() + m);
  m = int(std::unique(xs.begin(), xs.begin() + m) - xs.begin());

  double area = 0;
  std::array<double, kBoundarySlots> ys;
  for (int s = 0; s + 1 < m; ++s) {
    const double left = xs[s], right = xs[s + 1], mid = (left + right) / 2;
    int count = 0;
    for (int i = 0; i < n; ++i)
      if (spans[i].xa <= left && spans[i].xb >= right) ys[count++] = spans[i].yAt(mid);
    std::sort(ys.begin(), ys.begin() + count);
    double inside = 0;
    for (int i = 0; i + 1 < count; i += 2) inside += ys[i + 1] - ys[i];
    area += inside * (right - left);
  }
  return area;
}

void MeasureAreaStep(Program& p) {
  p.frmMain.entry.text.clear();
  if (p.stepNo == 1) ShowFunctionPrompt(p);
  if (p.stepNo < 2) return;
  if (!ClosesBoundary(p, p.ptCurX, p.ptCurY)) {
    AddBoundaryEdge(p);
    return;
  }
  StoreClosingEdge(p);
  // Square inches: the area's text is in square feet, or square metres in metric.
  p.measValue = float(BoundaryArea(p) / 144.0);
  ClearBoundary(p);
  FormatAreaMeasurement(p);
  ShowMessageOverTypedValue(p, p.frmMain.Text3.text + " Square");
  p.frmMain.Text3.text.clear();
  p.canvas().restoreBackdrop();
  p.funcName = p.lastFunc;
  p.stepNo = 0;
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

void MeasureAreaPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  Canvas& c = p.canvas();
  c.line(p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
  for (int k = 0; k < p.bndCount && k < kBoundarySlots; ++k) c.line(p.bndX1[k], p.bndY1[k], p.bndX2[k], p.bndY2[k]);
}

}  // namespace tav
