#include "dxf/dxf_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/no_name.h"
#include "dxf/dxf_dimension_finish.h"
#include "dxf/dxf_reader.h"
#include "dxf/dxf_text_layout.h"
#include "dxf/zoom_to_extents.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "program/entry_message.h"
#include "program/program.h"
#include "settingsui/layers.h"
#include "settingsui/settings_display.h"

namespace tav {

namespace {

PointF toDrawing(float x, float y) { return {x * 12.0f, y * -12.0f}; }

void setPoint(ZeroedColumn<float>& xs, ZeroedColumn<float>& ys, int i, PointF q) {
  xs[i] = q.x;
  ys[i] = q.y;
}

// An arc's start, end and middle points from its centre, radius and angles.
void setArcPoints(Program& p, int i) {
  const float cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
  setPoint(p.entX2, p.entY2, i, ComputePointAtAngle(cx, cy, r, p.entAngle1[i]));
  setPoint(p.entX3, p.entY3, i, ComputePointAtAngle(cx, cy, r, p.entAngle2[i]));
  setPoint(p.entX4, p.entY4, i, ComputePointAtAngle(cx, cy, r, ArcMidAngle(p.entAngle1[i], p.entAngle2[i])));
}

void convertCircle(Program& p, int i) {
  setPoint(p.entX1, p.entY1, i, toDrawing(p.entX1[i], p.entY1[i]));
  p.entRadius[i] *= 12.0f;
}

void setLine(Program& p, int i, PointF start, PointF end) {
  setPoint(p.entX1, p.entY1, i, start);
  setPoint(p.entX2, p.entY2, i, end);
  p.entType[i] = EntityType::Line;
}

// A polyline segment: a line, or the arc its bulge gives through the middle of its sagitta. A
// sagitta below a millionth of the chord or of the points' distance from the origin is lost in
// the points' precision: such a segment, like one whose ends coincide, stays a line.
void convertSegment(Program& p, int i) {
  const PointF s = toDrawing(p.entX1[i], p.entY1[i]), e = toDrawing(p.entX2[i], p.entY2[i]);
  const double length = std::hypot(double(e.x) - s.x, double(e.y) - s.y);
  const double sagitta = p.entX3[i] * length / 2;
  const double reach = std::max(
      {length, std::fabs(double(s.x)), std::fabs(double(s.y)), std::fabs(double(e.x)), std::fabs(double(e.y))});
  if (length > 0 && std::fabs(sagitta) > reach * 1e-6) {
    const double c = (double(e.x) - s.x) / length, n = (double(s.y) - e.y) / length;
    const double mx = s.x + length / 2 * c, my = s.y - length / 2 * n;
    const PointF middle{float(mx + sagitta * n), float(my + sagitta * c)};
    if (const auto arc = FitArc3(s, middle, e)) {
      setPoint(p.entX1, p.entY1, i, arc->centre);
      p.entRadius[i] = arc->radius;
      p.entAngle1[i] = arc->start;
      p.entAngle2[i] = arc->end;
      setArcPoints(p, i);
      p.entType[i] = EntityType::Arc;
      return;
    }
  }
  p.entX3[i] = 0.0f;
  setLine(p, i, s, e);
}

// The widths the texts were measured at are kept in `measured`, by slot (NaN for other slots).
void convertToDrawingUnits(Program& p, std::vector<float>& measured) {
  measured.assign(p.entCount, std::numeric_limits<float>::quiet_NaN());
  for (int i = 1; i < p.entCount; ++i) {
    switch (p.entType[i]) {
      case EntityType::Line:
        setLine(p, i, toDrawing(p.entX1[i], p.entY1[i]), toDrawing(p.entX2[i], p.entY2[i]));
        break;
      case EntityType::Circle:
        convertCircle(p, i);
        break;
      case EntityType::Arc:
        convertCircle(p, i);
        setArcPoints(p, i);
        break;
      case EntityType::Text:
        measured[i] = LayOutDxfText(p, i);
        break;
      case EntityType::PolylineSegment:
        convertSegment(p, i);
        break;
      case EntityType::Ellipse:
        setPoint(p.entX1, p.entY1, i, toDrawing(p.entX1[i], p.entY1[i]));
        setPoint(p.entX2, p.entY2, i, toDrawing(p.entX2[i], p.entY2[i]));
        break;
      case EntityType::Point:
        setPoint(p.entX1, p.entY1, i, toDrawing(p.entX1[i], p.entY1[i]));
        break;
      // The reader makes no other type.
      case EntityType::OrthoDimension:
      case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
      case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
      case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
      case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
      case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
      case EntityType::Insert:
        break;
    }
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

void FinishDxfImport(Program& p, bool leftOut, const std::string& note) {
  p.entCount = p.liveEnd();
  std::vector<float> textWidths;
  convertToDrawingUnits(p, textWidths);
  FinishDxfDimensions(p, [](double x, double y) { return toDrawing(float(x), float(y)); });
  takeSettings(p);

  // Each text is measured once: the fit takes the widths the layout measured, in the same font
  // and size, without underline.
  ZoomToDrawingExtents(p, textWidths);
  p.workLayer = 0;
  for (int r = 0; r < p.layCount; ++r)
    if (p.layState[r] == "Wk :") p.workLayer = std::int16_t(r);
  SyncSettingsDisplay(p);
  for (int r = 0; r < p.layCount; ++r)
    if (!AppendLayerNameRecord(p, r, p.layName[r])) leftOut = true;
  ListLayers(p, "Set Working Layer");
  MarkDrawingSaved(p);
  ShowFunctionPrompt(p);
  if (leftOut)
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
  else if (!note.empty())
    ShowMessageOverTypedValue(p, note);
}

}  // namespace tav
