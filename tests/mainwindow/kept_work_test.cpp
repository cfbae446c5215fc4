// Unsaved work kept without asking (a logout, a session's save, a signal): where it goes when
// its own place has no room, the records that name it, what the session's restart opens and what
// a later start offers back.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "database/journal.h"
#include "database/recovery_file.h"
#include "files/drawing_writer.h"
#include "files/file_actions.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/kept_record.h"
#include "files/recovery_format.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/session_end.h"
#include "support/drawing_fixtures.h"

namespace tav {
namespace {

constexpr char kState[] = "/home/user/.local/state/tavolin";
constexpr char kPlans[] = "/home/user/Documents/plans";
constexpr char kHome[] = "/home/user";

struct KeptWorkTest : test::FilesTest {
  KeptWorkTest() {
    fs.extraFolders.insert(fs.extraFolders.end(), {"/var/tmp", "/tmp"});
    fs.extraFolders.push_back(kState);
  }

  // The drawing ~/Documents/plans/site.v2.zkd with one unsaved line.
  void unsavedSite() {
    drawLine(10, 10, 100, 10);
    p.drawingName = "site.v2.zkd";
    p.drawingFolder = kPlans;
  }
  // The records of kept work in the state folder.
  std::vector<KeptRecord> records() const {
    std::vector<KeptRecord> out;
    std::string records(kState);
    records += "/kept-";
    for (const auto& [path, bytes] : fs.contents)
      if (path.starts_with(records))
        if (std::optional<KeptRecord> r = DecodeKeptRecord(bytes)) out.push_back(*r);
    return out;
  }
  // The files written in `folder`, lock files and records aside.
  std::vector<std::string> filesIn(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : fs.contents)
      if (path.starts_with(folder + "/") && path.find('/', folder.size() + 1) == std::string::npos &&
          !path.ends_with(".lock") && !path.ends_with(".rec"))
        out.push_back(path.substr(folder.size() + 1));
    return out;
  }
  // The program ends: its locks go.
  static void ended(Program& program) { program.recovery = RecoveryFile{}; }

