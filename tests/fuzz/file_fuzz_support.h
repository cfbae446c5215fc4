#pragma once
// What the file readers' fuzz targets share: one program on the test fakes, a file opened
// through the file dialog as the user opens it, and the checks every reader must pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "database/journal.h"
#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_form.h"
#include "files/records.h"
#include "mainwindow/main_events.h"
#include "read_snapshot.h"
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

// The program of the whole run for one input: in its start state as the input begins (what a new
// program gives after Form_Load, with the user's folders on its file system), and brought back
// to what a new program is as the input ends, the slots the input reached emptied. Resetting at
// the end frees within the input what the input allocated: libFuzzer runs an input again, looking
// for a leak, whenever it ends with more allocations than frees.
class Session {
 public:
  Session() : t_(Built()) {
    t_.files.extraFolders = {"/home/user", kFolder};
    frmMain::Form_Load(t_.p());
  }
  ~Session() {
    test::ResetToStart(t_, SlotsReached() + 1);
    SlotsReached() = 1;
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  test::TestProgram& t() { return t_; }

 private:
  static test::TestProgram& Built() {
    static test::TestProgram* t = new test::TestProgram;
    return *t;
  }
  test::TestProgram& t_;
};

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
                       message == "Choose the layer again." ||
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

// The counts never pass their tables.
inline void CheckBounds(const Program& p) {
  Check(p.entCount >= 1 && p.entCount <= kLastEntitySlot + 1, "entCount within the table");
  Check(p.htCount >= 0 && p.htCount <= kLibraryRows, "htCount within the table");
  Check(p.mlCount >= 0 && p.mlCount <= kLibraryRows, "mlCount within the table");
  Check(p.layCount >= 0 && p.layCount <= kLibraryRows, "layCount within the table");
}

}  // namespace tav::fuzz
