#include "start_state.h"

#include <algorithm>
#include <new>

namespace tav::test {

namespace {

// Builds a window again in its own place: its controls enter the control table anew and every
// member, plain or control, takes its design value.
template <class F>
void rebuild(F& form) {
  form.~F();
  new (&form) F();
}

// Whether a hatch fill has run since the work tables were built: a fill sets the cell size and
// the counts before it writes any entry.
bool fillRan(const BoundaryPolygon& b, const BoundaryPolygon& fresh) {
  return b.hfCellW != fresh.hfCellW || b.hfCellH != fresh.hfCellH || b.hfGridMinX != fresh.hfGridMinX ||
         b.hfGridMinY != fresh.hfGridMinY || b.hfGridMaxX != fresh.hfGridMaxX || b.hfGridMaxY != fresh.hfGridMaxY ||
         b.hfCrossCount != fresh.hfCrossCount || b.hfVSegCount != fresh.hfVSegCount ||
         b.hfHSegCount != fresh.hfHSegCount || b.hfOriginCount != fresh.hfOriginCount ||
         b.hfPieceCount != fresh.hfPieceCount;
}

}  // namespace

void ResetToStart(TestProgram& t, int slotsUsed) {
  t.canvas = RecordingCanvas();
  t.metrics = FakeTextMetrics();
  t.settings = MemorySettingsStore();
  t.printer = RecordingPrinter();
  t.files = MemoryFileSystem();
  t.desktop = FakeDesktopServices();

  Program& p = t.p();
  const int end = std::clamp(slotsUsed, 0, kEntitySlots);
  for (int i = 0; i < end; ++i) p.clearSlot(i);
  p.entCount = p.savedEntCount = 1;

  // The small tables are copied whole from ones just built; the copies reuse their memory.
  static const UndoJournal journal;
  static const LayerTable layers;
  static const HatchTable hatches;
  static const MultiLineTable styles;
  static const BoundaryPolygon* const boundary = new BoundaryPolygon;
  static_cast<UndoJournal&>(p) = journal;
  static_cast<LayerTable&>(p) = layers;
  static_cast<HatchTable&>(p) = hatches;
  static_cast<MultiLineTable&>(p) = styles;
  BoundaryPolygon& b = p;
  if (fillRan(b, *boundary)) {
    b = *boundary;
  } else {
    b.bndX1 = boundary->bndX1, b.bndY1 = boundary->bndY1;
    b.bndX2 = boundary->bndX2, b.bndY2 = boundary->bndY2;
    b.bndCount = boundary->bndCount;
  }
  static_cast<DrawingSettings&>(p) = DrawingSettings{};
  static_cast<EngineState&>(p) = EngineState{};

  rebuild(p.frmMain);
  rebuild(p.frmhelp);
  rebuild(p.frmfilter);
  rebuild(p.frmedit);
  rebuild(p.frmfile);
  rebuild(p.frmprintset);
  p.kits = TextKits{};
  p.screenWidth = p.screenHeight = 0;
  p.layNameRow = 0;
  t.setView(0, 0, float(t.canvas.pixelWidth()), float(t.canvas.pixelHeight()));
}

}  // namespace tav::test
