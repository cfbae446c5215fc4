// The automatic save into the recovery file, what removes that file, the recovery question at
// start-up, a drawing open in another program, and what a signal that ends the program keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "database/settings.h"
#include "files/drawing_writer.h"
#include "files/file_actions.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/new_drawing.h"
#include "files/recovery_format.h"
#include "mainwindow/auto_save.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/session_end.h"
#include "program/entry_message.h"

namespace tav {
namespace {

constexpr char kState[] = "/home/user/.local/state/tavolin";
constexpr char kPlans[] = "/home/user/Documents/plans";

std::string InState(const std::string& name) { return std::string(kState) + "/" + name; }

struct RecoveryTest : test::FilesTest {
  RecoverForm& q = p.frmrecover;

  // The recovery files and lock files in the state folder.
  std::vector<std::string> stateFiles() const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : fs.contents)
      if (path.starts_with(kState)) out.push_back(path.substr(std::string(kState).size() + 1));
    return out;
  }
  // A recovery file another program left: `lines` lines of the drawing `name` in `folder`.
  std::string leftBehind(const std::string& file, const std::string& name, const std::string& folder, int lines) {
    test::TestProgram other;
    other->drawingName = name;
    other->drawingFolder = folder;
    for (int i = 1; i <= lines; ++i) {
      other->clearSlot(i);
      other->entType[i] = EntityType::Line;
      other->entStatus[i] = Status::On;
      other->entLayer[i] = 1;
    }
    other->entCount = lines + 1;
    fs.contents[InState(file)] = EncodeRecovery(other.p());
    fs.modified[InState(file)] = fs.clock;
    fs.clock += 60'000'000'000;  // the next one a minute later
    fs.extraFolders.push_back(kState);
    return InState(file);
  }
};

// Every interval the drawing holds changes neither saved nor auto-saved, the recovery file is
// written with the drawing's name and folder; otherwise nothing is written.
TEST_F(RecoveryTest, TheAutoSaveWritesOnlyChangesNotWrittenYet) {
  AutoSave(p);
  EXPECT_TRUE(stateFiles().empty()) << "nothing unsaved";

  drawLine(10, 10, 100, 10);
  p.drawingName = "site.v2.zkd";
  p.drawingFolder = kPlans;
  AutoSave(p);
  const std::string file = InState("drawing-1.zkr");
  EXPECT_EQ(stateFiles(), (std::vector<std::string>{"drawing-1.zkr", "drawing-1.zkr.lock"}));
  EXPECT_TRUE(fs.locked.count(file + ".lock"));
  const std::optional<RecoveryHeader> header = ReadRecoveryHeader(fs.contents.at(file));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->name, "site.v2.zkd");
  EXPECT_EQ(header->folder, kPlans);
  EXPECT_EQ(fs.contents.at(file).size() - header->drawingStart, 100u + 90);

  const FileIdentity first = fs.identities.at(file);
  AutoSave(p);
  EXPECT_EQ(fs.identities.at(file), first) << "written again without a change";
  drawLine(10, 50, 100, 50);
  AutoSave(p);
  EXPECT_EQ(fs.contents.at(file).size() - header->drawingStart, 100u + 2 * 90);

  // A write that failed is tried again at the next interval, though nothing changed since.
  drawLine(10, 90, 100, 90);
  fs.failWrites = true;
  AutoSave(p);
  fs.failWrites = false;
  AutoSave(p);
  EXPECT_EQ(fs.contents.at(file).size() - header->drawingStart, 100u + 3 * 90);
}

