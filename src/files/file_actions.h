#pragma once

namespace tav {

struct Program;

namespace frmfile {

// The action button. With an empty name box it only focuses the file list. Otherwise the name
// is checked (a save keeps it whole and adds the type's extension only when it lacks it; an
// unusable name empties the name box and focuses it) and joined to the folder shown, then, by
// the button and the pattern:
//  "Open": a drawing is opened or, in "Load Layer", added on the chosen layer (a row no longer
//   in the layer list, as after the drawing was replaced, reads nothing: "Choose the layer
//   again." in the entry line, the dialog left as it is); a hatch, an
//   associate or a multiple-line style is read unless it is loaded already (an associate by the
//   name it is stored under, the file's name less its extension; a hatch or a style by the names
//   its records carry), and the Selection List offers the library's names (after an associate,
//   Place Associate waits for its location); a DXF file goes to the DXF reader. Every open replaces the entry
//   line's message with its own or with nothing; a drawing open in another running Tavolin says
//   so there. An Open Drawing or Open DXF on a drawing that
//   changed since the dialog was set up reads nothing and asks Save Changes first; once that is
//   answered, the open dialog comes back with the file picked.
//  "Save" or "Overwrite?" (both save at once): the folder becomes the type's remembered folder
//   and the drawing, selection, layer, library item or DXF selection is written; a whole
//   drawing saved under Save Changes then carries out what was pending. A drawing, selection or
//   layer saved with a text cut to what the file holds says so in the entry line ("Saved; a
//   text longer than the file holds was cut.").
// A file that cannot be read or written shows its message in the entry line and leaves
// everything, the dialog included, as it was. The busy pointer lasts as long as the action.
void Command1_Click(Program& p);

// The second button: hides the dialog; in a save mode it carries out the pending exit, close
// or open without saving. Only Save Changes holds one: in any other mode it only hides the
// dialog.
void Command2_Click(Program& p);

}  // namespace frmfile

}  // namespace tav
