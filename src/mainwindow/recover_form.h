#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "program/controls.h"

namespace tav {

// Unsaved work a program left behind, as a start may offer it back: a recovery file (its
// drawing's name and folder inside it), or a drawing file a program kept without asking, which
// records of the state folder name (the copy beside the drawing, a file of a spare place), or a
// file of a spare place no record names.
struct KeptOffer {
  std::string path;                  // the file that holds the work
  bool recoveryFile = false;
  std::string name, folder;          // a drawing file's drawing; a recovery file names its own
  std::vector<std::string> records;  // the records that name it, which go once it is taken
  FileIdentity identity;             // which file it was when found (not kept for a recovery file)
  bool spare = false;                // a "tavolin-" file of a spare place
  std::int64_t written = 0;          // when it was last written
  bool operator==(const KeptOffer&) const = default;
};

// The recovery question frmrecover, asked at start-up about each drawing a program left unsaved
// when it ended without a save (killed, crashed, the power gone, a logout, a signal): the
// question in Label1, then Recover (the default: Enter), Keep and Delete. While it is shown the
// main window takes no input, so the drawing cannot change under the answer.
struct RecoverForm : Form {
  RecoverForm() {
    caption = "Recover Drawing";
    geo = Geometry{0, 0, 5520, 1455};
    modal = true;
  }
  Control<Label> Label1{this, "Label1", {.geo = {120, 120, 5280, 735}, .wordWrap = true}};
  Control<CommandButton> Command1{this, "Command1",
                                  {.caption = "Recover", .geo = {2040, 960, 1095, 375}, .takesEnter = true}};
  Control<CommandButton> Command2{this, "Command2",
                                  {.caption = "Keep", .geo = {3195, 960, 1095, 375}, .takesEnter = true}};
  Control<CommandButton> Command3{this, "Command3",
                                  {.caption = "Delete", .geo = {4350, 960, 1095, 375}, .takesEnter = true}};

  // What is still to ask about, newest first, and what is asked about now (an empty path for
  // nothing), whose locks are held while the question is shown so that no other start offers it
  // too.
  std::vector<KeptOffer> waiting;
  KeptOffer asked;
  std::vector<std::unique_ptr<FileLock>> askedLocks;
};

}  // namespace tav
