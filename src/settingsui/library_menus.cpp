#include "settingsui/library_menus.h"

#include <algorithm>
#include <string>

#include "database/no_name.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "libraries/associate_transform.h"
#include "mainwindow/palette.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/dimension_text_menus.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {

// Whether a library's name column holds any name: not "??????" (nor, where the column says so,
// the empty name of an ordinary entity).
bool AnyNamed(Program& p, NameLibrary library) {
  const NameSource s = SourceOf(p, library);
  return s.names->anyOf(s.first, s.end,
                        [&s](const std::string& n) { return n != kNoName && !(s.skipEmpty && n.empty()); });
}

// The names are listed in the mode and the list takes the keys at once. The list only lists: the
// current names and the function in progress, at its step, stay as they are.
void ListNames(Program& p, NameLibrary library, const char* mode) {
  BuildNameList(p, library, mode);
  SetFocus(p, "List1");
}

void ListHatches(Program& p, const char* mode) {
  if (AnyNamed(p, NameLibrary::Hatch)) ListNames(p, NameLibrary::Hatch, mode);
}

// Only a member of an associate (member line to member angular dimension) with a name makes the
// list worth showing.
void ListAssociates(Program& p, const char* mode) {
  const int end = p.liveEnd();
  bool any = false;
  for (int i = 1; i < end && !any; ++i)
    any = IsAssociateMemberType(p.entType[i]) && p.entAssoc[i] != kNoName && !p.entAssoc[i].empty();
  if (any) ListNames(p, NameLibrary::Associate, mode);
}

// With no style at all, Save still sends the keys to the list and Remove to the drawing.
void ListMultiLines(Program& p, const char* mode, const char* focusWhenEmpty) {
  if (p.mlCount == 0) {
    SetFocus(p, focusWhenEmpty);
    return;
  }
  if (AnyNamed(p, NameLibrary::MultiLine)) ListNames(p, NameLibrary::MultiLine, mode);
}

enum class Surface { Restored, AsItIs };

// A Create entry: with something selected the function starts, its new entry not named yet;
// lastFunc is kept, so the selection stays.
void StartCreate(Program& p, const char* function, std::string& current, Surface surface) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = kNothingSelectedToSave;
    return;
  }
  current = kNoName;
  if (surface == Surface::Restored) {
    StartFunctionKeepingLast(p, function);
    return;
  }
  EnterFunction(p, function, 0);
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

}  // namespace

namespace frmMain {

void ht3_Click(Program& p) { ListHatches(p, "Select Hatch"); }
void ht7_Click(Program& p) { ListHatches(p, "Save Hatch"); }
void ht11_Click(Program& p) { ListHatches(p, "Remove Hatch"); }
void ht5_Click(Program& p) { StartCreate(p, "Create Hatch", p.htCurrent, Surface::Restored); }
void ht10_Click(Program& p) { StartOneStepFunction(p, "Hatch Scale"); }

void ass3_Click(Program& p) { ListAssociates(p, "Select Associate"); }
void ass9_Click(Program& p) { ListAssociates(p, "Save Associate"); }
void ass21_Click(Program& p) { ListAssociates(p, "Remove Associate"); }
void ass7_Click(Program& p) { StartCreate(p, "Create Associate", p.assocCurrent, Surface::AsItIs); }

void ass5_Click(Program& p) {
  MenuItem& reverse = p.frmMain.menu("ass5");
  reverse.checked = !reverse.checked;
}

void ml5_Click(Program& p) { ListMultiLines(p, "Save Multiple Lines", "List1"); }
void ml9_Click(Program& p) { ListMultiLines(p, "Remove Multiple Lines", "pic1"); }
void ml3_Click(Program& p) { StartCreate(p, "Create Multiple Lines", p.mlCurrent, Surface::Restored); }

}  // namespace frmMain

void OfferMultiLineStyles(Program& p) { ListMultiLines(p, "Select Multiple Lines", "pic1"); }

}  // namespace tav
