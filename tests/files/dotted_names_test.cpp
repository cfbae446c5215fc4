// Names with dots in them, as versions and dates give them ("site.v2.zkd", "plan.2024.05.zkd"):
// every save writes the file whose name the dialog shows, never the one named by the text before
// the first dot, and what it wrote reads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/journal.h"
#include "dxf/dxf.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/library_files.h"
#include "files/new_drawing.h"
#include "mainwindow/file_menu.h"

namespace tav {
namespace {

constexpr char kDottedFolder[] = "/home/user/Documents";
constexpr char kOthersFile[] = "someone else's file";

struct DottedNamesTest : test::FilesTest {
  FileForm& f = p.frmfile;
  std::string at(const std::string& name) const { return std::string(kDottedFolder) + "/" + name; }
};

// Each save of the dialog, with a dotted name typed or proposed. The file of the same name less
// everything from its first dot is there beforehand and must keep its bytes.
TEST_F(DottedNamesTest, EverySaveWritesTheWholeNameItShowsAndTheFileReadsBack) {
  struct Case {
    const char* what;
    std::function<void()> setUp;  // the drawing or library, and the dialog set up
    const char* typed;            // typed into the name box; null: the name proposed
    const char* written;          // the file that must be written
    const char* cutShort;         // the file the old cut at the first dot wrote over
    std::function<void()> readBack;  // reads the written file back with the program's own reader
  };
  const auto drawingReadsBack = [&](const char* file) {
    return [this, file] {
      NewDrawing(p);
      ASSERT_EQ(ReadDrawingFile(p, at(file), DrawingReadMode::Open), FileResult::Done);
      EXPECT_EQ(p.entCount, 2);
    };
  };
  const Case cases[] = {
      {"Save Drawing, a version typed", [&] { frmMain::fil7_Click(p); }, "site.v2", "site.v2.zkd", "site.zkd",
       drawingReadsBack("site.v2.zkd")},
      {"Save Drawing, the whole name typed", [&] { frmMain::fil7_Click(p); }, "site.v2.zkd", "site.v2.zkd",
       "site.zkd", drawingReadsBack("site.v2.zkd")},
      {"Save Drawing, the extension in capitals", [&] { frmMain::fil7_Click(p); }, "plan.2024.ZKD",
       "plan.2024.ZKD", "plan.zkd", drawingReadsBack("plan.2024.ZKD")},
      {"Save Drawing, the name proposed",
       [&] {
         p.drawingName = "site.v2.zkd";
         frmMain::fil7_Click(p);
       },
       nullptr, "site.v2.zkd", "site.zkd", drawingReadsBack("site.v2.zkd")},
      {"Save Changes at Exit",
       [&] {
         p.drawingName = "site.v2.zkd";
         frmMain::fil14_Click(p);
         ASSERT_EQ(f.caption, "Save Changes");
       },
       nullptr, "site.v2.zkd", "site.zkd", drawingReadsBack("site.v2.zkd")},
      {"Save Selected",
       [&] {
         p.entStatus[1] = Status::Sel;
         frmMain::fil9_Click(p);
       },
       "sel.2024.05", "sel.2024.05.zkd", "sel.zkd", drawingReadsBack("sel.2024.05.zkd")},
      {"Save Layer of a dotted layer name",
       [&] {
         p.layName[1] = "walls.v2";
         f.layerRow = 1;
         SetUpFileDialog(p, FileMode::SaveLayer);
       },
       nullptr, "walls.v2.zkd", "walls.zkd",
       [&] {
         NewDrawing(p);
         ASSERT_EQ(ReadDrawingFile(p, at("walls.v2.zkd"), DrawingReadMode::LoadLayer, 3), FileResult::Done);
         EXPECT_EQ(p.entCount, 2);
         EXPECT_EQ(p.entLayer[1], 3);
       }},
      {"Save DXF",
       [&] {
         p.entStatus[1] = Status::Sel;
         frmMain::dd4_Click(p);
       },
       "site.v2", "site.v2.dxf", "site.dxf",
       [&] {
         NewDrawing(p);
         ASSERT_EQ(ReadDxfFile(p, at("site.v2.dxf")), FileResult::Done);
         int lines = 0;
         for (int i = 1; i < p.entCount; ++i) lines += p.entType[i] == EntityType::Line;
         EXPECT_EQ(lines, 1);
       }},
      {"Save Hatch",
       [&] {
         p.htName[0] = "brick.v2";
         p.htType[0] = EntityType::Line;
         p.htCount = 1;
         f.libraryEntry = "brick.v2";  // as a Save choice in the Selection List sets it
         SetUpFileDialog(p, FileMode::SaveHatch);
       },
       nullptr, "brick.v2.zkh", "brick.zkh",
       [&] {
         p.htCount = 0;
         ASSERT_EQ(ReadHatchFile(p, at("brick.v2.zkh")), FileResult::Done);
         EXPECT_EQ(p.htCount, 1);
         EXPECT_EQ(p.htName[0], "brick.v2");
       }},
      {"Save Multiple Lines",
       [&] {
         p.mlName[0] = "wall.2x4";
         p.mlCount = 1;
         f.libraryEntry = "wall.2x4";
         SetUpFileDialog(p, FileMode::SaveMultipleLines);
       },
       nullptr, "wall.2x4.zkm", "wall.zkm",
       [&] {
         p.mlCount = 0;
         ASSERT_EQ(ReadMultiLineFile(p, at("wall.2x4.zkm")), FileResult::Done);
         EXPECT_EQ(p.mlName[0], "wall.2x4");
       }},
      {"Save Associate, read back under the name it was saved as",
       [&] {
         const int member = put(11, Status::Out);
         p.entAssoc[member] = f.libraryEntry = "door.v2";
         SetUpFileDialog(p, FileMode::SaveAssociate);
       },
       nullptr, "door.v2.zka", "door.zka",
       [&] {
         NewDrawing(p);
         frmMain::ass10_Click(p);
         f.Text1.text = "door.v2.zka";
         frmfile::Command1_Click(p);
         ASSERT_EQ(p.entCount, 2);
         EXPECT_EQ(p.entAssoc[1], "door.v2");
         EXPECT_EQ(p.assocCurrent, "door.v2");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewDrawing(p);
    fs.contents.clear();
    fs.contents[at(c.cutShort)] = kOthersFile;
    drawLine(10, 10, 100, 10);
    c.setUp();
    if (c.typed) f.Text1.text = c.typed;
    frmfile::Command1_Click(p);
    EXPECT_FALSE(f.visible) << p.frmMain.entry.text;
    EXPECT_EQ(fs.contents.at(at(c.cutShort)), kOthersFile) << "a file the dialog did not show was written";
    EXPECT_EQ(fs.contents.size(), 2u) << "another file was written";
    if (!fs.contents.count(at(c.written))) {
      ADD_FAILURE() << c.written << " not written";
      continue;
    }
    c.readBack();
  }
}

// The drawing opened as site.v2.zkd beside site.zkd: Save Drawing and Save Changes propose it
// whole, warn "Overwrite?" for it, save it, and the caption keeps its name.
TEST_F(DottedNamesTest, ADrawingOpenedUnderADottedNameIsSavedBackUnderIt) {
  drawLine(10, 10, 100, 10);
  ASSERT_TRUE(WriteDrawingBytes(p, at("site.v2.zkd"), DrawingSaveMode::Whole));
  fs.contents[at("site.zkd")] = kOthersFile;
  NewDrawing(p);
  frmMain::fil4_Click(p);
  f.Text1.text = "site.v2.zkd";
  frmfile::Command1_Click(p);
  ASSERT_EQ(p.drawingName, "site.v2.zkd");

  for (const char* entry : {"fil7", "fil14"}) {
    SCOPED_TRACE(entry);
    drawLine(10, 50, 100, 50);
    const std::string before = fs.contents.at(at("site.v2.zkd"));
    if (std::string(entry) == "fil7") frmMain::fil7_Click(p); else frmMain::fil14_Click(p);
    EXPECT_EQ(f.Text1.text, "site.v2.zkd");
    EXPECT_EQ(f.Command1.caption, "Overwrite?");
    frmfile::Command1_Click(p);
    EXPECT_NE(fs.contents.at(at("site.v2.zkd")), before);
    EXPECT_EQ(fs.contents.at(at("site.zkd")), kOthersFile);
    EXPECT_EQ(p.drawingName, "site.v2.zkd");
    EXPECT_NE(p.frmMain.caption.find("Drawing Name: site.v2.zkd "), std::string::npos);
  }
  EXPECT_EQ(d.desktop.quits, 1);
}

// "Overwrite?" warns for the file the save will write: the whole name with the extension added
// when it lacks it, whether the name was typed and entered, left as typed, or proposed.
TEST_F(DottedNamesTest, OverwriteWarnsForTheWholeName) {
  fs.contents[at("site.zkd")] = kOthersFile;
  struct Case {
    const char* what;
    const char* typed;
    bool enter;
    bool listed;  // site.v2.zkd is there
    const char* button;
  };
  const Case cases[] = {
      {"entered, only site.zkd there", "site.v2", true, false, "Save"},
      {"entered, site.v2.zkd there", "site.v2", true, true, "Overwrite?"},
      {"left as typed, the file list then focused", "site.v2", false, true, "Overwrite?"},
      {"left as typed, only site.zkd there", "site.v2", false, false, "Save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.listed)
      fs.contents[at("site.v2.zkd")] = kOthersFile;
    else
      fs.contents.erase(at("site.v2.zkd"));
    frmMain::fil7_Click(p);
    frmfile::Text1_Click(p);
    f.Text1.text = c.typed;
    if (c.enter) {
      int enter = 13;
      frmfile::Text1_KeyPress(p, enter);
      EXPECT_EQ(f.Text1.text, "site.v2.zkd");
    } else {
      frmfile::File1_GotFocus(p);
    }
    EXPECT_EQ(f.Command1.caption, c.button);
  }
}

// A hatch or style file is loaded already by the names its records carry, whatever the file is
// called; an associate by the name it is stored under, the file's name less its extension.
TEST_F(DottedNamesTest, ALibraryIsLoadedAlreadyByTheNamesItWouldBeStoredUnder) {
  const auto hatchFile = [&](const std::string& file, const std::string& name) {
    p.htName[0] = name;
    p.htType[0] = EntityType::Line;
    p.htCount = 1;
    ASSERT_EQ(WriteHatchFile(p, at(file), name), FileResult::Done);
    p.htCount = 0;
  };
  hatchFile("brick copy.zkh", "brick");
  hatchFile("h.v2.zkh", "h.v2");
  p.htName[0] = "brick";
  p.htName[1] = "h";
  p.htCount = 2;
  struct Case {
    const char* file;
    int rowsAfter;
  };
  for (const Case& c : {Case{"brick copy.zkh", 2}, Case{"h.v2.zkh", 3}}) {
    SCOPED_TRACE(c.file);
    frmMain::ht8_Click(p);
    f.Text1.text = c.file;
    frmfile::Command1_Click(p);
    EXPECT_FALSE(f.visible);
    EXPECT_EQ(p.htCount, c.rowsAfter);
    EXPECT_EQ(p.frmMain.entry.text, "");
  }

  const int member = put(11, Status::Out);
  p.entAssoc[member] = "door.v2";
  ASSERT_EQ(WriteAssociateFile(p, at("door.v2.zka"), "door.v2"), FileResult::Done);
  p.entAssoc[member] = "door";
  MarkDrawingSaved(p);
  frmMain::ass10_Click(p);
  f.Text1.text = "door.v2.zka";
  frmfile::Command1_Click(p);
  EXPECT_EQ(p.entCount, member + 2) << "door.v2 is not door";
  frmMain::ass10_Click(p);
  f.Text1.text = "door.v2.zka";
  frmfile::Command1_Click(p);
  EXPECT_EQ(p.entCount, member + 2) << "read a second time";
}

}  // namespace
}  // namespace tav
