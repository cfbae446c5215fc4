/*
 * Drives the hatch, associate and multiple-line menu entries through click() on a SettingsFixture
 * and checks what they leave in the Selection List, its mode caption, the current entry, the
 * function in progress and the focus. The helpers write library rows and associate members
 * straight into the Program arrays, and lineUnderWay puts a Line between its clicks, so each test
 * shows whether an entry leaves that function alone.
 */
#include "engine/prompts.h"
#include "platform/canvas.h"
#include "settings_fixture.h"

namespace tav {
namespace {

struct LibraryMenus : test::SettingsFixture {
  // Writes name into every row from first to last inclusive and raises count to last + 1 only when
  // it is lower, so hatch(0, 4) then hatch(5, 9) gives a count of 10, and a later hatch(5, 9)
  // keeps it at 10.
  void nameRows(StringColumn& names, std::int32_t& count, int first, int last, const char* name) {
    for (int r = first; r <= last; ++r) names[r] = name;
    count = std::max(count, last + 1);
  }
  void hatch(int first, int last, const char* name) { nameRows(p.htName, p.htCount, first, last, name); }
  void style(int first, int last, const char* name) { nameRows(p.mlName, p.mlCount, first, last, name); }
  // Adds a type-11 entity on row 1 that carries the given associate name; the associate lists
  // count such entities as members, unlike the type-1 entities that add(1, …) makes.
  int member(const char* name) {
    const int i = add(11, 1);
    p.entAssoc[i] = name;
    return i;
  }
  // A line between its two clicks.
  void lineUnderWay() {
    p.funcName = p.lastFunc = "Line";
    p.stepNo = 1;
  }
  const std::vector<std::string>& listed() const { return p.frmMain.List1.items; }
};

TEST_F(LibraryMenus, HatchListEntriesListEachRunOfNamesInTheirMode) {
  hatch(0, 4, "A");
  hatch(5, 9, "B");
  struct Case {
    const char* entry;
    const char* mode;
  } cases[] = {{"ht3", "Select Hatch"}, {"ht7", "Save Hatch"}, {"ht11", "Remove Hatch"}};
  // A list only lists: the hatch being placed, the line between its clicks and its prompt stay.
  p.htCurrent = "A";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The line and its prompt are set up again on each pass, so the caption compared after the
    // click is the one ShowFunctionPrompt wrote for that pass.
    lineUnderWay();
    ShowFunctionPrompt(p);
    const std::string caption = p.frmMain.caption;
    click(c.entry);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(p.frmMain.Label3.caption, c.mode);
    EXPECT_EQ(p.htCurrent, "A");
    EXPECT_EQ(p.stepNo, 1) << "the next click ends the line";
    EXPECT_EQ(p.funcName, "Line");
    EXPECT_EQ(p.frmMain.caption, caption);
    EXPECT_EQ(p.frmMain.focus, "List1");
  }
}

TEST_F(LibraryMenus, RemovedHatchesAreNotListedAndAnEmptyLibraryListsNothing) {
  hatch(0, 4, "??????");
  hatch(5, 9, "B");
  click("ht3");
  EXPECT_EQ(listed(), (std::vector<std::string>{"B"}));

  // With every hatch row removed, the click keeps the layer list from ly7 (all 16 rows) and its
  // mode, and it does not end the line.
  hatch(5, 9, "??????");
  lineUnderWay();
  click("ly7");
  click("ht3");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.Label3.caption, "Hide/Display Layer") << "the list stays as it was";
  EXPECT_EQ(listed().size(), 16u);

  p.htCount = 0;
  lineUnderWay();
  click("ht3");
  EXPECT_EQ(p.stepNo, 1) << "no hatch row at all: nothing happens";
}

// Members D, D, W, and then D after a type-1 entity give the runs D, W, D; the plain entity is
// skipped whatever its name.
TEST_F(LibraryMenus, AssociateNamesComeInTheirRunsFromEveryLiveEntity) {
  member("D");
  member("D");
  member("W");
  const int plain = add(1, 1);
  p.entAssoc[plain] = "";
  member("D");
  click("ass3");
  EXPECT_EQ(listed(), (std::vector<std::string>{"D", "W", "D"}));
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Associate");
  EXPECT_EQ(p.assocCurrent, "??????") << "none is current until one is chosen";
}

