#include "settingsui/selection_list.h"

#include <string>

#include "database/no_name.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "files/file_form.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/layers.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {


// The chosen line: its index and its text.
struct Choice {
  int index;
  const std::string& text;
};

// A choice in a layer mode acts on the row of the chosen line.
template <void (*Action)(Program&, int)>
void OnLayer(Program& p, const Choice& c) {
  if (c.index < p.layCount) Action(p, c.index);
}

// A Select mode starts the function that places the chosen entry, as a palette button would.
void StartPlacing(Program& p, const std::string& function, int firstStep) {
  EnterFunction(p, function, firstStep);
  p.lastFunc = p.funcName;
  p.canvas().restoreBackdrop();  // any rubber band disappears
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

void SelectHatch(Program& p, const Choice& c) {
  p.htCurrent = c.text;
  StartPlacing(p, "Place Hatch", 0);
}

void SelectAssociate(Program& p, const Choice& c) { StartPlaceAssociate(p, c.text); }

void SelectMultipleLines(Program& p, const Choice& c) {
  p.mlCurrent = c.text;
  StartPlacing(p, "Multiple Lines", 0);
}

// A Remove mode marks every row of the chosen name "??????" and takes the line out of the list.
// Rows keep their places and the counts do not change.
template <NameLibrary Library>
void RemoveName(Program& p, const Choice& c) {
  if (c.text.empty()) return;
  const std::string name = c.text;
  const NameSource source = SourceOf(p, Library);
  for (int row = source.first; row < source.end; ++row)
    if ((*source.names)[row] == name) (*source.names)[row] = kNoName;
  ListBox& list = p.frmMain.List1;
  list.items.erase(list.items.begin() + c.index);
  list.listIndex = -1;
}

// A Save mode sets the file dialog up to save the chosen entry under its name; the dialog keeps
// that entry as the one it writes. The current names, the mode and the current function stay,
// and pendingAction is forgotten as by every mode but Save Changes.
template <FileMode Mode>
void SaveName(Program& p, const Choice& c) {
  p.frmfile.libraryEntry = c.text;
  SetUpFileDialog(p, Mode);
}

struct ModeRow {
  const char* mode;
  void (*act)(Program&, const Choice&);
};

// One row per mode, compared in this order; the first equal mode acts.
constexpr ModeRow kModes[] = {
    {"Set Working Layer", OnLayer<SetWorkingLayer>},
    {"Hide/Display Layer", OnLayer<HideOrDisplayLayer>},
    {"Name Layer", OnLayer<PickLayerToName>},
    {"Un-name Layer", OnLayer<UnnameLayer>},
    {"Load Layer", OnLayer<PrepareLoadLayer>},
    {"Save Layer", OnLayer<PrepareSaveLayer>},
    {"Select Multiple Lines", SelectMultipleLines},
    {"Remove Multiple Lines", RemoveName<NameLibrary::MultiLine>},
    {"Select Hatch", SelectHatch},
    {"Remove Hatch", RemoveName<NameLibrary::Hatch>},
    {"Select Associate", SelectAssociate},
    {"Save Associate", SaveName<FileMode::SaveAssociate>},
    {"Remove Associate", RemoveName<NameLibrary::Associate>},
    {"Save Hatch", SaveName<FileMode::SaveHatch>},
    {"Save Multiple Lines", SaveName<FileMode::SaveMultipleLines>},
};

}  // namespace

void StartPlaceAssociate(Program& p, const std::string& name) {
  p.assocCurrent = name;
  StartPlacing(p, "Place Associate", 1);
}

namespace frmMain {

void List1_Click(Program& p) {
  const ListBox& list = p.frmMain.List1;
  if (list.listIndex < 0 || list.listIndex >= int(list.items.size())) return;
  const std::string text = list.items[list.listIndex];
  const Choice choice{list.listIndex, text};
  const std::string mode = p.frmMain.Label3.caption;
  for (const ModeRow& row : kModes) {
    if (mode != row.mode) continue;
    row.act(p, choice);
    return;
  }
}

void List1_LostFocus(Program& p) { p.frmMain.setts.fontName = p.textFont; }

}  // namespace frmMain

}  // namespace tav
