#include "render/redraw.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"
#include "render/primitives.h"
#include "render/text_kit.h"
#include "render/text_renderers.h"
#include "render/view_clip.h"

namespace tav {

namespace {

bool allBelow(std::initializer_list<float> v, float bound) {
  return std::all_of(v.begin(), v.end(), [&](float x) { return x < bound; });
}
bool allAbove(std::initializer_list<float> v, float bound) {
  return std::all_of(v.begin(), v.end(), [&](float x) { return x > bound; });
}

float distance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  return float(std::sqrt(double(dx * dx + dy * dy)));
}

// How far an ellipse reaches from its centre: its larger semi-axis, the first one or the second
// (the ratio times the first, and the ratio may exceed 1).
float ellipseReach(const Program& p, int i) {
  const float first = distance(p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i]);
  return std::max(first, first * std::fabs(p.entX3[i]));
}

// How far a text reaches from its position, its upper-left corner, at any angle: the diagonal of
// its box, from the recorded width allowance (1.2 times its width) and its height (its size).
// A narrow, tall text reaches further down than across.
float textReach(const Program& p, int i) {
  return float(std::hypot(double(p.entRadius[i]), double(p.entX2[i])));
}

// True when the entity's cull rule says it cannot touch the view. Types without a rule pass.
bool culled(const Program& p, int i) {
  const float x1 = p.entX1[i], y1 = p.entY1[i], x2 = p.entX2[i], y2 = p.entY2[i];
  switch (p.entType[i]) {
    case EntityType::Line:
      return beyondOneSide(p, x1, y1, x2, y2);
    case EntityType::Circle:
    case EntityType::Arc:
      return squareMissesView(p, x1, y1, p.entRadius[i]);
    case EntityType::Text:
      return squareMissesView(p, x1, y1, textReach(p, i));
    case EntityType::Ellipse:
      return squareMissesView(p, x2, y2, ellipseReach(p, i));
    case EntityType::OrthoDimension: {
      const auto xs = {x1, x2, p.entX3[i], p.entX4[i], p.entX5[i]};
      const auto ys = {y1, y2, p.entY3[i], p.entY4[i], p.entY5[i]};
      return allBelow(xs, p.viewXMin) || allAbove(xs, p.viewXMax) || allBelow(ys, p.viewYMin) ||
             allAbove(ys, p.viewYMax);
    }
    // Points, the other dimensions, leaders and what is not drawn have no rule: they pass.
    case EntityType::Point: case EntityType::RadialDimension: case EntityType::Leader:
    case EntityType::AngularDimension: case EntityType::Empty: case EntityType::MemberLine:
    case EntityType::MemberCircle: case EntityType::MemberArc: case EntityType::MemberEllipse:
    case EntityType::MemberPoint: case EntityType::MemberText: case EntityType::MemberOrthoDimension:
    case EntityType::MemberRadialDimension: case EntityType::MemberLeader: case EntityType::MemberAngularDimension:
    case EntityType::Header: case EntityType::LayerName: case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return false;
}

// The pen of an entity: its colour and the dash style of its type, or the selection pen.
void setEntityPen(Program& p, int i) {
  Canvas& surface = p.canvas();
  const EntityType type = p.entType[i];
  if (p.entStatus[i] == Status::Sel) {
    // Text does not use the dash style, so it is left as it was.
    surface.setSelectionPen(type == EntityType::Text ? surface.penStyle() : int(kDot));
    return;
  }
  int style = kSolid;
  if (type >= EntityType::Line && type <= EntityType::Ellipse) style = p.entStyle[i];
  if (type == EntityType::Point) style = kDot;
  surface.setPen(p.entColour[i], style);
}

// The length the line work of a dimension depends on (an ortho dimension's line, a radial
// dimension's radius) as each instance has always measured it: the redraw sums the squares in
// single precision, the associate preview in double. The two can differ in the last bit.
float dimensionLength(DrawInstance inst, DrawPt a, DrawPt b) {
  return inst == DrawInstance::Associate ? Distance(a, b) : distance(a.x, a.y, b.x, b.y);
}

TextKit& textKitOf(Program& p, DrawInstance inst) {
  return inst == DrawInstance::Associate ? p.kits.associate : p.kits.redraw;
}

}  // namespace

EntityPoints StoredPoints(const Program& p, int slot) {
  return {{{p.entX1[slot], p.entY1[slot]},
           {p.entX2[slot], p.entY2[slot]},
           {p.entX3[slot], p.entY3[slot]},
           {p.entX4[slot], p.entY4[slot]},
           {p.entX5[slot], p.entY5[slot]}}};
}

