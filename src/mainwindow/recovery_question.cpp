#include "mainwindow/recovery_question.h"

#include <optional>

#include "files/file_result.h"
#include "files/recovery_format.h"
#include "mainwindow/kept_offers.h"
#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// The question about an offer: its drawing's name (with its folder, the home folder as "~"), or
// for a file no record names its own path, when it was written, and whether the drawing's saved
// file is newer.
std::string Question(Program& p, const KeptOffer& offer) {
  const FileSystem& files = p.platform.files;
  std::string name = homeShortened(offer.path, files.homeFolder()), folder;
  if (offer.recoveryFile) {
    const std::optional<std::string> bytes = files.readFile(offer.path);
    const std::optional<RecoveryHeader> header = bytes ? ReadRecoveryHeader(*bytes) : std::nullopt;
    name = header ? header->name : offer.path.substr(offer.path.rfind('/') + 1);
    if (header) folder = header->folder;
  } else if (!offer.records.empty()) {
    name = offer.name;
    folder = offer.folder;
  }
  bool older = false;
  if (!folder.empty()) {
    const std::string saved = joinPath(folder, name);
    name = homeShortened(saved, files.homeFolder());
    older = files.modifiedTime(saved).value_or(0) > offer.written;
  }
  return "A drawing was not saved: " + name + ", " + p.platform.desktop.localTime(offer.written) +
         (older ? ", older than its saved file" : "") + ". Recover it?";
}

// Asks about the next offer whose locks can be taken; hides the question when none is left.
void AskNext(Program& p) {
  RecoverForm& f = p.frmrecover;
  f.asked = {};
  f.askedLocks.clear();
  while (!f.waiting.empty()) {
    KeptOffer offer = std::move(f.waiting.front());
    f.waiting.erase(f.waiting.begin());
    // A running program's, or another start asks about it, or it is gone.
    if (!LockOffer(p, offer, f.askedLocks)) continue;
    f.Label1.caption = Question(p, offer);
    f.asked = std::move(offer);
    f.Show();
    f.focus = "Command1";
    return;
  }
  f.visible = false;
  SetFocus(p, "pic1");
}

}  // namespace

void OfferRecoveredDrawings(Program& p) {
  p.frmrecover.waiting = FindLeftWork(p);
  AskNext(p);
}

bool RestoreSessionWork(Program& p, const std::string& session) {
  std::optional<KeptOffer> offer = FindSessionWork(p, session);
  std::vector<std::unique_ptr<FileLock>> locks;
  if (!offer || !LockOffer(p, *offer, locks)) return false;
  const FileResult result = TakeOffer(p, *offer, locks);
  if (result != FileResult::Done) ShowMessageOverTypedValue(p, std::string(FileResultMessage(result)));
  return result == FileResult::Done;
}

namespace frmrecover {

void Command1_Click(Program& p) {
  RecoverForm& f = p.frmrecover;
  if (f.asked.path.empty()) return;
  const FileResult result = TakeOffer(p, f.asked, f.askedLocks);
  if (result != FileResult::Done) {
    ShowMessageOverTypedValue(p, std::string(FileResultMessage(result)));
    return AskNext(p);
  }
  f.waiting.clear();
  AskNext(p);
}

void Command2_Click(Program& p) {
  if (!p.frmrecover.asked.path.empty()) AskNext(p);
}

void Command3_Click(Program& p) {
  RecoverForm& f = p.frmrecover;
  if (f.asked.path.empty()) return;
  DeleteOffer(p, f.asked);
  AskNext(p);
}

void Form_Unload(Program& p, int&) {
  p.frmrecover.waiting.clear();
  AskNext(p);
}

const EventTable& Events() {
  static const EventTable rows = {
      {"Form", Event::Unload, Form_Unload},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
      {"Command3", Event::Click, Command3_Click},
  };
  return rows;
}

}  // namespace frmrecover

}  // namespace tav