  // Another program started on the same files (the session's restart, or a plain start); it
  // runs, its locks held, until the test ends.
  struct Other {
    test::TestProgram fakes;
    std::unique_ptr<Program> program;
  };
  std::vector<std::unique_ptr<Other>> others;
  Program& next() {
    auto& o = others.emplace_back(std::make_unique<Other>());
    test::TestProgram& f = o->fakes;
    o->program = std::make_unique<Program>(Platform{f.canvas, f.metrics, f.settings, f.printer, fs, f.desktop});
    frmMain::Form_Load(*o->program);
    return *o->program;
  }
  // Another program whose drawing ~/Documents/plans/NAME holds `lines` unsaved lines.
  Program& unsavedDrawing(const std::string& name, int lines) {
    Program& other = next();
    for (int k = 0; k < lines; ++k) {
      AddShownEntity(other, 1, 0x00FFFF, {10, 10.f * float(k), 300, 10.f * float(k)});
      CountDrawingChange(other);
    }
    other.drawingName = name;
    other.drawingFolder = kPlans;
    return other;
  }
  // What a plain start of another program offers, in order, each answered Keep.
  std::vector<std::string> offered() {
    Program& start = next();
    OfferRecoveredDrawings(start);
    std::vector<std::string> out;
    while (start.frmrecover.visible) {
      out.push_back(start.frmrecover.asked.path);
      frmrecover::Command2_Click(start);
    }
    return out;
  }
};

// When the drawing's own place has no room, the work goes to the next place that has: the
// recovery file in the state folder, the home folder, /var/tmp, the temporary folder. Outside the
// drawing's folder the file is private and named "tavolin-" after the drawing; a place that
// fails keeps nothing. Written nowhere, the reason is the first place's.
TEST_F(KeptWorkTest, TheWorkGoesToTheFirstPlaceWithRoom) {
  struct Case {
    const char* what;
    std::vector<std::string> full;
    std::string kept;  // "" nowhere
    bool spare;
  } cases[] = {
      {"beside the drawing", {}, std::string(kPlans) + "/site.v2-unsaved.zkd", false},
      {"the drawing's folder full", {kPlans}, std::string(kState) + "/drawing-1.zkr", false},
      {"and the state folder", {kPlans, kState}, "/home/user/tavolin-site.v2-unsaved.zkd", true},
      {"and the home folder", {kPlans, kState, kHome}, "/var/tmp/tavolin-site.v2-unsaved.zkd", true},
      {"and /var/tmp", {kPlans, kState, kHome, "/var/tmp"}, "/tmp/tavolin-site.v2-unsaved.zkd", true},
      {"every place full", {kPlans, kState, kHome, "/var/tmp", "/tmp"}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    unsavedSite();
    fs.fullFolders = c.full;
    const KeptWork kept = KeepUnsavedDrawing(p, KeepFirst::Copy, "");
    EXPECT_TRUE(kept.unsaved);
    EXPECT_EQ(kept.path, c.kept);
    EXPECT_EQ(kept.error, c.full.empty() ? 0 : ENOSPC);
    if (!c.kept.empty()) {
      const std::string& bytes = fs.contents.at(c.kept);
      const std::optional<RecoveryHeader> header = ReadRecoveryHeader(bytes);
      EXPECT_EQ(bytes.size() - (header ? header->drawingStart : 0), 100 + 90 * std::size_t(p.entCount - 1))
          << "the drawing as it is";
      EXPECT_EQ(fs.privateFiles.count(c.kept), c.spare ? 1u : 0u);
    }
    for (const std::string& folder : c.full) EXPECT_EQ(filesIn(folder), std::vector<std::string>{}) << folder;
    EXPECT_TRUE(DrawingChanged(p)) << "the drawing is still unsaved";
    fs.contents.clear();
    p.sessionEndCopies.clear();
    LetGoOfRecoveryFile(p);
  }
  EXPECT_EQ(KeptWorkMessage({true, "", {}, ENOSPC, ""}, ""),
            "Unsaved work could not be written anywhere: No space left on device");
  EXPECT_EQ(KeptWorkMessage({true, "/tmp/x.zkd", {}, 0, ""}, "/tmp/x.zkd"), "Unsaved work kept in /tmp/x.zkd");
}

// Work is kept only where a start finds it again. With the state folder full and the drawing's
// folder not, the copy is written beside the drawing but no record can name it: the work also
// goes to the home folder as a "tavolin-" file, the file then said to hold it. The session's
// restart finds no record and asks about that file, as a plain start does; Recover opens the
// work whole, and the copy stays.
TEST_F(KeptWorkTest, WorkNoRecordCanNameIsAlsoKeptWhereAStartFindsIt) {
  const std::string copy = std::string(kPlans) + "/site.v2-unsaved.zkd";
  const std::string spare = "/home/user/tavolin-site.v2-unsaved.zkd";
  const struct {
    const char* what;
    bool logout;
    std::string restart;  // the session's key; empty for a plain start
  } cases[] = {
      {"a signal, then a plain start", false, ""},
      {"a logout, then the session's restart", true, "ID_1"},
      {"a logout, then a plain start", true, ""},
  };
  fs.fullFolders = {kState};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs.contents.clear();
    Program& ending = unsavedDrawing("site.v2.zkd", 2);
    if (c.logout) {
      EXPECT_EQ(KeepWorkWithoutAsking(ending, "ID_1").path, spare);
      EXPECT_EQ(ending.frmMain.entry.text, "Unsaved work kept in ~/tavolin-site.v2-unsaved.zkd");
      EndAtSessionQuit(ending);
    } else {
      EXPECT_EQ(KeepWorkBeforeSignalEnd(ending).path, spare);
    }
    ended(ending);
    EXPECT_EQ(fs.contents.count(copy), 1u) << "the copy beside the drawing";
    EXPECT_EQ(fs.privateFiles.count(spare), 1u);
    EXPECT_TRUE(records().empty());

    Program& start = next();
    if (!c.restart.empty()) {
      EXPECT_FALSE(RestoreSessionWork(start, c.restart)) << "no record to restore";
    }
    OfferRecoveredDrawings(start);
    ASSERT_EQ(start.frmrecover.asked.path, spare);
    frmrecover::Command1_Click(start);
    EXPECT_FALSE(start.frmrecover.visible) << "nothing else to offer";
    EXPECT_EQ(start.entCount, 3) << "the work whole";
    EXPECT_EQ(start.drawingName, "site.v2.zkd");
    EXPECT_EQ(fs.contents.count(copy), 1u) << "the copy stays";
    ended(start);
  }
}

// Two programs keep work of one drawing's name in one spare place: the second file takes the
// next number, and a start offers both, the newest first.
TEST_F(KeptWorkTest, TwoKeepsOfOneNameInOneSparePlaceAreBothOffered) {
  fs.fullFolders = {kPlans, kState};
  std::vector<std::string> kept;
  for (int lines = 1; lines <= 2; ++lines) {
    Program& ending = unsavedDrawing("plan.zkd", lines);
    kept.push_back(KeepWorkBeforeSignalEnd(ending).path);
    ended(ending);
  }
  ASSERT_EQ(kept, (std::vector<std::string>{"/home/user/tavolin-plan-unsaved.zkd",
                                            "/home/user/tavolin-plan-unsaved2.zkd"}));
  EXPECT_EQ(offered(), (std::vector<std::string>{kept[1], kept[0]}));
}

// An untitled drawing's copy goes to the home folder; when that has no room the home folder is
// not tried again. After End, the recovery file comes first.
TEST_F(KeptWorkTest, APlaceIsTriedOnce) {
  drawLine(10, 10, 100, 10);
  fs.fullFolders = {kHome, kState};
  EXPECT_EQ(KeepUnsavedDrawing(p, KeepFirst::Copy, "").path, "/var/tmp/tavolin-untitled-unsaved.zkd");
  fs.fullFolders = {};
  p.sessionEndCopies.clear();
  EXPECT_EQ(KeepUnsavedDrawing(p, KeepFirst::RecoveryFile, "").path, std::string(kState) + "/drawing-1.zkr");
}

// A spare place never takes another's file: a name there is passed over for the next number, and
// a later keep replaces only this program's own file, while it is still that file.
TEST_F(KeptWorkTest, ASparePlaceKeepsEveryOtherFile) {
  unsavedSite();
  fs.fullFolders = {kPlans, kState};
  const std::string theirs = "/home/user/tavolin-site.v2-unsaved.zkd";
  fs.contents[theirs] = "another program's";
  const std::string mine = KeepUnsavedDrawing(p, KeepFirst::Copy, "").path;
  EXPECT_EQ(mine, "/home/user/tavolin-site.v2-unsaved2.zkd");
  drawLine(10, 50, 100, 50);
  EXPECT_EQ(KeepUnsavedDrawing(p, KeepFirst::Copy, "").path, mine) << "its own file replaced";
  EXPECT_EQ(fs.contents.at(mine).size(), 100u + 2 * 90);
  EXPECT_EQ(fs.contents.at(theirs), "another program's");
  ASSERT_TRUE(fs.writeFileAtomic(mine, "the user's file now"));
  EXPECT_EQ(KeepUnsavedDrawing(p, KeepFirst::Copy, "").path, "/home/user/tavolin-site.v2-unsaved3.zkd");
  EXPECT_EQ(fs.contents.at(mine), "the user's file now");
}

// A session's save request keeps the work under its key and says where in the entry line; the
// restart with that key, once the program has ended, opens it under the drawing's name and
// folder, unsaved, and takes it: the record goes, and the copy is the new program's own.
TEST_F(KeptWorkTest, TheSessionsRestartOpensTheWorkKeptUnderItsKey) {
  unsavedSite();
  const KeptWork kept = KeepWorkWithoutAsking(p, "ID_1");
  const std::string copy = std::string(kPlans) + "/site.v2-unsaved.zkd";
  EXPECT_EQ(kept.path, copy);
  EXPECT_EQ(p.frmMain.entry.text, "Unsaved work kept in ~/Documents/plans/site.v2-unsaved.zkd");
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].session, "ID_1");
  EXPECT_EQ(kept.record, std::string(kState) + "/kept-1.rec") << "the record the discard command removes";
  EXPECT_FALSE(RestoreSessionWork(next(), "ID_1")) << "offered while its program runs";

  EndAtSessionQuit(p);
  ended(p);
  EXPECT_TRUE(fs.contents.count(copy));
  EXPECT_FALSE(RestoreSessionWork(next(), "ID_2")) << "another request's key";
  Program& restarted = next();
  ASSERT_TRUE(RestoreSessionWork(restarted, "ID_1"));
  EXPECT_EQ(restarted.entCount, 2);
  EXPECT_EQ(restarted.drawingName, "site.v2.zkd");
  EXPECT_EQ(restarted.drawingFolder, kPlans);
  EXPECT_TRUE(DrawingChanged(restarted));
  EXPECT_EQ(restarted.wkDirDrawing, kPlans) << "Save Drawing proposes the drawing's own file";
  EXPECT_TRUE(records().empty());
  const FileIdentity before = fs.identities.at(copy);
  EXPECT_EQ(KeepWorkWithoutAsking(restarted, "ID_3").path, copy) << "its next keep replaces the copy it opened";
  EXPECT_NE(fs.identities.at(copy), before);
}

