// Layers > Load as the user meets it: a Load Layer dialog left up while the drawing is replaced
// never loads into the new drawing, a load onto a row the layer list does not show is refused
// whatever asks for it, and a layer file that adds nothing leaves the drawing as saved as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/journal.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "files/file_result.h"
#include "mainwindow/start_file.h"
#include "mainwindow/user_actions.h"
#include "program/program.h"
#include "support/drawing_fixtures.h"

namespace tav::load_layer_test {
namespace {

using namespace test;  // the session and its action vocabulary

constexpr char kDocs[] = "/home/user/Documents/";
constexpr char kChooseAgain[] = "Choose the layer again.";

// A DXF file with one line from (1, 2) to (5, 2) on layer "0".
constexpr char kPartDxf[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1.0\n20\n2.0\n11\n5.0\n21\n2.0\n0\nENDSEC\n0\nEOF\n";

Action Do(const std::string& what, std::function<void(Program&)> act) {
  return {what, [=](UserSession& s) { act(s.p()); }};
}
void Perform(UserSession& s, const std::vector<Action>& actions) {
  for (const Action& a : actions) {
    SCOPED_TRACE(a.what);
    a.run(s);
  }
}

// A drawing file written by the program's own writer from a scratch session that `fill` fills.
std::string DrawingBytes(const std::function<void(Program&)>& fill) {
  UserSession scratch;
  fill(scratch.p());
  const std::string path = std::string(kDocs) + "scratch.zkd";
  EXPECT_EQ(WriteDrawingFile(scratch.p(), path, DrawingSaveMode::Whole), FileResult::Done);
  return scratch.files.contents.at(path);
}

// The user's folder: notes.zkd, a layer file of 18 texts; header.zkd, a drawing file of its header
// alone; line.zkd, a layer file of one line; small.zkd, a drawing of one line on row 1 (two layer
// rows); part.dxf, a DXF file of one line.
void PutFiles(UserSession& s) {
  s.files.contents[std::string(kDocs) + "notes.zkd"] = DrawingBytes([](Program& p) {
    for (int k = 0; k < 18; ++k) p.entText[AddShownEntity(p, 6, kWhite, {100, 100 + 30.0f * k, 12})] = "note";
  });
  s.files.contents[std::string(kDocs) + "header.zkd"] = DrawingBytes([](Program&) {});
  const auto oneLine = [](Program& p) { p.entLayer[AddShownEntity(p, 1, kWhite, {100, 100, 300, 100})] = 1; };
  s.files.contents[std::string(kDocs) + "line.zkd"] = DrawingBytes(oneLine);
  s.files.contents[std::string(kDocs) + "small.zkd"] = DrawingBytes(oneLine);
  s.files.contents[std::string(kDocs) + "part.dxf"] = kPartDxf;
}

// The user's site.zkd: 8 layers added with Layers > Add, "extra0" to "extra7" on rows 16 to 23,
// saved, then row 20, "extra4", hidden. Nothing is unsaved.
const std::vector<Action> kSavedDrawingOf24Rows = [] {
  std::vector<Action> actions;
  for (int k = 0; k < 8; ++k) {
    actions.push_back(Menu("Layers", "Add"));
    actions.push_back(TypeInto("frmMain.Combo3", "extra" + std::to_string(k) + "\r"));
  }
  for (const Action& a : {Menu("File", "Save Drawing"), ClickOn("frmfile.Text1"), TypeInto("frmfile.Text1", "site\r"),
                          Dialog("Save"), Menu("Layers", "Hide/Display"), Choose("No :On :extra4")})
    actions.push_back(a);
  return actions;
}();

// Layers > Load, row 20 chosen in the Selection List, notes.zkd picked in the file dialog.
const std::vector<Action> kNotesReadyForRow20 = {Menu("Layers", "Load"), Choose("No :Off:extra4"),
                                                 PickFile("notes.zkd")};

// Every entity of the drawing lies on a row of the layer list; the number of texts.
void ExpectEveryEntityOnAListedRow(const Program& p) {
  for (int i = 1; i < p.entCount; ++i) {
    if (p.entStatus[i] == Status::Out) continue;
    EXPECT_TRUE(p.layerListed(p.entLayer[i])) << "slot " << i << " on row " << p.entLayer[i];
  }
}
int Texts(const Program& p) {
  int n = 0;
  for (int i = 1; i < p.entCount; ++i) n += p.entType[i] == EntityType::Text && p.entStatus[i] != Status::Out;
  return n;
}

// What replaces the drawing while the Load Layer dialog is up, and what the action button,
// pressed after it, then says. Close leaves the dialog's mode as it was, so only the put-away and
// the refusal stand between the button and the old row; Open Drawing and Open DXF (from the menu,
// or for a file named at start) turn the dialog into their own open first, and its button then
// offers that file again.
struct Replacement {
  const char* name;
  std::vector<Action> replace;
  int layCount;        // rows of the new drawing's layer list
  const char* button;  // the entry line once the action button has been pressed
};

void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

const Replacement kReplacements[] = {
    {"Close", {Menu("File", "Close")}, 16, kChooseAgain},
    {"OpenDrawing", {Menu("File", "Open Drawing"), PickFile("small.zkd"), Dialog("Open")}, 2, ""},
    {"OpenDxf", {Menu("Utilities", "Open DXF"), PickFile("part.dxf"), Dialog("Open")}, 1, ""},
    {"FileNamedAtStart",
     {Do("tavolin small.zkd", [](Program& p) { ASSERT_TRUE(OpenStartFile(p, std::string(kDocs) + "small.zkd")); })},
     2, ""},
};

struct LoadLayerAcrossANewDrawing : ::testing::TestWithParam<Replacement> {};

// The user's sequence: the Load Layer dialog set up for row 20 of the old drawing, the drawing
// replaced, then the action button. Nothing lands on a row the new list does not show, the dialog
// has gone, and the next Layers > Load reads onto a row of the new drawing.
TEST_P(LoadLayerAcrossANewDrawing, LoadsNothingOntoARowTheNewDrawingDoesNotList) {
  const Replacement& r = GetParam();
  UserSession s;
  Program& p = s.p();
  const FileForm& f = p.frmfile;
  PutFiles(s);
  Perform(s, kSavedDrawingOf24Rows);
  ASSERT_EQ(p.layCount, 24);
  ASSERT_EQ(p.frmMain.List1.items[20], "No :Off:extra4");
  ASSERT_FALSE(DrawingChanged(p));
  Perform(s, kNotesReadyForRow20);
  ASSERT_TRUE(f.visible);
  ASSERT_EQ(f.caption, "Load Layer");
  ASSERT_EQ(f.Text1.text, "notes.zkd");

  Perform(s, r.replace);
  EXPECT_FALSE(f.visible) << "the dialog is put away";
  EXPECT_EQ(p.layCount, r.layCount);
  EXPECT_EQ(int(p.frmMain.List1.items.size()), r.layCount);
  const int entities = p.entCount;

  Perform(s, {Dialog("Open")});
  EXPECT_EQ(p.frmMain.entry.text, r.button);
  EXPECT_EQ(p.entCount, entities);
  EXPECT_EQ(Texts(p), 0) << "none of the 18 texts landed";
  ExpectEveryEntityOnAListedRow(p);
  EXPECT_FALSE(DrawingChanged(p));
  EXPECT_FALSE(f.visible && f.caption == "Load Layer") << "no Load Layer comes back";

  const std::string last = p.frmMain.List1.items.back();
  Perform(s, {Menu("Layers", "Load"), Choose(last), PickFile("notes.zkd"), Dialog("Open")});
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_EQ(p.entCount, entities + 18);
  EXPECT_EQ(Texts(p), 18);
  for (int i = entities; i < p.entCount; ++i) EXPECT_EQ(p.entLayer[i], r.layCount - 1) << "slot " << i;
  ExpectEveryEntityOnAListedRow(p);
  EXPECT_EQ(p.frmMain.List1.items.back().substr(0, 4), "Yes:");
  EXPECT_TRUE(DrawingChanged(p));
}

INSTANTIATE_TEST_SUITE_P(Replacements, LoadLayerAcrossANewDrawing, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

// A load onto a row outside the layer list, however it is asked for (the dialog set up by a caller
// that chose no listed row, the reader called on the file or on its bytes), reads nothing and
// changes nothing; the dialog says why and stays up.
TEST(LoadLayerOntoARowNotListed, IsRefusedWithTheMessageAndChangesNothing) {
  struct Case {
    const char* what;
    int row;
    bool dialog;  // through the dialog's action button; otherwise the reader, on the file and on its bytes
  };
  const Case cases[] = {
      {"the dialog, row 16, just past the list", 16, true},
      {"the dialog, row 20", 20, true},
      {"the dialog, no row", -1, true},
      {"the reader, row 16", 16, false},
      {"the reader, row 999, the table's last", 999, false},
      {"the reader, row 1000, past the table", 1000, false},
      {"the reader, row -1", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserSession s;
    Program& p = s.p();
    FileForm& f = p.frmfile;
    PutFiles(s);
    Perform(s, {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick(), Menu("File", "Save Drawing"),
            Dialog("Save")});
    ASSERT_FALSE(DrawingChanged(p));
    const std::vector<std::string> entities = DescribeEntities(p), list = p.frmMain.List1.items;
    const int count = p.entCount;
    const auto changes = p.drawingChanges;
    const std::string used = p.layerLine(std::clamp(c.row, 0, 999));
    if (c.dialog) {
      f.layerRow = c.row;
      SetUpFileDialog(p, FileMode::LoadLayer);
      Perform(s, {PickFile("notes.zkd"), Dialog("Open")});
      EXPECT_EQ(p.frmMain.entry.text, kChooseAgain);
      EXPECT_TRUE(f.visible) << "the dialog stays up";
      EXPECT_EQ(f.caption, "Load Layer");
      EXPECT_EQ(f.Text1.text, "notes.zkd");
    } else {
      const std::string path = std::string(kDocs) + "notes.zkd";
      EXPECT_EQ(ReadDrawingFile(p, path, DrawingReadMode::LoadLayer, c.row), FileResult::LayerNotListed);
      EXPECT_EQ(ReadDrawingBytes(p, s.files.contents.at(path), DrawingReadMode::LoadLayer, c.row),
                FileResult::LayerNotListed);
      EXPECT_EQ(FileResultMessage(FileResult::LayerNotListed), kChooseAgain);
    }
    EXPECT_EQ(p.entCount, count);
    EXPECT_EQ(DescribeEntities(p), entities);
    EXPECT_EQ(p.frmMain.List1.items, list);
    EXPECT_EQ(p.layerLine(std::clamp(c.row, 0, 999)), used);
    EXPECT_EQ(p.drawingChanges, changes);
    EXPECT_FALSE(DrawingChanged(p));
  }
}

// A layer file is a change to save exactly when it adds an entity; the chosen row is marked used
// either way.
TEST(LoadLayerOfAFile, CountsAsAChangeOnlyWhenItAddsAnEntity) {
  struct Case {
    const char* file;
    int added;
    bool changed;  // so Close asks Save Changes
  };
  const Case cases[] = {
      {"header.zkd", 0, false},
      {"line.zkd", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    UserSession s;
    Program& p = s.p();
    const FileForm& f = p.frmfile;
    PutFiles(s);
    Perform(s, {Palette("LI"), ClickAt(100, 300), ClickAt(300, 300), RightClick(), Menu("File", "Save Drawing"),
            Dialog("Save")});
    ASSERT_FALSE(DrawingChanged(p));
    const int count = p.entCount;

    Perform(s, {Menu("Layers", "Load"), Choose("No :On :5"), PickFile(c.file), Dialog("Open")});
    EXPECT_FALSE(f.visible);
    EXPECT_EQ(p.frmMain.entry.text, "");
    EXPECT_EQ(p.entCount, count + c.added);
    EXPECT_EQ(p.frmMain.List1.items[5], "Yes:On :5");
    EXPECT_EQ(DrawingChanged(p), c.changed);

    Perform(s, {Menu("File", "Close")});
    if (c.changed) {
      EXPECT_TRUE(f.visible);
      EXPECT_EQ(f.caption, "Save Changes");
      EXPECT_EQ(p.pendingAction, PendingAction::Close);
      EXPECT_EQ(p.entCount, count + c.added) << "nothing closed before the answer";
    } else {
      EXPECT_FALSE(f.visible) << "Close asks nothing";
      EXPECT_EQ(p.entCount, 1);
      EXPECT_EQ(p.frmMain.List1.items[5], "No :On :5");
    }
  }
}

}  // namespace
}  // namespace tav::load_layer_test
