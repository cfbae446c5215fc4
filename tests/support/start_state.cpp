#include "start_state.h"

#include <cstdint>
#include <vector>

#include "database/journal.h"
#include "form_restore.h"
#include "no_coverage.h"
#include "table_reset.h"

namespace tav::test {

namespace {

// Whether a hatch fill has run since the work tables were built: a fill sets the cell size and
// the counts before it writes any entry.
TAV_NO_COVERAGE bool fillRan(const BoundaryPolygon& b, const BoundaryPolygon& fresh) {
  return b.hfCellW != fresh.hfCellW || b.hfCellH != fresh.hfCellH || b.hfGridMinX != fresh.hfGridMinX ||
         b.hfGridMinY != fresh.hfGridMinY || b.hfGridMaxX != fresh.hfGridMaxX || b.hfGridMaxY != fresh.hfGridMaxY ||
         b.hfCrossCount != fresh.hfCrossCount || b.hfVSegCount != fresh.hfVSegCount ||
         b.hfHSegCount != fresh.hfHSegCount || b.hfOriginCount != fresh.hfOriginCount ||
         b.hfPieceCount != fresh.hfPieceCount;
}

// The journal as built. Its three rings hold, past the records of the drawing, only what they
// held as built (emptying a drawing clears the records it wrote), so clearing the drawing's own
// records, as a new drawing does, brings them back: a reset costs the records an input wrote,
// not the ring. The rest is copied whole from a journal built with no rings, so a member the
// journal gains later is brought back too.
TAV_NO_COVERAGE void resetJournal(Program& p) {
  static const UndoJournal bare = [] {
    UndoJournal b;
    b.undoEnt = {}, b.undoState = {}, b.undoGroup = {};
    return b;
  }();
  EmptyJournal(p);
  UndoJournal& j = p;
  decltype(j.undoEnt) ent, group;
  decltype(j.undoState) state;
  ent.swap(j.undoEnt), state.swap(j.undoState), group.swap(j.undoGroup);
  j = bare;
  j.undoEnt.swap(ent), j.undoState.swap(state), j.undoGroup.swap(group);
}

}  // namespace

TAV_NO_COVERAGE void ResetToStart(TestProgram& t, int slotsUsed) {
  // The canvas's lists are emptied, keeping their memory for the next drawing.
  t.canvas.reset();
  std::vector<CanvasOp> ops, backdrop;
  std::vector<std::string> log;
  ops.swap(t.canvas.ops), backdrop.swap(t.canvas.backdrop), log.swap(t.canvas.log);
  t.canvas = RecordingCanvas();
  t.canvas.ops.swap(ops), t.canvas.backdrop.swap(backdrop), t.canvas.log.swap(log);
  t.metrics = FakeTextMetrics();
  t.settings = MemorySettingsStore();
  t.printer = RecordingPrinter();
  t.files = MemoryFileSystem();
  t.desktop = FakeDesktopServices();

  Program& p = t.p();
  p.clearSlots(0, slotsUsed);
  p.entCount = 1;
  p.drawingChanges = 0;
  p.savedAtChange = 0;
  p.autoSavedAtChange.reset();
  p.recovery = RecoveryFile{};
  p.drawingNumber = 0;

  // The small tables are copied from ones just built; the copies reuse their memory.
  static TableReset<LayerTable> layers{&LayerTable::layUsed, &LayerTable::layState, &LayerTable::layName};
  // The hatch and style names are columns built a chunk at a time: a copy costs only the chunks
  // an input built, so they need no mending row by row.
  static TableReset<HatchTable> hatches;
  static TableReset<MultiLineTable> styles;
  static const BoundaryPolygon* const boundary = new BoundaryPolygon;
  resetJournal(p);
  layers(p);
  hatches(p);
  styles(p);
  BoundaryPolygon& b = p;
  if (fillRan(b, *boundary)) {
    b = *boundary;
  } else {
    b.bndX1 = boundary->bndX1, b.bndY1 = boundary->bndY1;
    b.bndX2 = boundary->bndX2, b.bndY2 = boundary->bndY2;
    b.bndCount = boundary->bndCount;
  }
  static_cast<DrawingSettings&>(p) = DrawingSettings{};
  // Copied from one built once, so that the command table keeps its memory.
  static const EngineState* const engine = new EngineState;
  static_cast<EngineState&>(p) = *engine;

  RestoreForms(p);
  p.kits = TextKits{};
  p.layNameRow = 0;
  t.setView(0, 0, float(t.canvas.pixelWidth()), float(t.canvas.pixelHeight()));
}

}  // namespace tav::test