// The records follow the work: a later keep (a signal after the session's save) brings them up to
// date, so the restart opens the latest. The record brought up to date names the work: the second
// keep goes to the copy beside the drawing alone, with no spare copy in the home folder, and a
// plain start offers the work once. A copy the user replaced since, or removed, is no longer kept
// work: its record goes, and nothing is opened.
TEST_F(KeptWorkTest, TheRestartOpensTheLatestKeptWorkAndNeverAFileReplacedSince) {
  unsavedSite();
  const std::string copy = std::string(kPlans) + "/site.v2-unsaved.zkd";
  EXPECT_EQ(KeepWorkWithoutAsking(p, "ID_1").path, copy);
  drawLine(10, 50, 100, 50);
  EXPECT_EQ(KeepWorkBeforeSignalEnd(p).path, copy);
  ASSERT_EQ(records().size(), 1u) << "no second record for the same work";
  EXPECT_EQ(records()[0].session, "ID_1");
  EXPECT_EQ(filesIn(kHome), std::vector<std::string>{}) << "no spare copy";
  ended(p);
  EXPECT_EQ(offered(), std::vector<std::string>{copy}) << "the work once";
  {
    Program& restarted = next();
    ASSERT_TRUE(RestoreSessionWork(restarted, "ID_1"));
    EXPECT_EQ(restarted.entCount, 3);
  }

  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "the copy removed" : "the copy replaced");
    fs.contents.clear();
    p.sessionEndCopies.clear();
    KeepWorkWithoutAsking(p, "ID_1");
    ended(p);
    if (removed)
      fs.removeFile(copy);
    else
      ASSERT_TRUE(WriteDrawingBytes(p, copy, DrawingSaveMode::Whole));
    EXPECT_FALSE(RestoreSessionWork(next(), "ID_1"));
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(fs.contents.count(copy), removed ? 0u : 1u);
  }
}

