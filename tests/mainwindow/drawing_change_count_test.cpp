// The drawing's change count moves with every change that leaves the drawing unsaved, whatever
// made it, and stands still for everything that does not: from a save, the count has moved
// exactly when Save Changes would ask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/journal.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/library_files.h"
#include "mainwindow/undo_redo_menu.h"
#include "mainwindow/user_actions.h"
#include "program/program.h"
#include "settingsui/layers.h"
#include "support/drawing_fixtures.h"

namespace tav {
namespace {

using namespace test;

constexpr char kPlan[] = "/home/user/Documents/plan.zkd";
constexpr char kDoor[] = "/home/user/Documents/door.zka";

Action Do(const std::string& what, std::function<void(Program&)> act) {
  return {what, [=](UserSession& s) { act(s.p()); }};
}

const Action kUndo = Do("Undo", frmMain::undu_Click);
const Action kRedo = Do("Redo", frmMain::redu_Click);

struct ChangeRow {
  const char* name;
  std::vector<Action> before;  // done, then the drawing is saved
  std::vector<Action> actions;
  bool changes;
};

const std::vector<Action> kALine = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick()};

const ChangeRow kRows[] = {
    {"ALineStored", {}, kALine, true},
    {"AnUndo", kALine, {kUndo}, true},
    {"ARedo", {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick(), kUndo}, {kRedo}, true},
    {"ThePalettesDelete", kALine, {Palette("OS"), ClickAt(200, 100), RightClick(), Edits("Delete")}, true},
    {"ALayerLoaded", {}, {Do("Load Layer", [](Program& p) { ReadDrawingFile(p, kPlan, DrawingReadMode::LoadLayer, 5); })},
     true},
    {"AnAssociateRead", {}, {Do("associate read", [](Program& p) { ReadAssociateFile(p, kDoor, "door"); })}, true},
    {"ALayerNamed", {}, {Do("layer named", [](Program& p) { AppendLayerNameRecord(p, 3, "walls"); })}, true},

    {"ASelectionDropped", kALine, {Palette("OS"), ClickAt(200, 100), RightClick(), Edits("Deselect All")}, false},
    {"AZoomOut", kALine, {Palette("ZO")}, false},
    {"ARefusedUndo", {}, {kUndo, kRedo}, false},
    {"ALineBegunOnly", {}, {Palette("LI"), ClickAt(100, 100), MoveTo(200, 200)}, false},
    {"AllLayersHidden", kALine, {Menu("Layers", "Hide All")}, false},
};

void PrintTo(const ChangeRow& r, std::ostream* os) { *os << r.name; }

struct DrawingChangeCountTest : ::testing::TestWithParam<ChangeRow> {};

TEST_P(DrawingChangeCountTest, MovesExactlyWhenTheDrawingTurnsUnsaved) {
  const ChangeRow& row = GetParam();
  UserSession s;
  {
    UserSession scratch;
    AddShownEntity(scratch.p(), 1, kWhite, {100, 100, 300, 100});
    ASSERT_EQ(WriteDrawingFile(scratch.p(), kPlan, DrawingSaveMode::Whole), FileResult::Done);
    s.files.contents[kPlan] = scratch.files.contents.at(kPlan);
    const int member = AddShownEntity(scratch.p(), 1, kWhite, {0, 0, 10, 0});
    scratch.p().entAssoc[member] = scratch.p().assocCurrent = "door";
    ASSERT_EQ(WriteAssociateFile(scratch.p(), kDoor, "door"), FileResult::Done);
    s.files.contents[kDoor] = scratch.files.contents.at(kDoor);
  }
  Program& p = s.p();
  for (const Action& a : row.before) a.run(s);
  MarkDrawingSaved(p);
  const auto noted = p.drawingChanges;
  for (const Action& a : row.actions) {
    SCOPED_TRACE(a.what);
    a.run(s);
  }
  EXPECT_EQ(p.drawingChanges != noted, row.changes);
  EXPECT_EQ(DrawingChanged(p), row.changes);
}

INSTANTIATE_TEST_SUITE_P(Changes, DrawingChangeCountTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A new drawing starts with nothing unsaved, but the count does not go back: what was noted
// before it still tells that the drawing is not the one noted.
TEST(DrawingChangeCount, NeverGoesBackForANewDrawing) {
  UserSession s;
  for (const Action& a : kALine) a.run(s);
  const auto noted = s.p().drawingChanges;
  Menu("File", "Close").run(s);
  Dialog("Close").run(s);
  EXPECT_FALSE(DrawingChanged(s.p()));
  EXPECT_GE(s.p().drawingChanges, noted);
  for (const Action& a : kALine) a.run(s);
  EXPECT_GT(s.p().drawingChanges, noted);
}

}  // namespace
}  // namespace tav
