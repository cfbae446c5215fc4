// A record of work a program kept when it could not ask, as the session's restart and a plain
// start read it from the state folder; it may name a drawing file kept beside its drawing. A
// record refused changes nothing of the drawing; one taken gives a drawing within its tables,
// unsaved, named by a plain file name in an absolute folder (or untitled), and goes.
#include <cstdint>
#include <string>

#include "file_fuzz_support.h"
#include "files/drawing_writer.h"
#include "mainwindow/recovery_question.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  using namespace tav::fuzz;
  Session session;
  test::TestProgram& t = session.t();
  Program& p = t.p();
  test::MemoryFileSystem& fs = t.files;
  const std::string state = fs.stateFolder();
  fs.extraFolders.push_back(state);
  // The copy a record may name: a drawing of one line, the file {1, 7}.
  static const std::string copy = [] {
    test::TestProgram maker;
    maker->entType[1] = EntityType::Line;
    maker->entStatus[1] = Status::On;
    maker->entLayer[1] = 1;
    maker->entCount = 2;
    StoreSettingsInHeader(maker.p());
    return EncodeDrawing(maker.p(), DrawingSaveMode::Whole);
  }();
  const std::string kept = std::string(kFolder) + "/site-unsaved.zkd";
  fs.contents[kept] = copy;
  fs.identities[kept] = FileIdentity{1, 7};
  const std::string record = state + "/kept-1.rec";
  fs.contents[record] = std::string(reinterpret_cast<const char*>(data), size);

  static ReadSnapshot before;
  before.take(p);
  const std::string name = p.drawingName;
  const bool restored = RestoreSessionWork(p, "client_1_2");
  if (!restored) {
    OfferRecoveredDrawings(p);
    if (p.frmrecover.visible) frmrecover::Command1_Click(p);
  }
  NoteReach(p);
  CheckBounds(p);
  Check(!p.frmrecover.visible, "the question is answered");
  if (!DrawingChanged(p)) {
    Check(before.same(p) && p.drawingName == name, "a refused record changes nothing");
    return 0;
  }
  Check(!fs.contents.count(record), "a record taken goes");
  Check(p.drawingName.find('/') == std::string::npos && !p.drawingName.empty(), "a plain name");
  Check(p.drawingFolder.empty() || p.drawingFolder.starts_with('/'), "an absolute folder or none");
  return 0;
}
