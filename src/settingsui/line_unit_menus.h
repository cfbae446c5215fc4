#pragma once

namespace tav {

struct Program;

// The Line Width (colour), Line Style and Numeric Display menus. A colour or style becomes the
// current one for new entities and shows in the line-settings box; a display unit gets the
// one check mark of its menu and the value boxes take its decimal separator. Each gives the
// focus to the drawing surface; none touches the drawing.
namespace frmMain {
void lw3_Click(Program& p);   // "1:Blue"
void lw4_Click(Program& p);   // "2:Green"
void lw5_Click(Program& p);   // "3:Aqua"
void lw6_Click(Program& p);   // "4:Red"
void lw7_Click(Program& p);   // "5:Purple"
void lw8_Click(Program& p);   // "6:Brown"
void lw9_Click(Program& p);   // "7:Yellow"
void lw10_Click(Program& p);  // "8:White"
void ls3_Click(Program& p);   // "Solid"
void ls4_Click(Program& p);   // "Dash"
void ls5_Click(Program& p);   // "Dot"
void ls6_Click(Program& p);   // "Dash-Dot"
void ls7_Click(Program& p);   // "Dash-Dot-Dot"
void num1_Click(Program& p);  // "Feet and Inches"
void num2_Click(Program& p);  // "2 Place Feet"
void num3_Click(Program& p);  // "3 Place Inches"
void num4_Click(Program& p);  // "Metric"
void num5_Click(Program& p);  // "Comma Metric"
}  // namespace frmMain

}  // namespace tav
