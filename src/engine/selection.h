#pragma once

namespace tav {

struct Program;

// What an action that needs a selection says when there is none. Two spellings, as the program
// has always had them: the edits, Print, Measure and the filter dialog say the first; the saves
// of the File menu and a library's Create the second.
inline constexpr char kNothingSelected[] = "Nothing selected!";
inline constexpr char kNothingSelectedToSave[] = "Nothing Selected!";

// Every selected entity becomes shown again (the surface is not repainted).
void DeselectAll(Program& p);
// The number of selected entities.
int CountSelected(const Program& p);

}  // namespace tav
