#include "mainwindow/print_start_file.h"

#include "database/number_text.h"
#include "files/file_result.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/start_file.h"
#include "platform/file_system.h"
#include "print/print_scale_form.h"
#include "program/event_registry.h"
#include "program/program.h"

namespace tav {

namespace {

void selectEveryShownEntity(Program& p) {
  for (int i = 1, end = p.liveEnd(); i < end; ++i)
    if (p.entStatus[i] == Status::On) p.entStatus[i] = Status::Sel;
}

CommandLinePrint failed(Program& p, CommandLinePrint result, std::string message = {}) {
  result.status = 1;
  result.message = message.empty() ? p.frmMain.entry.text : std::move(message);
  return result;
}

// Why the open read nothing of the file at `path`, by the message it left: a file its reader
// refused is damaged; one not read says why when the file system is asked for its start now, and
// one that can be read was not read for its type. Empty when the open failed otherwise.
std::string UnreadReason(Program& p, const std::string& path) {
  const std::string& said = p.frmMain.entry.text;
  if (said == FileResultMessage(FileResult::Damaged)) return "damaged";
  if (said != FileResultMessage(FileResult::NotRead)) return {};
  FileSystem& files = p.platform.files;
  if (files.readFileStart(path, 0)) return "not a drawing or DXF file";
  return SystemReason(files.lastError());
}

}  // namespace

CommandLinePrint PrintStartFile(Program& p, const std::string& path, const std::string& scale) {
  CommandLinePrint result;
  if (!OpenStartFile(p, path)) {
    result.unread = UnreadReason(p, path);
    return failed(p, result);
  }
  result.notes = p.frmMain.entry.text;
  p.frmMain.entry.text.clear();
  selectEveryShownEntity(p);
  frmMain::picset_Click(p);
  PrintScaleForm& dialog = p.frmprintset;
  if (!dialog.visible) return failed(p, result);
  if (!scale.empty()) {
    double wanted = 0, fitted = 0;
    if (!parseNumber(scale, wanted) || !parseNumber(dialog.Text2.text, fitted) || float(wanted) < float(fitted))
      return failed(p, result, "Scale 1:" + scale + " is smaller than the fitted 1:" + dialog.Text2.text + ".");
    dialog.Text1.text = scale;
  }
  RaiseEvent(p, "frmprintset.Command1", Event::Click);
  if (p.frmMain.entry.text == FileResultMessage(FileResult::NotSaved)) return failed(p, result);
  return result;
}

}  // namespace tav