// A failed automatic save says so in the entry line with the system's reason, once: again only
// after a later one succeeded and another failed. It is tried again at every interval, and a
// value being typed survives the message.
TEST_F(RecoveryTest, AFailedAutomaticSaveSaysWhyOnce) {
  const std::string file = InState("drawing-1.zkr");
  drawLine(10, 10, 100, 10);
  struct Step {
    const char* what;
    std::function<void()> disc;
    std::string entry;  // what the entry line shows after the interval
  } steps[] = {
      {"the state folder cannot be made", [&] { fs.failFolders = true; }, "Automatic save failed: Permission denied"},
      {"still not", [] {}, ""},
      {"the folder made, the disc full", [&] { fs.failFolders = false, fs.fullFolders = {kState}; }, ""},
      {"room again", [&] { fs.fullFolders = {}; }, ""},
      {"full again", [&] { fs.fullFolders = {kState}; }, "Automatic save failed: No space left on device"},
      {"still full", [] {}, ""},
  };
  for (Step& s : steps) {
    SCOPED_TRACE(s.what);
    p.frmMain.entry.text.clear();
    s.disc();
    drawLine(10, 50, 100, 50);  // a change each time: the room comes back to a write
    AutoSave(p);
    CheckAutoSaveWrites(p);  // the write made, as the window hears of it
    EXPECT_EQ(p.frmMain.entry.text, s.entry);
  }
  // The write that fails on another thread is looked at once it is made; the next interval tries
  // it again though nothing changed since.
  fs.fullFolders = {};
  AutoSave(p);
  fs.holdLaterWrites = true;
  drawLine(10, 90, 100, 90);
  AutoSave(p);
  fs.fullFolders = {kState};
  p.frmMain.focus = "entry";
  p.frmMain.entry.text = "12";
  CheckAutoSaveWrites(p);
  EXPECT_EQ(p.frmMain.entry.text, "Automatic save failed: No space left on device");
  BringBackTypedValue(p);
  EXPECT_EQ(p.frmMain.entry.text, "12");
  fs.fullFolders = {};
  fs.holdLaterWrites = false;
  AutoSave(p);
  EXPECT_EQ(fs.contents.at(file).size() - ReadRecoveryHeader(fs.contents.at(file))->drawingStart,
            100u + std::size_t(p.entCount - 1) * 90);
}

// The recovery file goes when the work it holds is no longer unsaved: a whole save, a Close, an
// Open, an Exit. A write still in flight is finished first, never left to bring the file back.
TEST_F(RecoveryTest, TheRecoveryFileGoesWhenTheDrawingIsSavedDiscardedOrReplaced) {
  const std::string file = InState("drawing-1.zkr");
  struct Case {
    const char* what;
    std::function<void()> act;
    bool removed;
    bool lockFileStays;
  };
  const Case cases[] = {
      {"saved whole",
       [&] {
         frmMain::fil7_Click(p);
         frmfile::Command1_Click(p);
       },
       true, true},
      {"closed, Close answered in Save Changes",
       [&] {
         frmMain::fil5_Click(p);
         frmfile::Command2_Click(p);
       },
       true, true},
      {"another opened",
       [&] {
         frmMain::fil4_Click(p);
         frmfile::Command2_Click(p);  // Close: the open dialog comes
         p.frmfile.Text1.text = "plan.zkd";
         frmfile::Command1_Click(p);
       },
       true, true},
      {"Exit, End answered",
       [&] {
         frmMain::fil14_Click(p);
         frmfile::Command2_Click(p);
       },
       true, false},
      {"Save Selected is no whole save",
       [&] {
         p.entStatus[1] = Status::Sel;
         frmMain::fil9_Click(p);
         frmfile::Command1_Click(p);
       },
       false, true},
  };
  drawLine(10, 10, 100, 10);
  ASSERT_TRUE(WriteDrawingBytes(p, "/home/user/Documents/plan.zkd", DrawingSaveMode::Whole));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewDrawing(p);
    drawLine(10, 10, 100, 10);
    fs.holdLaterWrites = true;
    AutoSave(p);
    ASSERT_FALSE(fs.contents.count(file)) << "the write is still in flight";
    c.act();
    fs.finishLaterWrites();  // what was still in flight lands now, unless it was finished first
    EXPECT_EQ(fs.contents.count(file), c.removed ? 0u : 1u);
    EXPECT_EQ(fs.contents.count(file + ".lock"), c.lockFileStays ? 1u : 0u);
    fs.holdLaterWrites = false;
  }
}