// Saved, the work is no longer unsaved: the records go, and so do the program's files of spare
// places; the copy beside the drawing stays, as the user may have opened it.
TEST_F(KeptWorkTest, ASaveDropsTheRecordsAndTheSpareFiles) {
  unsavedSite();
  const std::string copy = KeepWorkWithoutAsking(p, "ID_1").path;
  drawLine(10, 50, 100, 50);
  fs.fullFolders = {kPlans, kState};
  const std::string spare = KeepWorkWithoutAsking(p, "ID_2").path;
  ASSERT_EQ(spare, "/home/user/tavolin-site.v2-unsaved.zkd");
  fs.fullFolders = {};
  ASSERT_EQ(records().size(), 1u);
  frmMain::fil7_Click(p);
  frmfile::Command1_Click(p);
  ASSERT_FALSE(DrawingChanged(p));
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(fs.contents.count(spare));
  EXPECT_TRUE(fs.contents.count(copy));
}

// A plain start offers the work a program kept without asking and left behind: a copy a record
// names (by its drawing's name), and a "tavolin-" file of a spare place no record names (by its
// own path). It never offers a running program's work, nor a file that is another user's, that
// others may read, that begins with no drawing header, or whose name is not a spare place's.
TEST_F(KeptWorkTest, APlainStartOffersKeptWorkAndNothingElse) {
  unsavedSite();
  KeepWorkWithoutAsking(p, "ID_1");  // a copy beside the drawing, and its record
  const std::string copy = std::string(kPlans) + "/site.v2-unsaved.zkd";

  std::string drawing;
  {
    test::TestProgram maker;
    StoreSettingsInHeader(maker.p());
    drawing = EncodeDrawing(maker.p(), DrawingSaveMode::Whole);
  }
  const auto spareFile = [&](const std::string& path, const std::string& bytes, bool own, bool alone) {
    fs.contents[path] = bytes;
    fs.identities[path] = {1, fs.nextInode++};
    fs.modified[path] = fs.clock += 1'000'000'000;
    if (!own) fs.notOwn.insert(path);
    if (alone) fs.privateFiles.insert(path);
  };
  const std::string door = "/var/tmp/tavolin-door-unsaved.zkd";
  spareFile(door, drawing, true, true);
  spareFile("/tmp/tavolin-theirs-unsaved.zkd", drawing, false, true);
  spareFile("/tmp/tavolin-open-unsaved.zkd", drawing, true, false);
  spareFile("/tmp/tavolin-notes-unsaved.zkd", "not a drawing", true, true);
  spareFile("/home/user/tavolin-notes.zkd", drawing, true, true);

  EXPECT_EQ(offered(), std::vector<std::string>{door}) << "the copy of a program still running";
  ended(p);  // that program ended
  EXPECT_EQ(offered(), (std::vector<std::string>{door, copy}));
  Program& start = next();
  OfferRecoveredDrawings(start);
  EXPECT_EQ(start.frmrecover.Label1.caption,
            "A drawing was not saved: /var/tmp/tavolin-door-unsaved.zkd, 2023-11-14 22:13. Recover it?");
  frmrecover::Command2_Click(start);
  EXPECT_EQ(start.frmrecover.Label1.caption,
            "A drawing was not saved: ~/Documents/plans/site.v2.zkd, 2023-11-14 22:13. Recover it?");
  EXPECT_EQ(records().size(), 1u) << "Keep leaves it for the next start";
}

