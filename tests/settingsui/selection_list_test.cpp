#include "platform/canvas.h"
#include "settings_fixture.h"

namespace tav {
namespace {

struct SelectionList : test::SettingsFixture {
  // The list as a library menu or a Create function leaves it.
  void showNames(const char* mode, std::vector<std::string> names) {
    p.frmMain.Label3.caption = mode;
    p.frmMain.List1.items = std::move(names);
    p.frmMain.List1.listIndex = -1;
  }
  void nameHatchRows(int first, int last, const char* name) {
    for (int r = first; r <= last; ++r) p.htName[r] = name;
    p.htCount = std::max(p.htCount, last + 1);
  }
};

// A Select choice starts the function that places the entry, as its palette button would.
TEST_F(SelectionList, ASelectChoiceStartsPlacingTheChosenEntry) {
  struct Case {
    const char* mode;
    const char* function;
    int step;
    std::string Program::*current;
    int bndCount;  // Place Hatch starts with no boundary edge
  } cases[] = {
      {"Select Hatch", "Place Hatch", 0, &Program::htCurrent, 0},
      {"Select Associate", "Place Associate", 1, &Program::assocCurrent, 3},
      {"Select Multiple Lines", "Multiple Lines", 0, &Program::mlCurrent, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A line under way: its rubber band is on the surface and its step is 1.
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 1;
    p.bndCount = 3;
    t.canvas.clear();
    t.canvas.takeBackdrop();
    t.canvas.line(0, 0, 50, 50);
    p.frmMain.focus = "List1";
    showNames(c.mode, {"A", "B"});
    choose(1);  // reached with an arrow key: the same choice as a click
    EXPECT_EQ(p.*c.current, "B");
    EXPECT_EQ(p.funcName, c.function);
    EXPECT_EQ(p.lastFunc, c.function);
    EXPECT_EQ(p.stepNo, c.step);
    EXPECT_TRUE(t.canvas.ops.empty()) << "the rubber band is wiped";
    EXPECT_EQ(p.frmMain.focus, "pic1");
    EXPECT_EQ(p.frmMain.Label3.caption, c.mode) << "another entry can be chosen at once";
    EXPECT_EQ(p.bndCount, c.bndCount);
  }
}

TEST_F(SelectionList, RemoveMarksEveryRowOfTheNameAndTakesOutTheLine) {
  nameHatchRows(0, 4, "A");
  nameHatchRows(5, 6, "B");
  nameHatchRows(7, 7, "A");
  p.htCurrent = "A";
  showNames("Remove Hatch", {"A", "B", "A"});
  p.frmMain.focus = "List1";
  choose(0);
  int removed = 0;
  for (int r = 0; r < 8; ++r) removed += p.htName[r] == "??????";
  EXPECT_EQ(removed, 6);
  EXPECT_EQ(p.htName[5], "B");
  EXPECT_EQ(p.htCount, 8);
  EXPECT_EQ(p.htCurrent, "A") << "the current entry is not touched";
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(p.frmMain.focus, "List1");
  EXPECT_EQ(p.frmMain.Label3.caption, "Remove Hatch");
}

TEST_F(SelectionList, RemoveReachesAssociateMembersAndMultipleLineRows) {
  const int member = add(11, 1), other = add(12, 1);
  p.entAssoc[member] = "D";
  p.entAssoc[other] = "W";
  showNames("Remove Associate", {"D", "W"});
  choose(0);
  EXPECT_EQ(p.entAssoc[member], "??????");
  EXPECT_EQ(p.entAssoc[other], "W");

  p.mlName[0] = p.mlName[1] = "WALL";
  p.mlCount = 2;
  showNames("Remove Multiple Lines", {"WALL", ""});
  choose(1);  // an empty line removes nothing
  EXPECT_EQ(p.frmMain.List1.items.size(), 2u);
  choose(0);
  EXPECT_EQ(p.mlName[0], "??????");
  EXPECT_EQ(p.mlName[1], "??????");
  EXPECT_EQ(p.mlCount, 2);
}

// A Save choice proposes the entry's name in its library's work folder, and the dialog keeps that
// entry as the one its action button writes; the entry current (W, being placed) stays.
TEST_F(SelectionList, ASaveChoiceSetsTheFileDialogUpForTheChosenEntry) {
  struct Case {
    const char* mode;
    std::string Program::*current;
    const char* name;
    const char* typeText;
    std::string DrawingSettings::*folder;
  } cases[] = {
      {"Save Hatch", &Program::htCurrent, "D.zkh", "Tavolin Hatch    *.zkh", &DrawingSettings::wkDirHatch},
      {"Save Associate", &Program::assocCurrent, "D.zka", "Tavolin Associate    *.zka", &DrawingSettings::wkDirAssoc},
      {"Save Multiple Lines", &Program::mlCurrent, "D.zkm", "Multiple Lines    *.zkm", &DrawingSettings::wkDirMl},
  };
  p.wkDirHatch = "/home/user/Documents/hatches";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    p.funcName = p.lastFunc = "Line";
    p.pendingAction = PendingAction::OpenDrawing;
    p.*c.current = "W";
    showNames(c.mode, {"W", "D"});
    choose(1);
    const FileForm& f = p.frmfile;
    EXPECT_EQ(p.*c.current, "W");
    EXPECT_EQ(f.libraryEntry, "D");
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.caption, c.mode);
    EXPECT_EQ(f.Text1.text, c.name);
    EXPECT_EQ(f.Command1.caption, "Save");
    EXPECT_EQ(f.Text2.text, c.typeText);
    EXPECT_EQ(f.folder, p.*c.folder);
    EXPECT_EQ(p.pendingAction, PendingAction::None);  // only Save Changes carries a pending open
    EXPECT_EQ(p.funcName, "Line");
    EXPECT_EQ(p.frmMain.Label3.caption, c.mode);
  }
}

TEST_F(SelectionList, NoChoiceOrAModeWithoutAnActionDoesNothing) {
  showNames("Select Hatch", {"A"});
  p.frmMain.List1.listIndex = -1;
  RaiseEvent(p, "frmMain.List1", Event::Click);
  choose(5);  // beyond the list
  EXPECT_EQ(p.funcName, "Line");
  showNames("Selection List", {"A"});
  choose(0);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.htCurrent, "??????");
}

}  // namespace
}  // namespace tav
