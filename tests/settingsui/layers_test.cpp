#include "database/entity_store.h"
#include "files/drawing_reader.h"
#include "settings_fixture.h"

namespace tav {
namespace {

using Layers = test::SettingsFixture;
using L = std::vector<std::string>;

TEST_F(Layers, AddPutsTheTypedNameInTheNextRowAndACleanNameRecordInTheTable) {
  add(1, 1);
  const int slot = p.entCount;
  // The slot still holds an earlier entity's fields: none of them may survive in the record.
  p.entY1[slot] = 7;
  p.entColour[slot] = makeRgb(255, 0, 0);
  p.entFont[slot] = "Old";
  p.entAssoc[slot] = "door";
  const int records = p.undoNext;

  click("ly11");
  EXPECT_EQ(p.frmMain.Label3.caption, "Add Layer");
  EXPECT_EQ(p.frmMain.Combo3.text, "");
  EXPECT_EQ(p.frmMain.focus, "Combo3");
  typeInLayerBox("WALLS\r");

  ASSERT_EQ(p.frmMain.List1.items.size(), 17u);
  EXPECT_EQ(p.frmMain.List1.items[16], "No :On :WALLS");
  EXPECT_EQ(p.layCount, 17);
  EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
  EXPECT_EQ(p.frmMain.Combo3.text, "No :Wk :1");
  EXPECT_EQ(p.frmMain.focus, "pic1");
  ASSERT_EQ(p.entCount, slot + 1);
  EXPECT_EQ(p.entType[slot], EntityType::LayerName);
  EXPECT_EQ(p.entX1[slot], 18.0f);
  EXPECT_EQ(p.entLayer[slot], 16);
  EXPECT_EQ(p.entStatus[slot], Status::On);
  EXPECT_EQ(p.entText[slot], "WALLS");
  EXPECT_EQ(p.entY1[slot], 0.0f);
  EXPECT_EQ(p.entColour[slot], 0);
  EXPECT_EQ(p.entFont[slot], "");
  EXPECT_EQ(p.entAssoc[slot], "??????");
  EXPECT_EQ(p.undoNext, records) << "naming is not undone";
  EXPECT_TRUE(DrawingChanged(p));
}

// Enter with nothing typed, or with no room for the layer or its record: only the mode and the
// list change, and a full table says so.
TEST_F(Layers, AddWithoutANameOrWithoutRoomAddsNothing) {
  struct Case {
    const char* name;
    std::string typed;
    int layCount, entCount;
    const char* message;
  } cases[] = {
      {"empty box", "", 16, 1, ""},
      {"1000 rows in use", "X", 1000, 1, kOutOfMemoryMessage},
      {"entity table full", "X", 16, kLastEntitySlot + 1, kOutOfMemoryMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram fresh;
    Program& q = fresh.p();
    frmMain::Form_Load(q);
    q.layCount = std::int16_t(c.layCount);
    q.entCount = c.entCount;
    ClickControl(q, "ly11");
    test::TypeKeys(q, "frmMain.Combo3", c.typed + "\r");
    EXPECT_EQ(q.layCount, c.layCount);
    EXPECT_EQ(q.entCount, c.entCount);
    EXPECT_EQ(q.frmMain.Label3.caption, "Set Working Layer");
    EXPECT_EQ(q.frmMain.List1.items.size(), std::size_t(std::min(c.layCount, kLibraryRows)));
    EXPECT_EQ(q.frmMain.entry.text, c.message);
  }
}

TEST_F(Layers, NamingARowTwiceWritesTwoRecordsThatUnnameTakesOut) {
  click("ly9");
  EXPECT_EQ(p.frmMain.Label3.caption, "Name Layer");
  choose(3);
  EXPECT_EQ(p.frmMain.focus, "Combo3");
  typeInLayerBox("DOORS\r");
  EXPECT_EQ(p.frmMain.List1.items[3], "No :On :DOORS");
  EXPECT_EQ(p.frmMain.Label3.caption, "Name Layer") << "the next row can be named at once";
  choose(3);
  typeInLayerBox("GATES\r");
  EXPECT_EQ(p.frmMain.List1.items[3], "No :On :GATES");
  ASSERT_EQ(p.entCount, 3);
  EXPECT_EQ(p.entX1[1], 5.0f);
  EXPECT_EQ(p.entX1[2], 5.0f);

  click("ly9a");
  choose(3);
  EXPECT_EQ(p.layName[3], "3");
  EXPECT_EQ(p.frmMain.List1.items[3], "No :On :3");
  EXPECT_EQ(statuses({1, 2}), (std::vector<Status>{Status::Out, Status::Out}));
  EXPECT_EQ(p.frmMain.Label3.caption, "Un-name Layer");
}

// An Un-name that takes a name record out changes what the next save writes, so the drawing is
// unsaved; one that finds none to take out (the row un-named already, or never named) is none.
TEST_F(Layers, AnUnnameThatTakesANameOutMakesTheDrawingUnsaved) {
  click("ly9");
  choose(3);
  typeInLayerBox("DOORS\r");
  click("ly9a");
  const struct {
    int row;
    bool changed;
  } cases[] = {{3, true}, {3, false}, {5, false}};
  for (const auto& c : cases) {
    MarkDrawingSaved(p);
    choose(c.row);
    EXPECT_EQ(DrawingChanged(p), c.changed) << "row " << c.row;
  }
}

// Enter without a choice names the row chosen last, which may have left the table since.
TEST_F(Layers, NameEnterUsesTheLastChosenRowOnlyWhileItIsALayer) {
  click("ly9");
  click("Combo3");
  typeInLayerBox("BASE\r");
  EXPECT_EQ(p.layName[0], "BASE") << "row 0 before any choice";

  p.layNameRow = 20;  // chosen while more layers existed
  click("Combo3");
  typeInLayerBox("GONE\r");
  EXPECT_EQ(p.layName[20], "");
  EXPECT_EQ(p.entCount, 2) << "only BASE's record";
}

// With no slot for the name record the row keeps its name, so the list never shows a name the
// saved drawing would lose.
TEST_F(Layers, NameWithoutRoomForTheRecordKeepsTheOldName) {
  click("ly9");
  choose(3);
  p.entCount = kLastEntitySlot + 1;
  typeInLayerBox("DOORS\r");
  EXPECT_EQ(p.layName[3], "3");
  EXPECT_EQ(p.frmMain.List1.items[3], "No :On :3");
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
}

TEST_F(Layers, HideDisplayTurnsTheRowAndItsEntitiesOffAndBackOnButNeverTheWorkingLayer) {
  const int shown = add(1, 2), selected = add(2, 2, Status::Sel), removed = add(1, 2, Status::Out);
  const int other = add(1, 3);
  click("ly7");
  choose(2);
  EXPECT_EQ(statuses({shown, selected, removed, other}),
            (std::vector<Status>{Status::Off, Status::Off, Status::Out, Status::On}));
  EXPECT_EQ(p.layState[2], "Off:");
  EXPECT_EQ(p.frmMain.List1.items[2], "No :Off:2");
  EXPECT_EQ(p.frmMain.focus, "pic1");

  choose(2);
  EXPECT_EQ(statuses({shown, selected, removed, other}),
            (std::vector<Status>{Status::On, Status::On, Status::Out, Status::On}));
  EXPECT_EQ(p.layState[2], "On :");

  const int onWorking = add(1, 1, Status::Sel);
  choose(1);
  EXPECT_EQ(p.layState[1], "Wk :");
  EXPECT_EQ(p.entStatus[onWorking], Status::Sel);
}

TEST_F(Layers, HideAllThenSetWorkingOnAHiddenRowShowsOnlyThatRow) {
  const int onOne = add(1, 1, Status::Sel), onFive = add(1, 5), onSeven = add(1, 7, Status::Sel);
  click("ly5");
  EXPECT_EQ(statuses({onOne, onFive, onSeven}), (std::vector<Status>{Status::Sel, Status::Off, Status::Off}));
  EXPECT_EQ(p.frmMain.List1.items[5], "No :Off:5");

  choose(5);  // the mode is still "Set Working Layer"
  EXPECT_EQ(p.workLayer, 5);
  EXPECT_EQ(p.frmMain.List1.items[5], "No :Wk :5");
  EXPECT_EQ(p.frmMain.Combo3.text, "No :Wk :5");
  EXPECT_EQ(p.frmMain.List1.items[1], "No :On :1");
  EXPECT_EQ(p.frmMain.List1.items[7], "No :Off:7");
  EXPECT_EQ(statuses({onOne, onFive, onSeven}), (std::vector<Status>{Status::Sel, Status::On, Status::Off}));

  click("ly6");
  EXPECT_EQ(statuses({onOne, onFive, onSeven}), (std::vector<Status>{Status::Sel, Status::On, Status::On}));
  for (int r : {0, 1, 7, 15}) EXPECT_EQ(p.layState[r], "On :") << r;
}

TEST_F(Layers, ChoosingTheWorkingLayerAgainDeselectsItsEntities) {
  const int i = add(1, 1, Status::Sel);
  choose(1);
  EXPECT_EQ(p.entStatus[i], Status::On);
  EXPECT_EQ(p.layState[1], "Wk :");
}

// Hide All refreshes the list only in the modes that list the layers.
TEST_F(Layers, HideAllLeavesTheListOfOtherModesAsItWas) {
  struct Case {
    const char* entry;
    bool refreshed;
  } cases[] = {{"ly3", true}, {"ly7", true}, {"ly9", true}, {"ly13", true}, {"ly15", true}, {"ly9a", false},
               {"ly11", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ClickControl(p, "ly6");
    ClickControl(p, "ly3");
    ClickControl(p, c.entry);
    ClickControl(p, "ly5");
    EXPECT_EQ(p.frmMain.List1.items[0], c.refreshed ? "No :Off:0" : "No :On :0");
  }
}

TEST_F(Layers, TheWorkingLayerBoxEmptiesOnAClickAndShowsTheWorkingLayerWhenLeft) {
  click("Combo3");
  EXPECT_EQ(p.frmMain.Combo3.text, "");
  RaiseEvent(p, "frmMain.Combo3", Event::LostFocus);
  EXPECT_EQ(p.frmMain.Combo3.text, "No :Wk :1");
}

TEST_F(Layers, AChoiceInAddModeDoesNothing) {
  add(1, 4);
  click("ly11");
  choose(4);
  EXPECT_EQ(p.workLayer, 1);
  EXPECT_EQ(p.frmMain.Label3.caption, "Add Layer");
  EXPECT_EQ(p.layState[4], "On :");
}

TEST_F(Layers, LoadSetsTheFileDialogUpToReadADrawingIntoTheRow) {
  p.pendingAction = PendingAction::OpenDrawing;
  click("ly13");
  choose(6);
  const FileForm& f = p.frmfile;
  EXPECT_EQ(f.layerRow, 6);
  EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
  EXPECT_EQ(p.pendingAction, PendingAction::None);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.caption, "Load Layer");
  EXPECT_EQ(f.Command1.caption, "Open");
  EXPECT_EQ(f.Text1.text, "");
  EXPECT_EQ(f.Text2.text, "Tavolin Drawing    *.zkd");
  EXPECT_EQ(f.pattern, "*.zkd");
  EXPECT_EQ(f.folder, p.wkDirDrawing);
  EXPECT_EQ(f.focus, "Text1");

  choose(6);  // the mode is "Set Working Layer" again
  EXPECT_EQ(p.workLayer, 6);
}

TEST_F(Layers, SaveNeedsASlotOnTheRow) {
  click("ly15");
  choose(4);
  EXPECT_FALSE(p.frmfile.visible);
  EXPECT_EQ(p.frmMain.Label3.caption, "Save Layer");

  add(1, 4, Status::Out);  // deleted, but the row has a slot
  choose(4);
  EXPECT_TRUE(p.frmfile.visible);
  EXPECT_EQ(p.frmfile.caption, "Save Layer");
  EXPECT_EQ(p.frmfile.Text1.text, "4.zkd");
  EXPECT_EQ(p.frmfile.layerRow, 4);
  EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
}

// The name record lies on its row, so a saved layer carries its name into the drawing it
// becomes.
TEST_F(Layers, ASavedLayerKeepsItsName) {
  click("ly9");
  choose(3);
  typeInLayerBox("DOORS\r");
  add(1, 3);
  click("ly15");
  choose(3);
  ASSERT_EQ(p.frmfile.Text1.text, "DOORS.zkd");
  RaiseEvent(p, "frmfile.Command1", Event::Click);
  const std::string path = p.frmfile.folder + "/DOORS.zkd";
  ASSERT_TRUE(t.files.exists(path));

  ASSERT_EQ(ReadDrawingFile(p, path, DrawingReadMode::Open), FileResult::Done);
  EXPECT_EQ(p.layName[3], "DOORS");
  EXPECT_EQ(p.frmMain.List1.items[3], "Yes:On :DOORS");
}

}  // namespace
}  // namespace tav
