// Sequences of ordinary actions in which the user cuts into one thing with another: a close or
// an open in the middle of a command, a function button while an edit is armed, a settings
// prompt while a leader waits, a typed corner, a zoom's right click. What the interrupted
// command leaves behind must never reach what comes next, and the conventions a draftsman
// relies on (a right click ends a command, Zoom Window outlives a function button, a snap armed
// before a function applies to its first point) must hold. After every sequence the next
// ordinary command, a line, must work as usual.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/drawing_writer.h"
#include "mainwindow/user_actions.h"
#include "support/drawing_fixtures.h"

namespace tav {
namespace {

using namespace test;  // the session and its action vocabulary

constexpr char kFolder[] = "/home/user/Documents/";

// What the user sees once the actions are done: the entities with their statuses (see
// DescribeEntities; the selection is the ones that end in " sel"), the drawing, function and
// prompt the caption names, whether the Edits palette shows, the entry line and the armed snap
// (the code in the snap box, "" when none is armed).
struct Sequence {
  const char* name;
  std::vector<Action> actions;
  std::vector<std::string> entities;
  std::string drawing;
  std::string function;
  std::string prompt;
  bool editsPalette = false;
  std::string entry = "";
  std::string snap = "";
};

std::string On(const std::string& entity) { return entity + " on"; }
std::string Sel(const std::string& entity) { return entity + " sel"; }

constexpr char kPlanLine1[] = "line 100,100 300,100";
constexpr char kPlanLine2[] = "line 100,200 300,200";
constexpr char kLineStart[] = "(Enter beginning point of line:)";
constexpr char kLineEnd[] = "(Enter ending point of line:)";
constexpr char kObjectSelect[] = "(Click near object:)";
constexpr char kPlaceTextStart[] = "(Enter location of text line:)";
constexpr char kPlaceTextTyping[] = "(Enter text:)";
constexpr char kLeaderText[] = "(Enter leader text:)";

// A DXF file with one line from (1, 2) to (5, 2).
constexpr char kPartDxf[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1.0\n20\n2.0\n11\n5.0\n21\n2.0\n0\nENDSEC\n0\nEOF\n";

// The drawing plan.zkd holds the two lines kPlanLine1 and kPlanLine2.
std::string PlanBytes() {
  UserSession scratch;
  for (float y : {100.0f, 200.0f}) AddShownEntity(scratch.p(), 1, kWhite, {100, y, 300, y});
  const std::string path = std::string(kFolder) + "plan.zkd";
  EXPECT_EQ(WriteDrawingFile(scratch.p(), path, DrawingSaveMode::Whole), FileResult::Done);
  return scratch.files.contents.at(path);
}

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

struct UserActionSequenceTest : ::testing::TestWithParam<Sequence> {};

// The next ordinary command: LI, two clicks inside the view, a right click. One line more, the
// selection dropped, the Edits palette gone, and the caption is Line's first prompt.
void ExpectNextLineWorks(UserSession& s, const std::string& drawing) {
  SCOPED_TRACE("the next line");
  Program& p = s.p();
  const float w = p.viewXMax - p.viewXMin, h = p.viewYMax - p.viewYMin;
  const float x1 = std::round(p.viewXMin + w / 4), x2 = std::round(p.viewXMin + w / 2);
  const float y = std::round(p.viewYMin + h * 3 / 4);
  std::vector<std::string> expected;
  for (std::string e : DescribeEntities(p))
    expected.push_back(e.ends_with(" sel") ? e.replace(e.size() - 3, 3, "on") : e);
  expected.push_back(On("line " + std::to_string(int(x1)) + "," + std::to_string(int(y)) + " " +
                        std::to_string(int(x2)) + "," + std::to_string(int(y))));
  for (const Action& a : {Palette("LI"), ClickAt(x1, y), ClickAt(x2, y), RightClick()}) a.run(s);
  EXPECT_EQ(DescribeEntities(p), expected);
  EXPECT_FALSE(p.frmedit.visible);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.frmMain.caption, CaptionFor(drawing, std::string("Line") + kLineStart));
}

TEST_P(UserActionSequenceTest, LeavesWhatTheUserExpectsAndTheNextLineWorks) {
  const Sequence& row = GetParam();
  UserSession s;
  s.files.contents[std::string(kFolder) + "plan.zkd"] = PlanBytes();
  s.files.contents[std::string(kFolder) + "broken.zkd"] = "not a drawing";
  s.files.contents[std::string(kFolder) + "part.dxf"] = kPartDxf;
  s.files.contents[std::string(kFolder) + "notes.dxf"] = "not a DXF file";
  for (const Action& a : row.actions) {
    SCOPED_TRACE(a.what);
    a.run(s);
  }
  Program& p = s.p();
  EXPECT_EQ(DescribeEntities(p), row.entities);
  EXPECT_EQ(p.funcName, row.function);
  EXPECT_EQ(p.frmMain.caption, CaptionFor(row.drawing, row.function + row.prompt));
  EXPECT_EQ(p.frmedit.visible, row.editsPalette);
  EXPECT_EQ(p.frmMain.entry.text, row.entry);
  EXPECT_EQ(p.frmMain.snapbox.text, row.snap);
  ExpectNextLineWorks(s, row.drawing);
}

std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// A line from (100, 100) to (300, 100) and a right click: the drawing has a change to save.
const std::vector<Action> kDrawALine = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick()};
// The line at y 100 of plan.zkd picked and Copy armed on it.
const std::vector<Action> kCopyArmed = {Palette("OS"), ClickAt(200, 100), RightClick(), Edits("Copy")};

// A drawing made by hand: line A, line B, the text "Hello" (the last thing stored, so Select
// Last takes it), and Line current at its first step.
const std::string kLineA = "line 10,10 110,10";
const std::string kLineB = "line 10,100 110,100";
const std::string kHello = "text \"Hello\" 200,200";
const std::vector<Action> kHandDrawing = {
    Palette("LI"), ClickAt(10, 10), ClickAt(110, 10), RightClick(),                // line A
    ClickAt(10, 100), ClickAt(110, 100), RightClick(),                             // line B
    Palette("TP"), ClickAt(200, 200), Enter("Hello"), RightClick(), Palette("LI")};  // the text, then Line
// The hand-made drawing with line A picked by Object Select and the Edits palette shown by the
// right click.
const std::vector<Action> kASelected = Then(kHandDrawing, {Palette("OS"), ClickAt(60, 10), RightClick()});

const Sequence kSequences[] = {
    // A drawing replaced in the middle of a command: the command ends with the old drawing.
    {"LineBegunThenClose",
     {Palette("LI"), ClickAt(500, 500), Menu("File", "Close"), ClickAt(600, 500)},
     {}, "untitled.zkd", "Line", kLineEnd},
    {"CopyArmedThenClose",
     Then({OpenDrawing("plan.zkd")}, Then(kCopyArmed, {Menu("File", "Close")})),
     {}, "untitled.zkd", "Object Select", kObjectSelect},
    {"TextTypedThenClose",
     {Palette("TP"), ClickAt(100, 100), Type("abc"), Menu("File", "Close"), Enter()},
     {}, "untitled.zkd", "Place Text", kPlaceTextStart},
    {"BlankLinePointThenClose",
     {Palette("LI"), ClickAt(100, 100), BlankLine(), ClickAt(300, 100), Menu("File", "Close"), BlankLine(),
      BlankLine()},
     {}, "untitled.zkd", "Line", kLineStart},
    // The new drawing's reset ends Leader as a right click does: the note typed for the old
    // drawing is not the next leader's, whether Leader is started again (its start clears the
    // note too) or the clicks go to the Leader the reset left current.
    {"LeaderNoteTypedThenCloseThenLeader",
     {Palette("LE"), Enter("ABC"), Menu("File", "Close"), Palette("LE"), ClickAt(300, 300), ClickAt(320, 320),
      ClickAt(360, 340)},
     {On("leader \"\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},
    {"LeaderNoteTypedThenCloseThenClicks",
     {Palette("LE"), Enter("ABC"), Menu("File", "Close"), ClickAt(300, 300), ClickAt(320, 320), ClickAt(360, 340)},
     {On("leader \"\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},
    {"LineBegunThenOpenDrawing",
     {Palette("LI"), ClickAt(500, 500), OpenDrawing("plan.zkd"), ClickAt(600, 500)},
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineEnd},
    {"BlankLinePointThenOpenDrawing",
     {Palette("LI"), ClickAt(100, 100), BlankLine(), ClickAt(300, 100), OpenDrawing("plan.zkd"), BlankLine(),
      BlankLine()},
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineStart},
    {"TextTypedThenOpenDrawing",
     {Palette("TP"), ClickAt(100, 100), Type("abc"), OpenDrawing("plan.zkd"), ClickAt(150, 150), Enter()},
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Place Text", kPlaceTextTyping},
    {"CopyArmedThenOpenDrawing",
     Then({OpenDrawing("plan.zkd")}, Then(kCopyArmed, {OpenDrawing("plan.zkd")})),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Object Select", kObjectSelect},
    {"LineBegunThenOpenDxf",
     {Palette("LI"), ClickAt(500, 500), Menu("Utilities", "Open DXF"), PickFile("part.dxf"), Dialog("Open"),
      ClickAt(600, 500)},
     {On("line 12,-24 60,-24"), On("layer name \"0\"")}, "part.zkd", "Line", kLineEnd},

    // The close or open that Save Changes carries out, answered either way.
    {"LineChainedThenCloseNotSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("File", "Close"), Dialog("Close"), ClickAt(500, 300)}),
     {}, "untitled.zkd", "Line", kLineEnd},
    {"CopyArmedThenCloseSaved",
     Then(kDrawALine, Then(kCopyArmed, {Menu("File", "Close"), Dialog("Save")})),
     {}, "untitled.zkd", "Object Select", kObjectSelect},
    {"TextTypedThenOpenDrawingNotSaved",
     Then(kDrawALine, {Palette("TP"), ClickAt(100, 300), Type("abc"), Menu("File", "Open Drawing"),
                       Dialog("Close"), PickFile("plan.zkd"), Dialog("Open"), ClickAt(150, 150), Enter()}),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Place Text", kPlaceTextTyping},
    {"LineBegunThenOpenDxfSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("Utilities", "Open DXF"), Dialog("Save"), PickFile("part.dxf"),
                       Dialog("Open"), ClickAt(600, 500)}),
     {On("line 12,-24 60,-24"), On("layer name \"0\"")}, "part.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenDxfNotSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("Utilities", "Open DXF"), Dialog("Close"), PickFile("part.dxf"),
                       Dialog("Open"), ClickAt(600, 500)}),
     {On("line 12,-24 60,-24"), On("layer name \"0\"")}, "part.zkd", "Line", kLineEnd},

    // An open that does not happen leaves the command where it was.
    {"LineBegunThenOpenCancelled",
     {Palette("LI"), ClickAt(100, 100), Menu("File", "Open Drawing"), Dialog("Close"), ClickAt(300, 100)},
     {On("line 100,100 300,100")}, "untitled.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenFailed",
     {Palette("LI"), ClickAt(100, 100), OpenDrawing("broken.zkd"), Dialog("Close"), ClickAt(300, 100)},
     {On("line 100,100 300,100")}, "untitled.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenDxfFailed",
     {Palette("LI"), ClickAt(100, 100), Menu("Utilities", "Open DXF"), PickFile("notes.dxf"), Dialog("Open"),
      Dialog("Close"), ClickAt(300, 100)},
     {On("line 100,100 300,100")}, "untitled.zkd", "Line", kLineEnd},

    // Zoom Window outlives a function button; when it ends, the caption names what is current.
    {"ZoomWindowOutlivesCircleButton",
     Then(kDrawALine, {Palette("ZW"), Palette("C2"), ClickAt(0, 0), ClickAt(400, 300)}),
     {On("line 100,100 300,100")}, "untitled.zkd", "2pt. Circle", "(Enter center of circle:)"},
    {"ZoomWindowThenClose",
     {OpenDrawing("plan.zkd"), Palette("ZW"), Menu("File", "Close"), ClickAt(100, 100), ClickAt(300, 100)},
     {On("line 100,100 300,100")}, "untitled.zkd", "Line", kLineEnd},
    {"ZoomWindowThenOpenDrawing",
     {Palette("ZW"), OpenDrawing("plan.zkd"), ClickAt(100, 300), ClickAt(300, 300)},
     {On(kPlanLine1), On(kPlanLine2), On("line 100,300 300,300")}, "plan.zkd", "Line", kLineEnd},
    // A right click that only cancels a zoom keeps the command's step, the point given and the
    // note typed.
    {"RightClickInZoomWindowKeepsTheLineStep",
     {Palette("LI"), ClickAt(100, 100), Palette("ZW"), RightClick(), ClickAt(300, 100)},
     {On("line 100,100 300,100")}, "untitled.zkd", "Line", kLineEnd},
    {"RightClickInZoomWindowThenLineFinished",
     Then(kHandDrawing, {Palette("LI"), ClickAt(300, 300), Palette("ZW"), RightClick(), ClickAt(400, 300),
                         RightClick()}),
     {On(kLineA), On(kLineB), On(kHello), On("line 300,300 400,300")}, "untitled.zkd", "Line", kLineStart},
    {"RightClickInZoomWindowKeepsTheLeaderNote",
     Then(kHandDrawing, {Palette("LE"), Enter("ABC"), Palette("ZW"), RightClick(), ClickAt(320, 320),
                         ClickAt(360, 340)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"ABC\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},

    // Another function ends an armed edit, so the selection made in it reaches the palette.
    {"SelectionWhileCopyArmed",
     Then(kASelected, {Edits("Copy"), Palette("OS"), ClickAt(60, 100), RightClick()}),
     {Sel(kLineA), Sel(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},
    {"WindowSelectionWhileMoveArmed",
     Then(kASelected, {Edits("Move"), Palette("WS"), ClickAt(0, 90), ClickAt(120, 110), RightClick()}),
     {Sel(kLineA), Sel(kLineB), On(kHello)}, "untitled.zkd", "Window Select", "(Place window around objects:)",
     true},
    {"SelectLastWhileCopyArmed",
     Then(kASelected, {Edits("Copy"), Palette("SL"), RightClick()}),
     {Sel(kLineA), On(kLineB), Sel(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},
    // The text Text Edit picked is not part of the next selection.
    {"SelectionAfterTextEditPickedText",
     Then(kHandDrawing, {Palette("TE"), PickText(), Type("X"), Palette("OS"), ClickAt(60, 100), RightClick()}),
     {On(kLineA), Sel(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},

    // A leader stores only what was typed for it.
    {"LeaderAfterTheRightClickThatDroppedItsNote",
     Then(kHandDrawing, {Palette("LE"), Enter("ABC"), RightClick(), ClickAt(300, 300), ClickAt(320, 320),
                         ClickAt(360, 340)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},
    {"LeaderAfterArrowSize",
     Then(kHandDrawing, {Palette("LE"), Menu("Dimensions", "Arrow Size"), Enter("12"), ClickAt(300, 300),
                         ClickAt(320, 320), ClickAt(360, 340)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},
    {"NoteTypedBeforeArrowSize",
     Then(kHandDrawing, {Palette("LE"), Type("ABC"), Menu("Dimensions", "Arrow Size"), Enter("12"),
                         ClickAt(300, 300), ClickAt(320, 320), ClickAt(360, 340)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"ABC\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},
    {"NoteAbandonedForAnotherFunctionAndLeaderStartedAgain",
     Then(kHandDrawing, {Palette("LE"), Type("ABC"), Palette("LI"), Palette("LE"), ClickAt(300, 300),
                         ClickAt(320, 320), ClickAt(360, 340)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"\" 320,320")}, "untitled.zkd", "Leader", kLeaderText},

    // A typed second corner spans the window: A's right end (inside it) moves by (20, 5).
    {"StretchWithATypedSecondCorner",
     Then({Ortho()}, Then(kASelected, {Edits("Stretch"), ClickAt(90, -10), MoveTo(120, 30), Enter("5"),
                                       ClickAt(0, 200), ClickAt(20, 205)})),
     {On(kLineB), On(kHello), On("line 10,10 130,15")}, "untitled.zkd", "Object Select", kObjectSelect},

    // What has to keep working with an armed edit and an armed snap.
    {"RightClickDuringArmedMoveDeselects",
     Then(kASelected, {Edits("Move"), RightClick()}),
     {On(kLineA), On(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"BlankLineDuringArmedMoveHandsItsPointToMove",
     Then(kASelected, {Edits("Move"), BlankLine(), ClickAt(300, 300), BlankLine(), ClickAt(320, 300)}),
     {On(kLineB), On(kHello), On("line 30,10 130,10")}, "untitled.zkd", "Object Select", kObjectSelect},
    // The snap armed before Line takes the first point onto line A and is then spent.
    {"SnapArmedBeforeLine",
     Then(kHandDrawing, {Palette("SO"), Palette("LI"), ClickAt(60, 14), ClickAt(60, 200), RightClick()}),
     {On(kLineA), On(kLineB), On(kHello), On("line 60,10 60,200")}, "untitled.zkd", "Line", kLineStart},
    {"TrimThatFindsNoCuttingLine",
     Then(kASelected, {Edits("Trim"), ClickAt(500, 550), RightClick()}),
     {Sel(kLineA), On(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},

    // Undo and Redo in the middle of a typed value.
    // An Undo that takes a step back ends the typing: the digit typed before it is dropped, and
    // the degrees typed after it turn line A.
    {"UndoDuringRotateTakesTheTextBack",
     Then(kASelected,
          {Edits("Rotate"), ClickAt(10, 10), Type("4"),
           Action{"Undo", [](UserSession& s) { EXPECT_TRUE(RaiseEvent(s.p(), "frmMain.undu", Event::Click)); }},
           Enter("90")}),
     {On(kLineB), On("line 10,10 9.999937,-90")}, "untitled.zkd", "Object Select", kObjectSelect},
};

INSTANTIATE_TEST_SUITE_P(Sequences, UserActionSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
