#include "mainwindow/start_file.h"

#include <string_view>

#include "files/file_actions.h"
#include "files/file_form.h"
#include "files/file_names.h"
#include "files/file_result.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

struct StartType {
  std::string_view extension;
  FileMode mode;
  std::string_view pattern;
};
constexpr StartType kStartTypes[] = {
    {".zkd", FileMode::OpenDrawing, "*.zkd"},        {".dxf", FileMode::OpenDxf, "*.dxf"},
    {".zkh", FileMode::OpenHatch, "*.zkh"},          {".zka", FileMode::OpenAssociate, "*.zka"},
    {".zkm", FileMode::OpenMultipleLines, "*.zkm"},
};

// The type of a file name by its extension, compared without letter case; null for none.
const StartType* startTypeOf(std::string_view name) {
  for (const StartType& t : kStartTypes)
    if (EndsWithIgnoringCase(name, t.extension)) return &t;
  return nullptr;
}

bool notRead(Program& p) {
  ShowMessageOverTypedValue(p, std::string(FileResultMessage(FileResult::NotRead)));
  return false;
}

}  // namespace

bool OpenStartFile(Program& p, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return notRead(p);
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash), name = path.substr(slash + 1);
  const StartType* start = startTypeOf(name);
  const FileSystem& files = p.platform.files;
  if (start == nullptr || name.size() == start->extension.size() || !files.isFolder(folder)) return notRead(p);
  const FileType& type = *FileTypeOfPattern(start->pattern);
  p.*type.folder = folder;
  p.*type.drive = files.volumeOf(folder);
  SetUpFileDialog(p, start->mode);
  FileForm& f = p.frmfile;
  // The dialog shows the remembered folder unless that cannot be shown: nothing of another
  // folder is ever read in the file's place.
  if (f.folder != folder) {
    f.visible = false;
    SetFocus(p, "pic1");
    return notRead(p);
  }
  f.Text1.text = name;
  f.Text1.selStart = int(name.size());
  frmfile::Command1_Click(p);
  // An open that succeeds hides the dialog; one that fails leaves it up with its message.
  const bool opened = !f.visible;
  if (!opened) {
    f.visible = false;
    SetFocus(p, "pic1");
    if (p.frmMain.entry.text.empty()) notRead(p);
  }
  return opened;
}

void OpenCommandLineFiles(Program& p, const std::string& path, const std::vector<std::string>& others) {
  OpenStartFile(p, path);
  for (const std::string& other : others) {
    std::string said = p.frmMain.entry.text;
    if (!said.empty()) said += "  ";
    ShowMessageOverTypedValue(p, said + "Only one drawing at a time: " + other + " not opened.");
  }
}

}  // namespace tav
