#pragma once
#include <string>
#include <vector>

namespace tav {

struct Program;

// The size of every two-letter button of the tool palette, in twips.
constexpr int kPaletteButtonWidth = 495, kPaletteButtonHeight = 255;

// One two-letter button of the tool palette: control name, caption, tool tip and its row's Top
// in twips.
struct PaletteButton {
  std::string name;
  std::string caption;
  std::string toolTip;
  int top;
};

// The 30 two-letter buttons, row by row as the window shows them.
const std::vector<PaletteButton>& PaletteButtons();

// Makes a function current at step 0 but keeps lastFunc, so that the right click that ends it
// returns to the function that was current before (measuring, angle matches).
void StartFunctionKeepingLast(Program& p, const std::string& function);
// Makes a function current at step 0 and the one to return to, as a function button of the
// palette does, with the keyboard focus on the drawing surface.
void StartFunctionFromMenu(Program& p, const std::string& function);

// Snap codes armed by the snap buttons and the label text each shows in snaplab.
std::string SnapLabelText(const std::string& code);

namespace frmMain {
// Function buttons: make the function current and the one to return to, at step 0.
void Command1_Click(Program& p);   // "LI" Line
void Command2_Click(Program& p);   // "C2" 2pt. Circle
void Command3_Click(Program& p);   // "C3" 3pt. Circle
void Command4_Click(Program& p);   // "A2" 2pt. Arc
void Command5_Click(Program& p);   // "A3" 3pt. Arc
void Command6_Click(Program& p);   // "CV" Curve
void Command7_Click(Program& p);   // "EL" Ellipse
void Command8_Click(Program& p);   // "PT" Point
void Command9_Click(Program& p);   // "PO" Polygon
void Command10_Click(Program& p);  // "ML" lists the multiple-line styles
void Command11_Click(Program& p);  // "OD" Ortho Dimension
void Command12_Click(Program& p);  // "RD" Radial Dimension
void Command13_Click(Program& p);  // "AD" Angular Dimension
void Command14_Click(Program& p);  // "LE" Leader
void Command15_Click(Program& p);  // "TP" Place Text
void Command16_Click(Program& p);  // "TE" Text Edit
void Command17_Click(Program& p);  // "SL" Select Last
void Command18_Click(Program& p);  // "WF" Window Select Filtered
void Command19_Click(Program& p);  // "WS" Window Select
void Command20_Click(Program& p);  // "OS" Object Select
// Snap buttons: arm one snap for the next click.
void Command35_Click(Program& p);  // "SP"
void Command36_Click(Program& p);  // "SO"
void Command21_Click(Program& p);  // "SM"
void Command37_Click(Program& p);  // "SI"
void Command38_Click(Program& p);  // "SF"
void Command39_Click(Program& p);  // "SN"
void Command40_Click(Program& p);  // "ST"
// Zoom buttons: the current function goes on at the new view.
void Command42_Click(Program& p);  // "ZA" Zoom All
void Command43_Click(Program& p);  // "ZW" arms Zoom Window
void Command44_Click(Program& p);  // "ZO" Zoom Out
}  // namespace frmMain

}  // namespace tav
