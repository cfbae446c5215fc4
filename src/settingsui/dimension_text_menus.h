#pragma once
#include <string>

namespace tav {

struct Program;

// A size in drawing units as the size prompts show it: in inches ("4.000", ".500"), or in
// centimetres in metric, with the decimal comma where it is in force.
std::string SizeForPrompt(const Program& p, float size);

// Starts a function that takes one value from the entry line (a size, the hatch scale): step 1,
// lastFunc kept, the function's onStart (which may put the current value into Text3 for the
// prompt), the prompt, the entry line emptied and focused. While another function is between
// its clicks only the drawing surface takes the focus.
void StartOneStepFunction(Program& p, const char* function);

// The Dimensions and Text menus.
namespace frmMain {
// Terminator style: "Slash Style" 3, "Open Arrow Style" 2, "Closed Arrow Style" 1.
void dim3_Click(Program& p);
void dim4_Click(Program& p);
void dim5_Click(Program& p);
// "Arrow Size" and the Text menu's "Size": one-step functions that show the current size in
// the prompt and take the new one from the entry line. Between the clicks of a function they
// only give the drawing surface the focus.
void dim7_Click(Program& p);
void tk3_Click(Program& p);
// "Move Dimension Text", started only while no function is between its clicks.
void dim11_Click(Program& p);
// Rounding steps 1/4, 1/8, 1/16, 1/32 and 1/64 inch.
void dtol2_Click(Program& p);
void dtol3_Click(Program& p);
void dtol4_Click(Program& p);
void dtol5_Click(Program& p);
void dtol6_Click(Program& p);
// "Font": the font dialog opens on the current text font; the family chosen becomes the font
// of new text and of the drawing surface. Cancel keeps the font.
void tk5_Click(Program& p);
// Justification: left 0, centre 2, right 1.
void tk7_Click(Program& p);
void tk8_Click(Program& p);
void tk9_Click(Program& p);
// "Underlined Text" turns its own check mark on and off; new text is underlined while it is on.
void tk12_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
