/*
 * Builds, checks and writes the results the edits make. RecordOf reads an entity into an
 * EditResult through the per-type field table. EditPlan gathers results, setting aside sources
 * whose numbers are not finite and stopping at the table's free slots. CommitPlan checks room for
 * every append and journal record before AppendEntityCopy and RemoveOriginal write anything, so a
 * refused edit leaves the table unchanged. CloseEdit ends the journal group and returns to the
 * last function, and TypedEditStep and TypedEditClick drive stepNo for edits that wait for typed
 * values.
 */
#include "edits/edit_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/text_length.h"
#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "engine/surface_events.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The button number passed to the surface's mouse-down handler when RefuseEdit ends an edit.
constexpr int kRightButton = 2;

// The fields each entity type uses besides layer, colour, style and type.
struct TypeFields {
  // Bit k set means RecordOf copies pt[k]: an arc's 0b01111 copies pt[0] to pt[3] and leaves pt[4]
  // at 0.
  std::uint8_t pairs;  // bit k: the field pair entXk+1/entYk+1
  bool radius, arrows, angle1, angle2, angle3;
  bool widthFactor = false;  // a text's width factor, kept in entTermStyle
};

// Indexed by TypeNumber, so row k describes type k and row 0 stays empty. Only the text row gives
// a seventh initializer, which sets widthFactor.
constexpr std::array<TypeFields, 11> kTypeFields = {{
    {},                                            // no type 0
    {0b00011, false, false, false, false, false},  // 1 line: start, end
    {0b00001, true, false, false, false, false},   // 2 circle: centre, radius
    {0b01111, true, false, true, true, false},     // 3 arc: centre, start, end, middle, radius, angles
    {0b00111, false, false, false, false, false},  // 4 ellipse: axis end, centre, ratio
    {0b00001, false, false, false, false, false},  // 5 point
    {0b01111, true, false, true, false, false, true},  // 6 text: position, size, underline, anchor, width, angle, factor
    {0b11111, false, true, true, true, false},     // 7 ortho dimension
    {0b11111, false, true, true, true, false},     // 8 radial dimension
    {0b11111, false, true, true, true, false},     // 9 leader
    {0b11111, true, true, true, true, true},       // 10 angular dimension
}};

// Indices into EditResult::pt for PointsOfType. An ellipse shares the line's two, so its third
// pair, the ratio, is not displaced; a leader's list skips index 3.
constexpr int kLinePoints[] = {0, 1}, kOnePoint[] = {0}, kArcPoints[] = {0, 1, 2, 3}, kTextPoints[] = {0, 3},
              kDimensionPoints[] = {0, 1, 2, 3, 4}, kLeaderPoints[] = {0, 1, 2, 4};

// Every field is tested, used or not; unused fields left at their default 0 pass.
bool sound(const EditResult& r) {
  return std::all_of(r.pt.begin(), r.pt.end(), IsFinite) && std::isfinite(r.termStyle) &&
         std::isfinite(r.arrowSize) && std::isfinite(r.radius) && std::isfinite(r.angle1) &&
         std::isfinite(r.angle2) && std::isfinite(r.angle3);
}

}  // namespace

EditResult RecordOf(const Program& p, int i) {
  EditResult r;
  r.source = i;
  r.type = p.entType[i];
  r.layer = p.entLayer[i];
  r.style = p.entStyle[i];
  r.colour = p.entColour[i];
  if (!IsDrawnType(r.type)) return r;
  const TypeFields& f = kTypeFields[TypeNumber(r.type)];
  const EntityPoints stored = StoredPoints(p, i);
  for (int k = 0; k < 5; ++k)
    if (f.pairs & (1 << k)) r.pt[k] = stored[k];
  if (f.radius) r.radius = p.entRadius[i];
  // A type with arrows reads termStyle as its terminator style, and a text reads it as its width
  // factor; no row sets both flags.
  if (f.arrows) r.termStyle = p.entTermStyle[i], r.arrowSize = p.entArrowSize[i];
  if (f.widthFactor) r.termStyle = p.entTermStyle[i];
  if (f.angle1) r.angle1 = p.entAngle1[i];
  if (f.angle2) r.angle2 = p.entAngle2[i];
  if (f.angle3) r.angle3 = p.entAngle3[i];
  return r;
}

