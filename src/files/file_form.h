#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/drawing_settings.h"
#include "database/no_name.h"
#include "files/file_result.h"
#include "program/controls.h"

namespace tav {

struct Program;

// A file type of the dialog. Its pattern is its key everywhere: the file list's pattern tells
// which type the dialog serves.
struct FileType {
  std::string_view pattern;    // "*.zkd"
  std::string_view extension;  // ".zkd"
  std::string_view typeText;   // "Tavolin Drawing    *.zkd"
  std::string DrawingSettings::*drive;   // the type's remembered drive (a volume root)
  std::string DrawingSettings::*folder;  // and folder
};
// The type of a pattern, or null for a pattern that is none of the five.
const FileType* FileTypeOfPattern(std::string_view pattern);

// The dialog's modes; each is a caption and a row of the mode table.
enum class FileMode {
  OpenDrawing,
  LoadLayer,
  OpenAssociate,
  OpenHatch,
  OpenMultipleLines,
  OpenDxf,
  SaveFile,
  SaveSelected,
  SaveLayer,
  SaveChanges,
  SaveHatch,
  SaveAssociate,
  SaveMultipleLines,
  SaveDxf,
};

// The open and save dialog, frmfile: a drive list, a folder list and a file list, the name
// box Text1, the action button Command1 ("Open", "Save" or "Overwrite?"), the type box Text2
// and the second button Command2 ("Close", or "End" before an exit). The caption is the mode.
// The folder the dialog shows is where the name box's bare name is read or written: it is
// joined to the name, and the process's current folder is never changed. The controls are
// declared in their Tab order.
struct FileForm : Form {
  FileForm();

  Control<Label> Label1{this, "Label1", {.caption = "File Name", .geo = {120, 5280, 975, 255}}};
  // The volume roots; listIndex is the drive shown.
  Control<DriveListBox> Drive1{this, "Drive1", {ListBox{.geo = {120, 120, 4455, 315}}}};
  // The open folder's ancestors from its drive's root, then its subfolders.
  Control<DirListBox> Dir1{this, "Dir1", {ListBox{.geo = {120, 600, 4455, 2340}}}};
  // The files of the open folder that match the pattern.
  Control<FileListBox> File1{this, "File1", {ListBox{.geo = {120, 3120, 4455, 2040}}}};
  Control<TextBox> Text1{this, "Text1", {.geo = {120, 5520, 3135, 285}}};
  Control<CommandButton> Command1{this, "Command1", {.geo = {3480, 5520, 1095, 375}}};
  Control<Label> Label2{this, "Label2", {.caption = "File Type", .geo = {120, 5880, 855, 255}}};
  Control<CommandButton> Command2{this, "Command2", {.caption = "Close", .geo = {3480, 6120, 1095, 375}}};
  // Describes the file type; nothing reads it back.
  Control<TextBox> Text2{this, "Text2", {.geo = {120, 6120, 3135, 285}, .locked = true}};

  std::string drive;    // the drive shown
  std::string folder;   // the folder shown by the folder list and the file list
  std::string pattern;  // the file list's pattern
  std::vector<std::string> dirPaths;                // the folder of each Dir1 line
  std::map<std::string, std::string> driveFolders;  // the folder last shown on each drive
  // The drawing's change count when the dialog was set up: an open that would replace the
  // drawing tells by it whether the drawing changed while the dialog was shown.
  std::uint64_t drawingChangesAtSetUp = 0;
  // The drawing's number when the dialog was set up: a save of the whole drawing or of a layer
  // writes nothing once that drawing has been replaced.
  std::uint64_t drawingNumberAtSetUp = 0;
  // The file, and its folder, that an open asked Save Changes about: once the question is
  // answered, the open dialog comes back with them. Any set-up forgets them.
  std::string openName, openFolder;

  // What a layer or library dialog acts on, set by the caller from the user's choice, so that
  // picks, snaps, edits and list choices made while the dialog stays open do not change it: the
  // layer row Load Layer reads into and Save Layer writes (-1 none), and the hatch pattern,
  // associate or multiple-line style a library save writes ("??????" none).
  int layerRow = -1;
  std::string libraryEntry = kNoName;

  // The DXF reader and writer: both take the full path of the file. A reader replaces the
  // drawing (associate names reset, the drawing counted as saved); a writer writes the
  // selection. They are ReadDxfFile and WriteDxfFile; empty, the action does nothing.
  std::function<FileResult(Program&, const std::string& path)> readDxf, writeDxf;
};

// A caption beginning with "Save" is a save mode; any other is an open mode.
bool IsSaveMode(const FileForm& f);

// Sets the dialog up for a mode and shows it: the type's remembered drive and folder (one that
// cannot be shown is skipped), the pattern, the proposed name, the captions and the type text.
// An open mode focuses the name box; a save mode focuses the file list, which turns the action
// button into "Overwrite?" when the proposed name is listed. Every mode but Save Changes resets
// pendingAction; the second button reads "End" only in Save Changes before an exit or the end of
// the desktop session. A library save writes the libraryEntry the caller has set, and proposes
// its name; Load Layer and Save Layer act on the layerRow the caller has set. The dialog notes the
// drawing's change count and number.
void SetUpFileDialog(Program& p, FileMode mode);
// The Save Changes question: pendingAction := what follows (an exit, a close, an open of a
// drawing or a DXF file, the desktop session's end) and the dialog set up as "Save Changes".
void AskSaveChanges(Program& p, PendingAction pendingAction);

// The drawing in memory has been replaced (a close, an open, a DXF import): its number rises, the
// dialog forgets the layer row chosen in the old drawing, and a dialog set up to save the old
// drawing, its selection, one of its layers or its DXF (Save File, Save Selected, Save Layer, Save
// DXF), or to load a file onto one of its layers (Load Layer), is hidden. The other open modes,
// the library modes and Save Changes stay as they are.
void DrawingReplaced(Program& p);

// Opens a folder in the folder and file lists and notes it as its drive's folder. A folder that
// does not exist leaves the lists as they are; false then.
bool ShowFolder(Program& p, std::string folder);
// Shows a drive: its last folder, or its root (the home folder on the home folder's drive).
bool ShowDrive(Program& p, std::string drive);
// Lists the open folder's files again.
void RefreshFileList(Program& p);
// Whether the name box's name is one of the listed files, letter case kept: in a save mode the
// name the save writes (the type's extension added when it lacks it), in an open mode the text.
bool NameIsListed(const FileForm& f);

}  // namespace tav
