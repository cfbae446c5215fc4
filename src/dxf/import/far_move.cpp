#include "dxf/import/far_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

#include "database/measure_format.h"
#include "dxf/format/reals.h"
#include "engine/geometry.h"
#include "files/drawing_offset.h"

namespace tav {

namespace {

// 1/10 inch in drawing units: the coarsest step of a 32-bit coordinate that keeps a drawing's
// detail.
constexpr double kFinestStep = 1.2;

// The step between neighbouring 32-bit numbers where v lies: 2^(e - 23) for |v| in [2^e, 2^(e+1)).
double floatStepAt(double v) {
  int e = 0;
  std::frexp(v, &e);  // |v| = f 2^e with f in [0.5, 1)
  return std::ldexp(1.0, e - 24);
}

// The farthest coordinate of a box of inches (y upward) in drawing units, moved by `offset`:
// x 12 and y x -12, less the offset. Over a box it lies at a corner.
double farthestInDrawing(const ExtentBox& box, const DrawingOffset& offset) {
  return std::max({std::fabs(box.xmin * 12 - offset.x), std::fabs(box.xmax * 12 - offset.x),
                   std::fabs(box.ymin * -12 - offset.y), std::fabs(box.ymax * -12 - offset.y)});
}

bool losesDetail(const ExtentBox& box, const DrawingOffset& offset) {
  return floatStepAt(farthestInDrawing(box, offset)) > kFinestStep;
}

// Where a box of inches is far from the origin (FarMoveOrigin) in the file's units.
std::optional<PointD> farOrigin(ExtentBox box, double unit) {
  box.xmin /= unit, box.xmax /= unit, box.ymin /= unit, box.ymax /= unit;
  return FarMoveOrigin(box, 1);
}

// The box of the bulk of a drawing: of every box but the max(1, N / 100) outermost on each side
// (least left, most right, least low, most high), found by a selection per side; a box left out
// on any side is left out. At least 3 boxes.
ExtentBox bulkOf(const std::vector<ExtentBox>& boxes) {
  const std::size_t outer = std::max<std::size_t>(1, boxes.size() / 100);
  std::vector<std::uint32_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0u);
  std::vector<bool> leftOut(boxes.size());
  struct Side {
    double ExtentBox::*edge;
    double sign;  // +1: the least are outermost; -1: the most
  };
  for (const Side side : {Side{&ExtentBox::xmin, 1}, Side{&ExtentBox::xmax, -1}, Side{&ExtentBox::ymin, 1},
                          Side{&ExtentBox::ymax, -1}}) {
    std::nth_element(order.begin(), order.begin() + std::ptrdiff_t(outer), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return side.sign * (boxes[a].*side.edge) < side.sign * (boxes[b].*side.edge);
    });
    for (std::size_t k = 0; k < outer; ++k) leftOut[order[k]] = true;
  }
  ExtentBox rest{};
  for (std::size_t k = 0; k < boxes.size(); ++k)
    if (!leftOut[k]) rest.add(boxes[k].xmin, boxes[k].ymin), rest.add(boxes[k].xmax, boxes[k].ymax);
  return rest;
}

std::string movedNote(const PointD& origin) {
  std::string note = "Moved by ";
  AppendDxfReal(note, -origin.x);
  note += ", ";
  AppendDxfReal(note, -origin.y);
  return note + " to keep its detail.";
}

}  // namespace

DxfFarMove DxfFarMoveOf(Program& p, const ExtentBox& extents, const ExtentBox& points, double inchesPerUnit,
                        const std::function<std::vector<ExtentBox>()>& entityBoxes) {
  const double unit = inchesPerUnit > 0 ? inchesPerUnit : 1;
  std::optional<PointD> origin = farOrigin(extents, unit);
  std::vector<ExtentBox> boxes;
  bool byBulk = false;
  if (!origin && points.any && losesDetail(points, {})) {
    boxes = entityBoxes();
    if (boxes.size() >= 3) origin = farOrigin(bulkOf(boxes), unit), byBulk = origin.has_value();
  }
  DxfFarMove move;
  if (origin) {
    move.offset = {origin->x * unit * 12, origin->y * unit * -12};
    move.moved = movedNote(*origin);
  }
  if (byBulk) {
    const auto far = std::count_if(boxes.begin(), boxes.end(), [&](const ExtentBox& b) { return losesDetail(b, move.offset); });
    if (far == 1) move.lost = "1 entity far from the rest keeps less detail.";
    else if (far > 1) move.lost = std::to_string(far) + " entities far from the rest keep less detail.";
  } else if (points.any && losesDetail(points, move.offset)) {
    const double step = floatStepAt(farthestInDrawing(points, move.offset));
    move.lost = "Spread too wide to keep detail finer than " + FormattedLength(p, float(step)) + ".";
  }
  return move;
}

std::string DxfImportNotes(const std::string& passedOver, const DxfFarMove& move) {
  std::string notes = passedOver;
  for (const std::string* note : {&move.moved, &move.lost}) {
    if (note->empty()) continue;
    // A list that ends in a full stop or "…" needs no other.
    if (!notes.empty()) notes += notes.ends_with('.') || notes.ends_with("\u2026") ? " " : ". ";
    notes += *note;
  }
  return notes;
}

}  // namespace tav
