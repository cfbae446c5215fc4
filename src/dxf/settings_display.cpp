/*
 * Copies the program's current colour, text font and line style into the main form's settings
 * display, then refreshes the settings menus and the memory gauge. A line style outside 0..4
 * leaves the shown caption as it was.
 */
#include "dxf/settings_display.h"

#include <array>
#include <string_view>

#include "database/entity_store.h"
#include "database/settings.h"
#include "program/program.h"

namespace tav {

namespace {

// The captions of the line styles 0..4.
constexpr std::array<std::string_view, 5> kLineStyleCaptions = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

}  // namespace

void SyncSettingsDisplay(Program& p) {
  MainForm& f = p.frmMain;
  f.setts.foreColour = p.curColour;
  f.setts.fontName = p.textFont;
  f.pic1.fontName = p.textFont;
  if (p.curStyle >= 0 && p.curStyle < std::int16_t(kLineStyleCaptions.size()))
    f.setts.text = kLineStyleCaptions[p.curStyle];
  CheckSettingsMenus(p);
  UpdateMemoryGauge(p);
}

}  // namespace tav
