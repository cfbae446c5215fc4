// Sequences of ordinary actions in which the user cuts into one thing with another: what the
// interrupted command leaves behind must never reach what comes next, and the conventions a
// draftsman relies on (a right click ends a command, Zoom Window outlives a function button)
// must hold. After every sequence the next ordinary command, a line, must work as usual.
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

// What the user sees once the actions are done: the drawn entities and the selected ones (see
// DescribeEntities), the drawing, function and prompt the caption names, and the entry line.
struct Sequence {
  const char* name;
  std::vector<Action> actions;
  std::vector<std::string> entities;
  std::vector<std::string> selected;
  std::string drawing;
  std::string function;
  std::string prompt;
  std::string entry = "";
  bool editsPalette = false;
};

constexpr char kPlanLine1[] = "line 100,100 300,100";
constexpr char kPlanLine2[] = "line 100,200 300,200";
constexpr char kLineStart[] = "(Enter beginning point of line:)";
constexpr char kLineEnd[] = "(Enter ending point of line:)";
constexpr char kObjectSelect[] = "(Click near object:)";
constexpr char kPlaceTextStart[] = "(Enter location of text line:)";
constexpr char kPlaceTextTyping[] = "(Enter text:)";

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

struct InterruptedCommandTest : ::testing::TestWithParam<Sequence> {};

// The next ordinary command: LI, two clicks inside the view, a right click. One line more,
// and the caption is Line's first prompt.
void ExpectNextLineWorks(UserSession& s, const std::string& drawing) {
  SCOPED_TRACE("the next line");
  Program& p = s.p();
  const float w = p.viewXMax - p.viewXMin, h = p.viewYMax - p.viewYMin;
  const float x1 = std::round(p.viewXMin + w / 4), x2 = std::round(p.viewXMin + w / 2);
  const float y = std::round(p.viewYMin + h * 3 / 4);
  std::vector<std::string> expected = DescribeEntities(p);
  expected.push_back("line " + std::to_string(int(x1)) + "," + std::to_string(int(y)) + " " +
                     std::to_string(int(x2)) + "," + std::to_string(int(y)));
  for (const Action& a : {Palette("LI"), ClickAt(x1, y), ClickAt(x2, y), RightClick()}) a.run(s);
  EXPECT_EQ(DescribeEntities(p), expected);
  EXPECT_EQ(p.funcName, "Line");
  EXPECT_EQ(p.frmMain.caption, CaptionFor(drawing, std::string("Line") + kLineStart));
}

TEST_P(InterruptedCommandTest, LeavesNothingBehindAndTheNextLineWorks) {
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
  EXPECT_EQ(DescribeEntities(p, true), row.selected);
  EXPECT_EQ(p.funcName, row.function);
  EXPECT_EQ(p.frmMain.caption, CaptionFor(row.drawing, row.function + row.prompt));
  EXPECT_EQ(p.frmMain.entry.text, row.entry);
  EXPECT_EQ(p.frmedit.visible, row.editsPalette);
  ExpectNextLineWorks(s, row.drawing);
}

// A line from (100, 100) to (300, 100) and a right click: the drawing has a change to save.
const std::vector<Action> kDrawALine = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick()};
// The line at y 100 of plan.zkd picked and Copy armed on it.
const std::vector<Action> kCopyArmed = {Palette("OS"), ClickAt(200, 100), RightClick(), Edits("Copy")};

