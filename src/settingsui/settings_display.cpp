/*
 * Copies the current colour, text font and line style into the main window's settings box, drawing
 * surface and menu check marks. The second function also refreshes the memory gauge.
 */
#include "settingsui/settings_display.h"

#include <string>

#include "database/entity_store.h"
#include "database/settings.h"
#include "program/program.h"
#include "settingsui/colours.h"

namespace tav {

void ShowSettings(Program& p) {
  MainForm& f = p.frmMain;
  f.setts.foreColour = p.curColour;
  f.setts.fontName = p.textFont;
  f.pic1.fontName = p.textFont;
  if (const LineStyleRow* style = LineStyleOfCode(p.curStyle)) f.setts.text = std::string(style->caption);
  CheckSettingsMenus(p);
}

void SyncSettingsDisplay(Program& p) {
  ShowSettings(p);
  UpdateMemoryGauge(p);
}

}  // namespace tav
