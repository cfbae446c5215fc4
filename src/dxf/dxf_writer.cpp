/*
 * Builds a DXF file from the selected entities and saves it. DxfFileOfSelection writes the header
 * and tables, then each selected entity of a drawn type in index order from 1 up to liveEnd, then
 * the end record. writeEntity picks each entity's records from the program's per-entity arrays at
 * one index. WriteDxfFile saves the bytes atomically and, only when that succeeds, clears the
 * selection, redraws and sets the focus.
 */
#include "dxf/dxf_writer.h"

#include <algorithm>
#include <cmath>

#include "dxf/dxf_angles.h"
#include "dxf/dxf_dimension_lines.h"
#include "dxf/dxf_records.h"
#include "dxf/dxf_vocabulary.h"
#include "engine/selection.h"
#include "platform/file_system.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The angle step of the ellipse's chords: 10 degrees, 18 to a half turn.
constexpr double kEllipseStep = 0.1745329;

// A dimension's or leader's text: at its text point, as high as the arrows, left-justified; it
// has no alignment point of its own, so the text point stands for it.
void writeAnnotationText(DxfOutput& out, const Program& p, int i, double angleDegrees) {
  const PointF at{p.entX5[i], p.entY5[i]};
  WriteDxfTextRecord(out, p, i, at, at, p.entArrowSize[i], angleDegrees);
}

// The line type and first point are worked out once for every case; radii are written divided by
// 12, and arc angles go through RadiansToDxfDegrees.
void writeEntity(DxfOutput& out, const Program& p, int i) {
  const std::string_view lineType = DxfLineTypeName(p.entStyle[i]);
  const Rgb colour = p.entColour[i];
  const PointF p1 = ToDxfPoint(p.entX1[i], p.entY1[i]);
  switch (p.entType[i]) {
    case EntityType::Line:
      WriteDxfLineRecord(out, lineType, colour, p1, ToDxfPoint(p.entX2[i], p.entY2[i]));
      break;
    case EntityType::Circle:
      WriteDxfCircleRecord(out, lineType, colour, p1, p.entRadius[i] / 12.0f);
      break;
    case EntityType::Arc:
      WriteDxfArcRecord(out, lineType, colour, p1, p.entRadius[i] / 12.0f, RadiansToDxfDegrees(p.entAngle1[i]),
                        RadiansToDxfDegrees(p.entAngle2[i]));
      break;
    case EntityType::Ellipse:
      WriteEllipseLines(out, p, i);
      break;
    case EntityType::Point:
      // A point becomes a line of zero length, always CONTINUOUS whatever its style.
      WriteDxfLineRecord(out, "CONTINUOUS", colour, p1, p1);
      break;
    case EntityType::Text:
      WriteDxfTextRecord(out, p, i, {p.entX1[i], p.entY1[i]}, {p.entX4[i], p.entY4[i]}, p.entX2[i], p.entAngle1[i]);
      break;
    case EntityType::OrthoDimension:
      WriteOrthoDimensionLines(out, p, i);
      writeAnnotationText(out, p, i, p.entAngle1[i]);
      break;
    case EntityType::RadialDimension:
      WriteRadialDimensionLines(out, p, i);
      writeAnnotationText(out, p, i, p.entAngle1[i]);
      break;
    case EntityType::Leader:
      // Unlike the dimensions, a leader writes its text before its lines.
      writeAnnotationText(out, p, i, p.entAngle1[i]);
      WriteLeaderLines(out, p, i);
      break;
    case EntityType::AngularDimension:
      WriteAngularDimensionLines(out, p, i);
      // This arc is CONTINUOUS whatever the style, and the text takes entAngle3 rather than
      // entAngle1.
      WriteDxfArcRecord(out, "CONTINUOUS", colour, p1, p.entRadius[i] / 12.0f, RadiansToDxfDegrees(p.entAngle1[i]),
                        RadiansToDxfDegrees(p.entAngle2[i]));
      writeAnnotationText(out, p, i, p.entAngle3[i]);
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

// Draws the ellipse as 36 chords: one half-axis runs from the centre to the first point, u along
// it and w square to it, and entX3 scales the half-axis across. Each pass steps t by 10 degrees 18
// times; the +1 pass runs from the first point round to centre - r·u, and the -1 pass mirrors it
// back to the start. With r = 2 and k = 0.5, t = 90 degrees gives centre + 1·w.
void WriteEllipseLines(DxfOutput& out, const Program& p, int i) {
  const std::string_view lineType = DxfLineTypeName(p.entStyle[i]);
  const PointF end = ToDxfPoint(p.entX1[i], p.entY1[i]), centre = ToDxfPoint(p.entX2[i], p.entY2[i]);
  const double k = p.entX3[i];
  const double ux = double(end.x) - centre.x, uy = double(end.y) - centre.y;
  const double r = std::hypot(ux, uy);
  const UnitVec u = UnitVector(ux, uy);
  const UnitVec w{u.y, -u.x};
  PointF previous = end;
  for (const double sign : {1.0, -1.0}) {
    double t = 0;
    for (int n = 0; n < 18; ++n) {
      t += kEllipseStep;
      const double along = sign * r * std::cos(t), across = sign * k * r * std::sin(t);
      const PointF s{float(centre.x + along * u.x + across * w.x), float(centre.y + along * u.y + across * w.y)};
      // Each chord joins the new point to the last one, so the first chord starts at the end
      // point.
      WriteDxfLineRecord(out, lineType, p.entColour[i], s, previous);
      previous = s;
    }
  }
}

std::string DxfFileOfSelection(const Program& p) {
  DxfOutput out;
  WriteDxfHeaderAndTables(out);
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::Sel && IsDrawnType(p.entType[i])) writeEntity(out, p, i);
  WriteDxfEnd(out);
  return std::move(out.bytes());
}

FileResult WriteDxfFile(Program& p, const std::string& path) {
  if (!p.platform.files.writeFileAtomic(path, DxfFileOfSelection(p))) return FileResult::NotSaved;
  // Reached only after a successful save; a failed save leaves the selection and display as they
  // were.
  DeselectAll(p);
  RedrawAll(p);
  SetFocus(p, "pic1");
  return FileResult::Done;
}

}  // namespace tav
