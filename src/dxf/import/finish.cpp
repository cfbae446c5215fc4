#include "dxf/import/finish.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/no_name.h"
#include "dxf/format/reals.h"
#include "dxf/import/far_move.h"
#include "dxf/import/finish_dimensions.h"
#include "dxf/import/import.h"
#include "dxf/import/text_layout.h"
#include "dxf/import/zoom_to_extents.h"
#include "engine/extent_points.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "program/entry_message.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/layers.h"
#include "settingsui/settings_display.h"

namespace tav {

namespace {

// An imported entity's points in drawing units as the moved drawing holds them, and its radius,
// in 64-bit values, not yet rounded.
struct Placed {
  std::array<PointD, 5> pt{};
  double radius = 0;
};

PointF rounded(PointD q) { return {float(q.x), float(q.y)}; }

// An arc's start, end and middle points from its centre, radius and angles.
void setArcPoints(Program& p, int i) {
  const float cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
  SetStoredPoint(p, i, 1, ComputePointAtAngle(cx, cy, r, p.entAngle1[i]));
  SetStoredPoint(p, i, 2, ComputePointAtAngle(cx, cy, r, p.entAngle2[i]));
  SetStoredPoint(p, i, 3, ComputePointAtAngle(cx, cy, r, ArcMidAngle(p.entAngle1[i], p.entAngle2[i])));
}

void setLine(Program& p, int i, PointF start, PointF end) {
  SetStoredPoint(p, i, 0, start);
  SetStoredPoint(p, i, 1, end);
  p.entType[i] = EntityType::Line;
}

// The stores of each type: slot i takes its entity `e` whose points and radius are `placed`.
// Each gives the width a text was measured at, NaN for every other type.
constexpr float kNoWidth = std::numeric_limits<float>::quiet_NaN();

float storeLine(Program& p, int i, const DxfEntity&, const Placed& placed) {
  setLine(p, i, rounded(placed.pt[0]), rounded(placed.pt[1]));
  return kNoWidth;
}

float storeCircle(Program& p, int i, const DxfEntity&, const Placed& placed) {
  SetStoredPoint(p, i, 0, rounded(placed.pt[0]));
  p.entRadius[i] = float(placed.radius);
  return kNoWidth;
}

float storeArc(Program& p, int i, const DxfEntity& e, const Placed& placed) {
  storeCircle(p, i, e, placed);
  setArcPoints(p, i);
  return kNoWidth;
}

float storeEllipse(Program& p, int i, const DxfEntity& e, const Placed& placed) {
  SetStoredPoint(p, i, 0, rounded(placed.pt[0]));
  SetStoredPoint(p, i, 1, rounded(placed.pt[1]));
  p.entX3[i] = float(e.x3);
  return kNoWidth;
}

float storePoint(Program& p, int i, const DxfEntity&, const Placed& placed) {
  SetStoredPoint(p, i, 0, rounded(placed.pt[0]));
  return kNoWidth;
}

float storeText(Program& p, int i, const DxfEntity& e, const Placed& placed) {
  return LayOutDxfText(p, i, e, placed.pt[0], placed.pt[2]);
}

// A dimension or leader drawn from a DIMENSION's points: its five points in drawing units, which
// FinishDxfDimensions then makes one of the program's own.
float storeDimension(Program& p, int i, const DxfEntity&, const Placed& placed) {
  for (int k = 0; k < 5; ++k) SetStoredPoint(p, i, k, rounded(placed.pt[std::size_t(k)]));
  return kNoWidth;
}

// A polyline segment with its bulge (x3): a line, or the arc the bulge gives through the middle of
// its sagitta. A sagitta below a millionth of the chord or of the points' distance from the
// origin is lost in the points' precision: such a segment, like one whose ends coincide, stays a
// line.
float storeSegment(Program& p, int i, const DxfEntity& entity, const Placed& placed) {
  const PointD s = placed.pt[0], e = placed.pt[1];
  const double length = std::hypot(e.x - s.x, e.y - s.y);
  const double sagitta = entity.x3 * length / 2;
  const double reach = std::max({length, std::fabs(s.x), std::fabs(s.y), std::fabs(e.x), std::fabs(e.y)});
  if (length > 0 && std::fabs(sagitta) > reach * 1e-6) {
    const double c = (e.x - s.x) / length, n = (s.y - e.y) / length;
    const double mx = s.x + length / 2 * c, my = s.y - length / 2 * n;
    if (const auto arc = FitArc3(rounded(s), rounded({mx + sagitta * n, my + sagitta * c}), rounded(e))) {
      SetStoredPoint(p, i, 0, arc->centre);
      p.entRadius[i] = arc->radius;
      p.entAngle1[i] = arc->start;
      p.entAngle2[i] = arc->end;
      setArcPoints(p, i);
      p.entType[i] = EntityType::Arc;
      return kNoWidth;
    }
  }
  p.entX3[i] = 0.0f;
  setLine(p, i, rounded(s), rounded(e));
  return kNoWidth;
}

// How the finishing takes an imported entity of each type into the drawing: which of its five
// points lie in the world, to be moved by the drawing's offset as they come into drawing units
// (bit k: the pair xk+1, yk+1), whether its radius is a length, and what stores it then. A text's
// third pair is its alignment point; its second pair (height, justification), an ellipse's third
// (the ratio of its axes) and a segment's (its bulge) are no points. A dimension's points are
// those DxfOwnDimension gives its type, its fifth the middle of its text. The reader makes no
// other type: any other stores nothing.
struct ImportedType {
  std::uint8_t points = 0;
  bool radius = false;
  float (*store)(Program& p, int i, const DxfEntity& e, const Placed& placed) = nullptr;
};
ImportedType importedType(EntityType type) {
  switch (type) {
    case EntityType::Line: return {0b011, false, storeLine};
    case EntityType::Circle: return {0b001, true, storeCircle};
    case EntityType::Arc: return {0b001, true, storeArc};
    case EntityType::Ellipse: return {0b011, false, storeEllipse};
    case EntityType::Point: return {0b001, false, storePoint};
    case EntityType::Text: return {0b101, false, storeText};
    case EntityType::PolylineSegment: return {0b011, false, storeSegment};
    case EntityType::OrthoDimension: return {0b11111, false, storeDimension};
    case EntityType::RadialDimension: return {0b11011, false, storeDimension};
    case EntityType::Leader: return {0b10011, false, storeDimension};
    case EntityType::AngularDimension: return {0b11111, false, storeDimension};
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::Insert:
      break;
  }
  return {};
}

// Calls visit(k, x, y) for each point k (0..4) of the world that an imported entity has, in
// inches; a text's alignment point only when the file gives one, a dimension's text middle
// likewise.
template <typename Visit>
void visitPoints(const DxfEntity& e, Visit visit) {
  const ImportedType type = importedType(e.type);
  const double xs[] = {e.x1, e.x2, e.x3, e.x4, e.x5}, ys[] = {e.y1, e.y2, e.y3, e.y4, e.y5};
  for (int k = 0; k < 5; ++k) {
    const bool given = (k != 2 || e.type != EntityType::Text || e.alignment) && (k != 4 || e.textMiddle);
    if (type.points & (1 << k) && given) visit(k, xs[k], ys[k]);
  }
}

// An imported entity's points: each times 12 (x) and -12 (y) less the offset, as Save DXF's
// reading back takes it (DxfReadBackX, DxfReadBackY). A text without a second alignment point is
// aligned on its first.
Placed place(const DxfEntity& e, const DrawingOffset& offset) {
  Placed placed;
  visitPoints(e, [&](int k, double x, double y) {
    placed.pt[std::size_t(k)] = {DxfReadBackX(offset.x).exact(x), DxfReadBackY(offset.y).exact(y)};
  });
  if (importedType(e.type).radius) placed.radius = e.radius * 12;
  if (e.type == EntityType::Text && !e.alignment) placed.pt[2] = placed.pt[0];
  return placed;
}

// Where the imported drawing is moved to keep its detail (DxfFarMoveOf), from the box its
// entities span in inches (y upward): their points, and a circle's or an arc's centre widened by
// its radius; and from the box of each entity's points.
DxfFarMove farMoveOf(Program& p, const DxfDrawing& d, std::size_t entities) {
  ExtentBox extents{}, points{};
  for (std::size_t k = 0; k < entities; ++k) {
    const DxfEntity& e = d.entities[k];
    visitPoints(e, [&](int, double x, double y) { extents.add(x, y), points.add(x, y); });
    if (importedType(e.type).radius) extents.add(e.x1 - e.radius, e.y1 - e.radius), extents.add(e.x1 + e.radius, e.y1 + e.radius);
  }
  return DxfFarMoveOf(p, extents, points, d.inchesPerUnit, [&] {
    std::vector<ExtentBox> boxes;
    boxes.reserve(entities);
    for (std::size_t k = 0; k < entities; ++k) {
      ExtentBox box{};
      visitPoints(d.entities[k], [&](int, double x, double y) { box.add(x, y); });
      if (box.any) boxes.push_back(box);
    }
    return boxes;
  });
}

// Each slot from 1 takes the points and sizes of its entity of `d`, in drawing units, moved by
// `offset`: each point computed in 64-bit values and rounded once. The widths the texts were
// measured at are kept in `measured`, by slot (NaN for other slots).
void convertToDrawingUnits(Program& p, const DxfDrawing& d, const DrawingOffset& offset, std::vector<float>& measured) {
  measured.assign(p.entCount, kNoWidth);
  for (int i = 1; i < p.entCount && std::size_t(i) <= d.entities.size(); ++i) {
    const DxfEntity& e = d.entities[std::size_t(i - 1)];
    if (const ImportedType type = importedType(e.type); type.store) measured[i] = type.store(p, i, e, place(e, offset));
  }
}

// Whether every point and the radius of slot i are numbers a drawing can hold: values at the
// edge of the file's range may leave it on the way to drawing units.
bool finiteGeometry(const Program& p, int i) {
  for (const ZeroedColumn<float>* field : {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entX3, &p.entY3, &p.entX4,
                                          &p.entY4, &p.entX5, &p.entY5, &p.entRadius})
    if (!std::isfinite((*field)[i])) return false;
  return true;
}

// The current settings from the imported entities; any entity that cannot be drawn is set "out".
void takeSettings(Program& p) {
  for (int i = 1; i < p.entCount; ++i) {
    if (!finiteGeometry(p, i)) {
      p.entStatus[i] = Status::Out;
      continue;
    }
    p.curColour = p.entColour[i];
    // An angular dimension keeps its terminator style where the others keep their line style.
    if (p.entType[i] != EntityType::AngularDimension) p.curStyle = p.entStyle[i];
    if (p.entType[i] == EntityType::Text) {
      p.arrowSize = p.textSize = p.entX2[i];
      p.textFont = p.entFont[i];
      p.textJust = std::int16_t(p.entY2[i]);
    }
  }
}

}  // namespace

void FinishDxfImport(Program& p, const DxfDrawing& d, const std::string& note) {
  p.entCount = p.liveEnd();
  const DxfFarMove move = farMoveOf(p, d, std::min(d.entities.size(), std::size_t(p.entCount - 1)));
  p.drawingOffset = move.offset;
  std::vector<float> textWidths;
  convertToDrawingUnits(p, d, move.offset, textWidths);
  FinishDxfDimensions(p);
  takeSettings(p);

  // Each text is measured once: the fit takes the widths the layout measured, in the same font
  // and size, without underline.
  ZoomToDrawingExtents(p, textWidths);
  p.workLayer = 0;
  for (int r = 0; r < p.layCount; ++r)
    if (p.layState[r] == "Wk :") p.workLayer = std::int16_t(r);
  SyncSettingsDisplay(p);
  bool leftOut = d.tooMany;
  for (int r = 0; r < p.layCount; ++r)
    if (!AppendLayerNameRecord(p, r, p.layName[r])) leftOut = true;
  ListLayers(p, "Set Working Layer");
  MarkDrawingSaved(p);
  ShowFunctionPrompt(p);
  const std::string notes = DxfImportNotes(note, move);
  if (leftOut)
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
  else if (!notes.empty())
    ShowMessageOverTypedValue(p, notes);
}

}  // namespace tav
