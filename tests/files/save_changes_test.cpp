#include <gtest/gtest.h>

#include <string>

#include "database/journal.h"
#include "files/file_actions.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/session_end.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/forms.h"

namespace tav {
namespace {

constexpr char kUntitled[] = "/home/user/Documents/untitled.zkd";

struct SaveChangesTest : test::FilesTest {
  FileForm& f = p.frmfile;

  void expectSaveChanges(int pending, const std::string& second, const std::string& name = "untitled.zkd",
                         const std::string& button = "Save") {
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.caption, "Save Changes");
    EXPECT_EQ(f.Command1.caption, button);
    EXPECT_EQ(f.Command2.caption, second);
    EXPECT_EQ(f.Text1.text, name);
    EXPECT_EQ(f.pattern, "*.zkd");
    EXPECT_EQ(f.folder, "/home/user/Documents");
    EXPECT_EQ(p.pendingAction, pending);
  }
  void expectNewDrawing() {
    EXPECT_EQ(p.entCount, 1);
    EXPECT_FALSE(DrawingChanged(p));
    EXPECT_EQ(p.drawingName, "untitled.zkd");
    EXPECT_EQ(p.layCount, 16);
    EXPECT_EQ(p.frmMain.List1.items.size(), 16u);
    EXPECT_EQ(p.frmMain.Combo3.text, "No :Wk :1");
    EXPECT_EQ(p.frmMain.Label3.caption, "Set Working Layer");
    EXPECT_NE(p.frmMain.caption.find("Drawing Name: untitled.zkd "), std::string::npos);
    EXPECT_TRUE(d.canvas.ops.empty());
    EXPECT_TRUE(d.canvas.backdrop.empty());
  }
  void expectOpenDialog(const std::string& caption, const std::string& pattern) {
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.caption, caption);
    EXPECT_EQ(f.Command1.caption, "Open");
    EXPECT_EQ(f.Text1.text, "");
    EXPECT_EQ(f.focus, "Text1");
    EXPECT_EQ(f.pattern, pattern);
    EXPECT_EQ(p.pendingAction, 0);
  }
};

TEST_F(SaveChangesTest, ExitWithNothingUnsavedEndsAtOnce) {
  frmMain::fil14_Click(p);
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(d.desktop.quits, 1);
  EXPECT_EQ(d.settings.get("Tavolin 4.00", "datest", "tsize"), "48");
}

TEST_F(SaveChangesTest, ExitUnloadsEveryWindowButTheMainOne) {
  for (const FormBinding& window : ProgramForms()) window.form(p).visible = window.form(p).loaded = true;
  frmMain::fil14_Click(p);
  for (const FormBinding& window : ProgramForms()) {
    SCOPED_TRACE(window.name);
    const bool main = window.name == "frmMain";
    EXPECT_EQ(window.form(p).visible, main);
    EXPECT_EQ(window.form(p).loaded, main);
  }
}

TEST_F(SaveChangesTest, ExitWithAChangeAsksAndEndsEitherWay) {
  for (bool save : {false, true}) {
    fs.contents.erase(kUntitled);
    drawLine(10, 10, 100, 10);
    d.desktop.quits = 0;
    frmMain::fil14_Click(p);
    expectSaveChanges(1, "End");
    EXPECT_EQ(d.desktop.quits, 0);
    if (save)
      frmfile::Command1_Click(p);
    else
      frmfile::Command2_Click(p);
    EXPECT_EQ(d.desktop.quits, 1);
    EXPECT_EQ(fs.contents.count(kUntitled), save ? 1u : 0u);
    EXPECT_FALSE(f.visible);
  }
}

TEST_F(SaveChangesTest, ClosingTheWindowWithAChangeIsCancelledAndAsks) {
  int cancel = 0;
  frmMain::Form_Unload(p, cancel);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(d.desktop.quits, 1);

  drawLine(10, 10, 100, 10);
  frmMain::Form_Unload(p, cancel);
  EXPECT_EQ(cancel, 1);
  expectSaveChanges(1, "End");
  EXPECT_EQ(d.desktop.quits, 1);
}

TEST_F(SaveChangesTest, CloseEmptiesTheDrawingWhicheverWayItIsAnswered) {
  // Nothing unsaved: at once, and the closed drawing's journal is gone.
  drawLine(10, 10, 100, 10);
  frmfile::Command1_Click(p);  // nothing set up: the dialog does nothing
  frmMain::fil7_Click(p);
  frmfile::Command1_Click(p);
  frmMain::fil5_Click(p);
  EXPECT_FALSE(f.visible);
  expectNewDrawing();
  frmMain::undu_Click(p);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_FALSE(DrawingChanged(p));

  for (bool save : {false, true}) {
    drawLine(10, 10, 100, 10);
    p.drawingName = "plan.zkd";
    p.entAssoc[1] = "door";
    frmMain::fil5_Click(p);
    expectSaveChanges(2, "Close", "plan.zkd");
    if (save)
      frmfile::Command1_Click(p);
    else
      frmfile::Command2_Click(p);
    EXPECT_FALSE(f.visible);
    expectNewDrawing();
    EXPECT_EQ(p.entAssoc[1], "??????");
    EXPECT_EQ(p.pendingAction, 0);
    EXPECT_EQ(fs.contents.count("/home/user/Documents/plan.zkd"), save ? 1u : 0u);
  }
}

TEST_F(SaveChangesTest, OpenDrawingWithAChangeEmptiesTheDrawingAndLeavesTheOpenDialog) {
  for (bool save : {false, true}) {
    drawLine(10, 10, 100, 10);
    frmMain::fil4_Click(p);
    expectSaveChanges(3, "Close");
    if (save)
      frmfile::Command1_Click(p);
    else
      frmfile::Command2_Click(p);
    expectOpenDialog("Open Drawing", "*.zkd");
    expectNewDrawing();
    EXPECT_EQ(fs.contents.count(kUntitled), save ? 1u : 0u);
  }
  f.visible = false;
  frmMain::fil4_Click(p);  // nothing unsaved now
  expectOpenDialog("Open Drawing", "*.zkd");
}

