/*
 * Drives the file dialog the way a user would: a menu handler or SetUpFileDialog sets the dialog
 * up, the name is typed into Text1 or clicked in File1, and Command1_Click writes or reads through
 * the fixture's in-memory file system fs. Each test then checks the drawing tables, the entry
 * line's message, the dialog's caption and visibility, and the bytes left in fs. Library files
 * (hatches, associates, multiple-line styles) are written with their own writers first and then
 * read back through the dialog. Several tests walk a table of cases over the same program state,
 * so each case sets up whatever it depends on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/entity_store.h"
#include "database/entity_table.h"
#include "database/journal.h"
#include "dxf/dxf.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/library_files.h"
#include "mainwindow/file_menu.h"

namespace tav {
namespace {

// The folder the dialog writes into; at() prefixes names with it so fs.contents can be looked up
// under the full path.
constexpr char kDocs[] = "/home/user/Documents";

struct FileActionsTest : test::FilesTest {
  // A reference to the program's own form, so what the test sets is what the handlers read.
  FileForm& f = p.frmfile;

  std::string at(const std::string& name) { return std::string(kDocs) + "/" + name; }
  // Clicks a listed file and the action button.
  void choose(const std::string& name) {
    // ASSERT_NE inside a void helper returns only from choose, so an unlisted name fails the test
    // but the caller's later checks still run.
    const auto it = std::find(f.File1.items.begin(), f.File1.items.end(), name);
    ASSERT_NE(it, f.File1.items.end()) << name;
    // The row is set before File1_Click so the click sees the chosen file, then Command1_Click
    // acts on it.
    f.File1.listIndex = int(it - f.File1.items.begin());
    frmfile::File1_Click(p);
    frmfile::Command1_Click(p);
  }
  void hatchFile(const std::string& file, const std::string& name, int rows) {
    // Adds rows hatch rows named name, writes them, and drops htCount back; the names stay in
    // htName past htCount. For example, from an empty table hatchFile("C.zkh", "C", 2) writes rows
    // 0 and 1 and leaves htCount at 0.
    const int keep = p.htCount;
    for (int r = 0; r < rows; ++r) p.htName[p.htCount++] = name;
    WriteHatchFile(p, at(file), name);
    p.htCount = keep;
  }
};

TEST_F(FileActionsTest, ADrawingOpenedFromTheListReplacesTheDrawingUnderItsName) {
  drawLine(10, 10, 100, 10);
  frmMain::fil7_Click(p);
  f.Text1.text = "plan.zkd";
  frmfile::Command1_Click(p);
  // Closes the saved drawing so the open later replaces an empty one.
  frmMain::fil5_Click(p);
  const int a = put(11, Status::Out);
  p.entAssoc[a] = "door";
  // Nothing unsaved, so the open goes straight to its dialog without asking to save.
  MarkDrawingSaved(p);

  frmMain::fil4_Click(p);
  choose("plan.zkd");
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.drawingName, "plan.zkd");
  EXPECT_NE(p.frmMain.caption.find("Drawing Name: plan.zkd "), std::string::npos);
  // Slot 0 and the one saved line: the associate member put after the save is not in the file.
  EXPECT_EQ(p.entCount, 2);
  // The slot the member held is now the no-associate marker, so no associate name survives the
  // open.
  EXPECT_EQ(p.entAssoc[a], "??????");
  EXPECT_EQ(p.frmMain.focus, "pic1");
  EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Line).size(), 1u);
}

TEST_F(FileActionsTest, LayersAndSelectionsAreSavedAndLoadedWithoutRenamingTheDrawing) {
  drawLine(10, 10, 100, 10);
  drawLine(10, 50, 100, 50);
  // Only the second line is on layer 7, so the layer file should hold exactly one entity.
  p.entLayer[2] = 7;
  p.layName[7] = "Walls";
  f.layerRow = 7;
  SetUpFileDialog(p, FileMode::SaveLayer);
  EXPECT_EQ(f.Text1.text, "Walls.zkd");
  frmfile::Command1_Click(p);
  // 100 header bytes plus one 90-byte entity record.
  EXPECT_EQ(fs.contents.at(at("Walls.zkd")).size(), 100u + 90);

  p.entStatus[1] = Status::Sel;
  frmMain::fil9_Click(p);
  EXPECT_EQ(f.Text1.text, "selected.zkd");
  frmfile::Command1_Click(p);
  EXPECT_EQ(fs.contents.at(at("selected.zkd")).size(), 100u + 90);
  // Saving the selection sets the saved entity back to On.
  EXPECT_EQ(p.entStatus[1], Status::On);

  f.layerRow = 3;
  SetUpFileDialog(p, FileMode::LoadLayer);
  choose("Walls.zkd");
  // Header and two lines already there, plus the one line read from Walls.zkd.
  EXPECT_EQ(p.entCount, 4);
  // The loaded line takes the chosen row's layer, 3, not the 7 it was saved on.
  EXPECT_EQ(p.entLayer[3], 3);
  EXPECT_EQ(p.drawingName, "untitled.zkd");
  // Loading a layer changes the drawing but leaves it under its own name.
  EXPECT_TRUE(DrawingChanged(p));
}

TEST_F(FileActionsTest, SaveSelectedNeedsASelection) {
  drawLine(10, 10, 100, 10);
  // A pending close, to show that opening Save Selected drops it.
  p.pendingAction = PendingAction::Close;
  frmMain::fil9_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, "Nothing Selected!");
  EXPECT_FALSE(f.visible);
  p.entStatus[1] = Status::Sel;
  frmMain::fil9_Click(p);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(p.pendingAction, PendingAction::None);  // the close asked about is forgotten: only Save Changes carries it

  // The selection dropped while the dialog is open: Save writes nothing and the dialog stays.
  p.entStatus[1] = Status::On;
  frmfile::Command1_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, "Nothing Selected!");
  EXPECT_FALSE(fs.contents.count(at("selected.zkd")));
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.caption, "Save Selected");
}

// A close, an open or an import takes away the dialogs set up to save the old drawing, its
// selection, a layer or its DXF, or to load a file onto one of its layers; their button, were it
// reached all the same, writes nothing and reads nothing. An open and a library dialog keep their
// set-up.
TEST_F(FileActionsTest, ANewDrawingHidesTheDialogsSetUpForTheOldOne) {
  WriteDrawingFile(p, at("plan.zkd"), DrawingSaveMode::Whole);
  // A minimal DXF with one LINE on layer 0, enough for the import to succeed.
  fs.contents[at("part.dxf")] =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1\n20\n2\n11\n5\n21\n2\n0\nENDSEC\n0\nEOF\n";
  // Each lambda replaces the current drawing; the ASSERT inside a lambda returns from the lambda
  // only.
  const std::pair<const char*, std::function<void()>> replacements[] = {
      {"close", [&] { frmMain::fil5_Click(p); }},
      {"open", [&] { ASSERT_EQ(ReadDrawingFile(p, at("plan.zkd"), DrawingReadMode::Open), FileResult::Done); }},
      {"import", [&] { ASSERT_EQ(ReadDxfFile(p, at("part.dxf")), FileResult::Done); }},
  };
  struct Case {
    const char* what;
    std::function<void()> setUp;
    // Whether the replacement must hide the dialog; a kept dialog is not pressed.
    bool hidden;
    const char* message = "";  // what the button says under the new drawing
    const char* file = "";     // the file it would have written
  };
  const Case cases[] = {
      {"Save File", [&] { frmMain::fil7_Click(p); }, true, "Nothing to save!", "untitled.zkd"},
      {"Save Selected", [&] { frmMain::fil9_Click(p); }, true, "Nothing Selected!", "selected.zkd"},
      {"Save Layer",
       [&] {
         // A row with no layer name, so the proposed file is named after the row number.
         f.layerRow = 1;
         SetUpFileDialog(p, FileMode::SaveLayer);
       },
       true, "Nothing to save!", "1.zkd"},
      {"Save DXF", [&] { frmMain::dd4_Click(p); }, true, "Nothing Selected!", "untitled.dxf"},
      {"Open Drawing", [&] { frmMain::fil4_Click(p); }, false},
      {"Load Layer",
       [&] {
         f.layerRow = 5;
         SetUpFileDialog(p, FileMode::LoadLayer);
         // The file name is filled in so the button would read plan.zkd unless the replacement
         // blocks it.
         f.Text1.text = "plan.zkd";
       },
       true, "Choose the layer again."},
      {"Save Hatch",
       [&] {
         f.libraryEntry = "brick";
         SetUpFileDialog(p, FileMode::SaveHatch);
       },
       false},
  };
  // A hatch to save, so the Save Hatch set-up has an entry.
  p.htName[0] = "brick";
  p.htCount = 1;
  for (const auto& [replacement, replace] : replacements) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(replacement) + " under " + c.what);
      p.drawingName = "untitled.zkd";
      // A selected entity on layer 1 gives every save dialog something to write before the
      // replacement.
      put(1, Status::Sel, 1);
      MarkDrawingSaved(p);  // nothing unsaved: Close asks nothing
      c.setUp();
      ASSERT_TRUE(f.visible);
      replace();
      EXPECT_EQ(f.visible, !c.hidden);
      EXPECT_EQ(f.caption, c.what);
      if (!c.hidden) continue;
      // Shown again by hand, as though the button were still reachable, to prove it acts on
      // nothing.
      f.visible = true;
      p.frmMain.entry.text.clear();
      // Counted before the press so a read would show as a changed count.
      const int entities = p.entCount;
      frmfile::Command1_Click(p);
      EXPECT_EQ(p.frmMain.entry.text, c.message);
      // Only cases that name a file check that it was not written.
      if (*c.file) {
        EXPECT_FALSE(fs.contents.count(at(c.file)));
      }
      EXPECT_EQ(p.entCount, entities) << "nothing read";
    }
  }
}

// The hatch read is listed; the hatch being placed, and the boundary under way, stay.
TEST_F(FileActionsTest, AHatchFileIsListedForPlacingUnlessItIsLoadedAlready) {
  hatchFile("C.zkh", "C", 2);
  hatchFile("A.zkh", "A", 1);
  p.htName[0] = "A";
  p.htName[1] = "B";
  p.htCount = 2;
  // A Place Hatch already at step 2, which reading a hatch must not restart.
  p.htCurrent = "A";
  p.funcName = p.lastFunc = "Place Hatch";
  p.stepNo = 2;
  frmMain::ht8_Click(p);
  choose("C.zkh");
  // Two rows already listed plus the two rows C.zkh holds.
  EXPECT_EQ(p.htCount, 4);
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Hatch");
  // The list shows each hatch name once, though C has two rows.
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(p.htCurrent, "A");
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.frmMain.focus, "List1");

  // Emptied so the second read shows whether it refills the list.
  p.frmMain.List1.items.clear();
  frmMain::ht8_Click(p);
  choose("A.zkh");
  // A.zkh is already loaded: nothing is added and the dialog simply closes.
  EXPECT_EQ(p.htCount, 4);
  EXPECT_FALSE(f.visible);
  EXPECT_TRUE(p.frmMain.List1.items.empty());
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(FileActionsTest, AnAssociateReadIsReadyToPlace) {
  // One associate member on layer 4, which WriteAssociateFile saves as associate x.
  const int a = put(11, Status::Out, 4);
  p.entAssoc[a] = "x";
  p.assocCurrent = "x";
  WriteAssociateFile(p, at("door.old.zka"), "x");
  frmMain::fil5_Click(p);
  frmfile::Command2_Click(p);  // closed without saving
  // Only the header slot is left after closing.
  ASSERT_EQ(p.entCount, 1);

  frmMain::ass10_Click(p);
  EXPECT_EQ(f.caption, "Open Associate");
  choose("door.old.zka");
  // The single member read from the file.
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entAssoc[1], "door.old");  // the file's name less its extension
  EXPECT_EQ(p.entStatus[1], Status::Out);
  EXPECT_EQ(p.funcName, "Place Associate");
  EXPECT_EQ(p.lastFunc, "Place Associate");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.assocCurrent, "door.old");
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Associate");
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"door.old"}));
  EXPECT_NE(p.frmMain.caption.find("(Enter location of associate:)"), std::string::npos);

  frmMain::ass10_Click(p);
  choose("door.old.zka");  // loaded already
  // A second choose of the same file adds nothing.
  EXPECT_EQ(p.entCount, 2);
}

TEST_F(FileActionsTest, AMultipleLineStyleReadIsListed) {
  p.mlName[0] = "wall";
  p.mlCount = 1;
  p.mlCurrent = "wall";
  WriteMultiLineFile(p, at("wall.zkm"), "wall");
  // Renamed so the style in wall.zkm is not already loaded and gets read.
  p.mlName[0] = "pipe";
  frmMain::ml6_Click(p);
  EXPECT_EQ(f.caption, "Open Multiple Lines");
  choose("wall.zkm");
  EXPECT_EQ(p.mlCount, 2);
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Multiple Lines");
  EXPECT_EQ(p.frmMain.List1.items, (std::vector<std::string>{"pipe", "wall"}));
  // The style read becomes the current one.
  EXPECT_EQ(p.mlCurrent, "wall");
}

TEST_F(FileActionsTest, AFileThatCannotBeReadLeavesTheDrawingAndTheDialogWithItsMessage) {
  fs.contents[at("empty.zkd")] = "";
  fs.contents[at("empty.zkh")] = "";
  drawLine(10, 10, 100, 10);
  frmMain::fil7_Click(p);
  // Saves untitled.zkd so the listing has a real drawing to choose next.
  frmfile::Command1_Click(p);
  frmMain::fil4_Click(p);
  choose("empty.zkd");
  EXPECT_EQ(p.frmMain.entry.text, "File is damaged!");
  EXPECT_TRUE(f.visible);
  // The drawing keeps its header and line when the read fails.
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.drawingName, "untitled.zkd");

  fs.contents.erase(at("untitled.zkd"));  // gone between the listing and the click
  choose("untitled.zkd");
  EXPECT_EQ(p.frmMain.entry.text, "File not read!");

  frmMain::ht8_Click(p);
  choose("empty.zkh");
  EXPECT_EQ(p.frmMain.entry.text, "File is damaged!");
  // A damaged hatch file adds no rows.
  EXPECT_EQ(p.htCount, 0);
  EXPECT_TRUE(f.visible);
}

// Whatever the entry line said before (here the last open's "File is damaged!"), a successful
// open replaces it: with a message of its own or with nothing.
TEST_F(FileActionsTest, ASuccessfulOpenReplacesTheMessageBeforeIt) {
  drawLine(10, 10, 100, 10);
  // Saved with layer 0 in its list, so Load Layer can pick row 1 of it below.
  ASSERT_EQ(WriteDrawingFile(p, at("plan.zkd"), DrawingSaveMode::Whole, 0), FileResult::Done);
  hatchFile("brick.zkh", "brick", 1);
  const int member = put(11, Status::Out);
  p.entAssoc[member] = p.assocCurrent = "door";
  WriteAssociateFile(p, at("door.zka"), "door");
  p.entAssoc[member] = "gate";  // so that door.zka is not loaded already
  p.mlName[0] = p.mlCurrent = "wall";
  p.mlCount = 1;
  WriteMultiLineFile(p, at("wall.zkm"), "wall");
  p.mlName[0] = "pipe";
  // A LINE in the padded, CRLF-ended group-code form, to check the reader accepts that layout.
  const std::string line = "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3\r\n 21\r\n4\r\n";
  const auto dxf = [](const std::string& entities) {
    return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + entities + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  };
  fs.contents[at("house.dxf")] = dxf(line);
  // The XLINE is passed over and counted, which gives that case its own message.
  fs.contents[at("mixed.dxf")] = dxf(line + "  0\r\nXLINE\r\n 10\r\n1\r\n 20\r\n2\r\n");
  // A drawing at the gauge's warning (the associate member, "out", is not saved).
  while (p.entCount <= kMemoryWarningCount) put(1);
  ASSERT_EQ(WriteDrawingFile(p, at("full.zkd"), DrawingSaveMode::Whole, 0), FileResult::Done);
  // Back to the header alone for the cases that follow; full.zkd keeps its entities.
  p.entCount = 1;

  struct Case {
    const char* what;
    std::function<void()> setUp;
    const char* file;
    const char* message;
  };
  const auto openDrawing = [&] { frmMain::fil4_Click(p); };
  const auto openDxf = [&] { frmMain::dd2_Click(p); };
  const Case cases[] = {
      {"Open Drawing", openDrawing, "plan.zkd", ""},
      {"Load Layer", [&] {
         f.layerRow = 1;  // a row of the list of plan.zkd, opened just before: rows 0 and 1
         SetUpFileDialog(p, FileMode::LoadLayer);
       }, "plan.zkd", ""},
      {"Open DXF", openDxf, "house.dxf", ""},
      {"Open DXF passing over an infinite line", openDxf, "mixed.dxf", "Passed over 1 entity: XLINE 1"},
      {"Hatch > Open", [&] { frmMain::ht8_Click(p); }, "brick.zkh", ""},
      {"Associates > Open", [&] { frmMain::ass10_Click(p); }, "door.zka", ""},
      {"Multiple Lines > Open", [&] { frmMain::ml6_Click(p); }, "wall.zkm", ""},
      {"Open Drawing of a drawing at the memory warning", openDrawing, "full.zkd", kOutOfMemoryMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MarkDrawingSaved(p);  // nothing unsaved: each entry goes straight to its dialog
    // Set before each case so an open that leaves the entry line untouched fails.
    p.frmMain.entry.text = "File is damaged!";
    c.setUp();
    f.Text1.text = c.file;
    frmfile::Command1_Click(p);
    EXPECT_FALSE(f.visible) << "not opened";
    EXPECT_EQ(p.frmMain.entry.text, c.message);
  }
}

TEST_F(FileActionsTest, ALibraryItemChosenForSavingIsWrittenUnderItsName) {
  // Two rows under one name, so the hatch file holds 2 rows of 75 bytes.
  p.htName[0] = p.htName[1] = "brick";
  p.htCount = 2;
  p.mlName[0] = "wall";
  p.mlCount = 1;
  const int member = put(11, Status::Out);
  // One member, written as a single 90-byte entity record.
  p.entAssoc[member] = "door";
  struct Case {
    FileMode mode;
    std::string* current;
    const char* name;
    const char* file;
    std::size_t bytes;
  };
  const Case cases[] = {
      {FileMode::SaveHatch, &p.htCurrent, "brick", "brick.zkh", 2 * 75},
      {FileMode::SaveMultipleLines, &p.mlCurrent, "wall", "wall.zkm", 32},
      {FileMode::SaveAssociate, &p.assocCurrent, "door", "door.zka", 90},
  };
  for (const Case& c : cases) {
    f.libraryEntry = c.name;  // as the Selection List's choice sets it
    *c.current = "??????";    // none being placed: the save leaves it so
    p.stepNo = 1;
    // Set so the set-up can be seen dropping it.
    p.pendingAction = PendingAction::OpenDrawing;
    SetUpFileDialog(p, c.mode);
    EXPECT_EQ(f.Text1.text, c.file);
    EXPECT_EQ(p.pendingAction, PendingAction::None);  // only Save Changes carries a pending open
    frmfile::Command1_Click(p);
    // The byte counts in the table: 150 for the two hatch rows, 32 for one style, 90 for one
    // member.
    EXPECT_EQ(fs.contents.at(at(c.file)).size(), c.bytes) << c.file;
    EXPECT_EQ(*c.current, "??????") << c.file;
    EXPECT_EQ(p.stepNo, 1) << c.file;
    EXPECT_FALSE(f.visible) << c.file;
  }
}

TEST_F(FileActionsTest, SaveDxfProposesTheDrawingsNameAndWritesThroughTheDxfWriter) {
  std::string written;
  f.writeDxf = [&written](Program&, const std::string& path) {
    written = path;
    return FileResult::Done;
  };
  drawLine(10, 10, 100, 10);
  frmMain::dd4_Click(p);
  // With nothing selected the dialog is not set up.
  EXPECT_EQ(p.frmMain.entry.text, "Nothing Selected!");
  p.entStatus[1] = Status::Sel;
  // A name with an extension, to show that only it is swapped: plan.old proposes plan.dxf.
  p.drawingName = "plan.old";
  frmMain::dd4_Click(p);
  EXPECT_EQ(f.caption, "Save DXF");
  EXPECT_EQ(f.Text1.text, "plan.dxf");
  frmfile::Command1_Click(p);
  EXPECT_EQ(written, at("plan.dxf"));
  // The drawing's DXF name is stored without the folder.
  EXPECT_EQ(p.dxfName, "plan.dxf");
  EXPECT_FALSE(f.visible);
}

}  // namespace
}  // namespace tav