std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const Sequence kSequences[] = {
    // A drawing replaced in the middle of a command: the command ends with the old drawing.
    {"LineBegunThenClose",
     {Palette("LI"), ClickAt(500, 500), Menu("File", "Close"), ClickAt(600, 500)},
     {}, {}, "untitled.zkd", "Line", kLineEnd},
    {"CopyArmedThenClose",
     Then({OpenDrawing("plan.zkd")}, Then(kCopyArmed, {Menu("File", "Close")})),
     {}, {}, "untitled.zkd", "Object Select", kObjectSelect},
    {"TextTypedThenClose",
     {Palette("TP"), ClickAt(100, 100), Type("abc"), Menu("File", "Close"), Enter()},
     {}, {}, "untitled.zkd", "Place Text", kPlaceTextStart},
    {"BlankLinePointThenClose",
     {Palette("LI"), ClickAt(100, 100), BlankLine(), ClickAt(300, 100), Menu("File", "Close"), BlankLine(),
      BlankLine()},
     {}, {}, "untitled.zkd", "Line", kLineStart},
    {"LineBegunThenOpenDrawing",
     {Palette("LI"), ClickAt(500, 500), OpenDrawing("plan.zkd"), ClickAt(600, 500)},
     {kPlanLine1, kPlanLine2}, {}, "plan.zkd", "Line", kLineEnd},
    {"BlankLinePointThenOpenDrawing",
     {Palette("LI"), ClickAt(100, 100), BlankLine(), ClickAt(300, 100), OpenDrawing("plan.zkd"), BlankLine(),
      BlankLine()},
     {kPlanLine1, kPlanLine2}, {}, "plan.zkd", "Line", kLineStart},
    {"TextTypedThenOpenDrawing",
     {Palette("TP"), ClickAt(100, 100), Type("abc"), OpenDrawing("plan.zkd"), ClickAt(150, 150), Enter()},
     {kPlanLine1, kPlanLine2}, {}, "plan.zkd", "Place Text", kPlaceTextTyping},
    {"CopyArmedThenOpenDrawing",
     Then({OpenDrawing("plan.zkd")}, Then(kCopyArmed, {OpenDrawing("plan.zkd")})),
     {kPlanLine1, kPlanLine2}, {}, "plan.zkd", "Object Select", kObjectSelect},
    {"LineBegunThenOpenDxf",
     {Palette("LI"), ClickAt(500, 500), Menu("Utilities", "Open DXF"), PickFile("part.dxf"), Dialog("Open"),
      ClickAt(600, 500)},
     {"line 12,-24 60,-24"}, {}, "part.zkd", "Line", kLineEnd},

    // The close or open that Save Changes carries out, answered either way.
    {"LineChainedThenCloseNotSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("File", "Close"), Dialog("Close"), ClickAt(500, 300)}),
     {}, {}, "untitled.zkd", "Line", kLineEnd},
    {"CopyArmedThenCloseSaved",
     Then(kDrawALine, Then(kCopyArmed, {Menu("File", "Close"), Dialog("Save")})),
     {}, {}, "untitled.zkd", "Object Select", kObjectSelect},
    {"TextTypedThenOpenDrawingNotSaved",
     Then(kDrawALine, {Palette("TP"), ClickAt(100, 300), Type("abc"), Menu("File", "Open Drawing"),
                       Dialog("Close"), PickFile("plan.zkd"), Dialog("Open"), ClickAt(150, 150), Enter()}),
     {kPlanLine1, kPlanLine2}, {}, "plan.zkd", "Place Text", kPlaceTextTyping},
    {"LineBegunThenOpenDxfSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("Utilities", "Open DXF"), Dialog("Save"), PickFile("part.dxf"),
                       Dialog("Open"), ClickAt(600, 500)}),
     {"line 12,-24 60,-24"}, {}, "part.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenDxfNotSaved",
     Then(kDrawALine, {ClickAt(300, 300), Menu("Utilities", "Open DXF"), Dialog("Close"), PickFile("part.dxf"),
                       Dialog("Open"), ClickAt(600, 500)}),
     {"line 12,-24 60,-24"}, {}, "part.zkd", "Line", kLineEnd},

    // An open that does not happen leaves the command where it was.
    {"LineBegunThenOpenCancelled",
     {Palette("LI"), ClickAt(100, 100), Menu("File", "Open Drawing"), Dialog("Close"), ClickAt(300, 100)},
     {"line 100,100 300,100"}, {}, "untitled.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenFailed",
     {Palette("LI"), ClickAt(100, 100), OpenDrawing("broken.zkd"), Dialog("Close"), ClickAt(300, 100)},
     {"line 100,100 300,100"}, {}, "untitled.zkd", "Line", kLineEnd},
    {"LineBegunThenOpenDxfFailed",
     {Palette("LI"), ClickAt(100, 100), Menu("Utilities", "Open DXF"), PickFile("notes.dxf"), Dialog("Open"),
      Dialog("Close"), ClickAt(300, 100)},
     {"line 100,100 300,100"}, {}, "untitled.zkd", "Line", kLineEnd},

    // Zoom Window outlives a function button; when it ends, the caption names what is current.
    {"ZoomWindowOutlivesCircleButton",
     Then(kDrawALine, {Palette("ZW"), Palette("C2"), ClickAt(0, 0), ClickAt(400, 300)}),
     {"line 100,100 300,100"}, {}, "untitled.zkd", "2pt. Circle", "(Enter center of circle:)"},
    {"ZoomWindowThenClose",
     {OpenDrawing("plan.zkd"), Palette("ZW"), Menu("File", "Close"), ClickAt(100, 100), ClickAt(300, 100)},
     {"line 100,100 300,100"}, {}, "untitled.zkd", "Line", kLineEnd},
    {"ZoomWindowThenOpenDrawing",
     {Palette("ZW"), OpenDrawing("plan.zkd"), ClickAt(100, 300), ClickAt(300, 300)},
     {kPlanLine1, kPlanLine2, "line 100,300 300,300"}, {}, "plan.zkd", "Line", kLineEnd},
    {"RightClickInZoomWindowKeepsTheLineStep",
     {Palette("LI"), ClickAt(100, 100), Palette("ZW"), RightClick(), ClickAt(300, 100)},
     {"line 100,100 300,100"}, {}, "untitled.zkd", "Line", kLineEnd},
};

INSTANTIATE_TEST_SUITE_P(Sequences, InterruptedCommandTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