TEST_F(LibraryMenus, AssociateEntriesNeedANamedMember) {
  const int i = add(1, 1);
  p.entAssoc[i] = "D";  // a plain entity still carrying a name is no member
  const int unnamed = add(12, 1);
  p.entAssoc[unnamed] = "??????";
  lineUnderWay();
  for (const char* entry : {"ass3", "ass9", "ass21"}) click(entry);
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
}

// With no style rows, Save puts the focus on List1 but Remove puts it on pic1; with WALL on rows
// 0–2 and CURB on row 3, Remove lists one line per run.
TEST_F(LibraryMenus, MultipleLineEntriesKeepTheStepAndSendTheKeysWhereTheySay) {
  p.frmMain.focus = "entry";
  click("ml5");
  EXPECT_EQ(p.frmMain.focus, "List1") << "Save with no style";
  click("ml9");
  EXPECT_EQ(p.frmMain.focus, "pic1") << "Remove with no style";
  EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");

  style(0, 2, "WALL");
  style(3, 3, "CURB");
  lineUnderWay();
  click("ml9");
  EXPECT_EQ(listed(), (std::vector<std::string>{"WALL", "CURB"}));
  EXPECT_EQ(p.frmMain.Label3.caption, "Remove Multiple Lines");
  EXPECT_EQ(p.mlCurrent, "??????") << "none is current until one is chosen";
  EXPECT_EQ(p.stepNo, 1) << "the line goes on";
}

TEST_F(LibraryMenus, CreateStartsItsFunctionOnlyOverASelection) {
  struct Case {
    const char* entry;
    const char* function;
    std::string Program::*current;
    bool wipesRubberBand;
  } cases[] = {
      {"ht5", "Create Hatch", &Program::htCurrent, true},
      {"ass7", "Create Associate", &Program::assocCurrent, false},
      {"ml3", "Create Multiple Lines", &Program::mlCurrent, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    p.funcName = p.lastFunc = p.lastFuncSeen = "Window Select";
    p.frmMain.entry.text.clear();
    click(c.entry);
    EXPECT_EQ(p.frmMain.entry.text, "Nothing Selected!");
    EXPECT_EQ(p.funcName, "Window Select");

    const int i = add(1, 1, Status::Sel);
    p.*c.current = "OLD";
    // The backdrop and one drawn line give the canvas an op to lose, so ops.empty() shows whether
    // the entry wiped the rubber band; the associate Create does not wipe it.
    t.canvas.clear();
    t.canvas.takeBackdrop();
    t.canvas.line(0, 0, 9, 9);
    click(c.entry);
    EXPECT_EQ(p.funcName, c.function);
    EXPECT_EQ(p.lastFunc, "Window Select");
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.*c.current, "??????");
    EXPECT_EQ(p.entStatus[i], Status::Sel) << "the selection is what the function takes";
    EXPECT_EQ(t.canvas.ops.empty(), c.wipesRubberBand);
    EXPECT_EQ(p.frmMain.focus, "pic1");
    // Deselecting lets the next case's first click find no selection and report Nothing Selected!.
    p.entStatus[i] = Status::On;
  }
}

TEST_F(LibraryMenus, HatchScaleWaitsForTheEntryLine) {
  p.hatchScale = 2.5f;
  click("ht10");
  EXPECT_EQ(p.funcName, "Hatch Scale");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.caption,
            "Tavolin 4.00    Drawing Name: untitled.zkd    Current Function: Hatch Scale(Current hatch scale is (2.5) "
            "Enter new hatch scale:");
  EXPECT_EQ(p.frmMain.focus, "entry");
  test::TypeKeys(p, "frmMain.entry", "64\r");
  EXPECT_EQ(p.hatchScale, 64.0f);

  lineUnderWay();
  click("ht10");
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(LibraryMenus, ReverseTurnsItsOwnMarkOnAndOff) {
  click("ass5");
  EXPECT_TRUE(p.frmMain.menu("ass5").checked);
  click("ass5");
  EXPECT_FALSE(p.frmMain.menu("ass5").checked);
}

}  // namespace
}  // namespace tav
