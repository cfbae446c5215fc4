#include "settingsui/layers.h"

#include <algorithm>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/number_text.h"
#include "files/file_form.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/filter_form.h"
#include "settingsui/name_lists.h"

namespace tav {

namespace {


constexpr char kSelectALayerFirst[] = "Select a layer first!";

// The mode label of the Selection List.
std::string& Mode(Program& p) { return p.frmMain.Label3.caption; }

// Every entity of the drawing on `row` (or, with `other`, on any other row) whose status
// `from` accepts gets the status `to`.
template <class Accepts>
void SetLayerStatuses(Program& p, int row, bool other, Accepts from, Status to) {
  for (int i = 1; i < p.liveEnd(); ++i)
    if ((p.entLayer[i] == row) != other && from(p.entStatus[i])) p.entStatus[i] = to;
}

bool NotOut(Status s) { return s != Status::Out; }

// Hide All and Display All: every row but the working one takes `state`, and their entities
// whose status `from` accepts take `to`. The list shows the new states only in the modes that
// list the layers.
template <class Accepts>
void SetAllOtherLayers(Program& p, const char* state, Accepts from, Status to) {
  for (int r = 0; r < std::min<int>(p.layCount, kLibraryRows); ++r)
    if (r != p.workLayer) p.layState[r] = state;
  SetLayerStatuses(p, p.workLayer, true, from, to);
  const std::string& mode = Mode(p);
  if (mode == "Set Working Layer" || mode == "Hide/Display Layer" || mode == "Name Layer" ||
      mode == "Load Layer" || mode == "Save Layer")
    RefillLayerList(p);
  else
    FilterFollowsLayerRows(p);  // the Selection List keeps the library list it shows
  RedrawAll(p);
  SetFocus(p, "pic1");
}

bool TableFull(const Program& p) { return !validEntitySlot(p.entCount) || p.entCount < 1; }

void RefuseForMemory(Program& p) { ShowMessageOverTypedValue(p, kOutOfMemoryMessage); }

// Enter in "Add Layer" mode: a layer named as typed in the next free row.
void AddLayer(Program& p, const std::string& name) {
  Mode(p) = "Set Working Layer";
  if (!name.empty()) {
    const int r = p.layCount;
    if (r >= kLibraryRows) {
      RefuseForMemory(p);
    } else if (AppendLayerNameRecord(p, r, name)) {
      p.layState[r] = "On :";
      p.layName[r] = name;
      p.layUsed[r] = "No :";
      ++p.layCount;
    }
  }
  RefillLayerList(p);
  SetFocus(p, "pic1");
}

// Enter in "Name Layer" mode: the row chosen in the list for this name takes it; with none
// chosen (or one no longer a layer) nothing is named.
void NameLayer(Program& p, const std::string& name) {
  const int r = p.layNameRow;
  p.layNameRow = -1;  // the next name needs a row chosen again
  if (!name.empty()) {
    if (r < 0 || r >= p.layCount)
      ShowMessageOverTypedValue(p, kSelectALayerFirst);
    else if (AppendLayerNameRecord(p, r, name))
      p.layName[r] = name;
  }
  RefillLayerList(p);
  SetFocus(p, "pic1");
}

}  // namespace

void RefillLayerList(Program& p) {
  FillLayerList(p, p.layCount - 1);
  const ListBox& list = p.frmMain.List1;
  if (p.workLayer >= 0 && p.workLayer < int(list.items.size())) p.frmMain.Combo3.text = list.items[p.workLayer];
}

void ListLayers(Program& p, const char* mode) {
  Mode(p) = mode;
  RefillLayerList(p);
}

void ResetLayerRows(Program& p, int count) {
  for (int row = 0; row < std::min(count, kLibraryRows); ++row) {
    p.layUsed[row] = "No :";
    p.layState[row] = row == p.workLayer ? "Wk :" : "On :";
    p.layName[row] = formatInteger(row);
  }
  p.layCount = std::int16_t(std::min(count, kLibraryRows));
}

float LayerNameX1(int row) { return float(row + 2); }

double LayerNameRow(float x1) { return roundHalfEven(double(x1) - 2.0); }

bool AppendLayerNameRecord(Program& p, int row, const std::string& name) {
  if (TableFull(p)) {
    RefuseForMemory(p);
    return false;
  }
  const int slot = p.entCount;
  p.clearSlot(slot);
  p.entX1[slot] = LayerNameX1(row);
  p.entLayer[slot] = std::int16_t(row);
  p.entStatus[slot] = Status::On;
  p.entText[slot] = name;
  p.entType[slot] = kLayerNameType;
  ++p.entCount;
  CountDrawingChange(p);
  return true;
}

void SetWorkingLayer(Program& p, int row) {
  if (validLibraryRow(p.workLayer)) p.layState[p.workLayer] = "On :";
  p.layState[row] = "Wk :";
  p.workLayer = std::int16_t(row);
  RefillLayerList(p);
  // The working layer is never hidden: its hidden entities show, its selected ones are dropped.
  SetLayerStatuses(p, row, false, NotOut, Status::On);
  RedrawAll(p);
  SetFocus(p, "pic1");
}

void HideOrDisplayLayer(Program& p, int row) {
  if (row == p.workLayer) {
    SetFocus(p, "pic1");
    return;
  }
  const bool hide = p.layState[row] == "On :";
  p.layState[row] = hide ? "Off:" : "On :";
  SetLayerStatuses(p, row, false, NotOut, hide ? Status::Off : Status::On);
  RefillLayerList(p);
  RedrawAll(p);
  SetFocus(p, "pic1");
}

void PickLayerToName(Program& p, int row) {
  p.layNameRow = std::int16_t(row);
  p.frmMain.Combo3.text.clear();
  SetFocus(p, "Combo3");
}

void UnnameLayer(Program& p, int row) {
  p.layName[row] = std::to_string(row);
  const float named = LayerNameX1(row);
  bool removed = false;
  for (int i = 1; i < p.liveEnd(); ++i) {
    if (p.entType[i] != kLayerNameType || p.entX1[i] != named || p.entStatus[i] == Status::Out) continue;
    p.entStatus[i] = Status::Out;
    removed = true;
  }
  // The next save writes the layer's name no more: the drawing has a change to save.
  if (removed) CountDrawingChange(p);
  RefillLayerList(p);
}

// The dialog keeps the row chosen: its action reads into or writes that row, whatever is picked
// or edited while it stays open. Its mode resets pendingAction.
void PrepareLoadLayer(Program& p, int row) {
  p.frmfile.layerRow = row;
  Mode(p) = "Set Working Layer";
  SetUpFileDialog(p, FileMode::LoadLayer);
}

// A row without any slot has nothing to write; one whose entities were all deleted still does.
void PrepareSaveLayer(Program& p, int row) {
  bool any = false;
  for (int i = 1; i < p.liveEnd() && !any; ++i) any = p.entLayer[i] == row;
  if (!any) return;
  p.frmfile.layerRow = row;
  Mode(p) = "Set Working Layer";
  SetUpFileDialog(p, FileMode::SaveLayer);
}

namespace frmMain {

void ly3_Click(Program& p) { ListLayers(p, "Set Working Layer"); }
void ly7_Click(Program& p) { ListLayers(p, "Hide/Display Layer"); }
void ly9_Click(Program& p) {
  p.layNameRow = -1;
  ListLayers(p, "Name Layer");
}
void ly9a_Click(Program& p) { ListLayers(p, "Un-name Layer"); }
void ly13_Click(Program& p) { ListLayers(p, "Load Layer"); }
void ly15_Click(Program& p) { ListLayers(p, "Save Layer"); }

void ly5_Click(Program& p) {
  SetAllOtherLayers(p, "Off:", [](Status s) { return s == Status::On || s == Status::Sel; }, Status::Off);
}

void ly6_Click(Program& p) {
  SetAllOtherLayers(p, "On :", [](Status s) { return s == Status::Off; }, Status::On);
}

void ly11_Click(Program& p) {
  Mode(p) = "Add Layer";
  p.frmMain.Combo3.text.clear();
  SetFocus(p, "Combo3");
}

void Combo3_Click(Program& p) { p.frmMain.Combo3.text.clear(); }

void Combo3_KeyPress(Program& p, int& keyAscii) {
  if (keyAscii != 13) return;
  const std::string name = p.frmMain.Combo3.text;
  if (Mode(p) == "Add Layer")
    AddLayer(p, name);
  else if (Mode(p) == "Name Layer")
    NameLayer(p, name);
}

void Combo3_LostFocus(Program& p) {
  // The box shows the working layer again, so a name typed next is for no row the user sees.
  p.layNameRow = -1;
  if (validLibraryRow(p.workLayer)) p.frmMain.Combo3.text = p.layerLine(p.workLayer);
}

}  // namespace frmMain

}  // namespace tav
