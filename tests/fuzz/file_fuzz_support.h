#pragma once
// What the file readers' fuzz targets share: one program on the test fakes, a file opened
// through the file dialog as the user opens it, and the checks every reader must pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_form.h"
#include "files/records.h"
#include "mainwindow/main_events.h"
#include "support/start_state.h"
#include "support/test_program.h"

namespace tav::fuzz {

inline constexpr char kFolder[] = "/home/user/Documents";

// The highest entCount the drawing reached during the current input.
inline int& SlotsReached() {
  static int reached = 1;
  return reached;
}
inline void NoteReach(const Program& p) { SlotsReached() = std::max(SlotsReached(), int(p.entCount)); }

// The program of the whole run, built once and brought back to its start state before each
// input: what a new program gives after Form_Load, the slots the last input reached emptied,
// with the user's folders on its file system.
inline test::TestProgram& Fixture() {
  static test::TestProgram* t = new test::TestProgram;
  test::ResetToStart(*t, SlotsReached() + 1);
  SlotsReached() = 1;
  t->files.extraFolders = {"/home/user", kFolder};
  frmMain::Form_Load(t->p());
  return *t;
}

inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "file fuzz check failed: %s\n", what);
  std::abort();
}

// Puts `bytes` into the folder as `name` and opens it through the dialog set up for `mode`:
// the file is clicked in the list and the action button pressed. True when the file was
// taken; false when the entry line reports a refusal.
inline bool OpenThroughDialog(Program& p, test::MemoryFileSystem& fs, FileMode mode, const std::string& name,
                              std::string_view bytes) {
  fs.contents[std::string(kFolder) + "/" + name] = std::string(bytes);
  NoteReach(p);
  SetUpFileDialog(p, mode);
  FileForm& f = p.frmfile;
  f.File1.listIndex = -1;
  for (std::size_t i = 0; i < f.File1.items.size(); ++i)
    if (f.File1.items[i] == name) f.File1.listIndex = int(i);
  Check(f.File1.listIndex >= 0, "the file is listed");
  frmfile::File1_Click(p);
  p.frmMain.entry.text.clear();
  frmfile::Command1_Click(p);
  NoteReach(p);
  const std::string& message = p.frmMain.entry.text;
  const bool refused = message == "File is damaged!" || message == "File not read!" ||
                       message == "You are out of memory! Save and exit now." || message.rfind("Nothing read:", 0) == 0;
  Check(refused == f.visible, "a refused file keeps the dialog, a taken one closes it");
  return !refused;
}

// The bytes of table rows first..end-1 in a layout, with the statuses and associate names of
// entity slots where the table has them.
template <typename Record, typename Layout>
void AppendRows(std::string& out, const Program& p, const Layout& layout, int first, int end) {
  Record r;
  for (int row = first; row < end; ++row) {
    LoadRecord(p, row, r, layout);
    EncodeRecord(out, r, layout);
  }
}
template <typename Record, typename Layout>
std::string RowsOf(const Program& p, const Layout& layout, int first, int end) {
  std::string out;
  AppendRows<Record>(out, p, layout, first, end);
  return out;
}

// Everything a read may change, as text: counts, the entity slots around the end of the
// drawing (where a read writes) with statuses and associate names, the libraries, the layers
// in use, the settings, the view and the Selection List. Written into `s`, which keeps its memory
// from one input to the next.
inline const std::string& Snapshot(const Program& p, std::string& s) {
  const int from = std::max(0, p.entCount - 300), to = std::min(kEntitySlots, p.entCount + 300);
  s.clear();
  s += std::to_string(p.entCount) + "/" + std::to_string(p.savedEntCount) + "/" + std::to_string(p.htCount) + "/" +
       std::to_string(p.mlCount) + "/" + std::to_string(p.layCount) + "/" + std::to_string(p.workLayer) + "/" +
       std::to_string(p.undoNext) + "/" + p.drawingName + "/" + p.funcName + "/" + std::to_string(p.stepNo) + "\n";
  AppendRows<EntityRecord>(s, p, kEntityLayout, from, to);
  for (int i = from; i < to; ++i) s += std::string(statusText(p.entStatus[i])) + p.entAssoc[i] + ";";
  AppendRows<HatchElementRecord>(s, p, kHatchLayout, 0, p.htCount);
  AppendRows<MultiLineMemberRecord>(s, p, kMultiLineLayout, 0, p.mlCount);
  // The layer rows in use, and the row a layer file goes onto.
  const int rows = std::clamp(std::max<int>(p.layCount, p.pickIndex + 1), 0, kLibraryRows);
  for (int row = 0; row < rows; ++row) s += p.layerLine(row) + ";";
  s += std::to_string(p.textSize) + p.numStyle + p.textFont + std::to_string(p.dimStyle) +
       std::to_string(p.curColour) + std::to_string(p.viewXMin) + std::to_string(p.viewYMax);
  for (const std::string& line : p.frmMain.List1.items) s += line + ";";
  return s;
}

// The counts never pass their tables.
inline void CheckBounds(const Program& p) {
  Check(p.entCount >= 1 && p.entCount <= kLastEntitySlot + 1, "entCount within the table");
  Check(p.htCount >= 0 && p.htCount <= kLibraryRows, "htCount within the table");
  Check(p.mlCount >= 0 && p.mlCount <= kLibraryRows, "mlCount within the table");
  Check(p.layCount >= 0 && p.layCount <= kLibraryRows, "layCount within the table");
}

}  // namespace tav::fuzz
