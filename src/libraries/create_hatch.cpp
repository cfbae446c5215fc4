/*
 * Turns the selected lines, circles, arcs and points into rows of a new hatch. CreateHatchStep is
 * driven by stepNo. At step 2 it keeps the first click as the base corner. At step 3 it takes the
 * second click as the opposite corner, which sets the cell size. appendRow copies each entity into
 * row htCount, with every point relative to the base corner. Each row also carries the cell size
 * and the current hatch name, which is how the rows of one hatch are found together.
 */
#include "libraries/create_hatch.h"

#include "database/entity_store.h"
#include "database/no_name.h"
#include "engine/geometry.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {


bool makesRow(EntityType type) { return type == EntityType::Line || type == EntityType::Circle || type == EntityType::Arc || type == EntityType::Point; }

struct Cell {
  float baseX, baseY, width, height;
};

// Row htCount := entity e relative to the base point. Fields a kind does not use are left as
// the row holds them.
void appendRow(Program& p, int e, const Cell& cell) {
  // The row index is htCount; room for every row was checked before the first call.
  const int r = p.htCount;
  const EntityType type = p.entType[e];
  const auto relative = [&](std::vector<float> HatchTable::*hx, std::vector<float> HatchTable::*hy,
                            const ZeroedColumn<float>& ex, const ZeroedColumn<float>& ey) {
    (p.*hx)[r] = ex[e] - cell.baseX;
    (p.*hy)[r] = ey[e] - cell.baseY;
  };
  relative(&HatchTable::htX1, &HatchTable::htY1, p.entX1, p.entY1);
  // Lines and arcs have a second point; arcs also have a third and fourth point and two angles.
  if (type == EntityType::Line || type == EntityType::Arc) relative(&HatchTable::htX2, &HatchTable::htY2, p.entX2, p.entY2);
  if (type == EntityType::Arc) {
    relative(&HatchTable::htX3, &HatchTable::htY3, p.entX3, p.entY3);
    relative(&HatchTable::htX4, &HatchTable::htY4, p.entX4, p.entY4);
    p.htAngle1[r] = p.entAngle1[e];
    p.htAngle2[r] = p.entAngle2[e];
  }
  if (type == EntityType::Line) {
    // The direction from start to end; a line of no length has direction 0.
    p.htAngle1[r] = ComputeAngleAboutCentre(p.htX1[r], p.htY1[r], p.htX2[r], p.htY2[r]).value_or(0.0);
  }
  if (type == EntityType::Circle || type == EntityType::Arc) p.htRadius[r] = p.entRadius[e];
  // Points get style 0 whatever the entity holds.
  p.htStyle[r] = type == EntityType::Point ? 0 : p.entStyle[e];
  p.htColour[r] = p.entColour[e];
  p.htType[r] = type;
  p.htCellW[r] = cell.width;
  p.htCellH[r] = cell.height;
  p.htName[r] = p.htCurrent;
  ++p.htCount;
}

}  // namespace

void CreateHatchStep(Program& p) {
  if (p.htCurrent == kNoName) {
    p.stepNo = 1;
    return;
  }
  if (p.stepNo == 2) {
    // The first corner is kept in ptX[1], ptY[1] as the base point.
    p.ptX[1] = p.ptCurX, p.ptY[1] = p.ptCurY;
    ShowFunctionPrompt(p);
    return;
  }
  if (p.stepNo != 3) return;

  // The cell runs from the first click to the second; for example, (10,20) then (15,28) gives
  // width 5 and height 8, and clicking up or left gives negative values.
  const Cell cell{p.ptX[1], p.ptY[1], p.ptCurX - p.ptX[1], p.ptCurY - p.ptY[1]};
  const int end = p.liveEnd();
  int rows = 0;
  // Rows are counted before any is written, so a hatch that does not fit is refused whole; entity
  // 0 is skipped.
  for (int e = 1; e < end; ++e)
    if (p.entStatus[e] == Status::Sel && makesRow(p.entType[e])) ++rows;
  const bool fits = p.hasRoomFor(rows);
  for (int e = 1; e < end; ++e) {
    if (p.entStatus[e] != Status::Sel) continue;
    // Every selected entity is released, even when the hatch is refused or the entity makes no
    // row.
    p.entStatus[e] = Status::On;
    if (fits && makesRow(p.entType[e])) appendRow(p, e, cell);
  }
  // The new hatch stays current; a Create that made none leaves no hatch current.
  if (!fits || rows == 0) p.htCurrent = kNoName;
  ReturnToLastFunction(p);
  BuildNameList(p, NameLibrary::Hatch, "Select Hatch");
  SetFocus(p, "pic1");
  if (!fits) p.frmMain.entry.text = kOutOfMemoryMessage;
}

}  // namespace tav
