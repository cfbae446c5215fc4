/*
 * Sets up the file dialog and fills its drive, folder and file lists. kFileTypes ties each pattern
 * to its extension, its type text and member pointers to the program's remembered drive and folder
 * for that type. kModes ties each FileMode to its caption, pattern, save flag and proposed name.
 * SetUpFileDialog looks up both rows and snapshots the drawing's change count and number for later
 * checks. It then calls ShowDrive and ShowFolder, which refill all three lists. DrawingReplaced
 * bumps the drawing number and hides any dialog that acts on the old drawing.
 */
#include "files/file_form.h"

#include <algorithm>

#include "dxf/dxf.h"
#include "files/file_dialog.h"
#include "files/file_names.h"
#include "platform/file_system.h"
#include "program/program.h"

namespace tav {

namespace {

using S = DrawingSettings;
// FileTypeOfPattern hands out pointers into this static table, so they stay valid for the whole
// run.
constexpr FileType kFileTypes[] = {
    {"*.zkd", ".zkd", "Tavolin Drawing    *.zkd", &S::wkDriveDrawing, &S::wkDirDrawing},
    {"*.zka", ".zka", "Tavolin Associate    *.zka", &S::wkDriveAssoc, &S::wkDirAssoc},
    {"*.zkh", ".zkh", "Tavolin Hatch    *.zkh", &S::wkDriveHatch, &S::wkDirHatch},
    {"*.zkm", ".zkm", "Multiple Lines    *.zkm", &S::wkDriveMl, &S::wkDirMl},
    {"*.dxf", ".dxf", "DXF Format    *.dxf", &S::wkDriveDxf, &S::wkDirDxf},
};

std::string DrawingName(const Program& p) { return p.drawingName; }
std::string SelectedName(const Program&) { return "selected.zkd"; }
// An empty name is proposed when validLibraryRow rejects the chosen row, for example -1 after
// DrawingReplaced.
std::string LayerName(const Program& p) {
  const int row = p.frmfile.layerRow;
  return validLibraryRow(row) ? p.layName[row] + ".zkd" : std::string();
}
// libraryEntry is left alone only by the three library save modes; SetUpFileDialog sets it to
// kNoName for every other mode.
std::string HatchName(const Program& p) { return p.frmfile.libraryEntry + ".zkh"; }
std::string AssociateName(const Program& p) { return p.frmfile.libraryEntry + ".zka"; }
std::string MultiLineName(const Program& p) { return p.frmfile.libraryEntry + ".zkm"; }
std::string DxfName(const Program& p) { return p.dxfName; }

// Whether a mode writes a library entry: the one its caller chose.
bool SavesLibraryEntry(FileMode mode) {
  return mode == FileMode::SaveHatch || mode == FileMode::SaveAssociate || mode == FileMode::SaveMultipleLines;
}

struct ModeRow {
  FileMode mode;
  std::string_view caption;
  std::string_view pattern;
  bool save;
  std::string (*proposed)(const Program&);  // the name a save proposes
};

// Every save row has a proposed-name function, called at setup; open rows leave it null because it
// is used only when save is true.
constexpr ModeRow kModes[] = {
    {FileMode::OpenDrawing, "Open Drawing", "*.zkd", false, nullptr},
    {FileMode::LoadLayer, "Load Layer", "*.zkd", false, nullptr},
    {FileMode::OpenAssociate, "Open Associate", "*.zka", false, nullptr},
    {FileMode::OpenHatch, "Open Hatch", "*.zkh", false, nullptr},
    {FileMode::OpenMultipleLines, "Open Multiple Lines", "*.zkm", false, nullptr},
    {FileMode::OpenDxf, "Open DXF", "*.dxf", false, nullptr},
    {FileMode::SaveFile, "Save File", "*.zkd", true, DrawingName},
    {FileMode::SaveSelected, "Save Selected", "*.zkd", true, SelectedName},
    {FileMode::SaveLayer, "Save Layer", "*.zkd", true, LayerName},
    {FileMode::SaveChanges, "Save Changes", "*.zkd", true, DrawingName},
    {FileMode::SaveHatch, "Save Hatch", "*.zkh", true, HatchName},
    {FileMode::SaveAssociate, "Save Associate", "*.zka", true, AssociateName},
    {FileMode::SaveMultipleLines, "Save Multiple Lines", "*.zkm", true, MultiLineName},
    {FileMode::SaveDxf, "Save DXF", "*.dxf", true, DxfName},
};

const ModeRow& RowOf(FileMode mode) {
  // There is no end check, so mode must appear in kModes.
  return *std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeRow& r) { return r.mode == mode; });
}

