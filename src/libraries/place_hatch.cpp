#include "libraries/place_hatch.h"

#include "database/entity_store.h"
#include "database/journal.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "libraries/hatch_cells.h"
#include "libraries/hatch_generation.h"
#include "program/program.h"
#include "render/primitives.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Fills the closed boundary. False when the current hatch has no row: nothing is done.
bool fill(Program& p) {
  const CellsResult cells = PrepareHatchCells(p);
  if (cells == CellsResult::NotFound) return false;
  const int stored = cells == CellsResult::Ready ? GenerateHatch(p) : -1;
  if (stored < 0) p.frmMain.entry.text = kOutOfMemoryMessage;
  // A fill that stored nothing leaves no group for Undo to spend a press on.
  if (stored > 0) CloseJournalGroup(p);
  return true;
}

void resetAfterFill(Program& p) {
  ClearBoundary(p);
  p.stepNo = 0;
  p.hfPieceCount = p.hfCrossCount = p.hfHSegCount = p.hfVSegCount = 0;
  ShowCaption(p, "Place Hatch(Select hatch from list:)");
  RedrawAll(p);
}

// One click of the boundary: a vertex, or the close and the fill.
void takeBoundaryClick(Program& p) {
  if (p.stepNo == 1) {
    p.bndCount = 0;
    ShowFunctionPrompt(p);
    return;
  }
  ShowFunctionPrompt(p);
  if (!ClosesBoundary(p, p.ptCurX, p.ptCurY)) {
    AddBoundaryEdge(p);
    return;
  }
  StoreClosingEdge(p);
  p.stepNo = 0;
  if (p.bndCount >= 2 && !fill(p)) return;
  resetAfterFill(p);
}

}  // namespace

void PlaceHatchStep(Program& p) {
  if (p.stepNo < 1) return;
  takeBoundaryClick(p);
  if (p.lastRowOf(p.htCurrent) < 0) p.frmMain.entry.text = kSelectHatchFirst;
}

void PlaceHatchPreview(Program& p) {
  if (!StartRubberBand(p)) return;
  DrawLineClipped(p, DrawInstance::Command, p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
  for (int k = 0; k < p.bndCount && k < kBoundarySlots; ++k)
    DrawLineClipped(p, DrawInstance::Command, p.bndX1[k], p.bndY1[k], p.bndX2[k], p.bndY2[k]);
}

}  // namespace tav
