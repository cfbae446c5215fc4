#pragma once
#include <map>
#include <string>

#include "mainwindow/controls.h"

namespace tav {

// Control state of the main window. Hidden text boxes (Text3, calc, dime1..dime3, snapbox)
// are working registers of the program and are never shown.
struct MainForm : Form {
  PictureBox pic1;   // the drawing surface
  PictureBox pic2;   // the backdrop laid over it
  TextBox entry;     // the entry line
  TextBox memy;      // "% Used"
  Label memLabel;
  TextBox angle, textrot, assrot, hatrot, snapper;
  TextBox Text3, calc, dime1, dime2, dime3, snapbox;
  Label snaplab;
  Label Label3;      // the Selection List's mode
  ListBox List1;     // the Selection List
  TextBox Combo3;    // the working-layer box
  CommandButton freecurs;  // "Ortho/On" / "Ortho/Off"
  CommandButton blank;     // "Blank/Off" / "Blank/On"
  TextBox setts;           // shows the current line style in the current colour
  std::map<std::string, CommandButton> buttons;  // palette and other buttons by control name
  std::map<std::string, MenuItem> menus;         // menu entries by control name
  std::string focus = "pic1";                    // name of the control that has the focus

  MenuItem& menu(const std::string& name) { return menus[name]; }
  CommandButton& button(const std::string& name) { return buttons[name]; }

  MainForm() {
    caption = "Tavolin 4.00";
    visible = true;
    loaded = true;
    memy.text = "000.000";
    memy.toolTip = "Percentage of memory used.";
    memLabel.caption = "% Used";
    angle.text = textrot.text = assrot.text = hatrot.text = "000.000";
    snapper.text = "025.000";
    freecurs.caption = "Ortho/On";
    blank.caption = "Blank/Off";
    setts.text = "Solid";
    Label3.caption = "Selection List";
    for (TextBox* t : {&Text3, &calc, &dime1, &dime2, &dime3, &snapbox}) t->visible = false;
  }
};

}  // namespace tav