std::span<const int> PointsOfType(EntityType type) {
  switch (type) {
    case EntityType::Line: case EntityType::Ellipse: return kLinePoints;
    case EntityType::Circle: case EntityType::Point: return kOnePoint;
    case EntityType::Arc: return kArcPoints;
    case EntityType::Text: return kTextPoints;
    case EntityType::OrthoDimension: case EntityType::RadialDimension: case EntityType::AngularDimension: return kDimensionPoints;
    case EntityType::Leader: return kLeaderPoints;
    // What the drawing does not show has no points to move.
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return {};
}

std::vector<int> SelectedDrawnEntities(const Program& p) {
  std::vector<int> taken;
  for (int i = 1; i < p.liveEnd(); ++i)
    if (p.entStatus[i] == Status::Sel && IsDrawnType(p.entType[i])) taken.push_back(i);
  return taken;
}

EditPlan::EditPlan(const Program& p)
    : limit_(std::size_t(std::max(p.freeSlots(), 0))) {}

bool EditPlan::add(const EditResult& r) {
  if (overflowed_) return false;
  // Soundness is judged before the limit, so released sources take no room; add still returns true
  // and the edit goes on.
  if (!sound(r)) {
    released_.push_back(r.source);
    return true;
  }
  // With limit 3, the fourth sound result sets overflowed_, and every later add returns false at
  // once.
  if (results_.size() >= limit_) {
    overflowed_ = true;
    return false;
  }
  // Reserves at most 1024 on the first result; a larger earlier reserve is not shrunk by this.
  if (results_.empty()) results_.reserve(limit_ < 1024 ? limit_ : 1024);
  results_.push_back(r);
  return true;
}

void RefuseEdit(Program& p) {
  // The end of an armed edit: the engine's right click turns the selection back "on".
  p.editActive = 1;
  frmMain::pic1_MouseDown(p, kRightButton, 0, p.ptClickX, p.ptClickY);
  ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
}

bool CommitPlan(Program& p, const EditPlan& plan, Originals originals) {
  const auto& results = plan.results();
  // The originals a replacing edit takes out: the selected entities it made a result for. One
  // it released (no sound result) and one of a type no edit takes stay in the drawing.
  std::vector<int> removals;
  if (originals == Originals::Remove) {
    // Sorted for lookup: a large selection may release thousands of entities.
    std::vector<int> released = plan.released();
    std::sort(released.begin(), released.end());
    for (int i = 1; i < p.liveEnd(); ++i)
      if (p.entStatus[i] == Status::Sel && IsDrawnType(p.entType[i]) &&
          !std::binary_search(released.begin(), released.end(), i))
        removals.push_back(i);
  }
  // Each append and each removal writes one journal record, so 10 results replacing 10 originals
  // ask for 10 slots and 20 records.
  const long long records = (long long)results.size() + (long long)removals.size();
  // Checked before the first write, so a refused edit changes neither the table nor the journal.
  if (plan.overflowed() || !RoomForAppends(p, (long long)results.size(), records)) {
    RefuseEdit(p);
    return false;
  }
  for (const EditResult& r : results) AppendEntityCopy(p, r);
  if (originals == Originals::Remove) {
    for (int i : removals) RemoveOriginal(p, i);
    // Keep leaves the originals selected, so Copy's next click copies the same entities again.
    DeselectAll(p);
  } else if (originals == Originals::Release) {
    DeselectAll(p);
  }
  return true;
}

bool AppendEntityCopy(Program& p, const EditResult& r) {
  const int e = p.entCount;
  // entCount is the next free slot; 0 or a value past kLastEntitySlot writes nothing.
  if (e < 1 || e > kLastEntitySlot) return false;
  // Cleared first so that nothing of an earlier occupant survives; every numeric field is then
  // written, the unused ones as 0.
  p.clearSlot(e);
  p.entType[e] = r.type;
  p.entLayer[e] = r.layer;
  p.entStyle[e] = r.style;
  p.entColour[e] = r.colour;
  p.entX1[e] = r.pt[0].x, p.entY1[e] = r.pt[0].y;
  p.entX2[e] = r.pt[1].x, p.entY2[e] = r.pt[1].y;
  p.entX3[e] = r.pt[2].x, p.entY3[e] = r.pt[2].y;
  p.entX4[e] = r.pt[3].x, p.entY4[e] = r.pt[3].y;
  p.entX5[e] = r.pt[4].x, p.entY5[e] = r.pt[4].y;
  p.entTermStyle[e] = r.termStyle;
  p.entArrowSize[e] = r.arrowSize;
  p.entRadius[e] = r.radius;
  p.entAngle1[e] = r.angle1;
  p.entAngle2[e] = r.angle2;
  p.entAngle3[e] = r.angle3;
  // Text and font come from the source slot. An invalid source leaves them as clearSlot left them.
  if (CarriesText(r.type) && validEntitySlot(r.source)) {
    p.entText[e] = p.entText[r.source];
    p.entFont[e] = p.entFont[r.source];
  }
  p.entStatus[e] = Status::On;
  // Journalled once the slot is complete and before entCount moves past it.
  AppendJournalRecord(p, e, Status::On);
  p.entCount = e + 1;
  return true;
}

void RemoveOriginal(Program& p, int i) {
  if (!validEntitySlot(i)) return;
  p.entStatus[i] = Status::Out;
  AppendJournalRecord(p, i, Status::Out);
}

void CloseEdit(Program& p, FocusAfter focus) {
  UpdateMemoryGauge(p);
  p.stepNo = 0;
  CloseJournalGroup(p);
  p.editActive = 0;
  RedrawAll(p);
  // Restores the function that was current before the edit, which armEdit kept in lastFunc.
  p.funcName = p.lastFunc;
  ShowFunctionPrompt(p);
  if (focus == FocusAfter::Surface) SetFocus(p, "pic1");
}

void TypedEditStep(Program& p, void (*run)(Program&)) {
  if (p.stepNo == 1) {
    ShowFunctionPrompt(p);
    p.frmMain.entry.text.clear();
    SetFocus(p, "entry");
  } else if (p.stepNo == 3) {
    run(p);
  }
}

void TypedEditClick(Program& p, void (*step)(Program&)) {
  // For example, a click at stepNo 2 only lowers it to 1; at stepNo 1 or below, step runs.
  if (p.stepNo > 1) {
    --p.stepNo;
    return;
  }
  step(p);
}

PointF TextEndPoint(const Program& p, int i, PointF s, float h, double angleDegrees, const std::string& text, float k) {
  // For example, a measured length of 40 at k 0.5 is laid off as 20 along the angle, which is
  // converted from degrees to radians.
  const float w = MeasuredTextLength(p.platform.metrics, text, p.entFont[i], h, false, TextWidthFactor(p, i)) * k;
  return ComputePointAtAngle(s.x, s.y, w, angleDegrees * kRadiansPerDegree);
}

}  // namespace tav
