#include "commands/multiple_lines.h"

#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/no_name.h"
#include "engine/commit.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/primitives.h"
#include "render/redraw.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {

// The path registers: P1 starts the segment under way, P2 ends it.
constexpr int kSegmentStart = 1, kSegmentEnd = 2;

// Calls `visit` with each member row of the current style, in row order. "??????" names the
// removed rows, never a style.
template <typename Visit>
void forEachMember(Program& p, Visit visit) {
  if (p.mlCurrent == kNoName) return;
  for (int row = 0, end = p.mlRowsInUse(); row < end; ++row)
    if (p.mlName[row] == p.mlCurrent) visit(row);
}

int memberCount(Program& p) {
  int n = 0;
  forEachMember(p, [&n](int) { ++n; });
  return n;
}

PointF memberStart(const Program& p, int row) { return {p.mlStartX[row], p.mlStartY[row]}; }

void setMemberEnd(Program& p, int row, PointF at) { p.mlEndX[row] = at.x, p.mlEndY[row] = at.y; }

// The line of member row `row` from P3 to P4, in the row's colour and line style.
void storeMemberLine(Program& p, int row) {
  const int i = p.entCount;
  p.entX1[i] = p.ptX[3], p.entY1[i] = p.ptY[3];
  p.entX2[i] = p.ptX[4], p.entY2[i] = p.ptY[4];
  p.entLayer[i] = p.workLayer;
  p.entStatus[i] = Status::On;
  p.entColour[i] = p.mlColour[row];
  p.entStyle[i] = p.mlStyle[row];
  p.entType[i] = EntityType::Line;
}

// Stores the segment P1..P2, each member mitred at P2 towards C, all in one journal group. A
// segment whose members do not all fit in the entity table is refused whole; its corners are
// still kept, so that the path goes on from them.
void commitSegment(Program& p, PointF c) {
  const PointF p1 = PointRegister(p, kSegmentStart), p2 = PointRegister(p, kSegmentEnd);
  Canvas& surface = p.canvas();
  surface.restoreBackdrop();
  const bool fits = p.entCount >= 1 && p.entCount + memberCount(p) - 1 <= kLastEntitySlot;
  forEachMember(p, [&](int row) {
    const PointF corner = MitredCorner(p1, p2, c, p.mlOffset[row]);
    setMemberEnd(p, row, corner);
    if (!fits) return;
    SetPointRegister(p, 3, memberStart(p, row));
    SetPointRegister(p, 4, corner);
    surface.setPen(p.mlColour[row], p.mlStyle[row]);
    AppendEntity(p, [row](Program& q) { storeMemberLine(q, row); }, GroupClose::KeepOpen);
    DrawLineClipped(p, DrawInstance::Command, p.ptX[3], p.ptY[3], p.ptX[4], p.ptY[4]);
  });
  if (fits) {
    surface.takeBackdrop();
    CloseJournalGroup(p);
  }
  SetPreviewPen(p);
  UpdateMemoryGauge(p);
  if (!fits) p.frmMain.entry.text = kOutOfMemoryMessage;
}

}  // namespace

void CreateMultipleLinesStep(Program& p) {
  if (p.mlCurrent == kNoName) return;
  const int end = p.liveEnd();
  std::vector<int> lines;
  for (int i = 1; i < end; ++i)
    if (p.entType[i] == EntityType::Line && p.entStatus[i] == Status::Sel) lines.push_back(i);
  if (p.mlCount < 0 || p.mlCount + int(lines.size()) > kLibraryRows) {
    // Part of a style is no style: nothing is taken, and the selection stays for another try.
    p.frmMain.entry.text = kOutOfMemoryMessage;
    return;
  }
  if (lines.empty()) {
    p.mlCurrent = kNoName;  // no style was made
  } else {
    // The first line gives the reference direction; the reference line runs through the click.
    const int first = lines.front();
    const PointF a{p.entX1[first], p.entY1[first]}, b{p.entX2[first], p.entY2[first]};
    const PointF reference = CurrentPoint(p);
    for (const int i : lines) {
      const int row = p.mlCount++;
      p.mlOffset[row] = OffsetBesideDirection(a, b, reference, {p.entX1[i], p.entY1[i]});
      p.mlColour[row] = p.entColour[i];
      p.mlStyle[row] = p.entStyle[i];
      p.mlName[row] = p.mlCurrent;
    }
  }
  p.stepNo = 0;
  DeselectAll(p);
  p.funcName = p.lastFunc;
  ShowFunctionPrompt(p);
  RedrawAll(p);
  // The list ends with the new style's name, which stays the current style.
  FillMultiLineNameList(p);
  SetFocus(p, "pic1");
}

void MultipleLinesStep(Program& p) {
  if (memberCount(p) == 0) p.frmMain.entry.text = kSelectStyleFirst;
  if (p.stepNo <= 1) {
    ShowFunctionPrompt(p);
    SetPointRegister(p, kSegmentStart, BasePoint(p));
    return;
  }
  const PointF c = CurrentPoint(p);
  if (p.stepNo == 2) {
    ShowFunctionPrompt(p);
    SetPointRegister(p, kSegmentEnd, c);
    p.ptBaseX = c.x, p.ptBaseY = c.y;
    // The first segment's members start beside its first point, also when the next point
    // comes before any mouse move (a typed distance).
    const PointF p1 = PointRegister(p, kSegmentStart);
    forEachMember(p, [&](int row) {
      const PointF start = BesideDirection(p1, c, p1, p.mlOffset[row]);
      p.mlStartX[row] = start.x, p.mlStartY[row] = start.y;
    });
    return;
  }
  commitSegment(p, c);
  SetPointRegister(p, kSegmentStart, PointRegister(p, kSegmentEnd));
  SetPointRegister(p, kSegmentEnd, c);
  p.ptBaseX = c.x, p.ptBaseY = c.y;
  for (int row = 0, end = p.mlRowsInUse(); row < end; ++row)
    p.mlStartX[row] = p.mlEndX[row], p.mlStartY[row] = p.mlEndY[row];
}

void MultipleLinesPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  Canvas& surface = p.canvas();
  const PointF p1 = PointRegister(p, kSegmentStart), c = CurrentPoint(p);
  if (p.stepNo == 1) {
    forEachMember(p, [&](int row) {
      const PointF a = BesideDirection(p1, c, p1, p.mlOffset[row]), b = BesideDirection(p1, c, c, p.mlOffset[row]);
      surface.line(a.x, a.y, b.x, b.y);
    });
    return;
  }
  // The segment under way from its members' starts to their corners, then the next segment.
  const PointF p2 = PointRegister(p, kSegmentEnd);
  forEachMember(p, [&](int row) {
    const PointF start = memberStart(p, row), corner = MitredCorner(p1, p2, c, p.mlOffset[row]);
    setMemberEnd(p, row, corner);
    surface.line(start.x, start.y, corner.x, corner.y);
  });
  forEachMember(p, [&](int row) {
    const PointF end = BesideDirection(p2, c, c, p.mlOffset[row]);
    surface.line(end.x, end.y, p.mlEndX[row], p.mlEndY[row]);
  });
}

}  // namespace tav
