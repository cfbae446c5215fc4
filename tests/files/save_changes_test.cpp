#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "database/journal.h"
#include "files/file_actions.h"
#include "files/file_fixture.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "files/new_drawing.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/session_end.h"
#include "mainwindow/undo_redo_menu.h"
#include "mainwindow/main_events.h"
#include "program/forms.h"

namespace tav {
namespace {

constexpr char kUntitled[] = "/home/user/Documents/untitled.zkd";

struct SaveChangesTest : test::FilesTest {
  FileForm& f = p.frmfile;

  void expectSaveChanges(PendingAction pending, const std::string& second, const std::string& name = "untitled.zkd",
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
    EXPECT_EQ(p.pendingAction, PendingAction::None);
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
    expectSaveChanges(PendingAction::Exit, "End");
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
  expectSaveChanges(PendingAction::Exit, "End");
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
    expectSaveChanges(PendingAction::Close, "Close", "plan.zkd");
    if (save)
      frmfile::Command1_Click(p);
    else
      frmfile::Command2_Click(p);
    EXPECT_FALSE(f.visible);
    expectNewDrawing();
    EXPECT_EQ(p.entAssoc[1], "??????");
    EXPECT_EQ(p.pendingAction, PendingAction::None);
    EXPECT_EQ(fs.contents.count("/home/user/Documents/plan.zkd"), save ? 1u : 0u);
  }
}

TEST_F(SaveChangesTest, OpenDrawingWithAChangeEmptiesTheDrawingAndLeavesTheOpenDialog) {
  for (bool save : {false, true}) {
    drawLine(10, 10, 100, 10);
    frmMain::fil4_Click(p);
    expectSaveChanges(PendingAction::OpenDrawing, "Close");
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
  expectSaveChanges(PendingAction::OpenDxf, "Close");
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
  expectSaveChanges(PendingAction::OpenDxf, "Close");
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
  expectSaveChanges(PendingAction::Exit, "End", "untitled.zkd", "Overwrite?");
  EXPECT_EQ(d.desktop.quits, 0);
}

TEST_F(SaveChangesTest, ExitWhileCloseIsAskedTurnsTheQuestionIntoTheExitOne) {
  drawLine(10, 10, 100, 10);
  frmMain::fil5_Click(p);
  frmMain::fil14_Click(p);
  expectSaveChanges(PendingAction::Exit, "End");
  frmMain::fil7_Click(p);  // a plain save now: nothing pending, the second button closes
  EXPECT_EQ(p.pendingAction, PendingAction::None);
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
  EXPECT_EQ(p.pendingAction, PendingAction::Exit);
  EXPECT_EQ(d.desktop.quits, 0);
  EXPECT_TRUE(DrawingChanged(p));
  EXPECT_EQ(p.drawingName, "plan.zkd");

  // With room on the disc the same click saves and ends the program.
  fs.freeBytes = std::size_t(-1);
  frmfile::Command1_Click(p);
  EXPECT_EQ(d.desktop.quits, 1);
  EXPECT_EQ(fs.contents.at(kUntitled).size(), 100u + 2 * 90);
}

// Where the drawing came from, for the copy written at the end of the desktop session.
struct CopyPlace {
  const char* what;
  std::function<void(SaveChangesTest&)> place;
  std::string copy;  // empty: none could be written
};

// File > Open Drawing: `name` opened from `folder`.
void OpenFrom(SaveChangesTest& t, const std::string& folder, const std::string& name) {
  SetUpFileDialog(t.p, FileMode::OpenDrawing);
  ASSERT_TRUE(ShowFolder(t.p, folder));
  t.f.Text1.text = name;
  frmfile::Command1_Click(t.p);
  ASSERT_EQ(t.p.drawingName, name);
}

// The dialog set up in `mode`, shown `folder` and saved under `name`.
void SaveInto(SaveChangesTest& t, FileMode mode, const std::string& folder, const std::string& name) {
  SetUpFileDialog(t.p, mode);
  ASSERT_TRUE(ShowFolder(t.p, folder));
  t.f.Text1.text = name;
  frmfile::Command1_Click(t.p);
  ASSERT_FALSE(t.f.visible);
}

// The files a step wrote: new, or with other bytes than before.
std::vector<std::string> FilesWritten(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
  std::vector<std::string> written;
  for (const auto& [path, bytes] : after)
    if (!before.count(path) || before.at(path) != bytes) written.push_back(path);
  return written;
}

constexpr char kPlans[] = "/home/user/Documents/plans";
constexpr char kUsb[] = "/mnt/usb";

// A drawing with a line, opened from the plans folder as site.v2.zkd.
void OpenSite(SaveChangesTest& t) {
  t.drawLine(10, 10, 100, 10);
  ASSERT_TRUE(WriteDrawingBytes(t.p, std::string(kPlans) + "/site.v2.zkd", DrawingSaveMode::Whole));
  NewDrawing(t.p);
  OpenFrom(t, kPlans, "site.v2.zkd");
}

// When nobody can be asked at the end of the desktop session, the unsaved drawing goes whole to
// a copy named after its whole name, in the folder it was last opened from or saved to (the
// home folder when it has none, or that folder is gone). No file is replaced, and the drawing
// in memory still counts as unsaved. A copy that could not be written does not let the session
// end.
TEST_F(SaveChangesTest, TheSessionEndWithNobodyToAskWritesACopyBesideTheDrawing) {
  const std::string plans = kPlans, usb = kUsb;
  const CopyPlace cases[] = {
      {"untitled", [](SaveChangesTest&) {}, "/home/user/untitled-unsaved.zkd"},
      {"opened: the whole name less the extension", OpenSite, plans + "/site.v2-unsaved.zkd"},
      {"Save Selected into another folder moves only the dialog's folder",
       [](SaveChangesTest& t) {
         OpenSite(t);
         t.p.entStatus[1] = Status::Sel;
         SaveInto(t, FileMode::SaveSelected, kUsb, "selected.zkd");
         ASSERT_EQ(t.p.wkDirDrawing, kUsb);
       },
       plans + "/site.v2-unsaved.zkd"},
      {"saved into another folder",
       [](SaveChangesTest& t) {
         OpenSite(t);
         SaveInto(t, FileMode::SaveFile, kUsb, "plan.zkd");
       },
       usb + "/plan-unsaved.zkd"},
      {"closed: untitled again",
       [](SaveChangesTest& t) {
         OpenSite(t);
         frmMain::fil5_Click(t.p);
       },
       "/home/user/untitled-unsaved.zkd"},
      {"its folder gone",
       [](SaveChangesTest& t) {
         OpenSite(t);
         t.fs.contents.erase(std::string(kPlans) + "/site.v2.zkd");
         t.fs.extraFolders.erase(std::find(t.fs.extraFolders.begin(), t.fs.extraFolders.end(), kPlans));
       },
       "/home/user/site.v2-unsaved.zkd"},
      {"a file of the copy's name is another's",
       [](SaveChangesTest& t) {
         OpenSite(t);
         t.fs.contents[std::string(kPlans) + "/site.v2-unsaved.zkd"] = "kept";
       },
       plans + "/site.v2-unsaved2.zkd"},
      {"the copy cannot be written",
       [](SaveChangesTest& t) {
         OpenSite(t);
         t.fs.failWrites = true;
       },
       ""},
  };
  for (const CopyPlace& c : cases) {
    SCOPED_TRACE(c.what);
    SaveChangesTest& t = *this;
    c.place(t);
    drawLine(10, 50, 100, 50);
    const auto before = fs.contents;
    ASSERT_TRUE(UnsavedAtSessionEnd(p));
    EXPECT_EQ(SaveCopyBeforeSessionEnd(p).empty(), c.copy.empty());
    const std::vector<std::string> written = FilesWritten(before, fs.contents);
    EXPECT_EQ(written, c.copy.empty() ? std::vector<std::string>() : std::vector<std::string>{c.copy});
    if (!c.copy.empty() && fs.contents.count(c.copy)) {
      EXPECT_EQ(fs.contents.at(c.copy).size(), 100u + (p.entCount - 1) * 90);
    }
    EXPECT_TRUE(DrawingChanged(p));
    EXPECT_EQ(SessionMayEnd(p), !c.copy.empty());
    EXPECT_FALSE(f.visible);
    // The next case starts from an untitled drawing on the same disc.
    fs.failWrites = false;
    fs.contents.clear();
    fs.extraFolders = {"/home/user", "/home/user/Documents", kPlans, kUsb};
    NewDrawing(p);
  }
}

// Checkpoints with nobody to ask: each writes the drawing's one copy again, replacing the file
// this program wrote, but never a file it did not write, nor one changed since it was written.
TEST_F(SaveChangesTest, EachRequestWithNobodyToAskReplacesOnlyItsOwnCopy) {
  const std::string home = "/home/user/", own = home + "untitled-unsaved.zkd";
  fs.contents[home + "untitled-unsaved2.zkd"] = "another's";
  // A request with the drawing `lines` long: the file it wrote.
  const auto request = [&](int lines) {
    while (p.entCount - 1 < lines) drawLine(10, 10.0f * float(p.entCount), 100, 10);
    const auto before = fs.contents;
    EXPECT_TRUE(UnsavedAtSessionEnd(p));
    EXPECT_FALSE(SaveCopyBeforeSessionEnd(p).empty());
    const std::vector<std::string> written = FilesWritten(before, fs.contents);
    if (written.size() != 1) return std::string("files written: ") + std::to_string(written.size());
    EXPECT_EQ(fs.contents.at(written[0]).size(), 100u + lines * 90) << written[0];
    return written[0];
  };
  EXPECT_EQ(request(1), own);
  EXPECT_EQ(request(2), own) << "a second checkpoint made a second copy";
  fs.contents[own] = "the user's own drawing now";  // written over since
  EXPECT_EQ(request(3), home + "untitled-unsaved3.zkd");
  EXPECT_EQ(request(4), home + "untitled-unsaved3.zkd");
  EXPECT_EQ(fs.contents.at(own), "the user's own drawing now");
  EXPECT_EQ(fs.contents.at(home + "untitled-unsaved2.zkd"), "another's");
}

// Two programs, each with its untitled drawing unsaved, write their copies at one logout into
// one home folder. The other program's copy is made between this program's look at the name and
// its own write: each program still keeps its own file, holding its own work.
TEST_F(SaveChangesTest, TwoProgramsCopyingAtOnceKeepACopyEach) {
  // The other program: fakes of its own, but this program's disc.
  test::TestProgram elsewhere;
  auto other = std::make_unique<Program>(
      Platform{elsewhere.canvas, elsewhere.metrics, elsewhere.settings, elsewhere.printer, fs, elsewhere.desktop});
  Program& q = *other;
  frmMain::Form_Load(q);
  q.funcName = q.lastFunc = "Line";
  q.frmMain.freecurs.caption = "Ortho/Off";
  for (const float y : {10.0f, 100.0f, 200.0f}) frmMain::pic1_MouseDown(q, 1, 0, 10, y);
  frmMain::pic1_MouseDown(q, 2, 0, 0, 0);
  ASSERT_EQ(q.entCount, 3);
  drawLine(10, 10, 100, 10);

  const std::string first = "/home/user/untitled-unsaved.zkd";
  std::string theirs;
  fs.beforeNextWrite = [&] { theirs = SaveCopyBeforeSessionEnd(q); };
  const std::string mine = SaveCopyBeforeSessionEnd(p);
  EXPECT_EQ(theirs, first);
  EXPECT_EQ(mine, "/home/user/untitled-unsaved2.zkd");
  ASSERT_TRUE(fs.contents.count(first) && fs.contents.count(mine));
  EXPECT_EQ(fs.contents.at(first).size(), 100u + 2 * 90) << "the other program's two lines";
  EXPECT_EQ(fs.contents.at(mine).size(), 100u + 90) << "this program's line";

  // Later requests each replace their own copy, and only it.
  drawLine(10, 50, 100, 50);
  EXPECT_EQ(SaveCopyBeforeSessionEnd(p), mine);
  EXPECT_EQ(fs.contents.at(mine).size(), 100u + 2 * 90);
  EXPECT_EQ(fs.contents.at(first).size(), 100u + 2 * 90);
}

// The user saves a file under the copy's name, with the very bytes the copy holds (Save Selected
// of the whole drawing). That file is the user's now: the next request leaves it alone.
TEST_F(SaveChangesTest, AUsersFileWithTheCopysBytesIsNeverReplaced) {
  const std::string copy = "/home/user/untitled-unsaved.zkd";
  drawLine(10, 10, 100, 10);
  ASSERT_EQ(SaveCopyBeforeSessionEnd(p), copy);
  const std::string copied = fs.contents.at(copy);
  p.entStatus[1] = Status::Sel;
  frmMain::fil9_Click(p);
  ASSERT_TRUE(ShowFolder(p, "/home/user"));
  f.Text1.text = "untitled-unsaved.zkd";
  frmfile::Command1_Click(p);
  ASSERT_EQ(fs.contents.at(copy), copied) << "the selection's file holds other bytes";

  drawLine(10, 50, 100, 50);
  EXPECT_EQ(SaveCopyBeforeSessionEnd(p), "/home/user/untitled-unsaved2.zkd");
  EXPECT_EQ(fs.contents.at(copy), copied);
}

}  // namespace
}  // namespace tav
