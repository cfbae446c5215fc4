// A recovery file left by a program that ended unsaved, offered at start-up and recovered. A file
// refused changes nothing of the drawing; one taken gives a drawing within its tables, unsaved,
// named by a plain file name in an absolute folder (or untitled), and becomes the program's own
// recovery file, which holds the drawing as recovered.
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/recovery_format.h"
#include "mainwindow/recovery_question.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  using namespace tav::fuzz;
  Session session;
  test::TestProgram& t = session.t();
  Program& p = t.p();
  test::MemoryFileSystem& fs = t.files;
  const std::string state = fs.stateFolder();
  std::erase_if(fs.contents, [&](const auto& file) { return file.first.starts_with(state); });
  const std::string path = state + "/drawing-1.zkr";
  fs.contents[path] = std::string(reinterpret_cast<const char*>(data), size);

  static ReadSnapshot before;
  before.take(p);
  const std::string name = p.drawingName;
  OfferRecoveredDrawings(p);
  Check(p.frmrecover.visible && p.frmrecover.asked.path == path, "the file is offered");
  p.frmMain.entry.text.clear();
  frmrecover::Command1_Click(p);
  NoteReach(p);
  CheckBounds(p);
  Check(!p.frmrecover.visible, "the question is answered");
  if (!p.frmMain.entry.text.empty() && p.recovery.path != path) {
    Check(before.same(p) && p.drawingName == name, "a refused file changes nothing");
    return 0;
  }
  Check(p.recovery.path == path, "the file recovered is the program's own");
  Check(DrawingChanged(p), "a recovered drawing counts as unsaved");
  Check(p.drawingName.find('/') == std::string::npos && !p.drawingName.empty(), "a plain name");
  Check(p.drawingFolder.empty() || p.drawingFolder.starts_with('/'), "an absolute folder or none");
  Check(!ChangedSinceAutoSave(p), "the recovery file holds the drawing as recovered");
  return 0;
}
