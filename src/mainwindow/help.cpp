#include "mainwindow/help.h"

#include <optional>

#include "platform/file_system.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

std::string HelpText(const std::string& fileContents) {
  std::string text;
  text.reserve(fileContents.size() + fileContents.size() / 32);
  std::size_t start = 0;
  while (start < fileContents.size()) {
    std::size_t end = fileContents.find('\n', start);
    const std::size_t next = end == std::string::npos ? fileContents.size() : end + 1;
    if (end == std::string::npos) end = fileContents.size();
    std::size_t lineEnd = end;
    if (lineEnd > start && fileContents[lineEnd - 1] == '\r') --lineEnd;
    text.append(fileContents, start, lineEnd - start);
    text += '\n';
    start = next;
  }
  return text;
}

namespace {

constexpr char kHelpFileNotFound[] = "Help file not found!";

// The help file beside the program (the build folder), else where an install puts it: the
// folder share/tavolin beside the program's bin folder.
std::optional<std::string> ReadHelpFile(const FileSystem& files) {
  const std::string folder = files.programFolder();
  if (auto beside = files.readFile(joinPath(folder, kHelpFileName))) return beside;
  const std::size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string prefix = folder.substr(0, slash);
  return files.readFile(joinPath(prefix + "/share/tavolin", kHelpFileName));
}

}  // namespace

namespace frmMain {

void hlp3_Click(Program& p) {
  HelpForm& help = p.frmhelp;
  // The window opens over the drawing surface 1000 twips less high than the surface, room for
  // its frame, so that it covers neither the menu bar nor the entry line; its text scrolls. A
  // surface too small for the text box (one not laid out yet) keeps the heights as they were.
  const int height = p.frmMain.pic1.geo.height - 1000;
  if (height - 700 >= 0) {
    help.geo.height = height;
    help.Text1.geo.height = height - 700;
  }
  help.Text1.fontSize = 8;
  const auto contents = ReadHelpFile(p.platform.files);
  if (!contents) {
    p.frmMain.entry.text = kHelpFileNotFound;
    return;
  }
  // A help file read makes an earlier "not found" untrue, so that message goes; any other
  // (a function's prompt, another message) stays.
  if (p.frmMain.entry.text == kHelpFileNotFound) p.frmMain.entry.text.clear();
  help.Text1.text = HelpText(*contents);
  help.Show();
  SetFocus(p, "frmhelp.Text1");
}

}  // namespace frmMain

namespace frmhelp {

const EventTable& Events() {
  static const EventTable none;
  return none;
}

}  // namespace frmhelp

}  // namespace tav