// At start-up the recovery files no running program holds are offered, newest first, one at a
// time, each locked while it is asked about; Keep leaves it, Delete removes it.
TEST_F(RecoveryTest, TheStartOffersEachFileNoProgramHoldsNewestFirst) {
  const std::string oldest = leftBehind("drawing-1.zkr", "untitled.zkd", "", 1);
  const std::string held = leftBehind("drawing-2.zkr", "held.zkd", kPlans, 1);
  const std::string newest = leftBehind("drawing-3.zkr", "site.v2.zkd", kPlans, 2);
  fs.locked.insert(held + ".lock");  // its program still runs
  fs.contents[InState("drawing-9.zkr.lock")] = "";  // a lock file left without its recovery file

  OfferRecoveredDrawings(p);
  EXPECT_FALSE(fs.contents.count(InState("drawing-9.zkr.lock"))) << "the stray lock file stays";
  ASSERT_TRUE(q.visible);
  EXPECT_EQ(q.caption, "Recover Drawing");
  EXPECT_EQ(q.Label1.caption,
            "A drawing was not saved: ~/Documents/plans/site.v2.zkd, 2023-11-14 22:15. Recover it?");
  EXPECT_EQ(q.focus, "Command1");
  EXPECT_TRUE(q.Command1.takesEnter) << "Enter recovers";
  EXPECT_TRUE(fs.locked.count(newest + ".lock"));

  frmrecover::Command2_Click(p);  // Keep
  EXPECT_FALSE(fs.locked.count(newest + ".lock"));
  EXPECT_EQ(q.Label1.caption, "A drawing was not saved: untitled.zkd, 2023-11-14 22:13. Recover it?");
  frmrecover::Command3_Click(p);  // Delete
  EXPECT_FALSE(q.visible);
  EXPECT_FALSE(fs.contents.count(oldest));
  EXPECT_FALSE(fs.contents.count(oldest + ".lock"));
  EXPECT_TRUE(fs.contents.count(newest)) << "kept for the next start";
  EXPECT_TRUE(fs.contents.count(held));
  EXPECT_EQ(p.entCount, 1) << "nothing was recovered";
}

// Recover opens the file under the drawing's name and folder, unsaved, so that Save Drawing
// proposes the original file with "Overwrite?"; the file becomes this program's own recovery
// file, and the others wait for the next start.
TEST_F(RecoveryTest, RecoverOpensTheDrawingUnsavedUnderItsNameAndFolder) {
  ASSERT_TRUE(WriteDrawingBytes(p, std::string(kPlans) + "/site.v2.zkd", DrawingSaveMode::Whole));
  fs.clock += 3600'000'000'000;
  const std::string older = leftBehind("drawing-1.zkr", "untitled.zkd", "", 1);
  const std::string file = leftBehind("drawing-2.zkr", "site.v2.zkd", kPlans, 2);
  OfferRecoveredDrawings(p);
  EXPECT_EQ(q.Label1.caption,
            "A drawing was not saved: ~/Documents/plans/site.v2.zkd, 2023-11-14 23:14. Recover it?");
  frmrecover::Command1_Click(p);
  EXPECT_FALSE(q.visible) << "the others wait for the next start";
  EXPECT_EQ(p.entCount, 3);
  EXPECT_EQ(p.drawingName, "site.v2.zkd");
  EXPECT_EQ(p.drawingFolder, kPlans);
  EXPECT_TRUE(DrawingChanged(p));
  EXPECT_NE(p.frmMain.caption.find("Drawing Name: site.v2.zkd "), std::string::npos);
  EXPECT_EQ(p.recovery.path, file);
  EXPECT_TRUE(fs.locked.count(file + ".lock"));
  EXPECT_FALSE(fs.locked.count(older + ".lock"));
  EXPECT_TRUE(fs.contents.count(older));

  const std::int64_t recovered = fs.modified.at(file);
  AutoSave(p);
  EXPECT_EQ(fs.modified.at(file), recovered) << "the file holds the drawing as recovered already";
  frmMain::fil7_Click(p);
  EXPECT_EQ(p.frmfile.folder, kPlans);
  EXPECT_EQ(p.frmfile.Text1.text, "site.v2.zkd");
  EXPECT_EQ(p.frmfile.Command1.caption, "Overwrite?");
  frmfile::Command1_Click(p);
  EXPECT_FALSE(fs.contents.count(file)) << "saved whole: nothing left to recover";
  EXPECT_FALSE(DrawingChanged(p));
}

// A recovery file older than the drawing's saved file says so; one that cannot be read says why
// and stays, and the next is asked about.
TEST_F(RecoveryTest, TheQuestionTellsAnOlderFileAndADamagedOneStays) {
  const std::string file = leftBehind("drawing-1.zkr", "site.v2.zkd", kPlans, 1);
  ASSERT_TRUE(WriteDrawingBytes(p, std::string(kPlans) + "/site.v2.zkd", DrawingSaveMode::Whole));
  fs.contents[InState("drawing-2.zkr")] = "Tavolin recovery\n";  // cut short
  fs.modified[InState("drawing-2.zkr")] = fs.clock;
  OfferRecoveredDrawings(p);
  EXPECT_EQ(q.Label1.caption, "A drawing was not saved: drawing-2.zkr, 2023-11-14 22:14. Recover it?")
      << "a file that names no drawing is named as it is";
  frmrecover::Command1_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, "File is damaged!");
  EXPECT_TRUE(fs.contents.count(InState("drawing-2.zkr")));
  ASSERT_TRUE(q.visible);
  EXPECT_EQ(q.Label1.caption, "A drawing was not saved: ~/Documents/plans/site.v2.zkd, 2023-11-14 22:13, older "
                              "than its saved file. Recover it?");
  int cancel = 0;
  frmrecover::Form_Unload(p, cancel);  // the close box: everything waits for the next start
  EXPECT_FALSE(q.visible);
  EXPECT_FALSE(fs.locked.count(file + ".lock"));
  EXPECT_EQ(p.entCount, 1);
}

