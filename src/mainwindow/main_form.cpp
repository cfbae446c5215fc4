#include "mainwindow/main_form.h"

#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"

namespace tav {

namespace {

void place(Geometry& g, int left, int top, int width, int height) { g = Geometry{left, top, width, height}; }

void addMenus(std::map<std::string, MenuItem>& menus, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (e.name.empty()) continue;
    menus[e.name].caption = e.caption;
    addMenus(menus, e.children);
  }
}

}  // namespace

MainForm::MainForm() {
  caption = "Tavolin 4.00";
  visible = true;
  loaded = true;

  Label1.caption = "Entry Display(Do not click on box)";
  place(Label1.geo, 120, 0, 2910, 195);
  entry.toolTip = "Input is displayed here.";
  place(entry.geo, 120, 240, 2910, 285);
  place(snaplab.geo, 120, 600, 75, 195);

  memy.text = "000.000";
  memy.toolTip = "Percentage of memory used.";
  memLabel.caption = "% Used";
  angle.text = textrot.text = assrot.text = hatrot.text = "000.000";
  snapper.text = "025.000";
  angle.toolTip = "Change ortho angle.";
  textrot.toolTip = "Change text rotation.";
  assrot.toolTip = "Change associate rotation.";
  hatrot.toolTip = "Change hatch rotation.";
  snapper.toolTip = "Change snap percentage.";
  Label4.caption = "Ortho";
  Label17.caption = "Text";
  Label6.caption = "Associate";
  Label5.caption = "Hatch";
  Label13.caption = "Snap %";
  for (Label* l : {&memLabel, &Label17, &Label6, &Label5, &Label13}) place(l->geo, 0, 0, 855, 255);
  place(Label4.geo, 0, 0, 735, 255);
  for (TextBox* t : {&memy, &angle, &textrot, &assrot, &hatrot, &snapper}) place(t->geo, 0, 240, 855, 285);

  Label7.caption = "Selections";
  place(Label7.geo, 9480, 0, 2295, 255);

  freecurs.caption = "Ortho/On";
  freecurs.toolTip = "Toggle ortho confine on/off.";
  place(freecurs.geo, 0, 600, 975, 255);
  blank.caption = "Blank/Off";
  blank.toolTip = "Toggle blank line on/off.";
  place(blank.geo, 0, 600, 1095, 255);

  for (const PaletteButton& b : PaletteButtons()) {
    CommandButton& c = buttons[b.name];
    c.caption = b.caption;
    c.toolTip = b.toolTip;
    place(c.geo, 0, b.top, 495, 255);
  }

  place(Combo3.geo, 0, 960, 2295, 285);
  place(pic1.geo, 120, 960, 0, 0);
  pic2 = pic1;
  Label2.caption = "Line Color and Style";
  place(Label2.geo, 0, 2760, 2295, 255);
  setts.text = "Solid";
  setts.toolTip = "Displays line width and style settings.";
  setts.foreColour = makeRgb(0, 255, 255);
  setts.backColour = kBlack;
  setts.fontName = pic1.fontName;
  place(setts.geo, 0, 3000, 2295, 285);
  Label3.caption = "Selection List";
  place(Label3.geo, 0, 3360, 2295, 255);
  place(List1.geo, 0, 3600, 2295, 0);

  for (TextBox* t : {&Text3, &calc, &calc2, &dime1, &dime2, &dime3, &snapbox}) t->visible = false;

  addMenus(menus, MainMenuBar());
  for (const char* name : {"num1", "ang1", "dim5", "dtol3", "tk7"}) menus[name].checked = true;
}

TextBox* MainForm::textBox(const std::string& name) {
  static const std::map<std::string, TextBox MainForm::*> boxes = {
      {"entry", &MainForm::entry},     {"memy", &MainForm::memy},       {"angle", &MainForm::angle},
      {"textrot", &MainForm::textrot}, {"assrot", &MainForm::assrot},   {"hatrot", &MainForm::hatrot},
      {"snapper", &MainForm::snapper}, {"Combo3", &MainForm::Combo3},   {"setts", &MainForm::setts},
      {"Text3", &MainForm::Text3},     {"calc", &MainForm::calc},       {"calc2", &MainForm::calc2},
      {"dime1", &MainForm::dime1},     {"dime2", &MainForm::dime2},     {"dime3", &MainForm::dime3},
      {"snapbox", &MainForm::snapbox},
  };
  auto it = boxes.find(name);
  return it == boxes.end() ? nullptr : &(this->*(it->second));
}

HelpForm::HelpForm() {
  caption = "Tavolin 4.00 Help";
  geo = Geometry{0, 0, 6900, 4245};
  Text1.geo = Geometry{120, 120, 6615, 3975};
  Text1.fontName = "MS Sans Serif";
  Text1.fontSize = 8;
}

}  // namespace tav
