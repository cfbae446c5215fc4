#include <algorithm>
#include <optional>
#include <string>

#include "database/number_text.h"
#include "engine/leave_function.h"
#include "engine/selection.h"
#include "engine/value_keys.h"
#include "mainwindow/main_events.h"
#include "mainwindow/value_boxes.h"
#include "platform/desktop_services.h"
#include "print/print_job.h"
#include "print/print_scale_form.h"
#include "print/selection_extents.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

constexpr int kEnter = 13;
constexpr char kScaleSetToFit[] = "The scale was set to fit the page.";

// The value a box's text holds; none for an empty box or text that is not a number.
std::optional<float> boxValue(const std::string& text) {
  double v = 0;
  if (!parseNumber(text, v)) return std::nullopt;
  return float(v);
}

// The fitted value (Text2) back in the box, at factor 1.
void showFitted(Program& p) {
  PrintScaleForm& dialog = p.frmprintset;
  dialog.Text1.text = dialog.Text2.text;
  dialog.Text1.selStart = int(dialog.Text1.text.size());
  p.prnFactor = 1.0f;
}

}  // namespace

float FittedScaleValue(Program& p) {
  ComputeSelectionExtents(p);
  // Sizes in inches, and the page in inches less half an inch each way.
  const float width = (p.viewXMax - p.viewXMin) / 12, height = (p.viewYMax - p.viewYMin) / 12;
  const float pageWidth = p.prnPageWidth / 1440 - 0.5f, pageHeight = p.prnPageHeight / 1440 - 0.5f;
  const float aspect = pageWidth / pageHeight;
  float fitted = height * aspect <= width ? width / pageWidth : height / pageHeight;
  if (width == 0 && height == 0) fitted = 1;
  ReadView(p);
  return fitted;
}

void ShowPrintScale(Program& p) {
  PrintScaleForm& dialog = p.frmprintset;
  dialog.Text2.text = formatFloat7(FittedScaleValue(p));
  showFitted(p);
  dialog.valueTouched = false;
}

void RefitPrintScale(Program& p) {
  if (CountSelected(p) == 0) return;
  PrintScaleForm& dialog = p.frmprintset;
  dialog.Text2.text = formatFloat7(FittedScaleValue(p));
  if (!dialog.valueTouched) showFitted(p);
}

namespace frmprintset {

void Text1_Click(Program& p) {
  p.frmprintset.Text1.text.clear();
  p.frmprintset.Text1.selStart = 0;
  p.frmprintset.valueTouched = true;
}

void Text1_KeyPress(Program& p, int& key) {
  p.frmprintset.valueTouched = true;
  if (key == kEnter) {
    key = 0;
    const PrintScaleForm& dialog = p.frmprintset;
    const auto user = boxValue(dialog.Text1.text), fitted = boxValue(dialog.Text2.text);
    if (user && fitted && *user > *fitted)
      p.prnFactor = *fitted / *user;
    else
      showFitted(p);
    SetFocus(p, "frmprintset.Command1");
    return;
  }
  FilterValueKey(p, key, &p.frmprintset.Text1, kNumberBoxCharacters);
}

void Command1_Click(Program& p) {
  if (CountSelected(p) == 0) {
    // As File > Print with nothing selected; the dialog stays for another selection.
    RestartFunction(p);
    ShowMessageOverTypedValue(p, kNothingSelected);
    return;
  }
  PrintScaleForm& dialog = p.frmprintset;
  const auto user = boxValue(dialog.Text1.text), shown = boxValue(dialog.Text2.text);
  const float fitted = FittedScaleValue(p);
  // The fitted value as a box shows it: the box compares with that, so that the value a refit
  // puts in the box always prints at the next press.
  const std::string fittedText = formatFloat7(fitted);
  const auto fits = boxValue(fittedText);
  const bool positive = user && *user > 0;
  if (positive && fits && *user < *fits && shown && *user >= *shown) {
    // The selection or the page changed under the dialog: the value shown no longer fits.
    dialog.Text2.text = fittedText;
    showFitted(p);
    ShowMessageOverTypedValue(p, kScaleSetToFit);
    SetFocus(p, "frmprintset.Command1");
    return;
  }
  if (!positive || !fits || *user < *fits) {
    showFitted(p);
    SetFocus(p, "frmprintset.Text1");
    return;
  }
  // The job fits the selection as it is now, so the factor is taken against the fit of now.
  p.prnFactor = std::min(1.0f, fitted / *user);
  DesktopServices& desktop = p.platform.desktop;
  desktop.setBusy(true);
  RestartFunction(p);
  PrintDrawing(p);
  desktop.setBusy(false);
  dialog.visible = false;
}

void Command2_Click(Program& p) {
  DeselectAll(p);
  RedrawAll(p);
  p.frmprintset.visible = false;
  SetFocus(p, "pic1");
}

const EventTable& Events() {
  static const EventTable rows = {
      {"Text1", Event::Click, Text1_Click},
      {"Text1", Event::KeyPress, Text1_KeyPress},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
  };
  return rows;
}

}  // namespace frmprintset

}  // namespace tav
