#pragma once

#include "program/event_registry.h"

namespace tav {

struct Program;

// The Edits palette's buttons. Each arming button counts the selection: with something
// selected it makes its edit current (lastFunc kept, so that the edit returns to the select
// function) at the edit's first step, armed; with nothing selected the entry line says so.
// Either way Text3 is emptied, the drawing surface takes the focus and the palette hides.
namespace frmedit {
void Command1_Click(Program& p);   // Break
void Command2_Click(Program& p);   // Trim
void Command3_Click(Program& p);   // Stretch
void Command4_Click(Program& p);   // Copy
void Command5_Click(Program& p);   // Mirror Copy
void Command6_Click(Program& p);   // Radial Copy
void Command7_Click(Program& p);   // Rotate
void Command8_Click(Program& p);   // Move
void Command9_Click(Program& p);   // Scale
void Command11_Click(Program& p);  // Fillet, at step 1
void Command13_Click(Program& p);  // Concentric Copy, at step 1
// Deselect All: the selection is shown again, unjournalled; the select function stays current.
void Command12_Click(Program& p);
// Delete: every selected entity goes "out" in one journal group, which one Undo restores; the
// drawing counts as changed, however much of the table it takes. With nothing selected the
// entry line says so and the palette stays.
void Command14_Click(Program& p);
// Cancel, and the window's close box: the palette hides; the selection stays for the next
// right click.
void Command15_Click(Program& p);
void Form_Unload(Program& p, int& cancel);
// The palette's handlers by control; "Change" opens the Change Properties dialog
// (OpenChangeProperties, settingsui/filter_form.h).
const EventTable& Events();
}  // namespace frmedit

}  // namespace tav
