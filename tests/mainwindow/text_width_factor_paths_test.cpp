// A text's width factor goes wherever the text goes: through every edit, Undo and Redo, the
// property changes, associates, and every file the drawing or part of it is written to and read
// back from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/text_width_factor.h"
#include "edits/edit_driver.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/library_files.h"
#include "files/recovery_format.h"
#include "mainwindow/auto_save.h"
#include "mainwindow/kept_work.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/event_registry.h"
#include "settingsui/filter_form.h"

namespace tav {
namespace {

// The drawing path lies inside this folder, which the rig lists among the fake file system's
// folders before any write.
constexpr char kFactorFolder[] = "/home/user/Documents/plans";
constexpr char kFactorDrawing[] = "/home/user/Documents/plans/site.zkd";

// A started program whose drawing holds one selected text, "NOTE" of size 10 at (100, 100) on
// layer 1, with the width factor 0.5 stored as Open DXF stores a file's factor.
struct FactorPaths : test::EditDriver {
  // Bound once to the driver's program; the base is built first, so p() is ready here.
  Program& pr = p();

  // The folders must exist before Form_Load and before any save, open or recovery write the paths
  // use.
  FactorPaths() {
    files.extraFolders = {"/home/user", "/home/user/Documents", kFactorFolder, "/home/user/.local/state/tavolin"};
    frmMain::Form_Load(pr);
    const int i = text(100, 100, 10, 0, "NOTE");
    // The factor sits in entTermStyle, and the slot index comes from the text helper.
    pr.entTermStyle[i] = 0.5f;
    pr.entRadius[i] = 1.2f * 10;  // 1.2 x its drawn length
    // Counts the set-up as a change, as an edit would, so the drawing is not left looking
    // unsaved-free.
    CountDrawingChange(pr);
  }