// Recover opens kept work under its drawing's name; a file of a spare place then goes, once the
// recovery file holds the drawing. Delete removes the copy and its record.
TEST_F(KeptWorkTest, RecoverAndDeleteTakeKeptWork) {
  unsavedSite();
  KeepWorkBeforeSignalEnd(p);
  const std::string copy = std::string(kPlans) + "/site.v2-unsaved.zkd";
  fs.fullFolders = {kPlans, kState};
  fs.clock += 60'000'000'000;
  drawLine(10, 50, 100, 50);
  p.drawingName = "door.zkd";
  const std::string spare = KeepWorkBeforeSignalEnd(p).path;
  ASSERT_EQ(spare, "/home/user/tavolin-door-unsaved.zkd");
  fs.fullFolders = {};
  ended(p);

  Program& start = next();
  OfferRecoveredDrawings(start);
  ASSERT_EQ(start.frmrecover.asked.path, spare) << "newest first";
  frmrecover::Command1_Click(start);
  EXPECT_FALSE(start.frmrecover.visible);
  EXPECT_EQ(start.drawingName, "door.zkd");
  EXPECT_EQ(start.drawingFolder, "");
  EXPECT_EQ(start.entCount, 3);
  EXPECT_TRUE(DrawingChanged(start));
  EXPECT_FALSE(fs.contents.count(spare)) << "the recovery file holds it now";
  EXPECT_EQ(start.recovery.path, std::string(kState) + "/drawing-1.zkr");
  EXPECT_TRUE(fs.contents.count(start.recovery.path));

  Program& later = next();
  OfferRecoveredDrawings(later);
  ASSERT_EQ(later.frmrecover.asked.path, copy);
  frmrecover::Command3_Click(later);  // Delete
  EXPECT_FALSE(fs.contents.count(copy));
  EXPECT_TRUE(records().empty());
  EXPECT_FALSE(later.frmrecover.visible) << "the recovery file is the running program's";
}

}  // namespace
}  // namespace tav
