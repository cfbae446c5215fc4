#include "mainwindow/main_form.h"

#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"

namespace tav {

namespace {
// The right edge of the client area lies 2580 twips right of the palette's first column, and the
// memory gauge six value boxes (975 each) left of that column.
constexpr int kGaugeToRightEdge = 6 * 975 + 2580;
// The Selection List starts at 3600, ends 800 above the bottom and keeps 1200 twips.
constexpr int kSmallestHeight = 3600 + 1200 + 800;
}  // namespace

MainForm::MainForm() {
  caption = "Tavolin 4.00";
  visible = true;
  focus = "pic1";
  setts.fontName = pic1.fontName;
  // The smallest client area keeps the entry line at its designed width, as wide as its label,
  // so messages and typed values stay readable and "% Used" stands clear of the label: the line
  // ends 120 short of the memory gauge. At that width every control of the top rows is on the
  // window.
  minWidth = entry.geo.left + entry.geo.width + 120 + kGaugeToRightEdge;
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
