#include "settingsui/selection_list.h"

#include <string>

#include "database/no_name.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "files/file_form.h"
#include "mainwindow/focus.h"
#include "platform/canvas.h"
#include "program/program.h"
#include "settingsui/layers.h"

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
  p.stepNo = std::int16_t(firstStep);
  p.funcName = function;
  p.lastFunc = p.funcName;
  p.canvas().restoreBackdrop();  // any rubber band disappears
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

void SelectHatch(Program& p, const Choice& c) {
  LeaveFunction(p);
  p.bndCount = 0;
  p.htCurrent = c.text;
  StartPlacing(p, "Place Hatch", 0);
}

void SelectAssociate(Program& p, const Choice& c) {
  LeaveFunction(p);
  p.assocCurrent = c.text;
  StartPlacing(p, "Place Associate", 1);
}

void SelectMultipleLines(Program& p, const Choice& c) {
  LeaveFunction(p);
  p.mlCurrent = c.text;
  StartPlacing(p, "Multiple Lines", 0);
}

// A Remove mode marks every row of the chosen name "??????" and takes the line out of the list.
// Rows keep their places and the counts do not change.
void RemoveName(Program& p, const Choice& c, std::vector<std::string>& names, int first, int end) {
  if (c.text.empty()) return;
  const std::string name = c.text;
  for (int row = first; row < end; ++row)
    if (names[row] == name) names[row] = kNoName;
  ListBox& list = p.frmMain.List1;
  list.items.erase(list.items.begin() + c.index);
  list.listIndex = -1;
}

void RemoveHatch(Program& p, const Choice& c) { RemoveName(p, c, p.htName, 0, std::clamp(p.htCount, 0, kLibraryRows)); }
void RemoveAssociate(Program& p, const Choice& c) {
  RemoveName(p, c, p.entAssoc, 1, p.liveEnd());
}
void RemoveMultipleLines(Program& p, const Choice& c) {
  RemoveName(p, c, p.mlName, 0, std::clamp(p.mlCount, 0, kLibraryRows));
}

// A Save mode makes the chosen entry current and sets the file dialog up to save it under its
// name; the mode, the current function and pendingAction stay.
void SaveHatch(Program& p, const Choice& c) {
  p.htCurrent = c.text;
  SetUpFileDialog(p, FileMode::SaveHatch);
}
void SaveAssociate(Program& p, const Choice& c) {
  p.assocCurrent = c.text;
  SetUpFileDialog(p, FileMode::SaveAssociate);
}
void SaveMultipleLines(Program& p, const Choice& c) {
  p.mlCurrent = c.text;
  SetUpFileDialog(p, FileMode::SaveMultipleLines);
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
    {"Remove Multiple Lines", RemoveMultipleLines},
    {"Select Hatch", SelectHatch},
    {"Remove Hatch", RemoveHatch},
    {"Select Associate", SelectAssociate},
    {"Save Associate", SaveAssociate},
    {"Remove Associate", RemoveAssociate},
    {"Save Hatch", SaveHatch},
    {"Save Multiple Lines", SaveMultipleLines},
};

}  // namespace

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
