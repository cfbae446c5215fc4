#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "program/controls.h"

namespace tav {

// The recovery question frmrecover, asked at start-up about each drawing a program left unsaved
// when it ended without a save (killed, crashed, the power gone): the question in Label1, then
// Recover (the default: Enter), Keep and Delete. While it is shown the main window takes no
// input, so the drawing cannot change under the answer.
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

  // The recovery files still to ask about, newest first, and the one asked about now, whose lock
  // is held while the question is shown so that no other start offers it too.
  std::vector<std::string> waiting;
  std::string asked;
  std::unique_ptr<FileLock> askedLock;
};

}  // namespace tav
