#pragma once
#include <unordered_map>
#include <string>

#include "program/controls.h"

namespace tav {

// The main window frmMain with the design values every control starts with. Geometry is in
// twips in the form's client area; Form_Resize sets the Lefts and the stretched sizes. The
// hidden text boxes (Text3, calc, calc2, dime1..dime3, snapbox) are working registers of the
// program and are never shown. The palette's two-letter buttons are a control array, entered
// from the palette's button list.
struct MainForm : Form {
  MainForm();

  Control<Label> Label1{this, "Label1", {.caption = "Entry Display(Do not click on box)", .geo = {120, 0, 2910, 195}}};
  Control<TextBox> entry{this, "entry", {.toolTip = "Input is displayed here.", .geo = {120, 240, 2910, 285}}};
  Control<Label> snaplab{this, "snaplab", {.geo = {120, 600, 75, 195}}};

  Control<Label> Label12{this, "Label12", {.caption = "% Used", .geo = {0, 0, 855, 255}}};
  Control<TextBox> memy{this, "memy", {.text = "000.000", .toolTip = "Percentage of memory used.",
                                       .geo = {0, 240, 855, 285}, .tabStop = false}};
  Control<Label> Label4{this, "Label4", {.caption = "Ortho", .geo = {0, 0, 735, 255}}};
  Control<TextBox> angle{this, "angle", {.text = "000.000", .toolTip = "Change ortho angle.", .geo = {0, 240, 855, 285}}};
  Control<Label> Label17{this, "Label17", {.caption = "Text", .geo = {0, 0, 855, 255}}};
  Control<TextBox> textrot{this, "textrot",
                           {.text = "000.000", .toolTip = "Change text rotation.", .geo = {0, 240, 855, 285}}};
  Control<Label> Label6{this, "Label6", {.caption = "Associate", .geo = {0, 0, 855, 255}}};
  Control<TextBox> assrot{this, "assrot",
                          {.text = "000.000", .toolTip = "Change associate rotation.", .geo = {0, 240, 855, 285}}};
  Control<Label> Label5{this, "Label5", {.caption = "Hatch", .geo = {0, 0, 855, 255}}};
  Control<TextBox> hatrot{this, "hatrot",
                          {.text = "000.000", .toolTip = "Change hatch rotation.", .geo = {0, 240, 855, 285}}};
  Control<Label> Label13{this, "Label13", {.caption = "Snap %", .geo = {0, 0, 855, 255}}};
  Control<TextBox> snapper{this, "snapper",
                           {.text = "025.000", .toolTip = "Change snap percentage.", .geo = {0, 240, 855, 285}}};
  Control<Label> Label7{this, "Label7", {.caption = "Selections", .geo = {9480, 0, 2295, 255}}};

  Control<CommandButton> blank{this, "blank",
                               {.caption = "Blank/Off", .toolTip = "Toggle blank line on/off.", .geo = {0, 600, 1095, 255}}};
  Control<CommandButton> freecurs{
      this, "freecurs", {.caption = "Ortho/On", .toolTip = "Toggle ortho confine on/off.", .geo = {0, 600, 975, 255}}};
  Control<TextBox> Combo3{this, "Combo3", {.geo = {0, 960, 2295, 285}}};  // the working-layer box
  Control<PictureBox> pic1{this, "pic1", {.geo = {120, 960, 0, 0}}};     // the drawing surface
  Control<PictureBox> pic2{this, "pic2", {.geo = {120, 960, 0, 0}}};     // the backdrop laid over it
  Control<Label> Label2{this, "Label2", {.caption = "Line Color and Style", .geo = {0, 2760, 2295, 255}}};
  // Shows the current line style in the current colour.
  Control<TextBox> setts{this, "setts",
                         {.text = "Solid", .toolTip = "Displays line width and style settings.",
                          .foreColour = makeRgb(0, 255, 255), .backColour = kBlack, .geo = {0, 3000, 2295, 285}, .tabStop = false}};
  Control<Label> Label3{this, "Label3", {.caption = "Selection List", .geo = {0, 3360, 2295, 255}}};
  Control<ListBox> List1{this, "List1", {.geo = {0, 3600, 2295, 0}}};  // the Selection List
  // Frame the text and dimension buttons.
  Control<LineShape> Line1{this, "Line1"}, Line2{this, "Line2"}, Line3{this, "Line3"}, Line4{this, "Line4"};

  Control<TextBox> Text3{this, "Text3", {.visible = false}};
  Control<TextBox> calc{this, "calc", {.visible = false}};
  Control<TextBox> calc2{this, "calc2", {.visible = false}};
  Control<TextBox> dime1{this, "dime1", {.visible = false}};
  Control<TextBox> dime2{this, "dime2", {.visible = false}};
  Control<TextBox> dime3{this, "dime3", {.visible = false}};
  Control<TextBox> snapbox{this, "snapbox", {.visible = false}};

  // The palette buttons by control name. Hashed: the layout looks up every button on each resize.
  std::unordered_map<std::string, CommandButton> buttons;
  CommandButton& button(const std::string& name) { return buttons[name]; }
};

// The help window frmhelp: one multi-line text box with a vertical scroll bar.
struct HelpForm : Form {
  HelpForm();
  Control<TextBox> Text1{this, "Text1",
                         {.fontName = "MS Sans Serif", .fontSize = 8, .geo = {120, 120, 6615, 3975},
                          .multiLine = true, .locked = true}};
};

}  // namespace tav