// The folder list's lines: the open folder's ancestors from the drive's root, each indented
// by its depth, then its subfolders one step deeper.
void FillFolderList(Program& p) {
  FileForm& f = p.frmfile;
  const FileSystem& files = p.platform.files;
  f.Dir1.items.clear();
  f.dirPaths.clear();
  // The chain starts at the drive when the folder lies on it, otherwise at "/". With drive
  // "/media/usb" and folder "/media/usb/work/plans", the lines are "/media/usb", "  work" and "
  // plans", with dirPaths "/media/usb", "/media/usb/work" and "/media/usb/work/plans".
  const bool onDrive = !f.drive.empty() && f.folder.compare(0, f.drive.size(), f.drive) == 0;
  const std::string path = onDrive ? f.drive : std::string(1, '/');
  f.Dir1.items.push_back(path);
  f.dirPaths.push_back(path);
  std::string indent = "  ";
  std::size_t pos = path.size();
  while (pos < f.folder.size()) {
    // Steps over the separator; the check at the next branch skips empty parts left by doubled
    // slashes.
    if (f.folder[pos] == '/') ++pos;
    const std::size_t next = std::min(f.folder.find('/', pos), f.folder.size());
    if (next > pos) {
      f.Dir1.items.push_back(indent + f.folder.substr(pos, next - pos));
      f.dirPaths.push_back(f.folder.substr(0, next));
      indent += "  ";
    }
    pos = next;
  }
  // Selects the open folder's own line, which is the last ancestor line, before its subfolders are
  // appended.
  f.Dir1.listIndex = int(f.Dir1.items.size()) - 1;
  for (const std::string& sub : files.folders(f.folder)) {
    f.Dir1.items.push_back(indent + sub);
    f.dirPaths.push_back(joinPath(f.folder, sub));
  }
}

void FillDriveList(Program& p) {
  FileForm& f = p.frmfile;
  f.Drive1.items = p.platform.files.volumes();
  const auto it = std::find(f.Drive1.items.begin(), f.Drive1.items.end(), f.drive);
  // Set to -1 when the drive is not among the current volumes.
  f.Drive1.listIndex = it == f.Drive1.items.end() ? -1 : int(it - f.Drive1.items.begin());
}

}  // namespace

const FileType* FileTypeOfPattern(std::string_view pattern) {
  for (const FileType& t : kFileTypes)
    if (t.pattern == pattern) return &t;
  return nullptr;
}

// The DXF hooks are plain function pointers; file_actions tests them before calling.
FileForm::FileForm() : readDxf(ReadDxfFile), writeDxf(WriteDxfFile) { geo = {0, 0, 4740, 6615}; }

// This also matches "Save Changes".
bool IsSaveMode(const FileForm& f) { return f.caption.compare(0, 4, "Save") == 0; }

// On an empty or missing folder, returns false and changes nothing; otherwise it records the
// folder as the one last shown on its drive, which ShowDrive reuses.
bool ShowFolder(Program& p, std::string folder) {
  FileForm& f = p.frmfile;
  const FileSystem& files = p.platform.files;
  if (folder.empty() || !files.isFolder(folder)) return false;
  f.folder = folder;
  f.drive = files.volumeOf(folder);
  f.driveFolders[f.drive] = folder;
  FillDriveList(p);
  FillFolderList(p);
  RefreshFileList(p);
  return true;
}

// The fallback order is the drive's last shown folder, then the home folder if it is on that
// drive, then the drive's root.
bool ShowDrive(Program& p, std::string drive) {
  const FileSystem& files = p.platform.files;
  const std::vector<std::string> volumes = files.volumes();
  if (std::find(volumes.begin(), volumes.end(), drive) == volumes.end() || !files.isFolder(drive)) return false;
  const auto known = p.frmfile.driveFolders.find(drive);
  if (known != p.frmfile.driveFolders.end() && ShowFolder(p, known->second)) return true;
  const std::string home = files.homeFolder();
  if (files.volumeOf(home) == drive && ShowFolder(p, home)) return true;
  return ShowFolder(p, drive);
}

