#include "files/file_actions.h"

#include <algorithm>
#include <string>

#include "engine/prompts.h"
#include "engine/selection.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_form.h"
#include "files/file_names.h"
#include "files/library_files.h"
#include "files/new_drawing.h"
#include "mainwindow/auto_save.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/session_end.h"
#include "platform/canvas.h"
#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/name_lists.h"
#include "settingsui/selection_list.h"

namespace tav {

namespace {

constexpr char kTextCutMessage[] = "Saved; a text longer than the file holds was cut.";

class BusyPointer {
 public:
  explicit BusyPointer(Program& p) : desktop_(p.platform.desktop) { desktop_.setBusy(true); }
  ~BusyPointer() { desktop_.setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  DesktopServices& desktop_;
};

// The dialog goes away after an action; the file list lists what was written next time.
void CloseDialog(Program& p) {
  p.frmfile.visible = false;
  RefreshFileList(p);
  SetFocus(p, "pic1");
}

// A read or write that failed: its message in the entry line (a reader that took nothing has put
// its own there), the dialog left as it is.
bool Failed(Program& p, FileResult result) {
  if (result == FileResult::Done) return false;
  if (result != FileResult::NothingRead) ShowMessageOverTypedValue(p, std::string(FileResultMessage(result)));
  return true;
}

// An associate is loaded already when a member in the drawing carries the name it would be
// stored under.
bool AssociateLoaded(const Program& p, const std::string& name) { return p.entAssoc.anyIs(1, p.liveEnd(), name); }

// A hatch or multiple-line file read: listed in the Selection List, or, when its names are in
// memory already, nothing read and nothing said.
bool LibraryRead(Program& p, FileResult result) {
  if (result == FileResult::LoadedAlready) {
    CloseDialog(p);
    return false;
  }
  return !Failed(p, result);
}

void OpenFile(Program& p, const FileType& type, const std::string& name, const std::string& path) {
  // What the entry line said belongs to what came before: the open says its own (what an import
  // passed over, the memory warning, why the file was refused) or nothing. A value being typed
  // there is the user's, not a message, and stays.
  ClearEntryMessage(p);
  FileForm& f = p.frmfile;
  const std::string_view pattern = type.pattern;
  if (pattern == "*.zkd") {
    const bool layer = f.caption == "Load Layer";
    if (Failed(p, ReadDrawingFile(p, path, layer ? DrawingReadMode::LoadLayer : DrawingReadMode::Open, f.layerRow)))
      return;
    if (!layer) {
      p.drawingName = name;
      p.drawingFolder = f.folder;
      SayIfOpenInAnotherProgram(p);
    }
    CloseDialog(p);
    ShowFunctionPrompt(p);
  } else if (pattern == "*.zkh") {
    if (!LibraryRead(p, ReadHatchFile(p, path, WhenLoaded::Refuse))) return;
    CloseDialog(p);
    FillHatchNameList(p);
    SetFocus(p, "List1");
  } else if (pattern == "*.zka") {
    const std::string associate = NameLessExtension(name);
    if (AssociateLoaded(p, associate)) return CloseDialog(p);
    if (Failed(p, ReadAssociateFile(p, path, associate))) return;
    CloseDialog(p);
    FillAssociateNameList(p);
    // The associate read is placed next, under the name its members were given.
    StartPlaceAssociate(p, associate);
  } else if (pattern == "*.zkm") {
    if (!LibraryRead(p, ReadMultiLineFile(p, path, WhenLoaded::Refuse))) return;
    CloseDialog(p);
    FillMultiLineNameList(p);
    SetFocus(p, "List1");
  } else if (pattern == "*.dxf") {
    if (!f.readDxf || Failed(p, f.readDxf(p, path))) return;
    p.dxfName = name;
    p.drawingFolder = f.folder;
    CloseDialog(p);
    ShowFunctionPrompt(p);
  }
}

// An open that would replace a drawing changed since the dialog was set up reads nothing: the
// dialog asks Save Changes with the open to follow, as the menu entry would, and keeps the file
// picked. An Open DXF answered Close leaves the drawing unsaved, but unchanged since the open
// dialog came back, so that open goes on.
bool AskBeforeReplacing(Program& p, const std::string& name) {
  FileForm& f = p.frmfile;
  const PendingAction pending = f.caption == "Open Drawing" ? PendingAction::OpenDrawing
                                : f.caption == "Open DXF"   ? PendingAction::OpenDxf
                                                            : PendingAction::None;
  if (pending == PendingAction::None || p.drawingChanges == f.drawingChangesAtSetUp) return false;
  const std::string folder = f.folder;
  AskSaveChanges(p, pending);
  f.openName = name;
  f.openFolder = folder;
  return true;
}

// The open dialog after Save Changes for an open was answered; when the open had asked it, with
// the file the user had picked, in its folder, as after the pick.
void SetUpOpenAgain(Program& p, FileMode mode) {
  FileForm& f = p.frmfile;
  const std::string name = f.openName, folder = f.openFolder;
  SetUpFileDialog(p, mode);
  if (name.empty() || !ShowFolder(p, folder)) return;
  f.Text1.text = name;
  f.Text1.selStart = int(name.size());
  const auto listed = std::find(f.File1.items.begin(), f.File1.items.end(), name);
  if (listed != f.File1.items.end()) f.File1.listIndex = int(listed - f.File1.items.begin());
  f.focus = "Command1";
}

// What a whole drawing saved under Save Changes was waiting for; after a plain save, only the
// caption with the new name. The desktop session's end only waited for the save: the session
// manager ends the program.
void CarryOutPending(Program& p) {
  const PendingAction pending = p.pendingAction;
  switch (pending) {
    case PendingAction::Exit: return EndProgram(p);
    case PendingAction::Close:
    case PendingAction::OpenDrawing:
    case PendingAction::OpenDxf:
      NewDrawing(p);
      p.pendingAction = PendingAction::None;
      if (pending == PendingAction::OpenDrawing) return SetUpOpenAgain(p, FileMode::OpenDrawing);
      if (pending == PendingAction::OpenDxf) return SetUpOpenAgain(p, FileMode::OpenDxf);
      return CloseDialog(p);
    case PendingAction::SessionEnd:
      p.pendingAction = PendingAction::None;
      break;
    case PendingAction::None:
      break;
  }
  ShowFunctionPrompt(p);
  CloseDialog(p);
}

// A whole drawing or a layer of it is written only while the drawing the dialog was set up for is
// still the one in memory: a close, an open or an import since has taken it away.
bool DrawingReplacedSinceSetUp(const Program& p) {
  const FileForm& f = p.frmfile;
  return (f.caption == "Save File" || f.caption == "Save Layer") && p.drawingNumber != f.drawingNumberAtSetUp;
}

void SaveFile(Program& p, const FileType& type, const std::string& name, const std::string& path) {
  FileForm& f = p.frmfile;
  p.*type.folder = f.folder;
  const std::string_view pattern = type.pattern;
  if (pattern == "*.zkd") {
    if (DrawingReplacedSinceSetUp(p)) return void(Failed(p, FileResult::NothingToSave));
    const DrawingSaveMode mode = f.caption == "Save Layer"      ? DrawingSaveMode::Layer
                                 : f.caption == "Save Selected" ? DrawingSaveMode::Selected
                                                                : DrawingSaveMode::Whole;
    // The selection may have been dropped while the dialog was open: no empty drawing is written.
    const bool noSelection = mode == DrawingSaveMode::Selected && CountSelected(p) == 0;
    bool textCut = false;
    if (Failed(p, noSelection ? FileResult::NothingSelected : WriteDrawingFile(p, path, mode, f.layerRow, &textCut)))
      return;
    if (mode != DrawingSaveMode::Whole) {
      CloseDialog(p);
    } else {
      p.drawingName = name;
      p.drawingFolder = f.folder;
      CarryOutPending(p);
    }
    // Saved all the same: the entry line says what the file could not hold.
    if (textCut) ShowMessageOverTypedValue(p, kTextCutMessage);
    return;
  }
  FileResult result = FileResult::Done;
  if (pattern == "*.zkh") result = WriteHatchFile(p, path, f.libraryEntry);
  if (pattern == "*.zka") result = WriteAssociateFile(p, path, f.libraryEntry);
  if (pattern == "*.zkm") result = WriteMultiLineFile(p, path, f.libraryEntry);
  if (pattern == "*.dxf") {
    if (!f.writeDxf) return;
    // As for Save Selected: a selection dropped while the dialog was open writes no empty file.
    result = CountSelected(p) == 0 ? FileResult::NothingSelected : f.writeDxf(p, path);
    if (result == FileResult::Done) p.dxfName = name;
  }
  if (Failed(p, result)) return;
  CloseDialog(p);
}

}  // namespace

namespace frmfile {

void Command1_Click(Program& p) {
  BusyPointer busy(p);
  FileForm& f = p.frmfile;
  if (f.Text1.text.empty()) {
    f.focus = "File1";
    return;
  }
  const bool open = f.Command1.caption == "Open";
  const bool save = f.Command1.caption == "Save" || f.Command1.caption == "Overwrite?";
  const FileType* type = FileTypeOfPattern(f.pattern);
  if ((!open && !save) || type == nullptr) return;
  const std::optional<std::string> name = ActionFileName(f.Text1.text, save, type->extension);
  if (!name) {
    f.Text1.text.clear();
    f.Text1.selStart = 0;
    f.focus = "Text1";
    return;
  }
  f.Text1.text = *name;
  const std::string path = joinPath(f.folder, *name);
  if (open && AskBeforeReplacing(p, *name)) return;
  if (open)
    OpenFile(p, *type, *name, path);
  else
    SaveFile(p, *type, *name, path);
}

void Command2_Click(Program& p) {
  p.frmfile.visible = false;
  SetFocus(p, "pic1");
  if (p.frmfile.Command1.caption == "Open") return;
  switch (p.pendingAction) {
    case PendingAction::Exit: return EndProgram(p);
    case PendingAction::Close:
      NewDrawing(p);
      p.pendingAction = PendingAction::None;
      return;
    case PendingAction::OpenDrawing:
      NewDrawing(p);
      p.pendingAction = PendingAction::None;
      return SetUpOpenAgain(p, FileMode::OpenDrawing);
    case PendingAction::OpenDxf:
      p.canvas().clear();
      p.canvas().takeBackdrop();
      p.pendingAction = PendingAction::None;
      return SetUpOpenAgain(p, FileMode::OpenDxf);
    case PendingAction::SessionEnd:
      // The desktop session may end; the drawing stays in memory until the program ends. The
      // answer holds only until the drawing changes.
      LetSessionEndUnsaved(p);
      p.pendingAction = PendingAction::None;
      return;
    case PendingAction::None: return;
  }
}

}  // namespace frmfile

}  // namespace tav