void SetStoredPoint(Program& p, int slot, int k, PointF q) {
  ZeroedColumn<float>* const xs[] = {&p.entX1, &p.entX2, &p.entX3, &p.entX4, &p.entX5};
  ZeroedColumn<float>* const ys[] = {&p.entY1, &p.entY2, &p.entY3, &p.entY4, &p.entY5};
  (*xs[k])[slot] = q.x;
  (*ys[k])[slot] = q.y;
}

void DrawShape(Program& p, DrawInstance inst, int slot, const DrawnShape& shape) {
  Canvas& surface = p.canvas();
  TextKit& kit = textKitOf(p, inst);
  const EntityPoints& pt = shape.pt;
  const DrawPt pt1 = pt[0], pt2 = pt[1], pt3 = pt[2], pt4 = pt[3], pt5 = pt[4];
  // After Zoom All the whole drawing fits the view: the redraw draws lines and circles whole.
  const bool whole = inst == DrawInstance::Redraw && p.viewZoomAll == 1;
  switch (shape.type) {
    case EntityType::Line:
      if (whole) {
        if (AllFinite({pt1.x, pt1.y, pt2.x, pt2.y})) surface.line(pt1.x, pt1.y, pt2.x, pt2.y);
      } else {
        DrawLineClipped(p, inst, pt1.x, pt1.y, pt2.x, pt2.y);
      }
      break;
    case EntityType::Circle:
      if (whole) {
        if (AllFinite({pt1.x, pt1.y, shape.radius}) && shape.radius >= 0) surface.circle(pt1.x, pt1.y, shape.radius);
      } else {
        DrawCircleClipped(p, inst, pt1.x, pt1.y, shape.radius);
      }
      break;
    case EntityType::Arc:
      DrawArcClipped(p, inst, pt1.x, pt1.y, shape.radius, shape.angle1, shape.angle2, pt2.x, pt2.y);
      break;
    case EntityType::Ellipse:
      DrawEllipse(p, inst, pt2.x, pt2.y, pt1.x, pt1.y, pt3.x);
      break;
    case EntityType::Point:
      DrawPoint(p, inst, pt1.x, pt1.y);
      break;
    case EntityType::Text:
      DrawEntityText(p, kit, slot, pt1.x, pt1.y, pt2.x, shape.angle1, false);
      break;
    case EntityType::OrthoDimension:
      DrawOrthoDimension(p, inst, slot, pt1, pt2, pt3, pt4, dimensionLength(inst, pt3, pt4));
      DrawEntityText(p, kit, slot, pt5.x, pt5.y, shape.arrowSize, shape.angle1, true);
      break;
    case EntityType::RadialDimension:
      DrawRadialDimension(p, inst, slot, pt1, pt2, pt3, dimensionLength(inst, pt1, pt4));
      DrawEntityText(p, kit, slot, pt5.x, pt5.y, shape.arrowSize, shape.angle1, true);
      break;
    case EntityType::Leader:
      DrawLeader(p, inst, slot, pt1, pt2, pt3);
      DrawEntityText(p, kit, slot, pt5.x, pt5.y, shape.arrowSize, shape.angle1, true);
      break;
    case EntityType::AngularDimension:
      DrawAngularDimension(p, inst, slot, pt1, pt2, pt3);
      // The dimension arc, from the point on its first leg.
      DrawArcClipped(p, inst, pt1.x, pt1.y, shape.radius, shape.angle1, shape.angle2, pt4.x, pt4.y);
      DrawEntityText(p, kit, slot, pt5.x, pt5.y, shape.arrowSize, shape.angle3, true);
      break;
    // What the drawing does not show is not drawn.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
}

void DrawEntity(Program& p, int slot, const EntityPoints& fields) {
  setEntityPen(p, slot);
  DrawShape(p, DrawInstance::Redraw, slot,
            {p.entType[slot], fields, p.entRadius[slot], p.entArrowSize[slot], p.entAngle1[slot], p.entAngle2[slot],
             p.entAngle3[slot]});
}

void RedrawAll(Program& p) {
  Canvas& surface = p.canvas();
  p.kits.redraw.SetupDeviceTransform(surface);
  surface.clear();
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    const Status status = p.entStatus[i];
    if (p.redrawLeavesSelectionOut && status == Status::Sel) continue;
    if (status != Status::On && status != Status::Sel) continue;
    const EntityType type = p.entType[i];
    if (!IsDrawnType(type)) continue;
    if (culled(p, i)) continue;
    DrawEntity(p, i, StoredPoints(p, i));
  }
  surface.takeBackdrop();
  ++p.redraws;
  surface.setPen(kWhite, kDot);
}

}  // namespace tav
