#pragma once

#include "program/event_registry.h"

namespace tav {

struct Program;

// The file dialog's own handlers: the name box, the three lists and the close box. The two
// buttons' actions are in file_actions.h.
namespace frmfile {

// A key in the name box. Open modes take names from the file list only: the key is dropped and
// the file list gets the focus. Escape closes the dialog as its close box does. Save modes let
// the letters and digits of any script with their accents and vowel signs (name_letters.h),
// Backspace, the blank, "-", "." and "_" through, each as typed, turn "," into ".", and drop
// every other key; Enter shows the name the save will write (the name whole, with the type's
// extension added when it does not end with it), warns "Overwrite?" when that file is listed,
// and focuses the action button.
void Text1_KeyPress(Program& p, int& keyAscii);
// A click in the name box: a save mode empties it and reads "Save" again; an open mode sends
// the focus to the file list.
void Text1_Click(Program& p);
// The file list gets the focus: in a save mode, "Overwrite?" when the name box's name is
// listed, and the focus moves on to the action button.
void File1_GotFocus(Program& p);
// A file clicked: its name goes into the name box, the folder becomes the type's remembered
// folder, the action button gets the focus.
void File1_Click(Program& p);
// The folder list opens the folder of its chosen line: a save mode reads "Save", the lists
// show the folder, then "Overwrite?" when the name box's name is listed there.
void Dir1_Change(Program& p);
// A click in the folder list: the open folder becomes the type's remembered folder.
void Dir1_Click(Program& p);
// Another drive picked: its folder is opened as by Dir1_Change and the drive becomes the type's
// remembered drive. A drive that cannot be read gives way to the home folder's drive.
void Drive1_Change(Program& p);
// The close box or Escape: the dialog is hidden and nothing pending is carried out.
void Form_Unload(Program& p, int& cancel);

// The dialog's handlers by control and event.
const EventTable& Events();

}  // namespace frmfile

}  // namespace tav
