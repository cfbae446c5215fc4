/*
 * Gathers, for each entity, the few points that bound it on screen, and folds the points of every
 * shown entity into one box. EntityExtentPoints reads the entity's stored points and table fields
 * under one of three rules, with texts, ellipses and print-time arcs worked out by the helpers
 * here. ExtentBox starts as the current view, and its first finite point replaces that view
 * outright. ShownEntityExtents walks the live slots and feeds each View point to the box, rounded
 * when asked.
 */
#include "engine/extent_points.h"

#include <algorithm>
#include <cmath>

#include "database/number_text.h"
#include "database/text_length.h"
#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The drawn length of text i: a width measured already times its width factor, or the text
// measured now.
float textLength(const Program& p, int i, bool underlined, MeasuredTextWidths known) {
  // A width measured beforehand is used only for a text that is not underlined, whose slot lies
  // inside the span and whose width is not NaN; every other text is measured now with its
  // underline.
  if (!underlined && std::size_t(i) < known.size() && !std::isnan(known[i])) return known[i] * TextWidthFactor(p, i);
  return StoredTextLength(p, i, underlined);
}

// Three points: the draw position, the baseline end 0.95 of the drawn length along the angle (y
// downward, so the sine is subtracted), and the point h = entX2 across it. For an unturned text
// 100 long these are (x, y), (x + 95, y) and (x, y + h).
void addText(const Program& p, int i, bool underlined, MeasuredTextWidths known, ExtentPoints& e) {
  const double x = p.entX1[i], y = p.entY1[i];
  const double t = p.entAngle1[i] * kRadiansPerDegree, h = p.entX2[i];
  const double w = 0.95 * textLength(p, i, underlined, known);
  e.add(x, y);
  e.add(x + w * std::cos(t), y - w * std::sin(t));
  e.add(x + h * std::sin(t), y + h * std::cos(t));
}

// The two ends of each axis: the stored end E of the first, 2C - E about the centre C, and C
// plus and minus the ratio times E - C turned a right angle.
void addEllipse(const Program& p, int i, ExtentPoints& e) {
  // These are the same ends EllipseAxisEnds gives for the same stored values. With E (10, 0), C
  // (0, 0) and k 0.5 they are (10, 0), (-10, 0), (0, 5) and (0, -5).
  const double ex = p.entX1[i], ey = p.entY1[i], cx = p.entX2[i], cy = p.entY2[i], k = p.entX3[i];
  e.add(ex, ey);
  e.add(2 * cx - ex, 2 * cy - ey);
  e.add(cx + k * (cy - ey), cy + k * (ex - cx));
  e.add(cx - k * (cy - ey), cy - k * (ex - cx));
}

// Only the axis directions that the sweep passes count, and ArcSweepContains allows 1% of the
// sweep, so an axis just past an end may still add its point.
void addArcAxisPoints(const Program& p, int i, ExtentPoints& e) {
  for (const double axis : {0.0, kHalfPi, kPi, kThreeHalfPi}) {
    if (!ArcSweepContains(p.entAngle1[i], p.entAngle2[i], axis)) continue;
    const PointF on = ComputePointAtAngle(p.entX1[i], p.entY1[i], p.entRadius[i], axis);
    e.add(on.x, on.y);
  }
}

}  // namespace

// No rule adds more than six points, which is the size of the arrays: an arc under Print adds two
// ends and at most four axis points. pt(n) takes stored point n counted from 1, and a slot that is
// not valid gives no points.
ExtentPoints EntityExtentPoints(const Program& p, int i, ExtentRule rule, MeasuredTextWidths measured) {
  ExtentPoints e;
  if (!validEntitySlot(i)) return e;
  const bool print = rule == ExtentRule::Print;
  const EntityPoints stored = StoredPoints(p, i);
  auto pt = [&](int n) { e.add(stored[n - 1].x, stored[n - 1].y); };
  switch (p.entType[i]) {
    case EntityType::Line:
      pt(1), pt(2);
      break;
    case EntityType::Circle: {
      const double cx = p.entX1[i], cy = p.entY1[i], r = p.entRadius[i];
      e.add(cx + r, cy + r), e.add(cx - r, cy - r);
      break;
    }
    case EntityType::Arc:
      pt(2), pt(3);
      if (print)
        addArcAxisPoints(p, i, e);
      else
        pt(4);
      break;
    case EntityType::Ellipse:
      addEllipse(p, i, e);
      break;
    case EntityType::Point:
      pt(1);
      break;
    case EntityType::Text:
      // Underline is counted only under View, and only when entX3 is exactly 1.
      addText(p, i, rule == ExtentRule::View && p.entX3[i] == 1.0f, measured, e);
      break;
    case EntityType::OrthoDimension:
      pt(1), pt(2), pt(3);
      if (print) pt(4);
      pt(5);
      break;
    case EntityType::RadialDimension:
      pt(1);
      if (print) pt(2);
      pt(5);
      break;
    case EntityType::Leader:
      pt(1);
      if (print) pt(2);
      pt(3);
      break;
    case EntityType::AngularDimension:
      // OpenedDrawing takes point 4 in place of points 1 and 2.
      if (rule == ExtentRule::OpenedDrawing)
        pt(5), pt(4), pt(3);
      else
        pt(5), pt(1), pt(2), pt(3);
      break;
    // What the drawing does not show has no extent.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return e;
}

void ExtentBox::add(double x, double y) {
  // A coordinate that is infinite or NaN adds nothing, so a box fed only such points keeps the
  // view and `any` stays false.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!any) {
    xmin = xmax = x, ymin = ymax = y;
    any = true;
    return;
  }
  xmin = std::min(xmin, x), xmax = std::max(xmax, x);
  ymin = std::min(ymin, y), ymax = std::max(ymax, y);
}

// Slot 0 is skipped and liveEnd is excluded. Only entities that are On or Sel count, and with none
// of them the result is the view unchanged and `any` is false.
ExtentBox ShownEntityExtents(const Program& p, bool roundToWhole, MeasuredTextWidths measured) {
  ExtentBox box{p.viewXMin, p.viewYMin, p.viewXMax, p.viewYMax};
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i) {
    if (p.entStatus[i] != Status::On && p.entStatus[i] != Status::Sel) continue;
    const ExtentPoints points = EntityExtentPoints(p, i, ExtentRule::View, measured);
    for (int k = 0; k < points.count; ++k)
      if (roundToWhole)
        box.add(roundHalfEven(points.x[k]), roundHalfEven(points.y[k]));
      else
        box.add(points.x[k], points.y[k]);
  }
  return box;
}

}  // namespace tav
