#include "mainwindow/main_form.h"

#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"

namespace tav {

namespace {
// The smallest client area that keeps every control of the top rows on the window (the snap
// row starts 6000 twips left of the palette's first column, which is 2580 twips from the right
// edge) and the Selection List 1200 twips high (it starts at 3600 and ends 800 above the bottom).
constexpr int kSmallestWidth = 8700, kSmallestHeight = 5600;
}  // namespace

MainForm::MainForm() {
  caption = "Tavolin 4.00";
  visible = true;
  focus = "pic1";
  setts.fontName = pic1.fontName;
  minWidth = kSmallestWidth;
  minHeight = kSmallestHeight;
  for (const PaletteButton& b : PaletteButtons()) {
    CommandButton& c = buttons[b.name];
    c.caption = b.caption;
    c.toolTip = b.toolTip;
    c.geo = Geometry{0, b.top, kPaletteButtonWidth, kPaletteButtonHeight};
    enter(b.name, &c);
  }
  setMenuBar(MainMenuBar());
  for (const char* name : {"num1", "ang1", "dim5", "dtol3", "tk7"}) menus[name].checked = true;
}

HelpForm::HelpForm() {
  caption = "Tavolin 4.00 Help";
  geo = Geometry{0, 0, 6900, 4245};
}

}  // namespace tav