// Two programs starting at once never offer one file: the lock is taken before the question.
TEST_F(RecoveryTest, TwoStartsNeverOfferOneFile) {
  const std::string a = leftBehind("drawing-1.zkr", "a.zkd", kPlans, 1);
  const std::string b = leftBehind("drawing-2.zkr", "b.zkd", kPlans, 1);
  test::TestProgram elsewhere;
  auto other = std::make_unique<Program>(
      Platform{elsewhere.canvas, elsewhere.metrics, elsewhere.settings, elsewhere.printer, fs, elsewhere.desktop});
  OfferRecoveredDrawings(p);
  OfferRecoveredDrawings(*other);
  EXPECT_NE(q.asked.path, other->frmrecover.asked.path);
  EXPECT_EQ(q.asked.path, b);
  EXPECT_EQ(other->frmrecover.asked.path, a);
  frmrecover::Command1_Click(*other);
  frmrecover::Command2_Click(p);
  EXPECT_FALSE(q.visible) << "the file the other program recovered is offered";
}

// A drawing whose recovery file a running program holds is open there: it still opens, and the
// entry line says so. A recovery file no program holds says nothing.
TEST_F(RecoveryTest, ADrawingOpenInAnotherProgramOpensWithAWord) {
  ASSERT_TRUE(WriteDrawingBytes(p, std::string(kPlans) + "/site.v2.zkd", DrawingSaveMode::Whole));
  const std::string theirs = leftBehind("drawing-1.zkr", "site.v2.zkd", kPlans, 1);
  fs.contents[theirs + ".lock"] = "";
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "its program runs" : "its program ended");
    if (running) fs.locked.insert(theirs + ".lock");
    SetUpFileDialog(p, FileMode::OpenDrawing);
    ASSERT_TRUE(ShowFolder(p, kPlans));
    p.frmfile.Text1.text = "site.v2.zkd";
    frmfile::Command1_Click(p);
    EXPECT_EQ(p.drawingName, "site.v2.zkd");
    EXPECT_FALSE(p.frmfile.visible);
    EXPECT_EQ(p.frmMain.entry.text, running ? "site.v2.zkd is open in another Tavolin." : "");
    EXPECT_EQ(fs.locked.count(theirs + ".lock"), running ? 1u : 0u);
  }
}

// A signal ends the program: unsaved work goes to the copy beside the drawing and the settings
// are stored; when the copy cannot be written, to the recovery file. Without unsaved work nothing
// is written.
TEST_F(RecoveryTest, ASignalKeepsUnsavedWorkInTheCopyOrTheRecoveryFile) {
  const std::string copy = "/home/user/untitled-unsaved.zkd", recovery = InState("drawing-1.zkr");
  EXPECT_FALSE(KeepWorkBeforeSignalEnd(p).unsaved);
  EXPECT_TRUE(d.settings.values.empty());
  EXPECT_TRUE(fs.contents.empty());

  drawLine(10, 10, 100, 10);
  AutoSave(p);
  ASSERT_TRUE(fs.contents.count(recovery));
  EXPECT_TRUE(KeepWorkBeforeSignalEnd(p).unsaved);
  EXPECT_EQ(fs.contents.at(copy).size(), 100u + 90);
  EXPECT_FALSE(fs.contents.count(recovery)) << "the copy holds the work: nothing to recover";
  EXPECT_EQ(d.settings.get("Tavolin 4.00", "datest", "AutoSaveSeconds"), "300");

  fs.contents.clear();
  p.sessionEndCopies.clear();
  fs.unwritableFolders = {"/home/user"};  // no copy can be written there
  drawLine(10, 50, 100, 50);
  EXPECT_TRUE(KeepWorkBeforeSignalEnd(p).unsaved);
  EXPECT_FALSE(fs.contents.count(copy));
  ASSERT_TRUE(fs.contents.count(recovery));
  EXPECT_EQ(fs.contents.at(recovery).size() - ReadRecoveryHeader(fs.contents.at(recovery))->drawingStart,
            100u + 2 * 90);
}

}  // namespace
}  // namespace tav