void RefreshFileList(Program& p) {
  FileForm& f = p.frmfile;
  f.File1.items = f.folder.empty() ? std::vector<std::string>() : p.platform.files.files(f.folder, f.pattern);
  f.File1.listIndex = -1;
}

bool NameIsListed(const FileForm& f) {
  if (f.Text1.text.empty()) return false;
  const FileType* type = FileTypeOfPattern(f.pattern);
  // In a save mode the name is compared as the save would write it, so "plan" is looked up as
  // "plan.zkd".
  const std::string name = IsSaveMode(f) && type ? SaveFileName(f.Text1.text, type->extension) : f.Text1.text;
  return std::find(f.File1.items.begin(), f.File1.items.end(), name) != f.File1.items.end();
}

void SetUpFileDialog(Program& p, FileMode mode) {
  const ModeRow& row = RowOf(mode);
  // Every pattern in kModes is in kFileTypes, so this dereference finds a row.
  const FileType& type = *FileTypeOfPattern(row.pattern);
  FileForm& f = p.frmfile;
  // Only Save Changes carries an exit, close or open across the dialog; any other mode the
  // dialog is turned into forgets what an earlier Save Changes was asked about.
  if (mode != FileMode::SaveChanges) p.pendingAction = PendingAction::None;
  if (!SavesLibraryEntry(mode)) f.libraryEntry = kNoName;
  // Snapshots that AskBeforeReplacing and DrawingReplacedSinceSetUp compare against later.
  f.drawingChangesAtSetUp = p.drawingChanges;
  f.drawingNumberAtSetUp = p.drawingNumber;
  f.openName.clear();
  f.openFolder.clear();
  // Open modes are shown at once; save modes are shown at the end, after the proposed name is in
  // the name box, so that File1_GotFocus can warn "Overwrite?".
  if (!row.save) {
    f.Show();
    f.focus = "Text1";
  }
  ShowDrive(p, p.*type.drive);
  // The remembered folder overrides the drive's choice; the home folder is used only when neither
  // could be shown.
  ShowFolder(p, p.*type.folder);
  if (f.folder.empty()) ShowFolder(p, p.platform.files.homeFolder());
  f.pattern = std::string(type.pattern);
  // Refreshes again because the ShowFolder calls above listed files with the previous pattern.
  RefreshFileList(p);
  f.Text1.text = row.save ? row.proposed(p) : std::string();
  f.caption = std::string(row.caption);
  f.Command1.caption = row.save ? "Save" : "Open";
  // The program or the desktop session is about to end.
  const bool ending = p.pendingAction == PendingAction::Exit || p.pendingAction == PendingAction::SessionEnd;
  // "End" appears only when Save Changes is answering an exit or the end of the desktop session.
  f.Command2.caption = mode == FileMode::SaveChanges && ending ? "End" : "Close";
  f.Text2.text = std::string(type.typeText);
  if (row.save) {
    f.Show();
    f.focus = "File1";
    frmfile::File1_GotFocus(p);
  }
}

// The number change makes DrawingReplacedSinceSetUp refuse a save set up for the old drawing.
void DrawingReplaced(Program& p) {
  ++p.drawingNumber;
  FileForm& f = p.frmfile;
  // A layer row is a row of the drawing it was chosen in: no mode keeps it for the new one.
  f.layerRow = -1;
  const bool actsOnOldDrawing = f.caption == "Save File" || f.caption == "Save Selected" ||
                                f.caption == "Save Layer" || f.caption == "Save DXF" || f.caption == "Load Layer";
  if (actsOnOldDrawing) f.visible = false;
}

void AskSaveChanges(Program& p, PendingAction pendingAction) {
  // Must be set first: SetUpFileDialog keeps pendingAction only for Save Changes and reads it to
  // label the second button.
  p.pendingAction = pendingAction;
  SetUpFileDialog(p, FileMode::SaveChanges);
}

}  // namespace tav
