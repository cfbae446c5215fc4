/*
 * Tests of the main window's entry line: how typed and filtered keys become distances, counts,
 * factors and names, and how each value is handed to the function and step that take it. The
 * fixture wraps a TypingDriver and its Program, and can swap a function's `typed` procedure for
 * `recordTyped`, which logs each call into the global `g_typed` so a test can check the value,
 * step and edit flag the procedure saw. Most tests put the program into a function and step
 * directly with `start` and then type through the driver or call `entry_KeyPress` itself. Several
 * loops reuse one Program, so a case may expect the value an earlier case left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/typing_driver.h"
#include "mainwindow/main_events.h"
#include "program/entry_message.h"
#include "program/focus.h"

namespace tav {
namespace {

// What a stand-in `typed` procedure saw each time it ran.
struct TypedCall {
  float measValue;
  int stepNo;
  int editActive;
};
// Global because `recordTyped` is a plain function of the Program and cannot capture; it must be
// emptied before each case that counts calls.
std::vector<TypedCall> g_typed;
void recordTyped(Program& p) { g_typed.push_back({p.measValue, p.stepNo, p.editActive}); }

struct EntryLineTest : ::testing::Test {
  test::TypingDriver d;
  // Declared after `d`, so the driver exists before this reference to its Program is bound.
  Program& p = d.p();
  EntryLineTest() { g_typed.clear(); }

  // The step is narrowed to `std::int16_t` to match `stepNo`; no click or menu runs, so nothing
  // the function would set up on entry is done.
  void start(const std::string& func, int step = 0) {
    p.funcName = p.lastFunc = func;
    p.stepNo = std::int16_t(step);
  }
  // The function's own row with a stand-in that records what the entry line hands it.
  void recordTypedValuesOf(const std::string& func) {
    // Only `typed` is replaced; the row's other procedures are copied as they are, and the row is
    // added again under the same function name.
    CommandProcs row = p.commands.row(func);
    row.funcName = func;
    row.typed = recordTyped;
    p.commands.add(row);
  }
  // As the menu entries and edit steps that give the entry line the focus themselves.
  void enterInEntry(const std::string& keys) {
    SetFocus(p, "entry");
    d.enter(keys);
  }
  const std::string& entry() { return p.frmMain.entry.text; }
};

// The entry line is emptied and the keys go to the drawing surface again.
void expectBackOnSurface(const Program& p) {
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

void expectLine(const Program& p, int i, float x1, float y1, float x2, float y2) {
  SCOPED_TRACE(i);
  EXPECT_EQ(p.entType[i], EntityType::Line);
  EXPECT_EQ((std::vector<float>{p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i]}),
            (std::vector<float>{x1, y1, x2, y2}));
}

TEST_F(EntryLineTest, ATypedDistanceEndsTheLineAlongOrthoOrTowardsTheCursor) {
  // Units are 12 per inch: "5'" is 60 inches, 720 units, and "10" is 120. With ortho off the
  // distance runs towards the cursor: (3, 4) has length 5, so 120 units land at (72, 96); a
  // negative distance points the other way.
  struct Case {
    const char* name;
    bool ortho;
    float cursorX, cursorY;  // where the mouse went after the first point
    const char* typed;
    float endX, endY;
  } cases[] = {
      {"ortho, angle 0", true, 50, 0, "5'", 720, 0},
      {"ortho, cursor below", true, 3, 4, "10", 0, 120},
      {"ortho, negative", true, 50, 0, "-1'", -144, 0},
      {"free, towards the cursor", false, 3, 4, "10", 72, 96},
      {"free, negative", false, 3, 4, "-10", -72, -96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TypingDriver t;
    Program& q = t.p();
    // Ortho mode is read from this caption.
    q.frmMain.freecurs.caption = c.ortho ? "Ortho/On" : "Ortho/Off";
    t.moveAndClick(0, 0);
    t.move(c.cursorX, c.cursorY);
    t.enter(c.typed);
    // A fresh program counts 1 entity, so one stored line makes 2 and lies in slot 1.
    ASSERT_EQ(q.entCount, 2);
    expectLine(q, 1, 0, 0, c.endX, c.endY);
    EXPECT_EQ(q.stepNo, 1);
    // The base moves to the line's end, so the next typed distance continues from there.
    EXPECT_EQ((std::vector<float>{q.ptBaseX, q.ptBaseY}), (std::vector<float>{c.endX, c.endY}));
    expectBackOnSurface(q);
  }
}

TEST_F(EntryLineTest, APointWithNoLengthNoDirectionOrBeyondTheRangeOfCoordinatesIsRefused) {
  struct Case {
    const char* name;
    bool lineDrawn;
    bool ortho;
    float baseX;
    std::string typed;
  } cases[] = {
      {"a lone point, empty drawing", false, true, 0, "."},
      {"a lone point, with a line", true, true, 0, "."},
      {"too short", true, true, 0, "0.0009"},
      {"too short, negative", true, true, 0, "-0.0009"},
      {"cursor on the base", true, false, 0, "5"},
      {"beyond a float", true, true, 0, std::string(40, '9')},
      {"laid off beyond a float", true, true, 3e38f, "2" + std::string(37, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TypingDriver t;
    Program& q = t.p();
    q.frmMain.freecurs.caption = "Ortho/Off";
    // The clicks are made with ortho off; the mode the typed value is read under is set only
    // afterwards.
    if (c.lineDrawn) t.moveAndClick(c.baseX - 100, 100);
    t.moveAndClick(c.baseX, 0);
    q.frmMain.freecurs.caption = c.ortho ? "Ortho/On" : "Ortho/Off";
    // Snapshot of count, caption and points, so a refusal can be shown to change none of them.
    const int entities = q.entCount;
    const std::string caption = q.frmMain.caption;
    const std::vector<float> points{q.ptBaseX, q.ptBaseY, q.ptCurX, q.ptCurY};
    t.enter(c.typed);
    EXPECT_EQ(q.entCount, entities);
    EXPECT_EQ(q.stepNo, 1);
    EXPECT_EQ((std::vector<float>{q.ptBaseX, q.ptBaseY, q.ptCurX, q.ptCurY}), points);
    expectBackOnSurface(q);
    EXPECT_EQ(q.frmMain.caption, caption);
  }
}

TEST_F(EntryLineTest, MeasureDistanceMeasuresToTheTypedPointAndStoresNothing) {
  start("Measure Distance");
  d.moveAndClick(0, 0);
  d.enter("2'");
  EXPECT_EQ(p.entCount, 1);
  // "2'" is 24 inches, 288 units; the entry line then shows it written back as feet and inches.
  EXPECT_EQ(p.ptBaseX, 288);  // the next measurement starts at the typed point
  EXPECT_EQ(p.ptBaseY, 0);
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(entry(), "2'-0\"");
}

TEST_F(EntryLineTest, KeyFiltersByFunctionAndStep) {
  struct Case {
    const char* func;
    int step;
    int key;
    int result;  // 0: dropped
  } cases[] = {
      {"Polygon", 0, '5', '5'},        {"Polygon", 0, '.', '.'},       {"Polygon", 0, 8, 8},
      {"Hatch Scale", 1, ',', '.'},    {"Hatch Scale", 1, '.', '.'},   {"Hatch Scale", 1, '-', 0},
      {"Create Hatch", 0, 'W', 'W'},   {"Create Hatch", 0, '#', '#'},  {"Radial Copy", 1, ',', '.'},
      {"Radial Copy", 1, '/', '/'},    {"Radial Copy", 2, '-', '-'},   {"Rotate", 1, 'a', 0},
      {"Scale", 2, '.', '.'},          {"Radial Copy", 3, 'x', 'x'},   {"Line", 1, ',', '.'},
      {"Line", 1, '+', '+'},           {"Line", 1, '\'', '\''},        {"Line", 1, 'x', 0},
      {"Line", 1, '/', 0},             {"Line", 0, 'x', 'x'},          {"Fillet", 1, 'r', 0},
      // A comma is the decimal point of every value, a side count's included ("6,0" is 6 sides);
      // a name keeps it.
      {"Radial Copy", 2, ',', '.'},    {"Rotate", 1, ',', '.'},        {"Scale", 1, ',', '.'},
      {"Scale", 2, ',', '.'},          {"Polygon", 0, ',', '.'},       {"Create Hatch", 0, ',', ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " step " + std::to_string(c.step) + " key " + std::to_string(c.key));
    start(c.func, c.step);
    int key = c.key;
    // The key is passed by reference: the handler rewrites it, a comma becoming '.', or sets it to
    // 0 to drop it.
    frmMain::entry_KeyPress(p, key);
    EXPECT_EQ(key, c.result);
  }
}

TEST_F(EntryLineTest, WithoutAValueToTakeKeysGoInAsTypedAndEnterDoesNothing) {
  // Step 0 of Line waits for a click, not a value, so Enter (13) leaves text, count and focus
  // alone.
  start("Line", 0);
  p.frmMain.entry.text = "abc";
  SetFocus(p, "entry");
  int enter = 13;
  frmMain::entry_KeyPress(p, enter);
  EXPECT_EQ(entry(), "abc");
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.frmMain.focus, "entry");
}

TEST_F(EntryLineTest, SideCountsOutsideThreeToSixtyFourAreIgnored) {
  start("Polygon");
  // The same Program runs every pair, so a count outside 3 to 64 leaves the count the previous
  // pair set: "65" keeps 64 and "99999" keeps 3.
  for (const auto& [typed, sides] : {std::pair{"2", 3}, {"64", 64}, {"65", 64}, {"3", 3}, {"99999", 3}, {"64", 64}}) {
    SCOPED_TRACE(typed);
    d.enter(typed);  // the first digit on the surface starts the entry line
    EXPECT_EQ(p.polySides, sides);
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(p.frmMain.focus, "pic1");
  }
  EXPECT_TRUE(p.frmMain.caption.ends_with("(Enter number of sides (64) or enter center of polygon:"));
}

TEST_F(EntryLineTest, HatchScalesOutsideATenthToSixtyFourAreIgnoredAndTheFunctionStays) {
  start("Hatch Scale", 1);
  // As with the side counts, "0.09" and "64.5" keep the 64 typed just before them.
  for (const auto& [typed, scale] : {std::pair{"0.1", 0.1f}, {"64", 64.0f}, {"0.09", 64.0f}, {"64.5", 64.0f}}) {
    SCOPED_TRACE(typed);
    enterInEntry(typed);
    EXPECT_EQ(p.hatchScale, scale);
    EXPECT_EQ(p.funcName, "Hatch Scale");
    EXPECT_EQ(p.stepNo, 0);
    EXPECT_EQ(p.frmMain.focus, "pic1");
  }
}

TEST_F(EntryLineTest, DegreesAndCopiesAreClampedAndRadialCopyRunsOnceAtItsLastStep) {
  recordTypedValuesOf("Radial Copy");
  struct Case {
    const char* degrees;
    const char* copies;
    double rotDegrees;
    int pickIndex;
  } cases[] = {
      {"400", "1", 360, 2}, {"-400", "100", -360, 64}, {"90", "2.5", 90, 2}, {"90", "3.5", 90, 4},
      {"1/2", "1/2", 90, 4},  // texts that do not read keep the values, the copies still clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.degrees) + " / " + c.copies);
    g_typed.clear();
    start("Radial Copy", 1);
    p.editActive = 1;
    enterInEntry(c.degrees);
    EXPECT_EQ(p.rotDegrees, c.rotDegrees);
    EXPECT_EQ(p.stepNo, 2);
    EXPECT_EQ(p.frmMain.focus, "entry");  // for the copies
    EXPECT_TRUE(g_typed.empty());
    d.enter(c.copies);
    EXPECT_EQ(p.pickIndex, c.pickIndex);
    ASSERT_EQ(g_typed.size(), 1u);
    EXPECT_EQ(g_typed[0].stepNo, 3);
    EXPECT_EQ(g_typed[0].editActive, 0);
    EXPECT_EQ(entry(), "");
  }
}

TEST_F(EntryLineTest, RotateTakesDegreesOnlyOnceItsCentreIsGiven) {
  recordTypedValuesOf("Rotate");
  start("Rotate", 0);
  p.rotDegrees = 15;
  enterInEntry("90");
  EXPECT_EQ(p.rotDegrees, 15);
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_TRUE(g_typed.empty());

  start("Rotate", 1);
  // Cleared so the second "90" is not added to text the refused first one left.
  p.frmMain.entry.text.clear();
  enterInEntry("90");
  EXPECT_EQ(p.rotDegrees, 90);
  ASSERT_EQ(g_typed.size(), 1u);
  EXPECT_EQ(g_typed[0].stepNo, 3);  // no copies step
  EXPECT_EQ(g_typed[0].editActive, 0);
}

TEST_F(EntryLineTest, ScaleTakesBothFactorsZeroAndNegativeIncludedThenRunsOnce) {
  recordTypedValuesOf("Scale");
  start("Scale", 1);
  // Zero and negative factors are taken as they are, unlike the sizes further on.
  enterInEntry("0");
  EXPECT_EQ(p.xformX, 0);
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.frmMain.focus, "entry");
  d.enter("-.5");
  EXPECT_EQ(p.xformY, -0.5f);
  ASSERT_EQ(g_typed.size(), 1u);
  EXPECT_EQ(g_typed[0].stepNo, 3);
}

TEST_F(EntryLineTest, ConcentricCopyIsHandedTheOffsetOnceWithItsStepUnchanged) {
  recordTypedValuesOf("Concentric Copy");
  start("Concentric Copy", 1);
  d.enter("-6");
  ASSERT_EQ(g_typed.size(), 1u);
  // "-6" inches is -72 units, handed over as it is, negative included.
  EXPECT_EQ(g_typed[0].measValue, -72);
  EXPECT_EQ(g_typed[0].stepNo, 1);
}

TEST_F(EntryLineTest, NewNamesAreComparedWithTheRowsInUseOnly) {
  p.mlName[0] = "Wall", p.mlName[1] = "Old", p.mlCount = 1;
  p.htName[0] = "Brick", p.htCount = 1;
  p.entAssoc[1] = "Chair", p.entAssoc[2] = "Desk", p.entCount = 2;
  struct Case {
    const char* func;
    const char* name;
    bool inUse;
  } cases[] = {
      {"Create Multiple Lines", "Wall", true},  {"Create Multiple Lines", "wall", false},
      {"Create Multiple Lines", "Old", false},  {"Create Multiple Lines", "??????", true},
      {"Create Hatch", "Brick", true},          {"Create Hatch", "BRICK", false},
      {"Create Associate", "Chair", true},      {"Create Associate", "Desk", false},
      {"Create Associate", "??????", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " " + c.name);
    start(c.func);
    p.mlCurrent = p.htCurrent = p.assocCurrent = "??????";
    p.frmMain.focus = "pic1";
    d.enter(c.name);  // every key on the surface starts the entry line
    const std::string current = std::string(c.func) == "Create Multiple Lines" ? p.mlCurrent
                                : std::string(c.func) == "Create Hatch"        ? p.htCurrent
                                                                               : p.assocCurrent;
    if (c.inUse) {
      EXPECT_EQ(entry(), "Name already exists!");
      // 20 is the length of the message, so the cursor stands at its end.
      EXPECT_EQ(p.frmMain.entry.selStart, 20);
      EXPECT_EQ(p.frmMain.focus, "entry");
      EXPECT_EQ(p.stepNo, 0);
      EXPECT_EQ(current, "??????");
    } else {
      EXPECT_EQ(entry(), "");
      EXPECT_EQ(p.frmMain.focus, "pic1");
      EXPECT_EQ(p.stepNo, 1);
      EXPECT_EQ(current, c.name);
    }
  }
}

TEST_F(EntryLineTest, SizesBelowOrAtZeroAreIgnoredButAFilletRadiusMayBeZero) {
  struct Case {
    const char* func;
    const char* typed;
    float expected;
  } cases[] = {
      {"Fillet", "2", 24},     {"Fillet", "0", 0},     {"Fillet", "-1", 72},
      {"Text Size", "2", 24},  {"Text Size", "0", 48}, {"Text Size", "-3", 48},
      {"Arrow Size", "1'", 144}, {"Arrow Size", "-.", 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " " + c.typed);
    test::TypingDriver t;
    Program& q = t.p();
    // The sizes return to this function once set; Fillet stays at step 1 for its click.
    q.lastFunc = "Line";
    q.funcName = c.func;
    q.stepNo = 1;
    t.enter(c.typed);
    const std::string func = c.func;
    EXPECT_EQ(func == "Fillet" ? q.filletRadius : func == "Text Size" ? q.textSize : q.arrowSize, c.expected);
    // Fillet still waits for its click; the sizes are done.
    EXPECT_EQ(q.funcName, func == "Fillet" ? "Fillet" : "Line");
    EXPECT_EQ(q.stepNo, func == "Fillet" ? 1 : 0);
    EXPECT_EQ(q.frmMain.focus, "pic1");
  }
}

// Enter on the drawing surface hands a value an Undo left waiting to the step only where the
// step takes that kind of value; elsewhere the value goes, and a message shown over it stays.
// (Whatever changes the step drops such a value first; this holds should a way in ever miss it.)
TEST_F(EntryLineTest, EnterOnTheSurfaceTakesAWaitingValueOnlyWhereTheStepTakesItsKind) {
  struct Case {
    const char* func;
    int step;
    EntryValue kind;
    const char* message;  // shown over the value, or null
    bool taken;
  } cases[] = {
      {"Line", 1, EntryValue::Distance, nullptr, true},
      {"Line", 1, EntryValue::Distance, "Nothing more to undo.", true},
      {"Line", 0, EntryValue::Distance, nullptr, false},
      {"Line", 0, EntryValue::Distance, "Nothing selected!", false},
      {"Polygon", 0, EntryValue::Distance, nullptr, false},
      {"Polygon", 1, EntryValue::SideCount, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " at step " + std::to_string(c.step) + (c.message ? ", covered" : ""));
    g_typed.clear();
    test::TypingDriver t;
    Program& q = t.p();
    CommandProcs row = q.commands.row(c.func);
    row.typed = recordTyped;
    q.commands.add(row);
    q.funcName = q.lastFunc = c.func;
    q.stepNo = std::int16_t(c.step);
    // The entry line already shows the waiting value; Enter is then pressed with the focus on the
    // drawing surface.
    q.frmMain.entry.text = "24";
    q.waitingEntryValue = {"24", c.kind};
    SetFocus(q, "pic1");
    if (c.message) ShowMessageOverTypedValue(q, c.message);
    t.key(13);
    EXPECT_EQ(g_typed.size(), c.taken ? 1u : 0u);
    // Taken or not, the waiting value is dropped after the first Enter.
    EXPECT_EQ(q.waitingEntryValue.text, "");
    if (c.taken) continue;
    EXPECT_EQ(q.stepNo, c.step);
    EXPECT_EQ(q.frmMain.entry.text, c.message ? c.message : "");
    // A second Enter checks that the message left showing is not read as a value.
    t.key(13);  // the message, if any, still covers nothing
    EXPECT_EQ(q.frmMain.entry.text, c.message ? c.message : "");
    EXPECT_TRUE(g_typed.empty());
  }
}

TEST_F(EntryLineTest, AClickOnTheEntryLineGivesTheSurfaceTheFocus) {
  // Even with the entry line focused, a click on it sends the focus back to the surface.
  SetFocus(p, "entry");
  ClickControl(p, "entry");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

}  // namespace
}  // namespace tav
