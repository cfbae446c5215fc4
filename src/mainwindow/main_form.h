#pragma once
#include <map>
#include <string>

#include "mainwindow/controls.h"

namespace tav {

// Control state of the main window, with the design values every control starts with.
// Geometry is in twips in the form's client area; Form_Resize sets the Lefts and the stretched
// sizes. Hidden text boxes (Text3, calc, calc2, dime1..dime3, snapbox) are working registers of
// the program and are never shown.
struct MainForm : Form {
  PictureBox pic1;   // the drawing surface
  PictureBox pic2;   // the backdrop laid over it
  TextBox entry;     // the entry line
  TextBox memy;      // "% Used"
  Label memLabel;    // the label above memy, "% Used" (Label12)
  TextBox angle, textrot, assrot, hatrot, snapper;
  TextBox Text3, calc, calc2, dime1, dime2, dime3, snapbox;
  Label snaplab;
  Label Label1;      // "Entry Display(Do not click on box)"
  Label Label2;      // "Line Color and Style"
  Label Label3;      // the Selection List's mode
  Label Label4, Label17, Label6, Label5, Label13;  // above angle, textrot, assrot, hatrot, snapper
  Label Label7;      // "Selections"
  ListBox List1;     // the Selection List
  TextBox Combo3;    // the working-layer box
  CommandButton freecurs;  // "Ortho/On" / "Ortho/Off"
  CommandButton blank;     // "Blank/Off" / "Blank/On"
  TextBox setts;           // shows the current line style in the current colour
  LineShape Line1, Line2, Line3, Line4;          // frame the text and dimension buttons
  std::map<std::string, CommandButton> buttons;  // palette buttons by control name
  std::map<std::string, MenuItem> menus;         // menu entries by control name
  std::string focus = "pic1";                    // name of the control that has the focus

  // The screen the window is on, in twips; the window binding sets them before start-up.
  int screenWidth = 0, screenHeight = 0;

  MenuItem& menu(const std::string& name) { return menus[name]; }
  CommandButton& button(const std::string& name) { return buttons[name]; }
  // The text box of a control name, or nullptr when the name is not a text box of this form.
  TextBox* textBox(const std::string& name);

  MainForm();
};

// The help window: one multi-line text box with a vertical scroll bar.
struct HelpForm : Form {
  TextBox Text1;
  std::string focus;
  // Counts the displays: each one sizes the window afresh, brings it to the front and gives
  // Text1 the focus, also when the window is already open.
  int displays = 0;
  HelpForm();
};

}  // namespace tav
