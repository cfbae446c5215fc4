#include "edits/stretch.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "commands/dimension_text.h"
#include "commands/ortho_dimension.h"
#include "database/entity_table.h"
#include "database/measure_format.h"
#include "edits/edit_pieces.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "engine/window_select.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "render/dimension_renderers.h"
#include "render/primitives.h"
#include "render/redraw.h"
#include "render/text_renderers.h"

namespace tav {

namespace {

// The window and the displacement of the points strictly inside it.
struct Stretching {
  float xMin, yMin, xMax, yMax, dx, dy;

  bool inside(PointF pt) const { return xMin < pt.x && pt.x < xMax && yMin < pt.y && pt.y < yMax; }
  PointF moved(PointF pt) const { return {pt.x + dx, pt.y + dy}; }
};

Stretching stretchingOf(Program& p) {
  p.xformX = p.ptCurX - p.ptBaseX;
  p.xformY = p.ptCurY - p.ptBaseY;
  return {p.stretchXMin, p.stretchYMin, p.stretchXMax, p.stretchYMax, p.xformX, p.xformY};
}

// The tested point pairs of each type; an ellipse and an angular dimension are tested at one
// point and move whole.
constexpr int kEnds[] = {0, 1}, kFirst[] = {0}, kArcPoints[] = {1, 3, 2}, kCentre[] = {1}, kText[] = {0, 3},
              kOrtho[] = {0, 1, 2, 3}, kRadial[] = {0, 1, 2, 4};
std::span<const int> testedPairs(EntityType type) {
  switch (type) {
    case EntityType::Line: return kEnds;
    case EntityType::Arc: return kArcPoints;
    case EntityType::Ellipse: return kCentre;
    case EntityType::Text: return kText;
    case EntityType::OrthoDimension: return kOrtho;
    case EntityType::RadialDimension: case EntityType::Leader: return kRadial;
    // A circle, a point and an angular dimension are tested at their first point, as is the rest.
    case EntityType::Circle: case EntityType::Point: case EntityType::AngularDimension: case EntityType::Empty:
    case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return kFirst;
}

// The ortho dimension's text placed for its new dimension line P3-P4 (pairs 2 and 3): read from
// the end that keeps it upright, centred by its present text's length, 1.5 arrow sizes off the
// line. False for a line of no length.
bool placeDimensionText(const Program& p, int i, EditResult& r) {
  const PointF p3 = r.pt[2], p4 = r.pt[3];
  const auto direction = ComputeAngleAboutCentre(p4.x, p4.y, p3.x, p3.y);
  if (!direction) return false;
  const DimensionTextDirection text = DimensionTextAngle(*direction);
  const float length = DimensionTextLength(p, p.entText[i], p.entFont[i], p.entArrowSize[i]);
  r.pt[4] = DimensionTextAnchor(p4, p3, text.side, length, r.arrowSize);
  r.angle1 = text.degrees;
  return true;
}

// The radial dimension's arrow point on its old radius about the new centre, towards the new
// elbow. False when the elbow lies on the centre.
bool placeArrowPoint(const EditResult& before, EditResult& r) {
  const PointF c = r.pt[0], elbow = r.pt[1];
  if (elbow == c) return false;
  const float radius = Distance(before.pt[3], before.pt[0]);
  r.pt[3] = PointTowards(c, elbow, radius);
  return true;
}

// Entity i stretched, and whether its geometry changed (an ortho dimension then needs its new
// length as its text).
struct Stretched {
  EditResult record;
  bool changed = false;
};
Stretched stretched(const Program& p, int i, const Stretching& s) {
  const EditResult before = RecordOf(p, i);
  Stretched out{before};
  EditResult& r = out.record;
  if (r.type >= EntityType::Point && r.type <= EntityType::RadialDimension) r.style = 0;
  bool anyInside = false;
  for (int k : testedPairs(r.type)) {
    if (!s.inside(before.pt[k])) continue;
    anyInside = true;
    r.pt[k] = s.moved(before.pt[k]);
  }
  if (!anyInside) return out;
  bool sound = true;
  switch (r.type) {
    case EntityType::Arc: sound = RefitArc(r, r.pt[1], r.pt[3], r.pt[2]); break;
    case EntityType::Ellipse: r.pt[0] = s.moved(before.pt[0]); break;
    case EntityType::OrthoDimension: sound = placeDimensionText(p, i, r); break;
    case EntityType::RadialDimension: sound = placeArrowPoint(before, r); break;
    case EntityType::AngularDimension:
      for (int k = 1; k < 5; ++k) r.pt[k] = s.moved(before.pt[k]);
      break;
    // The rest are stretched by their tested points alone.
    case EntityType::Line: case EntityType::Circle: case EntityType::Point: case EntityType::Text:
    case EntityType::Leader: case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle:
    case EntityType::MemberArc: case EntityType::MemberEllipse: case EntityType::MemberPoint:
    case EntityType::MemberText: case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension:
    case EntityType::MemberLeader: case EntityType::MemberAngularDimension: case EntityType::Header:
    case EntityType::LayerName: case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  if (!sound) {
    const std::int16_t style = r.style;
    r = before;
    r.style = style;
    return out;
  }
  out.changed = true;
  return out;
}

// Draws the stretched entity i: an arc and an ortho dimension from their new radius, angles and
// text angle, every other type through the redraw's own per-entity draw.
void drawStretched(Program& p, int i, const EditResult& r) {
  switch (r.type) {
    case EntityType::Arc:
      SetPreviewPen(p);
      DrawArcClipped(p, DrawInstance::Redraw, r.pt[0].x, r.pt[0].y, r.radius, r.angle1, r.angle2, r.pt[1].x,
                     r.pt[1].y);
      return;
    case EntityType::OrthoDimension:
      SetPreviewPen(p);
      DrawOrthoDimension(p, DrawInstance::Redraw, i, r.pt[0], r.pt[1], r.pt[2], r.pt[3], Distance(r.pt[2], r.pt[3]));
      DrawDimensionText(p, i, r.pt[4].x, r.pt[4].y, r.angle1);
      return;
    // Every other type is drawn by the redraw, below.
    case EntityType::Line: case EntityType::Circle: case EntityType::Ellipse: case EntityType::Point:
    case EntityType::Text: case EntityType::RadialDimension: case EntityType::Leader:
    case EntityType::AngularDimension: case EntityType::Empty: case EntityType::MemberLine:
    case EntityType::MemberCircle: case EntityType::MemberArc: case EntityType::MemberEllipse:
    case EntityType::MemberPoint: case EntityType::MemberText: case EntityType::MemberOrthoDimension:
    case EntityType::MemberRadialDimension: case EntityType::MemberLeader: case EntityType::MemberAngularDimension:
    case EntityType::Header: case EntityType::LayerName: case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  DrawEntity(p, i, r.pt);
}

// Whether a tested point of entity i is inside the window: then it looks different from one
// cursor position to the next.
bool movesWithCursor(const Program& p, int i, const Stretching& s) {
  const EditResult r = RecordOf(p, i);
  const auto pairs = testedPairs(r.type);
  return std::any_of(pairs.begin(), pairs.end(), [&](int k) { return s.inside(r.pt[k]); });
}

// Adds the selected entities that look the same at every cursor position to the backdrop of
// the last full redraw, and notes the others for the moves. Everything of the selection but
// its text is drawn in aliased white only, so its pixels are the same whether it is drawn
// before or after the rest, and what does not move can be drawn once into the backdrop. Text
// is blended into what lies under it, so the texts keep their order among themselves by being
// drawn together on every move; those that do not move are steady.
void addStillSelectionToBackdrop(Program& p, const Stretching& s) {
  Canvas& surface = p.canvas();
  surface.restoreBackdrop();
  p.kits.redraw.SetupDeviceTransform(surface);
  p.stretchDrawnPerMove.clear();
  p.stretchSteady.clear();
  for (int i : SelectedDrawnEntities(p)) {
    const bool moves = movesWithCursor(p, i, s);
    if (moves || CarriesText(p.entType[i])) {
      p.stretchDrawnPerMove.push_back(i);
      p.stretchSteady.push_back(!moves);
    } else {
      drawStretched(p, i, stretched(p, i, s).record);
    }
  }
  surface.takeBackdrop();
  p.stretchBackdropRedraw = p.redraws;
}

// The selection stretched by the cursor's offset from the reference point, over the backdrop,
// with the rubber line from the last click to the cursor.
void drawStretchedSelection(Program& p) {
  Canvas& surface = p.canvas();
  const Stretching s = stretchingOf(p);
  if (p.stretchBackdropRedraw != p.redraws) addStillSelectionToBackdrop(p, s);
  surface.restoreBackdrop();
  SetPreviewPen(p);
  surface.line(p.ptClickX, p.ptClickY, p.ptCurX, p.ptCurY);
  p.kits.redraw.SetupDeviceTransform(surface);
  // What has no point inside the window is drawn the same at every move: the surface may repeat
  // it from the last move.
  for (std::size_t k = 0; k < p.stretchDrawnPerMove.size(); ++k) {
    const int i = p.stretchDrawnPerMove[k];
    if (!p.stretchSteady[k]) {
      drawStretched(p, i, stretched(p, i, s).record);
    } else if (!surface.repeatSteady()) {
      surface.beginSteady();
      drawStretched(p, i, stretched(p, i, s).record);
      surface.endSteady();
    }
  }
  SetPreviewPen(p);
}

// The window from the first corner (the base point) to the second.
void setWindow(Program& p, float x2, float y2) {
  p.stretchXMin = std::min(p.ptBaseX, x2);
  p.stretchXMax = std::max(p.ptBaseX, x2);
  p.stretchYMin = std::min(p.ptBaseY, y2);
  p.stretchYMax = std::max(p.ptBaseY, y2);
}

void takeSecondCorner(Program& p, float x2, float y2) {
  ShowFunctionPrompt(p);
  p.canvas().restoreBackdrop();
  setWindow(p, x2, y2);
}

// The new length of a changed ortho dimension, formatted in the display units.
std::string newDimensionText(Program& p, const EditResult& r) {
  p.measValue = Distance(r.pt[2], r.pt[3]);
  FormatMeasurement(p);
  return p.frmMain.Text3.text;
}

void commit(Program& p) {
  p.editActive = 0;
  const Stretching s = stretchingOf(p);
  EditPlan plan(p);
  std::vector<std::pair<std::size_t, std::string>> texts;  // result index, new text
  const std::vector<int> selected = SelectedDrawnEntities(p);
  plan.reserve(selected.size());
  for (int i : selected) {
    const Stretched copy = stretched(p, i, s);
    const std::size_t index = plan.results().size();
    if (!plan.add(copy.record)) break;
    if (copy.changed && copy.record.type == EntityType::OrthoDimension && plan.results().size() > index)
      texts.emplace_back(index, newDimensionText(p, copy.record));
  }
  const int first = p.entCount;
  if (!CommitPlan(p, plan, Originals::Remove)) return;
  for (const auto& [index, text] : texts) p.entText[first + int(index)] = text;
  CloseEdit(p);
}

}  // namespace

void StretchStep(Program& p) {
  switch (p.stepNo) {
    case 2:
      // A clicked corner is taken raw: neither ortho nor a snap moves it.
      takeSecondCorner(p, p.ptClickX, p.ptClickY);
      break;
    case 3:
      ShowFunctionPrompt(p);
      p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
      p.redrawLeavesSelectionOut = true;
      RedrawAll(p);
      drawStretchedSelection(p);
      break;
    case 4:
      commit(p);
      break;
    default:
      break;
  }
}

void StretchTypedPoint(Program& p) {
  // A typed second corner is the point the distance laid off; the last click was the first.
  if (p.stepNo == 2) return takeSecondCorner(p, p.ptCurX, p.ptCurY);
  StretchStep(p);
}

void StretchPreview(Program& p) {
  if (p.stepNo == 3) return drawStretchedSelection(p);
  if (p.stepNo != 1) return;
  SetPreviewPen(p);
  DrawWindowRectangle(p, p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
}

}  // namespace tav