TEST_F(SaveChangesTest, OpenDxfWithAChangeOffersTheDrawingsSaveFirst) {
  fs.extraFolders.push_back("/home/user/dxf");
  p.wkDirDxf = "/home/user/dxf";
  drawLine(10, 10, 100, 10);
  frmMain::dd2_Click(p);
  expectSaveChanges(4, "Close");
  frmfile::Command2_Click(p);
  expectOpenDialog("Open DXF", "*.dxf");
  EXPECT_EQ(f.folder, "/home/user/dxf");
  EXPECT_EQ(f.Text2.text, "DXF Format    *.dxf");
  // Declined: only the pictures were cleared; the drawing is still there and unsaved.
  frmfile::Command2_Click(p);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_TRUE(DrawingChanged(p));
  EXPECT_TRUE(d.canvas.ops.empty());

  frmMain::dd2_Click(p);
  expectSaveChanges(4, "Close");
  frmfile::Command1_Click(p);
  expectOpenDialog("Open DXF", "*.dxf");
  expectNewDrawing();
  EXPECT_TRUE(fs.contents.count(kUntitled));

  f.visible = false;
  frmMain::dd2_Click(p);  // nothing unsaved now
  expectOpenDialog("Open DXF", "*.dxf");
}

TEST_F(SaveChangesTest, AnUndoAfterASaveIsAChangeToSave) {
  drawLine(10, 10, 100, 10);
  frmMain::fil7_Click(p);
  frmfile::Command1_Click(p);
  frmMain::undu_Click(p);
  frmMain::fil14_Click(p);
  expectSaveChanges(1, "End", "untitled.zkd", "Overwrite?");
  EXPECT_EQ(d.desktop.quits, 0);
}

TEST_F(SaveChangesTest, ExitWhileCloseIsAskedTurnsTheQuestionIntoTheExitOne) {
  drawLine(10, 10, 100, 10);
  frmMain::fil5_Click(p);
  frmMain::fil14_Click(p);
  expectSaveChanges(1, "End");
  frmMain::fil7_Click(p);  // a plain save now: nothing pending, the second button closes
  EXPECT_EQ(p.pendingAction, 0);
  EXPECT_EQ(f.caption, "Save File");
  EXPECT_EQ(f.Command2.caption, "Close");
}

TEST_F(SaveChangesTest, AWriteThatFailsPartWayKeepsTheOldFileAndTheProgram) {
  fs.contents[kUntitled] = "old drawing";
  drawLine(10, 10, 100, 10);
  drawLine(10, 50, 100, 50);
  fs.freeBytes = 150;  // the header fits, the rest does not
  p.drawingName = "plan.zkd";
  frmMain::fil14_Click(p);
  f.Text1.text = "untitled.zkd";
  frmfile::Command1_Click(p);
  EXPECT_EQ(fs.contents.at(kUntitled), "old drawing");
  EXPECT_EQ(p.frmMain.entry.text, "File not saved!");
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(p.pendingAction, 1);
  EXPECT_EQ(d.desktop.quits, 0);
  EXPECT_TRUE(DrawingChanged(p));
  EXPECT_EQ(p.drawingName, "plan.zkd");

  // With room on the disc the same click saves and ends the program.
  fs.freeBytes = std::size_t(-1);
  frmfile::Command1_Click(p);
  EXPECT_EQ(d.desktop.quits, 1);
  EXPECT_EQ(fs.contents.at(kUntitled).size(), 100u + 2 * 90);
}

// When nobody can be asked at the end of the desktop session, the unsaved drawing goes whole
// to a new file beside its own: no file is replaced, and the drawing in memory still counts as
// unsaved. A copy that could not be written does not let the session end.
TEST_F(SaveChangesTest, TheSessionEndWithNobodyToAskWritesACopyBesideTheDrawing) {
  const std::string folder = "/home/user/Documents/";
  const struct {
    std::vector<std::string> present;
    bool failWrites;
    std::string copy;
  } cases[] = {
      {{}, false, "plan-unsaved.zkd"},
      {{"plan-unsaved.zkd"}, false, "plan-unsaved2.zkd"},
      {{"plan-unsaved.zkd", "plan-unsaved2.zkd"}, false, "plan-unsaved3.zkd"},
      {{}, true, ""},
  };
  drawLine(10, 10, 100, 10);
  drawLine(10, 50, 100, 50);
  p.drawingName = "plan.zkd";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copy);
    for (const std::string& name : c.present) fs.contents[folder + name] = "kept";
    fs.failWrites = c.failWrites;
    ASSERT_TRUE(UnsavedAtSessionEnd(p));
    EXPECT_EQ(SaveCopyBeforeSessionEnd(p), c.copy);
    for (const std::string& name : c.present) EXPECT_EQ(fs.contents.at(folder + name), "kept");
    if (!c.copy.empty()) {
      EXPECT_EQ(fs.contents.at(folder + c.copy).size(), 100u + 2 * 90);
    }
    EXPECT_FALSE(fs.contents.count(folder + "plan.zkd"));
    EXPECT_TRUE(DrawingChanged(p));
    EXPECT_EQ(SessionMayEnd(p), !c.copy.empty());
    EXPECT_FALSE(f.visible);
    for (const std::string& name : c.present) fs.contents.erase(folder + name);
    fs.contents.erase(folder + c.copy);
  }
}

}  // namespace
}  // namespace tav
