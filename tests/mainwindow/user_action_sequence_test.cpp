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
#include <tuple>
#include <vector>

#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/library_files.h"
#include "mainwindow/user_actions.h"
#include "support/drawing_fixtures.h"

namespace tav {
namespace {

using namespace test;  // the session and its action vocabulary

constexpr char kFolder[] = "/home/user/Documents/";

// What the user sees once the actions are done: the entities with their statuses (see
// DescribeEntities; the selection is the ones that end in " sel"), the drawing, function and
// prompt the caption names, whether the Edits palette shows, the entry line, the armed snap
// (the code in the snap box, "" when none is armed) and the Ortho button; and files of the
// user's folder read back (see DescribeFile).
struct FileHolds {
  std::string name;
  std::vector<std::string> records;
};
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
  std::string ortho = "Ortho/On";
  std::vector<FileHolds> files = {};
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

// A DXF file whose layer table holds "0", "walls", "frozen" (frozen), "off" (switched off) and
// "doors", with a line on "walls", one on "doors" and one on "0".
constexpr char kLayersDxf[] =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
    "0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nLAYER\n2\nwalls\n70\n0\n62\n7\n"
    "0\nLAYER\n2\nfrozen\n70\n1\n62\n7\n0\nLAYER\n2\noff\n70\n0\n62\n-7\n"
    "0\nLAYER\n2\ndoors\n70\n0\n62\n7\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\nwalls\n10\n1.0\n20\n2.0\n11\n5.0\n21\n2.0\n"
    "0\nLINE\n8\ndoors\n10\n1.0\n20\n4.0\n11\n5.0\n21\n4.0\n"
    "0\nLINE\n8\n0\n10\n1.0\n20\n6.0\n11\n5.0\n21\n6.0\n"
    "0\nENDSEC\n0\nEOF\n";

// The drawing plan.zkd holds the two lines kPlanLine1 and kPlanLine2.
std::string PlanBytes() {
  UserSession scratch;
  for (float y : {100.0f, 200.0f}) AddShownEntity(scratch.p(), 1, kWhite, {100, y, 300, y});
  const std::string path = std::string(kFolder) + "plan.zkd";
  EXPECT_EQ(WriteDrawingFile(scratch.p(), path, DrawingSaveMode::Whole), FileResult::Done);
  return scratch.files.contents.at(path);
}

// Library files written by the program's own writers: patterns.zkh holds the hatch patterns H1
// (a line from 0,0 to 10,0) and H2 (0,0 to 0,10), each in a cell of 100 by 100, styles.zkm the
// multiple-line styles S1 (offset 5) and S2 (offset 8), A1.zka and A2.zka one member line each,
// from 0,0 and from 0,5.
std::vector<std::pair<std::string, std::string>> LibraryFiles() {
  UserSession scratch;
  Program& p = scratch.p();
  const auto& written = scratch.files.contents;
  const std::string folder = kFolder;
  p.htName[0] = "H1", p.htX2[0] = 10;
  p.htName[1] = "H2", p.htY2[1] = 10;
  for (int row : {0, 1}) p.htType[row] = EntityType::Line, p.htCellW[row] = p.htCellH[row] = 100;
  p.mlName[0] = "S1", p.mlOffset[0] = 5;
  p.mlName[1] = "S2", p.mlOffset[1] = 8;
  p.htCount = p.mlCount = 2;
  p.entAssoc[AddShownEntity(p, 11, kWhite, {0, 0, 20, 0})] = "A1";
  p.entAssoc[AddShownEntity(p, 11, kWhite, {0, 5, 20, 5})] = "A2";
  std::string patterns, styles;
  for (const char* entry : {"H1", "H2"}) {
    EXPECT_EQ(WriteHatchFile(p, folder + entry, entry), FileResult::Done);
    patterns += written.at(folder + entry);
  }
  for (const char* entry : {"S1", "S2"}) {
    EXPECT_EQ(WriteMultiLineFile(p, folder + entry, entry), FileResult::Done);
    styles += written.at(folder + entry);
  }
  for (const char* entry : {"A1", "A2"}) EXPECT_EQ(WriteAssociateFile(p, folder + entry, entry), FileResult::Done);
  return {{"patterns.zkh", patterns}, {"styles.zkm", styles}, {"A1.zka", written.at(folder + "A1")},
          {"A2.zka", written.at(folder + "A2")}};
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
  s.files.contents[std::string(kFolder) + "layers.dxf"] = kLayersDxf;
  for (const auto& [name, bytes] : LibraryFiles()) s.files.contents[kFolder + name] = bytes;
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
  EXPECT_EQ(p.frmMain.freecurs.caption, row.ortho);
  for (const FileHolds& file : row.files) EXPECT_EQ(DescribeFile(s, kFolder + file.name), file.records) << file.name;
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

// A circle of radius 60 about (300, 300), 2pt. Circle left current.
const std::vector<Action> kCircle = {Palette("C2"), ClickAt(300, 300), ClickAt(360, 300)};
const std::string kCircleR60 = "circle 300,300 r60";
constexpr char kRadialStart[] = "(Click near circle or arc:)";
// The user turns Ortho off, then gives an ellipse its first axis at 45 degrees: ortho is turned
// along that axis for the third point.
const std::vector<Action> kEllipseHalfMade = {Ortho(), Palette("EL"), ClickAt(100, 100), ClickAt(200, 200)};
// The clicks of the next ellipse, its third point square to its first axis, then a slanting
// line: with the user's Ortho off both are stored where they were clicked.
const std::vector<Action> kEllipseThenLine = {ClickAt(400, 300), ClickAt(500, 300), ClickAt(450, 280),
                                              Palette("LI"),     ClickAt(100, 400), ClickAt(300, 450),
                                              RightClick()};
const std::vector<std::string> kEllipseAndLine = {"ellipse 450,300 500,300 x0.4 on", "line 100,400 300,450 on"};
// A line drawn from (100, 400) to (300, 400) on the working layer, row 1.
constexpr char kLine400[] = "line 100,400 300,400";
const std::vector<Action> kDrawLine400 = {Palette("LI"), ClickAt(100, 400), ClickAt(300, 400), RightClick()};
// kLine400 on row 1, then a line from (100, 300) to (300, 300) on row 2, made the working layer.
constexpr char kLine300[] = "line 100,300 300,300";
const std::vector<Action> kLinesOnRows1And2 =
    Then(kDrawLine400, {Menu("Layers", "Set Working"), Choose("No :On :2"), Palette("LI"), ClickAt(100, 300),
                        ClickAt(300, 300), RightClick()});
// The associates A1 and A2 opened from their files, A2 last: Place Associate waits for A2's
// location.
const std::vector<Action> kTwoAssociatesOpened = {
    Menu("Associates", "Open"), PickFile("A1.zka"), Dialog("Open"),
    Menu("Associates", "Open"), PickFile("A2.zka"), Dialog("Open")};
constexpr char kPlaceAssociate[] = "(Enter location of associate:)";
constexpr char kA1Member[] = "type 11 0,0";

// Checks made in the middle of a sequence, on what the file dialog shows, on the files written
// and on the program still running.
constexpr char kDocuments[] = "/home/user/Documents";
constexpr char kHome[] = "/home/user";

// The dialog is shown in `caption` with `name` in its name box, in `folder`, its second button
// reading `second`.
Action DialogShows(const std::string& caption, const std::string& name, const std::string& folder,
                   const std::string& second = "Close") {
  return {"the dialog shows " + caption + " " + name, [=](UserSession& s) {
            const FileForm& f = s.p().frmfile;
            EXPECT_TRUE(f.visible);
            EXPECT_EQ(f.caption, caption);
            EXPECT_EQ(f.Text1.text, name);
            EXPECT_EQ(f.folder, folder);
            EXPECT_EQ(f.Command2.caption, second);
          }};
}

const Action kDialogHidden = {"the dialog is hidden", [](UserSession& s) { EXPECT_FALSE(s.p().frmfile.visible); }};
const Action kProgramRuns = {"the program runs on", [](UserSession& s) { EXPECT_EQ(s.desktop.quits, 0); }};

// The drawing file at `path`, read back, holds the entities described.
Action SavedDrawingHolds(const std::string& path, const std::vector<std::string>& entities) {
  return {"read back " + path, [=](UserSession& s) { EXPECT_EQ(DescribeFile(s, path), entities) << path; }};
}

// The line of kDrawALine picked by Object Select and made the hatch H1.
const std::vector<Action> kHatchH1Made = {Palette("OS"), ClickAt(200, 100), Menu("Hatch", "Create"), Enter("H1"),
                                          ClickAt(100, 90), ClickAt(300, 110)};
// The line of kDrawALine picked by Object Select and made the associate door.
const std::vector<Action> kAssociateDoorMade = {Palette("OS"), ClickAt(200, 100), Menu("Associates", "Create"),
                                                Enter("door"), ClickAt(100, 100)};
constexpr char kTheLine[] = "line 100,100 300,100";
constexpr char kPartLine[] = "line 12,-24 60,-24";
// File > Open Drawing shown on a drawing with nothing unsaved, a line drawn meanwhile, then
// plan.zkd picked and Open pressed.
const std::vector<Action> kOpenDrawingAfterALine =
    Then({Menu("File", "Open Drawing")}, Then(kDrawALine, {PickFile("plan.zkd"), Dialog("Open")}));
// The same with Utilities > Open DXF and part.dxf.
const std::vector<Action> kOpenDxfAfterALine =
    Then({Menu("Utilities", "Open DXF")}, Then(kDrawALine, {PickFile("part.dxf"), Dialog("Open")}));

// The hatch patterns H1 and H2, and the multiple-line styles S1 and S2, read from their files:
// each file leaves the Selection List offering its names for placing.
const std::vector<Action> kPatternsOpened = {Menu("Hatch", "Open"), PickFile("patterns.zkh"), Dialog("Open")};
const std::vector<Action> kStylesOpened = {Menu("Multiple Lines", "Open"), PickFile("styles.zkm"), Dialog("Open")};
// A square boundary from (100, 100) round to (100, 100) again, which closes it.
const std::vector<Action> kSquareBoundary = {ClickAt(100, 100), ClickAt(300, 100), ClickAt(300, 300),
                                             ClickAt(100, 300), ClickAt(100, 100)};
constexpr char kHatchFilled[] = "(Select hatch from list:)";
constexpr char kAssociatePlaced[] = "(Select associate from list:)";
constexpr char kMultipleLinesStart[] = "(Enter beginning point of reference line:)";
// The square filled with H1: its line from each cell corner, kept where it lies inside the square.
const std::vector<std::string> kSquareOfH1 = {On("line 100,200 110,200"), On("line 200,200 210,200")};
// The line of kDrawALine picked by Object Select.
const std::vector<Action> kTheLinePicked = Then(kDrawALine, {Palette("OS"), ClickAt(200, 100)});
// Row 3 of the layers named "walls".
const std::vector<Action> kRow3NamedWalls = {Menu("Layers", "Name "), Choose("No :On :3"),
                                             TypeInto("frmMain.Combo3", "walls\r")};

// What the Selection List lists, line by line.
Action Listed(const std::vector<std::string>& lines) {
  return {"the list shows its lines", [=](UserSession& s) { EXPECT_EQ(s.p().frmMain.List1.items, lines); }};
}

// Printing: lines that fit the page (US Letter, 8 by 10.5 inches once the margins are taken) at
// 1:2.5 (a line 20 inches long), 1:5 (40 inches) and 1:6.25 (50 inches).
constexpr char kShortLine[] = "line 100,100 340,100";
constexpr char kLongLine[] = "line 100,200 580,200";
constexpr char kLongerLine[] = "line 100,200 700,200";
const std::vector<Action> kShortAndLongLines = {Palette("LI"), ClickAt(100, 100), ClickAt(340, 100), RightClick(),
                                                ClickAt(100, 200), ClickAt(580, 200), RightClick()};
const std::vector<Action> kShortAndLongerLines = {Palette("LI"), ClickAt(100, 100), ClickAt(340, 100), RightClick(),
                                                  ClickAt(100, 200), ClickAt(700, 200), RightClick()};
// Window Select around both lines, ended by the right click that shows the Edits palette.
const std::vector<Action> kBothLinesSelected = {Palette("WS"), ClickAt(50, 50), ClickAt(750, 250), RightClick()};
// Object Select on the short line alone.
const std::vector<Action> kShortLineSelected = {Palette("OS"), ClickAt(200, 100), RightClick()};

// The Print Scale dialog's box clicked (which empties it) and a value typed, with or without
// Enter, and its Print button.
Action PrintBox(const std::string& keys) {
  return {"print box " + keys, [=](UserSession& s) {
            for (const Action& a : {ClickOn("frmprintset.Text1"), TypeInto("frmprintset.Text1", keys)}) a.run(s);
          }};
}
const Action kPrintButton = Press("frmprintset", "Print");
// File > Printer Setup, where the user turns the page to landscape.
const Action kLandscape = {"printer setup: landscape", [](UserSession& s) {
                             std::swap(s.printer.pageWidth, s.printer.pageHeight);
                             s.printer.orient = 2;
                             Menu("File", "Printer Setup").run(s);
                           }};
// The box of the Print Scale dialog reads `text`.
Action PrintBoxShows(const std::string& text) {
  return {"the print box shows " + text, [=](UserSession& s) {
            EXPECT_TRUE(s.p().frmprintset.visible);
            EXPECT_EQ(s.p().frmprintset.Text1.text, text);
          }};
}
// One page went to the printer, at 1:scale: 120 twips of paper a drawing unit at full size.
Action PrintedAt(float scale) {
  return {"printed at 1:" + std::to_string(scale), [=](UserSession& s) {
            EXPECT_EQ(s.printer.documents, 1);
            EXPECT_NEAR(s.p().prnScale, 120 / scale, 120 / scale * 1e-6);
            EXPECT_FALSE(s.p().frmprintset.visible);
          }};
}
const Action kNothingPrinted = {"nothing printed", [](UserSession& s) { EXPECT_EQ(s.printer.documents, 0); }};

// A curve through (100, 300), (200, 250), (300, 300) and (400, 300): two arcs.
const std::vector<Action> kCurveOfTwoArcs = {Palette("CV"), ClickAt(100, 300), ClickAt(200, 250), ClickAt(300, 300),
                                             ClickAt(400, 300)};
constexpr char kFirstArc[] = "arc 200,375 r125";
// The second arc, to (400, 300), and the one that goes on from it to (500, 300).
constexpr char kSecondArc[] = "arc 350,262.5 r62.5";
constexpr char kArcOnFromTheSecond[] = "arc 450,337.5 r62.5";
// The arc from (300, 300) to (500, 300) that goes on from the first arc, tangent to it.
constexpr char kArcOnFromTheFirst[] = "arc 400,225 r125";
constexpr char kCurveStart[] = "(Enter first point on curve:)";
// Two lines chained: (100, 100) to (300, 100), then down to (300, 300).
const std::vector<Action> kTwoLinesChained = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100),
                                              ClickAt(300, 300)};
// The style S1 (one member 5 to the right) opened and chosen, and a path from (100, 100) right to
// (300, 100), down to (300, 300) and right to (500, 300): its first two segments are stored.
const std::vector<Action> kTwoMultipleLineSegments = {
    Menu("Multiple Lines", "Open"), PickFile("styles.zkm"), Dialog("Open"), Palette("ML"), Choose("S1"),
    ClickAt(100, 100), ClickAt(300, 100), ClickAt(300, 300), ClickAt(500, 300)};
constexpr char kFirstMember[] = "line 100,105 295,105";


// Text > Change Select Font, the font dialog answering `face`.
Action ChangeSelectFont(const std::string& face) {
  return {"Change Select Font " + face, [=](UserSession& s) {
            s.desktop.fontAnswer = FontChoice{.face = face};
            Menu("Text", "Change Select Font").run(s);
          }};
}
// The newest text of the drawing is in `face`.
Action NewestTextIn(const std::string& face) {
  return {"the newest text is in " + face, [=](UserSession& s) {
            const Program& p = s.p();
            int newest = p.entCount - 1;
            while (newest >= 1 && p.entType[newest] != EntityType::Text) --newest;
            ASSERT_GE(newest, 1) << "no text";
            EXPECT_EQ(p.entFont[newest], face);
          }};
}

// Layers > Name with row 3 chosen and "doors" typed and entered in the name box.
const std::vector<Action> kRow3NamedDoors = {Menu("Layers", "Name "), Choose("No :On :3"),
                                             TypeInto("frmMain.Combo3", "doors\r")};
constexpr char kRow3Doors[] = "No :On :doors";
const Action kNameBoxClicked = ClickOn("frmMain.Combo3");

// The Filter's dialog: shown, under `caption`, listing the layer lines given.
Action FilterLists(const std::string& caption, const std::vector<std::string>& lines) {
  return {"the filter lists its layers", [=](UserSession& s) {
            const FilterForm& f = s.p().frmfilter;
            EXPECT_TRUE(f.visible);
            EXPECT_EQ(f.caption, caption);
            EXPECT_EQ(f.List1.items, lines);
          }};
}
// The Filter's layer read-out shows `text`.
Action FilterLayerReads(const std::string& text) {
  return {"the layer read-out shows " + text,
          [=](UserSession& s) { EXPECT_EQ(s.p().frmfilter.Text1.text, text); }};
}
// The entry line shows `text`.
Action EntryShows(const std::string& text) {
  return {"the entry line shows " + text, [=](UserSession& s) { EXPECT_EQ(s.p().frmMain.entry.text, text); }};
}
// The newest entity of the drawing lies on layer row `row`.
Action NewestOnRow(int row) {
  return {"the newest entity is on row " + std::to_string(row),
          [=](UserSession& s) { EXPECT_EQ(s.p().entLayer[s.p().entCount - 1], row); }};
}
// layers.dxf opened while nothing is unsaved, and what it gives: its layer lines, its lines and
// its layer names.
const std::vector<Action> kLayersDxfOpened = {Menu("Utilities", "Open DXF"), PickFile("layers.dxf"),
                                              Dialog("Open")};
const std::vector<std::string> kLayersDxfRows = {"Yes:Wk :0", "Yes:On :walls", "Yes:Off:frozen", "Yes:Off:off",
                                                 "Yes:On :doors"};
constexpr char kWallsLine[] = "line 12,-24 60,-24";
constexpr char kDoorsLine[] = "line 12,-48 60,-48";
constexpr char kZeroLine[] = "line 12,-72 60,-72";
const std::vector<std::string> kLayersDxfNames = {On("layer name \"0\""), On("layer name \"walls\""),
                                                  On("layer name \"frozen\""), On("layer name \"off\""),
                                                  On("layer name \"doors\"")};
// What layers.dxf holds once opened, its lines given as `lines`, and what was stored after it.
std::vector<std::string> WithLayersDxfNames(std::vector<std::string> lines,
                                            const std::vector<std::string>& storedAfter = {}) {
  lines.insert(lines.end(), kLayersDxfNames.begin(), kLayersDxfNames.end());
  lines.insert(lines.end(), storedAfter.begin(), storedAfter.end());
  return lines;
}
// Window Select Filtered over the whole of layers.dxf, ended by the right click.
const std::vector<Action> kLayersDxfSelectedFiltered = {Palette("WF"), ClickAt(0, -100), ClickAt(100, 0),
                                                        RightClick()};
constexpr char kWindowSelectFiltered[] = "Window Select Filtered";
constexpr char kPlaceWindow[] = "(Place window around objects:)";

// A line from (0, 0) to (120, 0) and one on from it down to (120, 120), 24 inches typed for the
// next point, then Undo: the second line goes, and "24" waits for the point after (120, 0).
const std::vector<Action> kLineDistanceWaiting = {Palette("LI"),     ClickAt(0, 0),     ClickAt(120, 0),
                                                  ClickAt(120, 120), Type("24"),        BarEntry("Undo"),
                                                  EntryShows("24")};
constexpr char kFirstLeg[] = "line 0,0 120,0";
// What Enter on a waiting "24" draws: 24 inches down from (120, 0), the way the cursor went.
constexpr char kLegOf24[] = "line 120,0 120,288";
// Line A selected (kASelected), Rotate armed on it about (10, 10), 90 degrees typed, then Undo:
// the text goes, and "90" waits for the step that takes the degrees.
const std::vector<Action> kRotateDegreesWaiting =
    Then(kASelected, {Edits("Rotate"), ClickAt(10, 10), Type("90"), BarEntry("Undo"), EntryShows("90")});
// The line of kDrawALine, then Polygon with 5 typed for its number of sides, then Undo: the line
// goes, and "5" waits for the side count.
const std::vector<Action> kSideCountWaiting = Then(kDrawALine, {Palette("PO"), Type("5"), BarEntry("Undo"),
                                                                 EntryShows("5")});
constexpr char kPolygonStart[] = "(Enter number of sides (3) or enter center of polygon:";

// No value waits for Enter any more, in the entry line or under a message shown there.
const Action kNoValueWaits = {"no value waits", [](UserSession& s) {
                                const Program& p = s.p();
                                EXPECT_EQ(p.waitingEntryValue.text, "");
                                EXPECT_EQ(p.coveredEntryValue.value, "");
                              }};
// Enter, typed where the focus is, changes nothing: not the drawing, the function, its step, its
// points or the entry line.
const Action kEnterChangesNothing = {"Enter changes nothing", [](UserSession& s) {
                                       const Program& p = s.p();
                                       const auto state = [&p] {
                                         return std::tuple(DescribeEntities(p), p.funcName, p.stepNo, p.ptBaseX,
                                                           p.ptBaseY, p.ptCurX, p.ptCurY, p.frmMain.entry.text);
                                       };
                                       const auto before = state();
                                       Type("\r").run(s);
                                       EXPECT_EQ(state(), before);
                                     }};
// A value box of the main window clicked, and "m" typed there: the match function of that box.
std::vector<Action> MatchKey(const std::string& box) {
  return {ClickOn("frmMain." + box), TypeInto("frmMain." + box, "m")};
}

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
     {On(kLineB), On(kHello), On("line 10,10 130,15")}, "untitled.zkd", "Object Select", kObjectSelect, false, "", "",
     "Ortho/Off"},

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

    // Select Last after Text Edit, and what an armed edit, a new drawing and a stored leader leave behind.
    {"SelectLastAfterTextEditPickedTheLastText",
     Then(kHandDrawing, {Palette("TE"), PickText(), Palette("SL"), RightClick()}),
     {On(kLineA), On(kLineB), Sel(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},
    {"RightClickInBlankLineDuringArmedMoveDeselects",
     Then(kASelected, {Edits("Move"), BlankLine(), RightClick()}),
     {On(kLineA), On(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"CopyArmedThenOpenDrawingThenALinePicked",
     Then({OpenDrawing("plan.zkd")}, Then(kCopyArmed, {OpenDrawing("plan.zkd"), ClickAt(200, 200), RightClick()})),
     {On(kPlanLine1), Sel(kPlanLine2)}, "plan.zkd", "Object Select", kObjectSelect, true},
    {"SecondLeaderByClicksAloneAfterOneWithANote",
     Then(kHandDrawing, {Palette("LE"), Enter("ABC"), ClickAt(320, 320), ClickAt(360, 340), ClickAt(400, 400),
                         ClickAt(420, 420), ClickAt(460, 440)}),
     {On(kLineA), On(kLineB), On(kHello), On("leader \"ABC\" 320,320"), On("leader \"\" 420,420")}, "untitled.zkd",
     "Leader", kLeaderText},
    // A right click that only cancels Zoom Window leaves the Edits palette showing.
    {"ZoomWindowCancelledWhileTheEditsPaletteShows",
     Then(kASelected, {Palette("ZW"), RightClick()}),
     {Sel(kLineA), On(kLineB), On(kHello)}, "untitled.zkd", "Object Select", kObjectSelect, true},

    // A function started afresh, or a pick that Undo took away.
    // Undo takes the picked circle away before the shoulder click: no dimension is stored, so
    // Redo still brings the circle back.
    {"RadialDimensionOfACircleUndoneThenShoulderThenRedo",
     Then(kCircle, {Palette("RD"), ClickAt(360, 300), MoveTo(450, 250), BarEntry("Undo"), ClickAt(450, 250),
                    BarEntry("Redo")}),
     {On(kCircleR60)}, "untitled.zkd", "Radial Dimension", kRadialStart},
    {"RadialDimensionOfACircleThatStays",
     Then(kCircle, {Palette("RD"), ClickAt(360, 300), MoveTo(450, 250), ClickAt(450, 250)}),
     {On(kCircleR60), On("radial dimension \"5\"\" 300,300 450,250")}, "untitled.zkd", "Radial Dimension",
     kRadialStart},
    // A half-made ellipse started afresh without being left gives the user's ortho back: the
    // clicks that follow make a new ellipse, then a line.
    {"EllipseHalfMadeThenPrintWithNothingSelected",
     Then(kEllipseHalfMade, Then({Menu("File", "Print")}, kEllipseThenLine)),
     kEllipseAndLine, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/Off"},
    {"EllipseHalfMadeThenWindowClosedThenSaveChangesClosed",
     Then(kDrawALine, Then(kEllipseHalfMade, Then({CloseWindow("frmMain"), CloseWindow("frmfile")},
                                                  kEllipseThenLine))),
     {On("line 100,100 300,100"), kEllipseAndLine[0], kEllipseAndLine[1]}, "untitled.zkd", "Line", kLineStart, false,
     "", "", "Ortho/Off"},
    {"EllipseHalfMadeThenExitThenSaveChangesClosed",
     Then(kDrawALine, Then(kEllipseHalfMade, Then({Menu("File", "Exit"), CloseWindow("frmfile")}, kEllipseThenLine))),
     {On("line 100,100 300,100"), kEllipseAndLine[0], kEllipseAndLine[1]}, "untitled.zkd", "Line", kLineStart, false,
     "", "", "Ortho/Off"},
    // Place Associate takes over: the next ellipse is started from the palette.
    {"EllipseHalfMadeThenAssociateOpened",
     Then(kEllipseHalfMade,
          Then({Menu("Associates", "Open"), PickFile("A1.zka"), Dialog("Open"), Palette("EL")}, kEllipseThenLine)),
     kEllipseAndLine, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/Off"},
    {"EllipseHalfMadeThenRightClick",
     Then(kEllipseHalfMade, Then({RightClick()}, kEllipseThenLine)),
     kEllipseAndLine, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/Off"},

    // A file dialog left open while the user works: the entry it names is the one written.
    {"SaveLayerWithAPickOnAnotherLayerBeforeSave",
     Then(kLinesOnRows1And2, {Menu("Layers", "Save"), Choose("Yes:Wk :2"), Palette("OS"), ClickAt(200, 400),
                              Dialog("Save")}),
     {Sel(kLine400), On(kLine300)}, "untitled.zkd", "Object Select", kObjectSelect, false, "", "", "Ortho/On",
     {{"2.zkd", {On(kLine300)}}}},
    {"SaveLayerWithNothingInBetween",
     Then(kLinesOnRows1And2, {Menu("Layers", "Save"), Choose("Yes:Wk :2"), Dialog("Save")}),
     {On(kLine400), On(kLine300)}, "untitled.zkd", "Line", kLineStart, false, "", "",
     "Ortho/On", {{"2.zkd", {On(kLine300)}}}},
    // Hiding row 5 hides what was loaded onto it.
    {"LoadLayerWithAPickOnLayer1BeforeOpen",
     Then(kDrawLine400, {Menu("Layers", "Load"), Choose("No :On :5"), Palette("OS"), ClickAt(200, 400),
                         PickFile("plan.zkd"), Dialog("Open"), Menu("Layers", "Hide/Display"), Choose("Yes:On :5")}),
     {Sel(kLine400)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"LoadLayerWithAClickOnEmptyPaperBeforeOpen",
     {Menu("Layers", "Load"), Choose("No :On :5"), Palette("OS"), ClickAt(600, 600), PickFile("plan.zkd"),
      Dialog("Open")},
     {On(kPlanLine1), On(kPlanLine2)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"SaveHatchWithThePlaceListOpenedBeforeSave",
     {Menu("Hatch", "Open"), PickFile("patterns.zkh"), Dialog("Open"), Menu("Hatch", "Save"), Choose("H1"),
      Menu("Hatch", "Place"), Dialog("Save")},
     {}, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/On", {{"H1.zkh", {"H1 0,0 10,0"}}}},
    {"SaveHatchWithNothingInBetween",
     {Menu("Hatch", "Open"), PickFile("patterns.zkh"), Dialog("Open"), Menu("Hatch", "Save"), Choose("H1"),
      Dialog("Save")},
     {}, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/On", {{"H1.zkh", {"H1 0,0 10,0"}}}},
    {"SaveMultipleLinesWithMLPressedBeforeSave",
     {Menu("Multiple Lines", "Open"), PickFile("styles.zkm"), Dialog("Open"), Menu("Multiple Lines", "Save"),
      Choose("S1"), Palette("ML"), Dialog("Save")},
     {}, "untitled.zkd", "Line", kLineStart, false, "", "", "Ortho/On", {{"S1.zkm", {"S1 offset 5"}}}},
    // The Place of A2 chosen in between goes on: the next click places A2.
    {"SaveAssociateWhileAnotherIsPlaced",
     Then(kTwoAssociatesOpened, {Menu("Associates", "Save"), Choose("A1"), Menu("Associates", "Place"), Choose("A2"),
                                 Dialog("Overwrite?"), ClickAt(500, 500)}),
     {On("line 500,505 520,505")}, "untitled.zkd", "Place Associate", "(Select associate from list:)", false, "", "",
     "Ortho/On",
     {{"A1.zka", {kA1Member}}}},
    {"SaveAssociateWithCreateBegunBeforeSave",
     Then(kDrawLine400, Then(kTwoAssociatesOpened, {Menu("Associates", "Save"), Choose("A1"), Palette("OS"),
                                                    ClickAt(200, 400), Menu("Associates", "Create"),
                                                    Dialog("Overwrite?")})),
     {Sel(kLine400)}, "untitled.zkd", "Create Associate", "(Enter new associate name:)", false, "", "", "Ortho/On",
     {{"A1.zka", {kA1Member}}}},
    // An associate removed while its save is open: nothing written, its old file kept.
    {"SaveAssociateRemovedBeforeSave",
     Then(kTwoAssociatesOpened, {Menu("Associates", "Save"), Choose("A1"), Menu("Associates", "Remove"),
                                 Choose("A1"), Dialog("Overwrite?")}),
     {}, "untitled.zkd", "Place Associate", kPlaceAssociate, false, "Nothing to save!", "", "Ortho/On",
     {{"A1.zka", {kA1Member}}}},
    {"SaveSelectedWithTheSelectionDroppedBeforeSave",
     Then(kDrawLine400, {Palette("OS"), ClickAt(200, 400), Menu("File", "Save Selected"), RightClick(),
                         Edits("Deselect All"), Dialog("Save")}),
     {On(kLine400)}, "untitled.zkd", "Object Select", kObjectSelect, false, "Nothing Selected!", "", "Ortho/On",
     {{"selected.zkd", {"no file"}}}},
    {"SaveDxfWithTheSelectionDroppedBeforeSave",
     Then(kDrawLine400, {Palette("OS"), ClickAt(200, 400), Menu("Utilities", "Save DXF"), RightClick(),
                         Edits("Deselect All"), Dialog("Save")}),
     {On(kLine400)}, "untitled.zkd", "Object Select", kObjectSelect, false, "Nothing Selected!", "", "Ortho/On",
     {{"untitled.dxf", {"no file"}}}},

    // A file dialog left open while the user works: its button acts on what it was set up for.
    // Save Changes turned into another mode forgets the close or exit it asked about: that
    // mode's Close only hides the dialog.
    {"CloseAskedThenSaveHatchClosed",
     Then(kDrawALine, Then(kHatchH1Made, {Menu("File", "Close"), Menu("Hatch", "Save"), Choose("H1"),
                                          DialogShows("Save Hatch", "H1.zkh", kDocuments), Dialog("Close")})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"ExitAskedThenSaveSelectedClosed",
     Then(kDrawALine, {Menu("File", "Exit"), Palette("OS"), ClickAt(200, 100), Menu("File", "Save Selected"),
                       DialogShows("Save Selected", "selected.zkd", kDocuments), Dialog("Close"), kProgramRuns,
                       Menu("File", "Exit"), DialogShows("Save Changes", "untitled.zkd", kDocuments, "End"),
                       kProgramRuns}),
     {Sel(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"CloseAskedThenWorkThenSaveAssociateClosed",
     Then(kDrawALine, Then(kAssociateDoorMade, {Menu("File", "Close"), Palette("LI"), ClickAt(100, 200),
                                                ClickAt(300, 200), RightClick(), Menu("Associates", "Save"),
                                                Choose("door"), Dialog("Close")})),
     {On(kTheLine), On("line 100,200 300,200")}, "untitled.zkd", "Line", kLineStart},
    // Save Changes answered by its own buttons does what it asked, whatever was done meanwhile.
    {"CloseAskedThenWorkThenAnsweredClose",
     Then(kDrawALine, {Menu("File", "Close"), Palette("LI"), ClickAt(100, 200), ClickAt(300, 200), RightClick(),
                       Dialog("Close"), kDialogHidden}),
     {}, "untitled.zkd", "Line", kLineStart},
    {"CloseAskedThenSaveDrawingSaved",
     Then(kDrawALine, {Menu("File", "Close"), Menu("File", "Save Drawing"), Dialog("Save"), kDialogHidden,
                       SavedDrawingHolds(std::string(kFolder) + "untitled.zkd", {On(kTheLine)})}),
     {On(kTheLine)}, "untitled.zkd", "Line", kLineStart},
    // An open that would replace a drawing changed while its dialog was shown asks first, and
    // once answered comes back with the file picked, in its folder.
    {"OpenDrawingShownThenLineDrawnThenOpen",
     Then(kOpenDrawingAfterALine, {DialogShows("Save Changes", "untitled.zkd", kDocuments)}),
     {On(kTheLine)}, "untitled.zkd", "Line", kLineStart},
    {"OpenDrawingAskedThenSavedElsewhere",
     Then(kOpenDrawingAfterALine,
          {OpenFolder(kHome), Dialog("Save"), DialogShows("Open Drawing", "plan.zkd", kDocuments), Dialog("Open"),
           kDialogHidden, SavedDrawingHolds(std::string(kHome) + "/untitled.zkd", {On(kTheLine)})}),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineStart},
    {"OpenDrawingAskedThenNotSaved",
     Then(kOpenDrawingAfterALine, {Dialog("Close"), DialogShows("Open Drawing", "plan.zkd", kDocuments),
                                   Dialog("Open"), kDialogHidden}),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineStart},
    {"OpenDxfShownThenLineDrawnThenOpen",
     Then(kOpenDxfAfterALine, {DialogShows("Save Changes", "untitled.zkd", kDocuments)}),
     {On(kTheLine)}, "untitled.zkd", "Line", kLineStart},
    {"OpenDxfAskedThenSaved",
     Then(kOpenDxfAfterALine,
          {Dialog("Save"), DialogShows("Open DXF", "part.dxf", kDocuments), Dialog("Open"), kDialogHidden,
           SavedDrawingHolds(std::string(kFolder) + "untitled.zkd", {On(kTheLine)})}),
     {On(kPartLine), On("layer name \"0\"")}, "part.zkd", "Line", kLineStart},
    // Close leaves the drawing unsaved but unchanged since the open dialog came back: the open
    // goes on; a line drawn after the answer asks again.
    {"OpenDxfAskedThenNotSaved",
     Then(kOpenDxfAfterALine, {Dialog("Close"), DialogShows("Open DXF", "part.dxf", kDocuments), Dialog("Open"),
                               kDialogHidden}),
     {On(kPartLine), On("layer name \"0\"")}, "part.zkd", "Line", kLineStart},
    {"OpenDxfAskedThenNotSavedThenLineDrawn",
     Then(kOpenDxfAfterALine, {Dialog("Close"), Palette("LI"), ClickAt(100, 200), ClickAt(300, 200), RightClick(),
                               Dialog("Open"), DialogShows("Save Changes", "untitled.zkd", kDocuments)}),
     {On(kTheLine), On("line 100,200 300,200")}, "untitled.zkd", "Line", kLineStart},
    // What changes nothing while the dialog is shown does not ask; nor does an open that adds to
    // the drawing.
    {"OpenDrawingShownThenSelectionThenOpen",
     {OpenDrawing("plan.zkd"), Menu("File", "Open Drawing"), Palette("OS"), ClickAt(200, 100), Palette("LI"),
      ClickAt(100, 300), PickFile("plan.zkd"), Dialog("Open"), kDialogHidden},
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineStart},
    {"LoadLayerShownThenLineDrawnThenOpen",
     {Menu("Layers", "Load"), Choose("No :On :5"), Palette("LI"), ClickAt(100, 300), ClickAt(300, 300),
      RightClick(), PickFile("plan.zkd"), Dialog("Open"), kDialogHidden},
     {On("line 100,300 300,300"), On(kPlanLine1), On(kPlanLine2)}, "untitled.zkd", "Line", kLineStart},

    // A drawing replaced under a save dialog set up for it: the dialog goes away, and its button,
    // were it still pressed, writes nothing over the file it named.
    {"SaveDrawingShownThenCloseThenOverwrite",
     {OpenDrawing("plan.zkd"), Menu("File", "Save Drawing"), DialogShows("Save File", "plan.zkd", kDocuments),
      Menu("File", "Close"), kDialogHidden, Dialog("Overwrite?")},
     {}, "untitled.zkd", "Line", kLineStart, false, "Nothing to save!", "", "Ortho/On",
     {{"plan.zkd", {On(kPlanLine1), On(kPlanLine2)}}}},
    {"SaveLayerShownThenCloseThenOverwrite",
     Then(kLinesOnRows1And2, {Menu("Layers", "Save"), Choose("Yes:Wk :2"), Dialog("Save"),
                              Menu("File", "Save Drawing"), Dialog("Save"), Menu("Layers", "Save"),
                              Choose("Yes:Wk :2"), DialogShows("Save Layer", "2.zkd", kDocuments),
                              Menu("File", "Close"), kDialogHidden, Dialog("Overwrite?")}),
     {}, "untitled.zkd", "Line", kLineStart, false, "Nothing to save!", "", "Ortho/On", {{"2.zkd", {On(kLine300)}}}},

    // A library list opened only to look: the entry being made or placed stays the one named.
    {"CreateHatchThenPlaceListThenCorners",
     Then(kPatternsOpened, Then(kTheLinePicked, {Menu("Hatch", "Create"), Enter("H3"), Menu("Hatch", "Place"),
                                                 ClickAt(100, 90), ClickAt(300, 110), Menu("Hatch", "Save"),
                                                 Choose("H3"), Dialog("Save")})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect, false, "", "", "Ortho/On",
     {{"H3.zkh", {"H3 0,10 200,10"}}}},
    {"CreateAssociateThenPlaceListThenReference",
     Then(kTwoAssociatesOpened,
          Then(kTheLinePicked, {Menu("Associates", "Create"), Enter("door"), Menu("Associates", "Place"),
                                ClickAt(100, 100), Menu("Associates", "Save"), Choose("door"), Dialog("Save")})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect, false, "", "", "Ortho/On",
     {{"door.zka", {"type 11 0,0"}}}},
    {"CreateStyleThenMLThenReference",
     Then(kStylesOpened, Then(kTheLinePicked, {Menu("Multiple Lines", "Create"), Enter("S3"), Palette("ML"),
                                               ClickAt(200, 150), Menu("Multiple Lines", "Save"), Choose("S3"),
                                               Dialog("Save")})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect, false, "", "", "Ortho/On",
     {{"S3.zkm", {"S3 offset -50"}}}},
    {"PlaceHatchThenSaveListThenBoundary",
     Then(Then(kPatternsOpened, {Choose("H1"), Menu("Hatch", "Save")}), kSquareBoundary),
     kSquareOfH1, "untitled.zkd", "Place Hatch", kHatchFilled},
    {"PlaceAssociateThenSaveListThenClick",
     Then(kTwoAssociatesOpened, {Menu("Associates", "Place"), Choose("A1"), Menu("Associates", "Save"),
                                 ClickAt(500, 500)}),
     {On("line 500,500 520,500")}, "untitled.zkd", "Place Associate", kAssociatePlaced},
    {"MultipleLinesMidPathThenSaveListThenClick",
     Then(kStylesOpened, {Choose("S1"), ClickAt(100, 100), ClickAt(300, 100), Menu("Multiple Lines", "Save"),
                          ClickAt(300, 300), RightClick()}),
     {On("line 100,105 295,105")}, "untitled.zkd", "Multiple Lines", kMultipleLinesStart},
    // A Place whose entry is gone stores nothing and says so.
    {"PlaceHatchOfARemovedHatch",
     Then(Then(kPatternsOpened, {Choose("H1"), Menu("Hatch", "Remove"), Choose("H1")}), kSquareBoundary),
     {}, "untitled.zkd", "Place Hatch", "(Enter the next point on the boundary:)", false, "Select a hatch first!"},
    {"PlaceAssociateOfARemovedAssociate",
     Then(kTwoAssociatesOpened, {Menu("Associates", "Remove"), Choose("A2"), ClickAt(500, 500)}),
     {}, "untitled.zkd", "Place Associate", kAssociatePlaced, false, "Select an associate first!"},
    {"MultipleLinesOfARemovedStyle",
     Then(kStylesOpened, {Choose("S1"), Menu("Multiple Lines", "Remove"), Choose("S1"), ClickAt(100, 100),
                          ClickAt(300, 100), ClickAt(300, 300)}),
     {}, "untitled.zkd", "Multiple Lines", "(Enter ending point of reference line:)", false, "Select a style first!"},
    // What keeps working: an associate opened waits for its location, and a choice in the Place
    // list starts the Place with it.
    {"AssociateOpenedThenPlaced",
     {Menu("Associates", "Open"), PickFile("A1.zka"), Dialog("Open"), ClickAt(500, 500)},
     {On("line 500,500 520,500")}, "untitled.zkd", "Place Associate", kAssociatePlaced},
    {"HatchChosenFromThePlaceListFills",
     Then(Then(kPatternsOpened, {Menu("Hatch", "Place"), Choose("H1")}), kSquareBoundary),
     kSquareOfH1, "untitled.zkd", "Place Hatch", kHatchFilled},

    // An Un-name changes what the next save writes: Exit asks first.
    {"UnnameThenExit",
     Then(kRow3NamedWalls, {Menu("File", "Save Drawing"), Dialog("Save"), Menu("Layers", "Un-name"),
                            Choose("No :On :walls"), Menu("File", "Exit"),
                            DialogShows("Save Changes", "untitled.zkd", kDocuments, "End"), kProgramRuns}),
     {}, "untitled.zkd", "Line", kLineStart},

    // Undo and Redo in the middle of a typed value.
    // An Undo that takes a step back ends the typing: the digit typed before it is dropped, and
    // the degrees typed after it turn line A.
    {"UndoDuringRotateTakesTheTextBack",
     Then(kASelected, {Edits("Rotate"), ClickAt(10, 10), Type("4"), BarEntry("Undo"), Enter("90")}),
     {On(kLineB), On("line 10,10 9.999937,-90")}, "untitled.zkd", "Object Select", kObjectSelect},

    // Print prints at the scale in its box, as the selection and the page are when it is pressed.
    {"PrintWithAnUntouchedBox",
     Then(kShortAndLongLines, Then(kBothLinesSelected, {Menu("File", "Print"), PrintBoxShows("5"), kPrintButton,
                                                         PrintedAt(5)})),
     {On(kShortLine), On(kLongLine)}, "untitled.zkd", "Window Select", "(Place window around objects:)", true},
    {"PrintAfterTheLongLineWasDeselected",
     Then(kShortAndLongLines, Then(kBothLinesSelected, {Menu("File", "Print"), PrintBox("8\r"), Palette("OS"),
                                                         ClickAt(500, 200), RightClick(), kPrintButton,
                                                         PrintedAt(8)})),
     {On(kShortLine), On(kLongLine)}, "untitled.zkd", "Object Select", kObjectSelect, true},
    {"PrintAfterLandscapeWithAValueEntered",
     Then(kShortAndLongLines, Then(kBothLinesSelected, {Menu("File", "Print"), PrintBox("5\r"), kLandscape,
                                                         PrintBoxShows("5"), kPrintButton, PrintedAt(5)})),
     {On(kShortLine), On(kLongLine)}, "untitled.zkd", "Window Select", "(Place window around objects:)", true},
    // An untouched box takes the value that fits the page turned to landscape: 40 / 10.5.
    {"PrintAfterLandscapeWithTheBoxUntouched",
     Then(kShortAndLongLines, Then(kBothLinesSelected, {Menu("File", "Print"), kLandscape,
                                                         PrintBoxShows("3.809524"), kPrintButton,
                                                         PrintedAt(3.809524f)})),
     {On(kShortLine), On(kLongLine)}, "untitled.zkd", "Window Select", "(Place window around objects:)", true},
    {"PrintAfterAValueTypedWithoutEnterAndALineAdded",
     Then(kShortAndLongLines, Then(kShortLineSelected, {Menu("File", "Print"), PrintBox("5"), Palette("OS"),
                                                         ClickAt(500, 200), RightClick(), kPrintButton,
                                                         PrintedAt(5)})),
     {On(kShortLine), On(kLongLine)}, "untitled.zkd", "Object Select", kObjectSelect, true},
    // The selection grew past the value typed: nothing prints, the box takes the value that fits
    // and the next Print prints at it.
    {"PrintAfterALineAddedBeyondTheValueTyped",
     Then(kShortAndLongerLines,
          Then(kShortLineSelected,
               {Menu("File", "Print"), PrintBox("5"), Palette("OS"), ClickAt(500, 200), RightClick(), kPrintButton,
                kNothingPrinted, PrintBoxShows("6.25"),
                {"focus on Print", [](UserSession& s) { EXPECT_EQ(s.p().frmprintset.focus, "Command1"); }},
                {"the scale was set", [](UserSession& s) {
                   EXPECT_EQ(s.p().frmMain.entry.text, "The scale was set to fit the page.");
                 }},
                kPrintButton, PrintedAt(6.25f)})),
     {On(kShortLine), On("line 100,200 700,200")}, "untitled.zkd", "Object Select", kObjectSelect, true,
     "The scale was set to fit the page."},

    // A refused name is never part of the next one.
    {"HatchNameRefusedThenAnother",
     Then({Menu("Hatch", "Open"), PickFile("patterns.zkh"), Dialog("Open")},
          Then(kTheLinePicked, {Menu("Hatch", "Create"), Enter("H1"), Enter("H3"), ClickAt(100, 90),
                                ClickAt(300, 110), Listed({"H1", "H2", "H3"})})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"AssociateNameRefusedThenAnother",
     Then(kDrawALine, Then(kAssociateDoorMade, {Palette("OS"), ClickAt(200, 100), Menu("Associates", "Create"),
                                                Enter("door"), Enter("window"), ClickAt(100, 100),
                                                Listed({"door", "window"})})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect},
    {"StyleNameRefusedThenAnotherThenSaved",
     Then({Menu("Multiple Lines", "Open"), PickFile("styles.zkm"), Dialog("Open")},
          Then(kTheLinePicked, {Menu("Multiple Lines", "Create"), Enter("S1"), Enter("S3"), ClickAt(100, 100),
                                Listed({"S1", "S2", "S3"}), Menu("Multiple Lines", "Save"), Choose("S3"),
                                DialogShows("Save Multiple Lines", "S3.zkm", kDocuments)})),
     {On(kTheLine)}, "untitled.zkd", "Object Select", kObjectSelect},
    // Backspace on the message leaves the line empty, and Enter on an empty line takes no name.
    {"HatchNameRefusedThenBackspaceAndEnter",
     Then({Menu("Hatch", "Open"), PickFile("patterns.zkh"), Dialog("Open")},
          Then(kTheLinePicked, {Menu("Hatch", "Create"), Enter("H1"), Type("\b"),
                                {"the line is empty", [](UserSession& s) { EXPECT_EQ(s.p().frmMain.entry.text, ""); }},
                                Enter(), ClickAt(100, 90), ClickAt(300, 110)})),
     {Sel(kTheLine)}, "untitled.zkd", "Create Hatch", "(Enter new hatch name:)"},

    // Chains go on from the newest piece an Undo or Redo leaves shown.
    {"CurveAfterOneUndo",
     Then(kCurveOfTwoArcs, {BarEntry("Undo"), ClickAt(500, 300), RightClick()}),
     {On(kFirstArc), On(kArcOnFromTheFirst)}, "untitled.zkd", "Curve", kCurveStart},
    {"CurveAfterTwoUndos",
     Then(kCurveOfTwoArcs, {BarEntry("Undo"), BarEntry("Undo"), ClickAt(500, 300), ClickAt(600, 250),
                            ClickAt(700, 300), RightClick()}),
     {On("arc 600,375 r125")}, "untitled.zkd", "Curve", kCurveStart},
    {"CurveAfterTwoUndosAndARedo",
     Then(kCurveOfTwoArcs, {BarEntry("Undo"), BarEntry("Undo"), BarEntry("Redo"), ClickAt(500, 300), RightClick()}),
     {On(kFirstArc), On(kArcOnFromTheFirst)}, "untitled.zkd", "Curve", kCurveStart},
    {"CurveAfterAnUndoAndItsRedo",
     Then(kCurveOfTwoArcs, {BarEntry("Undo"), BarEntry("Redo"), ClickAt(500, 300), RightClick()}),
     {On(kFirstArc), On(kSecondArc), On(kArcOnFromTheSecond)}, "untitled.zkd", "Curve", kCurveStart},
    {"LineAfterOneUndo",
     Then(kTwoLinesChained, {BarEntry("Undo"), ClickAt(500, 100), RightClick()}),
     {On("line 100,100 300,100"), On("line 300,100 500,100")}, "untitled.zkd", "Line", kLineStart},
    {"LineAfterTwoUndos",
     Then(kTwoLinesChained, {BarEntry("Undo"), BarEntry("Undo"), ClickAt(500, 100), ClickAt(500, 300),
                             RightClick()}),
     {On("line 500,100 500,300")}, "untitled.zkd", "Line", kLineStart},
    // An Undo that takes away a line of an earlier chain leaves the point just given.
    {"LineBegunThenAnEarlierLineUndone",
     Then(kDrawALine, {ClickAt(500, 400), BarEntry("Undo"), ClickAt(600, 400), RightClick()}),
     {On("line 500,400 600,400")}, "untitled.zkd", "Line", kLineStart},
    // The first segment's corner was mitred towards (300, 300): the path goes on down from it.
    {"MultipleLinesAfterOneUndo",
     Then(kTwoMultipleLineSegments, {BarEntry("Undo"), ClickAt(100, 300), RightClick()}),
     {On(kFirstMember), On("line 295,105 295,295")}, "untitled.zkd", "Multiple Lines", kMultipleLinesStart},
    {"MultipleLinesAfterTwoUndos",
     Then(kTwoMultipleLineSegments, {BarEntry("Undo"), BarEntry("Undo"), ClickAt(100, 400), ClickAt(300, 400),
                                     ClickAt(300, 500), RightClick()}),
     {On("line 100,405 295,405")}, "untitled.zkd", "Multiple Lines", kMultipleLinesStart},

    // The layer name goes to the row chosen since the menu entry or the last name.
    {"LayerNamedThenNameChosenAgainWithNoRow",
     Then(kRow3NamedDoors, {Menu("Layers", "Name "), kNameBoxClicked, TypeInto("frmMain.Combo3", "walls\r")}),
     {On("layer name \"doors\"")}, "untitled.zkd", "Line", kLineStart, false, "Select a layer first!"},
    {"LayerNamedThenTheBoxClickedAgain",
     Then(kRow3NamedDoors, {kNameBoxClicked, TypeInto("frmMain.Combo3", "walls\r")}),
     {On("layer name \"doors\"")}, "untitled.zkd", "Line", kLineStart, false, "Select a layer first!"},
    {"LayerRowChosenThenNamed",
     Then(kRow3NamedDoors, {{"row 3 is named", [](UserSession& s) {
                               EXPECT_EQ(s.p().frmMain.List1.items.at(3), kRow3Doors);
                             }}}),
     {On("layer name \"doors\"")}, "untitled.zkd", "Line", kLineStart},

    // Text > Change Select Font while Text Edit has a text picked and typed into.
    {"ChangeSelectFontDuringTextEdit",
     Then(kHandDrawing, {Palette("TE"), PickText(), Type("X"), ChangeSelectFont("Courier"), Enter(),
                         NewestTextIn("Courier")}),
     {On(kLineA), On(kLineB), On("text \"HelloX\" 200,200")}, "untitled.zkd", "Text Edit",
     "(Click near upper-left of text:)"},

    // The Filter's layer read-out clicked shows "All", and no layer is filtered any more.
    {"FilterLayerReadOutClickedThenWindowSelectFiltered",
     Then(kLinesOnRows1And2, {BarEntry("Filter"), ChooseIn("frmfilter.List1", "Yes:Wk :2"),
                              ClickOn("frmfilter.Text1"), Press("frmfilter", "Accept"), Palette("WF"),
                              ClickAt(50, 250), ClickAt(350, 450), RightClick()}),
     {Sel(kLine400), Sel(kLine300)}, "untitled.zkd", "Window Select Filtered", "(Place window around objects:)",
     true},

    // The Filter's layer list and criterion follow the drawing they filter.
    // Left open across an Open DXF, the dialog lists the new drawing's layers, and the layer chosen
    // there is the one filtered.
    {"FilterLeftOpenAcrossOpenDxfListsTheNewLayers",
     Then(Then({BarEntry("Filter")}, kLayersDxfOpened),
          Then({FilterLists("Filter Settings", kLayersDxfRows), ChooseIn("frmfilter.List1", "Yes:On :doors"),
                Press("frmfilter", "Accept")},
               kLayersDxfSelectedFiltered)),
     WithLayersDxfNames({On(kWallsLine), Sel(kDoorsLine), On(kZeroLine)}), "layers.zkd", kWindowSelectFiltered,
     kPlaceWindow, true},
    // Row 4 was "4" when it was chosen; in the new drawing it is "doors": no layer is filtered.
    {"FilterLayerAcceptedThenOpenDxfFiltersNoLayer",
     Then(Then({BarEntry("Filter"), ChooseIn("frmfilter.List1", "No :On :4"), Press("frmfilter", "Accept")},
               kLayersDxfOpened),
          Then({FilterLayerReads("All")}, kLayersDxfSelectedFiltered)),
     WithLayersDxfNames({Sel(kWallsLine), Sel(kDoorsLine), Sel(kZeroLine)}), "layers.zkd", kWindowSelectFiltered,
     kPlaceWindow, true},
    // What keeps working: a criterion whose row bears the same name in the new drawing stays.
    {"FilterLayerKeptAcrossCloseWhereItsRowKeepsItsName",
     {BarEntry("Filter"), ChooseIn("frmfilter.List1", "No :On :3"), Press("frmfilter", "Accept"),
      Menu("File", "Close"), FilterLayerReads("Layer:3"), Menu("Layers", "Set Working"), Choose("No :On :3"),
      Palette("LI"), ClickAt(100, 300), ClickAt(300, 300), RightClick(), Menu("Layers", "Set Working"),
      Choose("No :On :1"), ClickAt(100, 400), ClickAt(300, 400), RightClick(), Palette("WF"), ClickAt(50, 250),
      ClickAt(350, 450), RightClick()},
     {Sel(kLine300), On(kLine400)}, "untitled.zkd", kWindowSelectFiltered, kPlaceWindow, true},
    // What keeps working: Change Properties shown while a DXF file is opened (its Save Changes
    // answered Close); the change chosen on the new drawing goes to the layer chosen.
    {"ChangePropertiesShownAcrossOpenDxf",
     Then(Then({Menu("Utilities", "Open DXF")}, kTheLinePicked),
          {RightClick(), Edits("Change"), PickFile("layers.dxf"), Dialog("Open"), Dialog("Close"), Dialog("Open"),
           Palette("OS"), ClickAt(36, -48), RightClick(), Edits("Change"),
           ChooseIn("frmfilter.List1", "Yes:On :walls"), Press("frmfilter", "Accept"), NewestOnRow(1)}),
     WithLayersDxfNames({On(kWallsLine), On(kZeroLine)}, {On(kDoorsLine)}), "layers.zkd", "Object Select",
     kObjectSelect},

    // The entry line shows only a value that Enter takes.
    // Undo takes away a line of an earlier chain: the distance typed for the point now waiting
    // (12 inches) stays, and Enter lays it off.
    {"LineDistanceTypedThenAnEarlierLineUndoneThenEnter",
     Then(kDrawALine, {Palette("LI"), ClickAt(500, 400), MoveTo(600, 400), Type("12"), BarEntry("Undo"),
                       EntryShows("12"), Type("\r")}),
     {On("line 500,400 644,400")}, "untitled.zkd", "Line", kLineEnd},
    // A refused Undo after that shows its message over the value, which Enter still takes.
    {"LineDistanceLeftWaitingThenARefusedUndoThenEnter",
     Then(kDrawALine, {Palette("LI"), ClickAt(500, 400), MoveTo(600, 400), Type("12"), BarEntry("Undo"),
                       BarEntry("Undo"), EntryShows("Nothing more to undo."), Type("\r")}),
     {On("line 500,400 644,400")}, "untitled.zkd", "Line", kLineEnd},
    // The Undos take the whole chain away: the function waits for its first point, which takes no
    // typed value, so the value goes and the first prompt shows.
    {"LineDistanceTypedThenTheChainUndone",
     Then(kTwoLinesChained, {MoveTo(400, 300), Type("50"), BarEntry("Undo"), EntryShows("50"), BarEntry("Undo"),
                             Type("\r")}),
     {}, "untitled.zkd", "Line", kLineStart},
    // The degrees stay for the step that waits for them, and Enter turns line A by them (a key
    // typed on the drawing instead starts new degrees: UndoDuringRotateTakesTheTextBack).
    {"RotateDegreesTypedThenUndoThenEnter",
     Then(kASelected, {Edits("Rotate"), ClickAt(10, 10), Type("90"), BarEntry("Undo"), Type("\r")}),
     {On(kLineB), On("line 10,10 9.999937,-90")}, "untitled.zkd", "Object Select", kObjectSelect},
    // What keeps working: a distance typed after the Undo.
    {"LineDistanceTypedAfterAnUndo",
     Then(kDrawALine, {Palette("LI"), ClickAt(500, 400), BarEntry("Undo"), MoveTo(600, 400), Enter("12")}),
     {On("line 500,400 644,400")}, "untitled.zkd", "Line", kLineEnd},
    // A value left waiting goes once the drawing is replaced, or once the function or its step
    // takes no value of its kind; a message shown over it stays, and Enter changes nothing.
    {"LineDistanceWaitingThenClose",
     Then(kLineDistanceWaiting, {Menu("File", "Close"), Dialog("Close"), kNoValueWaits, kEnterChangesNothing}),
     {}, "untitled.zkd", "Line", kLineStart},
    {"LineDistanceWaitingThenOpenDrawing",
     Then(kLineDistanceWaiting, {Menu("File", "Open Drawing"), Dialog("Close"), PickFile("plan.zkd"),
                                 Dialog("Open"), kNoValueWaits, kEnterChangesNothing}),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Line", kLineStart},
    {"LineDistanceWaitingThenOpenDxf",
     Then(kLineDistanceWaiting, {Menu("Utilities", "Open DXF"), Dialog("Close"), PickFile("part.dxf"),
                                 Dialog("Open"), kNoValueWaits, kEnterChangesNothing}),
     {On(kPartLine), On("layer name \"0\"")}, "part.zkd", "Line", kLineStart},
    {"LineDistanceWaitingThenMeasureDistance",
     Then(kLineDistanceWaiting, {Menu("Utilities", "Measure Distance"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Measure Distance", kLineStart},
    {"LineDistanceWaitingThenMeasureArea",
     Then(kLineDistanceWaiting, {Menu("Utilities", "Measure Area"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Measure Area", "(Enter first point on boundary:)"},
    {"LineDistanceWaitingThenObjectSelect",
     Then(kLineDistanceWaiting, {Palette("OS"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Object Select", kObjectSelect, false, "Right click to display edits:"},
    {"LineDistanceWaitingThenWindowSelect",
     Then(kLineDistanceWaiting, {Palette("WS"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Window Select", kPlaceWindow, false, "Right click to display edits:"},
    {"LineDistanceWaitingThenWindowSelectFiltered",
     Then(kLineDistanceWaiting, {Palette("WF"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", kWindowSelectFiltered, kPlaceWindow, false, "Right click to display edits:"},
    {"LineDistanceWaitingThenSelectLast",
     Then(kLineDistanceWaiting, {Palette("SL"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Object Select", kObjectSelect, false, "Right click to display edits:"},
    {"LineDistanceWaitingThenOrthoAngleMatch",
     Then(kLineDistanceWaiting, Then(MatchKey("angle"), {kNoValueWaits, kEnterChangesNothing})),
     {On(kFirstLeg)}, "untitled.zkd", "Ortho Angle Match", "(Enter beginning point of match line:)"},
    {"LineDistanceWaitingThenTextRotationMatch",
     Then(kLineDistanceWaiting, Then(MatchKey("textrot"), {kNoValueWaits, kEnterChangesNothing})),
     {On(kFirstLeg)}, "untitled.zkd", "Text Rotation Match", "(Enter beginning point of match line:)"},
    // Blank Line takes no typed value before its first point; once it is off again Line goes on
    // from (120, 0), with nothing typed for it.
    {"LineDistanceWaitingThenBlankLine",
     Then(kLineDistanceWaiting, {BlankLine(), kNoValueWaits, kEnterChangesNothing, BlankLine(), EntryShows(""),
                                 ClickAt(240, 0)}),
     {On(kFirstLeg), On("line 120,0 240,0")}, "untitled.zkd", "Line", kLineEnd},
    // File > Print with nothing selected starts Line afresh, at its first point.
    {"LineDistanceWaitingThenPrintWithNothingSelected",
     Then(kLineDistanceWaiting, {Menu("File", "Print"), kNoValueWaits, kEnterChangesNothing}),
     {On(kFirstLeg)}, "untitled.zkd", "Line", kLineEnd, false, "Nothing selected!"},
    // Polygon, current again in the new drawing, takes a side count at its first step: the one
    // typed for the old drawing is not it.
    {"SideCountWaitingThenClose",
     Then(kSideCountWaiting, {Menu("File", "Close"), Dialog("Close"), kNoValueWaits, kEnterChangesNothing}),
     {}, "untitled.zkd", "Polygon", kPolygonStart},
    {"SideCountWaitingThenOpenDrawing",
     Then(kSideCountWaiting, {Menu("File", "Open Drawing"), Dialog("Close"), PickFile("plan.zkd"), Dialog("Open"),
                              kNoValueWaits, kEnterChangesNothing}),
     {On(kPlanLine1), On(kPlanLine2)}, "plan.zkd", "Polygon", kPolygonStart},
    {"SideCountWaitingThenOpenDxf",
     Then(kSideCountWaiting, {Menu("Utilities", "Open DXF"), Dialog("Close"), PickFile("part.dxf"), Dialog("Open"),
                              kNoValueWaits, kEnterChangesNothing}),
     {On(kPartLine), On("layer name \"0\"")}, "part.zkd", "Polygon", kPolygonStart},
    {"SideCountWaitingThenMoveDimensionText",
     Then(kSideCountWaiting, {Menu("Dimensions", "Move Dimension Text"), kNoValueWaits, kEnterChangesNothing}),
     {}, "untitled.zkd", "Move Dimension Text", kPolygonStart},
    {"RotateDegreesWaitingThenCreateHatch",
     Then(kRotateDegreesWaiting, {Menu("Hatch", "Create"), kNoValueWaits, kEnterChangesNothing}),
     {Sel(kLineA), On(kLineB)}, "untitled.zkd", "Create Hatch", "(Enter new hatch name:)"},
    {"RotateDegreesWaitingThenCreateAssociate",
     Then(kRotateDegreesWaiting, {Menu("Associates", "Create"), kNoValueWaits, kEnterChangesNothing}),
     {Sel(kLineA), On(kLineB)}, "untitled.zkd", "Create Associate", "(Enter new associate name:)"},
    // Print starts Rotate afresh, before its centre: the degrees wait no more.
    {"RotateDegreesWaitingThenPrint",
     Then(kRotateDegreesWaiting, {Menu("File", "Print"), kNoValueWaits, kEnterChangesNothing}),
     {Sel(kLineA), On(kLineB)}, "untitled.zkd", "Rotate", "(Enter number of degrees:)"},
    // What keeps working: a snap armed, a zoom, and the value still waits for Enter to lay it off
    // (the right click then ends the line and the snap armed for it).
    {"LineDistanceWaitingThenSnapPointThenEnter",
     Then(kLineDistanceWaiting, {Palette("SP"), Type("\r"), RightClick()}),
     {On(kFirstLeg), On(kLegOf24)}, "untitled.zkd", "Line", kLineStart},
    {"LineDistanceWaitingThenZoomOutThenEnter",
     Then(kLineDistanceWaiting, {Palette("ZO"), Type("\r")}),
     {On(kFirstLeg), On(kLegOf24)}, "untitled.zkd", "Line", kLineEnd},
    {"LineDistanceWaitingThenZoomAllThenEnter",
     Then(kLineDistanceWaiting, {Palette("ZA"), Type("\r")}),
     {On(kFirstLeg), On(kLegOf24)}, "untitled.zkd", "Line", kLineEnd},
};

INSTANTIATE_TEST_SUITE_P(Sequences, UserActionSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tav
