// A program brought back to its start state after a session of work equals a newly built one,
// whole tables, registers, windows and fakes included: a reset that forgot something would
// carry one fuzz input's state into the next and hide or invent faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "dxf/dxf.h"
#include "mainwindow/main_events.h"
#include "program/forms.h"
#include "support/event_player.h"
#include "support/start_state.h"

namespace tav {
namespace {

// Built from this source file's own location through __FILE__, so the corpus is found whatever the
// working directory is.
const std::filesystem::path kCorpus = std::filesystem::path(__FILE__).parent_path() / "../fuzz/corpus";

// Reads each entry of the target's corpus folder whole, one string per file; directory_iterator
// gives no set order, and it throws if the folder is missing.
std::vector<std::string> seeds(const std::string& target) {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus / target)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The pair of istreambuf_iterators reads to end of file; binary mode keeps zero bytes and line
    // ends as they are.
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Table is a base of Program, so each member pointer reads the same column from both programs and
// compares it with the column type's ==. The fold calls same in the order the pointers are listed,
// so "column 3" in a failure names the fourth pointer given.
template <class Table, class... Columns>
void expectColumns(const Table& a, const Table& b, Columns... columns) {
  int k = 0;
  const auto same = [&](auto column) {
    EXPECT_TRUE(a.*column == b.*column) << "column " << k;
    ++k;
  };
  (same(columns), ...);
}

// Only the columns listed are compared: a column left out of these lists is never checked, and a
// reset that forgot it would still pass.
void expectSameTables(const Program& a, const Program& b) {
  using E = EntityTable;
  // The change counters and drawing number are included, so a used program must also count as
  // unchanged and unnumbered after the reset.
  expectColumns<E>(a, b, &E::entX1, &E::entY1, &E::entX2, &E::entY2, &E::entX3, &E::entY3, &E::entX4, &E::entY4,
                   &E::entX5, &E::entY5, &E::entTermStyle, &E::entArrowSize, &E::entRadius, &E::entAngle1,
                   &E::entAngle2, &E::entAngle3, &E::entColour, &E::entLayer, &E::entStyle, &E::entType,
                   &E::entStatus, &E::entText, &E::entFont, &E::entAssoc, &E::entBlock, &E::entCount,
                   &E::savedAtChange, &E::drawingChanges, &E::autoSavedAtChange, &E::drawingNumber);
  using U = UndoJournal;
  expectColumns<U>(a, b, &U::undoEnt, &U::undoState, &U::undoGroup, &U::undoNext, &U::undoGroupNo, &U::undoGroups,
                   &U::undoWrapped, &U::undoFloor, &U::redoGroups);
  using L = LayerTable;
  expectColumns<L>(a, b, &L::layUsed, &L::layState, &L::layName, &L::layCount, &L::workLayer);
  using H = HatchTable;
  expectColumns<H>(a, b, &H::htX1, &H::htY1, &H::htX2, &H::htY2, &H::htX3, &H::htY3, &H::htX4, &H::htY4,
                   &H::htCellW, &H::htCellH, &H::htRadius, &H::htAngle1, &H::htAngle2, &H::htColour, &H::htStyle,
                   &H::htType, &H::htName, &H::htCount, &H::htCurrent, &H::hatchScale, &H::hatchRotation);
  using M = MultiLineTable;
  expectColumns<M>(a, b, &M::mlOffset, &M::mlStartX, &M::mlStartY, &M::mlEndX, &M::mlEndY, &M::mlColour,
                   &M::mlStyle, &M::mlName, &M::mlCount, &M::mlCurrent);
  using B = BoundaryPolygon;
  expectColumns<B>(a, b, &B::bndX1, &B::bndY1, &B::bndX2, &B::bndY2, &B::bndCount, &B::hfGridMinX, &B::hfGridMinY,
                   &B::hfGridMaxX, &B::hfGridMaxY, &B::hfCellW, &B::hfCellH, &B::hfCrossX, &B::hfCrossY,
                   &B::hfCrossAngle, &B::hfCrossUsed, &B::hfCrossCount, &B::hfVSegX1, &B::hfVSegY1, &B::hfVSegX2,
                   &B::hfVSegY2, &B::hfVSegCount, &B::hfHSegX1, &B::hfHSegY1, &B::hfHSegX2, &B::hfHSegY2,
                   &B::hfHSegCount, &B::hfOriginX, &B::hfOriginY, &B::hfOriginCount, &B::hfX1, &B::hfY1, &B::hfX2,
                   &B::hfY2, &B::hfRadius, &B::hfAngle1, &B::hfAngle2, &B::hfTestX, &B::hfTestY, &B::hfType,
                   &B::hfElement, &B::hfStatus, &B::hfPieceCount, &B::hfColumnX, &B::hfRowY, &B::hfCellMarks,
                   &B::hfElementRows);
}

// DrawingSettings is compared whole through its own ==; the engine registers are compared column
// by column so a failure names the register.
void expectSameRegisters(const Program& a, const Program& b) {
  EXPECT_TRUE(static_cast<const DrawingSettings&>(a) == static_cast<const DrawingSettings&>(b));
  using S = EngineState;
  expectColumns<S>(a, b, &S::funcName, &S::lastFunc, &S::lastFuncSeen, &S::stepNo, &S::promptText, &S::ptBaseX,
                   &S::ptBaseY, &S::ptCurX, &S::ptCurY, &S::ptClickX, &S::ptClickY, &S::baseRunFunc, &S::ptX,
                   &S::ptY, &S::viewXMin, &S::viewYMin, &S::viewXMax, &S::viewYMax, &S::viewZoomAll, &S::workAngle,
                   &S::workAngleA, &S::workAngleB, &S::workAngleC, &S::arcStart, &S::arcEnd, &S::rotDegrees,
                   &S::workRadius, &S::arcSense, &S::measValue, &S::orthoAngle, &S::orthoAngleSaved,
                   &S::orthoCaptionSaved, &S::orthoDir, &S::ptSnapped, &S::HoldSnap, &S::pickIndex, &S::pickIndex2,
                   &S::pickDist, &S::winX1, &S::winY1, &S::winX2, &S::winY2, &S::winCount,
                   &S::blankCount, &S::blankX1, &S::blankY1, &S::blankX2, &S::blankY2, &S::blankSavedFunc,
                   &S::typedChars, &S::typedCount, &S::leaderNote, &S::editActive, &S::editIndex, &S::selCount,
                   &S::redrawLeavesSelectionOut, &S::dimChainTextAngle, &S::dimChainTextSide, &S::radialCircle,
                   &S::shoulderTracked, &S::chainPieces, &S::curveCentreX, &S::curveCentreY, &S::curveTurn,
                   &S::xformX, &S::xformY, &S::xformStepX, &S::xformStepY, &S::stretchXMin, &S::stretchYMin,
                   &S::stretchXMax, &S::stretchYMax);
  // The command table is compared by its number of rows only, not by what the rows hold.
  EXPECT_EQ(a.commands.rows().size(), b.commands.rows().size());
  EXPECT_EQ(a.layNameRow, b.layNameRow);
  EXPECT_TRUE(a.coveredEntryValue == b.coveredEntryValue);
}

// Takes non-const programs because binding.form returns a form from a Program&. The ASSERT on the
// control count returns from this function, so a count mismatch skips every later form and the
// field checks below.
void expectSameWindows(Program& a, Program& b) {
  for (const FormBinding& binding : ProgramForms()) {
    SCOPED_TRACE(std::string(binding.name));
    const Form& fa = binding.form(a);
    const Form& fb = binding.form(b);
    EXPECT_EQ(fa.caption, fb.caption);
    EXPECT_EQ(fa.visible, fb.visible);
    EXPECT_EQ(fa.loaded, fb.loaded);
    EXPECT_EQ(fa.geo, fb.geo);
    EXPECT_EQ(fa.focus, fb.focus);
    EXPECT_EQ(fa.shows, fb.shows);
    EXPECT_EQ(fa.menus, fb.menus);
    ASSERT_EQ(fa.controls().size(), fb.controls().size());
    for (std::size_t k = 0; k < fa.controls().size(); ++k) {
      const ControlRow& ra = fa.controls()[k];
      const ControlRow& rb = fb.controls()[k];
      EXPECT_EQ(ra.name, rb.name);
      // Each row holds a pointer to its control's state; the lambda takes the pointed-to type and
      // fetches rb's state as that same type, so rows at one index must hold the same kind of
      // control.
      std::visit(
          [&](auto* state) { EXPECT_TRUE(*state == *rb.as<std::remove_pointer_t<decltype(state)>>()) << ra.name; },
          ra.control);
    }
  }
  // State kept outside the control rows: the main buttons, the file dialog's working fields, the
  // recovery form and the recovery record.
  EXPECT_TRUE(a.frmMain.buttons == b.frmMain.buttons);
  EXPECT_EQ(a.frmfile.drive, b.frmfile.drive);
  EXPECT_EQ(a.frmfile.folder, b.frmfile.folder);
  EXPECT_EQ(a.frmfile.pattern, b.frmfile.pattern);
  EXPECT_EQ(a.frmfile.dirPaths, b.frmfile.dirPaths);
  EXPECT_EQ(a.frmfile.driveFolders, b.frmfile.driveFolders);
  EXPECT_EQ(a.frmfile.layerRow, b.frmfile.layerRow);
  EXPECT_EQ(a.frmfile.libraryEntry, b.frmfile.libraryEntry);
  EXPECT_EQ(a.frmfile.drawingChangesAtSetUp, b.frmfile.drawingChangesAtSetUp);
  EXPECT_EQ(a.frmfile.drawingNumberAtSetUp, b.frmfile.drawingNumberAtSetUp);
  EXPECT_EQ(a.frmfile.openName, b.frmfile.openName);
  EXPECT_EQ(a.frmfile.openFolder, b.frmfile.openFolder);
  EXPECT_EQ(a.frmrecover.waiting, b.frmrecover.waiting);
  EXPECT_EQ(a.frmrecover.asked, b.frmrecover.asked);
  EXPECT_EQ(a.frmrecover.askedLocks.size(), b.frmrecover.askedLocks.size());
  EXPECT_EQ(a.recovery.path, b.recovery.path);
  // The recovery lock is compared only by whether one is held, and the records and asked locks
  // only by count.
  EXPECT_EQ(a.recovery.lock == nullptr, b.recovery.lock == nullptr);
  EXPECT_EQ(a.recovery.records.size(), b.recovery.records.size());
  EXPECT_EQ(a.recovery.writeAsked, b.recovery.writeAsked);
  EXPECT_EQ(a.recovery.failing, b.recovery.failing);
  EXPECT_EQ(a.frmprintset.valueTouched, b.frmprintset.valueTouched);
}

// The file contents map is compared whole, so any file a seed wrote must be gone after the reset;
// canvas ops are compared only by count.
void expectSameFakes(const test::TestProgram& a, const test::TestProgram& b) {
  EXPECT_EQ(a.canvas.log, b.canvas.log);
  EXPECT_EQ(a.canvas.ops.size(), b.canvas.ops.size());
  EXPECT_EQ(a.settings.values, b.settings.values);
  EXPECT_EQ(a.printer.log, b.printer.log);
  EXPECT_EQ(a.files.contents, b.files.contents);
  EXPECT_EQ(a.desktop.questions.size(), b.desktop.questions.size());
}

// Both programs are compared after a Form_Load, so what Form_Load itself sets cannot cause a
// mismatch.
void expectLikeNew(test::TestProgram& used) {
  test::TestProgram fresh;
  frmMain::Form_Load(fresh.p());
  expectSameTables(used.p(), fresh.p());
  expectSameRegisters(used.p(), fresh.p());
  expectSameWindows(used.p(), fresh.p());
  expectSameFakes(used, fresh);
}

// One program is reused across every seed, so any state the reset misses carries into the next
// seed and shows in its comparison.
TEST(StartState, ResetAfterEachEventSeedEqualsANewProgram) {
  test::TestProgram used;
  for (const std::string& seed : seeds("events")) {
    // Each seed plays on a started program, as after launch.
    frmMain::Form_Load(used.p());
    const int reached = test::PlayEvents(used.p(), reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    test::ResetToStart(used, reached + 1);
    frmMain::Form_Load(used.p());
    expectLikeNew(used);
  }
}

// The seed is put into the fake file system, so the whole-contents comparison also proves the
// reset removes it; the read's result is ignored, so seeds that fail to read are checked too.
TEST(StartState, ResetAfterEachDxfImportEqualsANewProgram) {
  test::TestProgram used;
  for (const std::string& seed : seeds("dxf_reader")) {
    frmMain::Form_Load(used.p());
    used.files.contents["/in/seed.dxf"] = seed;
    ReadDxfFile(used.p(), "/in/seed.dxf");
    test::ResetToStart(used, used->entCount + 1);
    frmMain::Form_Load(used.p());
    expectLikeNew(used);
  }
}

}  // namespace
}  // namespace tav