  // Associates > Create: the name, then the reference point.
  void createAssociate(const std::string& name) {
    // The name goes into the entry line first, then the click at the text's start sets the
    // reference point.
    RaiseEvent(pr, "frmMain.ass7", Event::Click);
    enter(name);
    moveAndClick(100, 100);
  }
  // Associates > Place, the associate chosen from the Selection List, then the placing click.
  void placeAssociate(const std::string& name, float x, float y) {
    RaiseEvent(pr, "frmMain.ass3", Event::Click);
    ListBox& list = pr.frmMain.List1;
    // ASSERT_NE here returns only from this helper, so the path goes on after the failure is
    // recorded.
    const auto line = std::find(list.items.begin(), list.items.end(), name);
    ASSERT_NE(line, list.items.end());
    // The row must be chosen before the List1 click, which reads listIndex to pick the associate.
    list.listIndex = int(line - list.items.begin());
    RaiseEvent(pr, "frmMain.List1", Event::Click);
    moveAndClick(x, y);
  }
  // Writes and reads back the same path; both must report Done or the path stops.
  void saveAndOpen(DrawingSaveMode mode) {
    ASSERT_EQ(WriteDrawingFile(pr, kFactorDrawing, mode), FileResult::Done);
    ASSERT_EQ(ReadDrawingFile(pr, kFactorDrawing, DrawingReadMode::Open), FileResult::Done);
  }
};

// A path to run on a fresh rig and the counts it must leave.
struct Path {
  const char* what;
  std::function<void(FactorPaths&)> run;
  int texts, made;  // the texts the drawing shows afterwards; those of them in another slot
  int members = 0;   // the associate member texts it makes
};

// With Undo of a Move the expected counts are 1 text and 0 made: the text shown afterwards is back
// in slot 1.
const Path kPaths[] = {
    {"Copy",
     [](FactorPaths& d) {
       d.palette("Command4");
       d.click(0, 0);
       d.moveAndClick(50, 50);
       d.rightClick();
     },
     2, 1},
    {"Move", [](FactorPaths& d) { d.palette("Command8"); d.click(0, 0); d.moveAndClick(50, 50); }, 1, 1},
    {"Rotate", [](FactorPaths& d) { d.palette("Command7"); d.click(0, 0); d.typeDegrees(30); }, 1, 1},
    {"Scale", [](FactorPaths& d) { d.palette("Command9"); d.click(0, 0); d.typeFactors(2, 3); }, 1, 1},
    {"Mirror Copy", [](FactorPaths& d) { d.palette("Command5"); d.click(300, 0); d.moveAndClick(300, 10); }, 2, 1},
    {"Stretch",
     [](FactorPaths& d) {
       d.palette("Command3");
       d.click(90, 90);
       d.moveAndClick(110, 110);  // the window around the text's start
       d.moveAndClick(0, 0);
       d.moveAndClick(20, 5);
     },
     1, 1},
    {"Text Edit",
     [](FactorPaths& d) {
       frmMain::Command16_Click(d.pr);
       d.click(100, 100);
       d.type("S");
       d.key(test::TypingDriver::kEnter);
     },
     1, 1},
    {"Change Properties",
     [](FactorPaths& d) {
       // All three function names are set before the form opens, as a Window Select would leave
       // them.
       d.pr.funcName = d.pr.lastFunc = d.pr.lastFuncSeen = "Window Select";
       OpenChangeProperties(d.pr);
       RaiseEvent(d.pr, "frmfilter.cu8", Event::Click);  // a colour
       RaiseEvent(d.pr, "frmfilter.Command1", Event::Click);
     },
     1, 1},
    {"Change Select Font",
     [](FactorPaths& d) {
       // The preset answer lets the font dialog return Courier without a user.
       d.desktop.fontAnswer = FontChoice{.face = "Courier"};
       ClickControl(d.pr, "tk14");
     },
     1, 1},
    {"Undo of a Move",
     [](FactorPaths& d) {
       d.palette("Command8");
       d.click(0, 0);
       d.moveAndClick(50, 50);
       frmMain::undu_Click(d.pr);
     },
     1, 0},
    {"Redo of a Move",
     [](FactorPaths& d) {
       d.palette("Command8");
       d.click(0, 0);
       d.moveAndClick(50, 50);
       frmMain::undu_Click(d.pr);
       frmMain::redu_Click(d.pr);
     },
     1, 1},
    {"Save, then Open", [](FactorPaths& d) { d.saveAndOpen(DrawingSaveMode::Whole); }, 1, 0},
    {"Save Selected, then Open", [](FactorPaths& d) { d.saveAndOpen(DrawingSaveMode::Selected); }, 1, 0},
    {"Save Layer, then Load Layer onto another row",
     [](FactorPaths& d) {
       // Layer 1 is saved, then loaded onto row 2, so the drawing shows the original and one copy
       // in a later slot: 2 texts, 1 made.
       ASSERT_EQ(WriteDrawingFile(d.pr, kFactorDrawing, DrawingSaveMode::Layer, 1), FileResult::Done);
       ASSERT_EQ(ReadDrawingFile(d.pr, kFactorDrawing, DrawingReadMode::LoadLayer, 2), FileResult::Done);
     },
     2, 1},
    {"the recovery file, opened",
     [](FactorPaths& d) {
       // Filled by the write only when it fails.
       int error = 0;
       ASSERT_TRUE(WriteRecoveryFileNow(d.pr, error));
       ASSERT_EQ(ReadRecoveryFile(d.pr, d.pr.recovery.path), FileResult::Done);
     },
     1, 0},
    {"work kept at the session's end, opened",
     [](FactorPaths& d) {
       d.pr.drawingName = "site.zkd";
       d.pr.drawingFolder = kFactorFolder;
       const KeptWork kept = KeepUnsavedDrawing(d.pr, KeepFirst::Copy, "");
       // An empty path means nothing was kept, and the read that follows would have no file.
       ASSERT_FALSE(kept.path.empty());
       ASSERT_EQ(ReadDrawingFile(d.pr, kept.path, DrawingReadMode::Open), FileResult::Done);
     },
     1, 0},
    {"an associate made of it, placed",
     [](FactorPaths& d) { d.createAssociate("N1"); d.placeAssociate("N1", 300, 300); }, 2, 1, 1},
    {"an associate made of it, placed turned 30 degrees",
     [](FactorPaths& d) {
       d.createAssociate("N1");
       RaiseEvent(d.pr, "frmMain.assrot", Event::Click);
       test::TypeKeys(d.pr, "frmMain.assrot", "30\r");
       d.placeAssociate("N1", 300, 300);
     },
     2, 1, 1},
    {"an associate made of it, saved to its file, loaded and placed",
     [](FactorPaths& d) {
       d.createAssociate("N1");
       // Read back under the name N2, the associate's texts exist under both N1 and N2, giving the
       // 2 member texts expected.
       ASSERT_EQ(WriteAssociateFile(d.pr, "/home/user/n1.zka", "N1"), FileResult::Done);
       ASSERT_EQ(ReadAssociateFile(d.pr, "/home/user/n1.zka", "N2"), FileResult::Done);
       d.placeAssociate("N2", 300, 300);
     },
     2, 1, 2},
};

// Each path runs on a fresh rig, so no path sees another's edits.
TEST(TextWidthFactorPaths, EveryPathKeepsTheFactor) {
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.what);
    FactorPaths d;
    path.run(d);
    const Program& p = d.pr;
    int texts = 0, made = 0, members = 0;
    // Counts from slot 1, where the text was made; a text counts as made when it sits past slot 1.
    for (int i = 1; i < p.entCount; ++i) {
      // Texts in any other status, such as the slot a Move leaves behind, are skipped: they are
      // neither counted nor checked.
      const bool shown = p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel;
      if (p.entType[i] == EntityType::Text && shown)
        ++texts, made += i > 1;  // slot 1 holds the text, or what a file read in its place
      else if (p.entType[i] == EntityType::MemberText)
        ++members;
      else
        continue;
      // Reached only for shown texts and member texts, since all other slots continue past this
      // check.
      EXPECT_EQ(TextWidthFactor(p, i), 0.5f) << "slot " << i;
    }
    EXPECT_EQ(texts, path.texts);
    EXPECT_EQ(made, path.made);
    EXPECT_EQ(members, path.members);
  }
}

}  // namespace
}  // namespace tav
