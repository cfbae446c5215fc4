/*
 * Lists the stored multiple-line styles for choosing, and starts Create Multiple Lines from the
 * menu once something is selected.
 */
#include "settingsui/multiline_menus.h"

#include <algorithm>

#include "engine/prompts.h"
#include "engine/selection.h"
#include "mainwindow/focus.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {
constexpr char kRemoved[] = "??????";
}  // namespace

void OfferMultiLineStyles(Program& p) {
  // With no style rows, the drawing surface takes the focus and nothing is listed.
  if (p.mlCount <= 0) return SetFocus(p, "pic1");
  const auto first = p.mlName.begin(), end = first + std::clamp(p.mlCount, 0, kLibraryRows);
  // Every row removed: return with the list and the focus untouched.
  if (std::all_of(first, end, [](const std::string& name) { return name == kRemoved; })) return;
  BuildNameList(p, NameLibrary::MultiLine, "Select Multiple Lines");
  SetFocus(p, "List1");
}

namespace frmMain {

void ml3_Click(Program& p) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = "Nothing Selected!";
    return;
  }
  // The function starts at step 0, on a cleared canvas with its backdrop restored, before its
  // prompt shows.
  p.stepNo = 0;
  p.funcName = "Create Multiple Lines";
  p.mlCurrent = kRemoved;  // the new style has no name yet
  p.canvas().clear();
  p.canvas().restoreBackdrop();
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
