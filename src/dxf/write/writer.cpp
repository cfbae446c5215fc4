#include "dxf/write/writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "database/text_length.h"
#include "dxf/curves/curves.h"
#include "dxf/format/angles.h"
#include "dxf/format/text_height.h"
#include "dxf/format/vocabulary.h"
#include "dxf/write/dimension_lines.h"
#include "dxf/write/records.h"
#include "dxf/write/tables.h"
#include "engine/geometry.h"
#include "engine/selection.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// A dimension's or leader's text: at its text point, as high as the arrows, left-justified; it
// has no alignment point of its own, so the text point stands for it.
void writeAnnotationText(DxfOutput& out, const DxfRecordHead& head, std::string_view style, const Program& p, int i,
                         double angleDegrees) {
  const PointD at{p.entX5[i], p.entY5[i]};
  WriteDxfTextRecord(out, head, style, p, i, at, at, p.entArrowSize[i], angleDegrees);
}

// The alignment point of a text: the middle of a centred text as it is drawn, the end of a
// right-justified one, on the line from its draw position along its angle, where other programs
// put the text's middle and end; a left-justified text's anchor. A text that cannot be measured
// gives its anchor.
PointD textAlignment(const Program& p, int i) {
  const PointD anchor{p.entX4[i], p.entY4[i]};
  const float justification = p.entY2[i];
  if (justification != 1 && justification != 2) return anchor;
  const double drawn = DrawnTextLength(StoredTextLength(p, i, false), 1);
  if (!std::isfinite(drawn)) return anchor;
  return ComputePointAtAngleD(p.entX1[i], p.entY1[i], (justification == 1 ? 1 : 0.5) * drawn,
                              p.entAngle1[i] * kRadiansPerDegree);
}

void writeEntity(DxfOutput& out, const DxfTables& tables, const Program& p, int i) {
  const std::string_view layer = tables.layerName(p.entLayer[i]);
  const DxfRecordHead head{layer, DxfLineTypeName(p.entStyle[i]), p.entColour[i]};
  // Points, texts, dimensions and leaders are drawn solid whatever their style.
  const DxfRecordHead solid{layer, "CONTINUOUS", p.entColour[i]};
  const std::string_view style = CarriesText(p.entType[i]) ? tables.styleName(p.entFont[i]) : std::string_view();
  const PointD p1 = out.place(p.entX1[i], p.entY1[i]);
  const double radius = p.entRadius[i] / 12.0;
  switch (p.entType[i]) {
    case EntityType::Line:
      WriteDxfLineRecord(out, head, p1, out.place(p.entX2[i], p.entY2[i]));
      break;
    case EntityType::Circle:
      WriteDxfCircleRecord(out, head, p1, radius);
      break;
    case EntityType::Arc:
      WriteDxfArcRecord(out, head, p1, radius, RadiansToDxfDegrees(p.entAngle1[i]),
                        RadiansToDxfDegrees(p.entAngle2[i]));
      break;
    case EntityType::Ellipse:
      WriteDxfEllipse(out, head, p, i);
      break;
    case EntityType::Point:
      WriteDxfPointRecord(out, solid, p1);
      break;
    case EntityType::Text:
      WriteDxfTextRecord(out, solid, style, p, i, {p.entX1[i], p.entY1[i]}, textAlignment(p, i), p.entX2[i],
                         p.entAngle1[i]);
      break;
    case EntityType::OrthoDimension:
      WriteOrthoDimensionLines(out, solid, p, i);
      writeAnnotationText(out, solid, style, p, i, p.entAngle1[i]);
      break;
    case EntityType::RadialDimension:
      WriteRadialDimensionLines(out, solid, p, i);
      writeAnnotationText(out, solid, style, p, i, p.entAngle1[i]);
      break;
    case EntityType::Leader:
      writeAnnotationText(out, solid, style, p, i, p.entAngle1[i]);
      WriteLeaderLines(out, solid, p, i);
      break;
    case EntityType::AngularDimension:
      WriteAngularDimensionLines(out, solid, p, i);
      WriteDxfArcRecord(out, solid, p1, radius, RadiansToDxfDegrees(p.entAngle1[i]),
                        RadiansToDxfDegrees(p.entAngle2[i]));
      writeAnnotationText(out, solid, style, p, i, p.entAngle3[i]);
      break;
    // What the drawing does not show is not written.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
}

}  // namespace

void WriteDxfEllipse(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i) {
  // Worked out as the drawing stands, and placed where the drawing came from as it is written.
  const PointF end = ToDxfPoint(p.entX1[i], p.entY1[i]), centre = ToDxfPoint(p.entX2[i], p.entY2[i]);
  const double k = p.entX3[i];
  const DxfVec c{centre.x, centre.y}, u{double(end.x) - centre.x, double(end.y) - centre.y};
  const PointD placedCentre = out.shift({centre.x, centre.y});
  if (u.x == 0 && u.y == 0) return WriteDxfPointRecord(out, head, placedCentre);
  if (k == 0 || !std::isfinite(k))
    return WriteDxfLineRecord(out, head, out.shift({end.x, end.y}),
                              out.shift({float(c.x - u.x), float(c.y - u.y)}));
  // The second semi-diameter a quarter turn counter-clockwise from the first: the chain runs
  // counter-clockwise from the end of the first axis.
  const DxfVec v = std::fabs(k) * DxfVec{-u.y, u.x};
  const DxfChain chain =
      ArcChainOfEllipse({c, u, v, 0, 2 * std::numbers::pi}, EllipseChainTolerance(Length(u) * std::max(1.0, std::fabs(k))));
  if (chain.empty()) return WriteDxfPointRecord(out, head, placedCentre);  // numbers that are no numbers
  WriteDxfClosedPolyline(out, head, chain);
}

namespace {

std::string dxfFileOf(const Program& p, const DxfTables& tables) {
  DxfOutput out(p.drawingOffset);
  // About what a line, circle, arc or text takes, so that the bytes are seldom moved as they grow.
  out.bytes().reserve(8192 + 160 * std::size_t(tables.entities));
  WriteDxfHeaderAndTables(out, tables);
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (IsWrittenToDxf(p, i)) writeEntity(out, tables, p, i);
  WriteDxfEnd(out);
  return std::move(out.bytes());
}

}  // namespace

std::string DxfFileOfSelection(const Program& p) { return dxfFileOf(p, DxfTablesOfSelection(p)); }

FileResult WriteDxfFile(Program& p, const std::string& path) {
  const DxfTables tables = DxfTablesOfSelection(p);
  if (!p.platform.files.writeFileAtomic(path, dxfFileOf(p, tables))) return FileResult::NotSaved;
  DeselectAll(p);
  RedrawAll(p);
  SetFocus(p, "pic1");
  if (!tables.renamed.empty()) ShowMessageOverTypedValue(p, RenamedNamesMessage(tables.renamed));
  return FileResult::Done;
}

}  // namespace tav
