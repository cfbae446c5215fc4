#include "files/file_dialog.h"

#include "database/utf8_text.h"
#include "files/file_actions.h"
#include "files/file_form.h"
#include "files/file_names.h"
#include "files/name_letters.h"
#include "platform/file_system.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

void RememberFolder(Program& p) {
  FileForm& f = p.frmfile;
  if (const FileType* type = FileTypeOfPattern(f.pattern)) p.*type->folder = f.folder;
}

// Shows another folder with the action button's warning of a save mode: "Save" first, then
// "Overwrite?" when the name box's name is listed there.
template <typename Show>
void ChangeFolder(Program& p, Show show) {
  FileForm& f = p.frmfile;
  const bool save = IsSaveMode(f);
  if (save) f.Command1.caption = "Save";
  show();
  if (save && NameIsListed(f)) f.Command1.caption = "Overwrite?";
}

// A letter or digit of any script, with its accents and vowel signs, is as safe in a file name
// as a to z and 0 to 9; so are the blank, "-", "." and "_", and a zero-width non-joiner or joiner
// after a letter (`before`, the character before the caret), as Persian, Sinhala and Malayalam
// spell with them. Every other mark, symbol, control, format or private-use character is dropped.
bool SaveKeyPasses(int key, char32_t before) {
  if (key == kBackspace || key == ' ' || key == '-' || key == '.' || key == '_') return true;
  return key > 0 && (IsNameLetter(char32_t(key)) || (IsJoiner(char32_t(key)) && JoinsAfter(before)));
}

// The caret after the last character of the name box.
void CaretToEnd(TextBox& box) { box.selStart = int(Utf8Characters(box.text).size()); }

void EnterName(Program& p) {
  FileForm& f = p.frmfile;
  if (f.Text1.text.empty()) return;
  const FileType* type = FileTypeOfPattern(f.pattern);
  if (type == nullptr) return;
  f.Text1.text = SaveFileName(f.Text1.text, type->extension);
  CaretToEnd(f.Text1);
  if (NameIsListed(f)) f.Command1.caption = "Overwrite?";
  f.focus = "Command1";
}

}  // namespace

namespace frmfile {

void Text1_KeyPress(Program& p, int& keyAscii) {
  FileForm& f = p.frmfile;
  if (keyAscii == kEscape) {
    keyAscii = 0;
    int cancel = 0;
    Form_Unload(p, cancel);
    return;
  }
  if (!IsSaveMode(f)) {
    keyAscii = 0;
    f.focus = "File1";
    File1_GotFocus(p);
    return;
  }
  if (keyAscii == kEnter) {
    keyAscii = 0;
    EnterName(p);
    return;
  }
  if (keyAscii == ',') keyAscii = '.';
  if (!SaveKeyPasses(keyAscii, f.Text1.characterBeforeCaret())) keyAscii = 0;
}

void Text1_Click(Program& p) {
  FileForm& f = p.frmfile;
  if (IsSaveMode(f)) {
    f.Command1.caption = "Save";
    f.Text1.text.clear();
    f.Text1.selStart = 0;
  } else {
    f.focus = "File1";
    File1_GotFocus(p);
  }
}

void File1_GotFocus(Program& p) {
  FileForm& f = p.frmfile;
  if (!IsSaveMode(f)) return;
  if (NameIsListed(f)) f.Command1.caption = "Overwrite?";
  f.focus = "Command1";
}

void File1_Click(Program& p) {
  FileForm& f = p.frmfile;
  const int i = f.File1.listIndex;
  if (i < 0 || i >= int(f.File1.items.size())) return;
  f.Text1.text = f.File1.items[i];
  CaretToEnd(f.Text1);
  RememberFolder(p);
  f.focus = "Command1";
}

void Dir1_Change(Program& p) {
  FileForm& f = p.frmfile;
  const int i = f.Dir1.listIndex;
  if (i < 0 || i >= int(f.dirPaths.size())) return;
  ChangeFolder(p, [&] { ShowFolder(p, f.dirPaths[i]); });
}

void Dir1_Click(Program& p) { RememberFolder(p); }

void Drive1_Change(Program& p) {
  FileForm& f = p.frmfile;
  const FileSystem& files = p.platform.files;
  const int i = f.Drive1.listIndex;
  if (i < 0 || i >= int(f.Drive1.items.size())) return;
  ChangeFolder(p, [&] {
    if (!ShowDrive(p, f.Drive1.items[i])) ShowDrive(p, files.volumeOf(files.homeFolder()));
  });
  if (const FileType* type = FileTypeOfPattern(f.pattern)) p.*type->drive = f.drive;
}

void Form_Unload(Program& p, int&) {
  p.frmfile.visible = false;
  p.pendingAction = PendingAction::None;
  SetFocus(p, "pic1");
}

const EventTable& Events() {
  static const EventTable rows = {
      {"Form", Event::Unload, Form_Unload},
      {"Drive1", Event::Change, Drive1_Change},
      {"Dir1", Event::Click, Dir1_Click},
      {"Dir1", Event::Change, Dir1_Change},
      {"File1", Event::GotFocus, File1_GotFocus},
      {"File1", Event::Click, File1_Click},
      {"Text1", Event::KeyPress, Text1_KeyPress},
      {"Text1", Event::Click, Text1_Click},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
  };
  return rows;
}

}  // namespace frmfile

}  // namespace tav
