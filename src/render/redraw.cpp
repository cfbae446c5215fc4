#include "render/redraw.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"
#include "render/primitives.h"
#include "render/text_renderers.h"
#include "render/view_clip.h"

namespace tav {

namespace {

constexpr DrawInstance kRedraw = DrawInstance::Redraw;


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
    case 1:
      return beyondOneSide(p, x1, y1, x2, y2);
    case 2:
    case 3:
      return squareMissesView(p, x1, y1, p.entRadius[i]);
    case 6:
      return squareMissesView(p, x1, y1, textReach(p, i));
    case 4:
      return squareMissesView(p, x2, y2, ellipseReach(p, i));
    case 7: {
      const auto xs = {x1, x2, p.entX3[i], p.entX4[i], p.entX5[i]};
      const auto ys = {y1, y2, p.entY3[i], p.entY4[i], p.entY5[i]};
      return allBelow(xs, p.viewXMin) || allAbove(xs, p.viewXMax) || allBelow(ys, p.viewYMin) ||
             allAbove(ys, p.viewYMax);
    }
    default:
      return false;
  }
}

// The pen of an entity: its colour and the dash style of its type, or the selection pen.
void setEntityPen(Program& p, int i) {
  Canvas& surface = p.canvas();
  const int type = p.entType[i];
  if (p.entStatus[i] == Status::Sel) {
    // Text does not use the dash style, so it is left as it was.
    surface.setPen(kWhite, type == 6 ? surface.penStyle() : int(kDot));
    return;
  }
  int style = kSolid;
  if (type >= 1 && type <= 4) style = p.entStyle[i];
  if (type == 5) style = kDot;
  surface.setPen(p.entColour[i], style);
}

void drawDimensionTextOf(Program& p, int i, DrawPt at, double angleDegrees) {
  p.canvas().setPen(p.canvas().penColour(), kSolid);
  DrawDimensionText(p, i, at.x, at.y, angleDegrees);
}

void drawEntity(Program& p, int i, const EntityPoints& fields) {
  Canvas& surface = p.canvas();
  const DrawPt pt1 = fields[0], pt2 = fields[1], pt3 = fields[2], pt4 = fields[3];
  switch (p.entType[i]) {
    case 1:
      if (p.viewZoomAll == 1) {
        // After Zoom All the whole drawing fits the view: no cutting into pieces.
        if (AllFinite({pt1.x, pt1.y, pt2.x, pt2.y})) surface.line(pt1.x, pt1.y, pt2.x, pt2.y);
      } else {
        DrawLineClipped(p, kRedraw, pt1.x, pt1.y, pt2.x, pt2.y);
      }
      break;
    case 2:
      if (p.viewZoomAll == 1) {
        if (AllFinite({pt1.x, pt1.y, p.entRadius[i]}) && p.entRadius[i] >= 0)
          surface.circle(pt1.x, pt1.y, p.entRadius[i]);
      } else {
        DrawCircleClipped(p, kRedraw, pt1.x, pt1.y, p.entRadius[i]);
      }
      break;
    case 3:
      DrawArcClipped(p, kRedraw, pt1.x, pt1.y, p.entRadius[i], p.entAngle1[i], p.entAngle2[i], pt2.x, pt2.y);
      break;
    case 4:
      DrawEllipse(p, kRedraw, pt2.x, pt2.y, pt1.x, pt1.y, pt3.x);
      break;
    case 5:
      DrawPoint(p, kRedraw, pt1.x, pt1.y);
      break;
    case 6:
      DrawTextEntity(p, i, pt1.x, pt1.y);
      surface.setPen(surface.penColour(), kDot);
      break;
    case 7:
      DrawOrthoDimension(p, kRedraw, i, pt1, pt2, pt3, pt4, distance(pt3.x, pt3.y, pt4.x, pt4.y));
      drawDimensionTextOf(p, i, fields[4], p.entAngle1[i]);
      break;
    case 8:
      DrawRadialDimension(p, kRedraw, i, pt1, pt2, pt3, distance(pt1.x, pt1.y, pt4.x, pt4.y));
      drawDimensionTextOf(p, i, fields[4], p.entAngle1[i]);
      break;
    case 9:
      DrawLeader(p, kRedraw, i, pt1, pt2, pt3);
      drawDimensionTextOf(p, i, fields[4], p.entAngle1[i]);
      break;
    case 10:
      DrawAngularDimension(p, kRedraw, i, pt1, pt2, pt3);
      // The dimension arc, from the point on its first leg.
      DrawArcClipped(p, kRedraw, pt1.x, pt1.y, p.entRadius[i], p.entAngle1[i], p.entAngle2[i], pt4.x, pt4.y);
      drawDimensionTextOf(p, i, fields[4], p.entAngle3[i]);
      break;
    default:
      break;
  }
}

}  // namespace

EntityPoints StoredPoints(const Program& p, int slot) {
  return {{{p.entX1[slot], p.entY1[slot]},
           {p.entX2[slot], p.entY2[slot]},
           {p.entX3[slot], p.entY3[slot]},
           {p.entX4[slot], p.entY4[slot]},
           {p.entX5[slot], p.entY5[slot]}}};
}

void DrawEntity(Program& p, int slot, const EntityPoints& fields) {
  setEntityPen(p, slot);
  drawEntity(p, slot, fields);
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
    const int type = p.entType[i];
    if (type < 1 || type > 10) continue;
    if (culled(p, i)) continue;
    DrawEntity(p, i, StoredPoints(p, i));
  }
  surface.takeBackdrop();
  surface.setPen(kWhite, kDot);
}

}  // namespace tav
