/*
 * Builds prompts that show a setting's current value in parentheses. The polygon, fillet and hatch
 * prompts first write that value into Text3 and then read it back. The text and arrow size prompts
 * only read Text3, so ShowTextSizeInText3 or ShowArrowSizeInText3 must run before them.
 */
#include "commands/setting_prompts.h"

#include "database/number_text.h"
#include "program/program.h"
#include "settingsui/dimension_text_menus.h"

namespace tav {

std::string PolygonPrompt(Program& p) {
  p.frmMain.Text3.text = std::to_string(p.polySides);
  return "(Enter number of sides (" + p.frmMain.Text3.text + ") or enter center of polygon:";
}

std::string FilletPrompt(Program& p) {
  // The value shown is the stored radius divided by 12; a stored 24 is shown from 2.
  p.frmMain.Text3.text = formatFloat7(p.filletRadius / 12.0f);
  return "(Enter new radius (" + p.frmMain.Text3.text + ") or click near inside of radius:";
}

std::string HatchScalePrompt(Program& p) {
  p.frmMain.Text3.text = formatFloat7(p.hatchScale);
  return "(Current hatch scale is (" + p.frmMain.Text3.text + ") Enter new hatch scale:";
}

// Whatever Text3 holds appears here, so the size must already have been written into it.
std::string TextSizePrompt(Program& p) {
  return "(Current text size is (" + p.frmMain.Text3.text + ") Enter new text size:";
}

std::string ArrowSizePrompt(Program& p) {
  return "(Current arrow size is (" + p.frmMain.Text3.text + ") Enter new arrow size:";
}

void ShowTextSizeInText3(Program& p) { p.frmMain.Text3.text = SizeForPrompt(p, p.textSize); }
void ShowArrowSizeInText3(Program& p) { p.frmMain.Text3.text = SizeForPrompt(p, p.arrowSize); }

}  // namespace tav
