#include <optional>

#include "database/number_text.h"
#include "engine/leave_function.h"
#include "engine/selection.h"
#include "mainwindow/main_events.h"
#include "mainwindow/value_boxes.h"
#include "platform/desktop_services.h"
#include "print/print_job.h"
#include "print/print_scale_form.h"
#include "print/selection_extents.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

constexpr int kEnter = 13;

// The value in a box; none for an empty box or text that is not a number.
std::optional<float> boxValue(const TextBox& box) {
  double v = 0;
  if (!parseNumber(box.text, v)) return std::nullopt;
  return float(v);
}

// The fitted value back in the box, at factor 1.
void resetToFitted(Program& p, const char* focus) {
  PrintScaleForm& dialog = p.frmprintset;
  dialog.Text1.text = dialog.Text2.text;
  dialog.Text1.selStart = int(dialog.Text1.text.size());
  p.prnFactor = 1.0f;
  SetFocus(p, focus);
}

}  // namespace

void ShowPrintScale(Program& p) {
  ComputeSelectionExtents(p);
  // Sizes in inches, and the page in inches less half an inch each way.
  const float width = (p.viewXMax - p.viewXMin) / 12, height = (p.viewYMax - p.viewYMin) / 12;
  const float pageWidth = p.prnPageWidth / 1440 - 0.5f, pageHeight = p.prnPageHeight / 1440 - 0.5f;
  const float aspect = pageWidth / pageHeight;
  float fitted = height * aspect <= width ? width / pageWidth : height / pageHeight;
  if (width == 0 && height == 0) fitted = 1;
  PrintScaleForm& dialog = p.frmprintset;
  dialog.Text1.text = dialog.Text2.text = formatFloat7(fitted);
  dialog.Text1.selStart = int(dialog.Text1.text.size());
  ReadView(p);
}

namespace frmprintset {

void Text1_Click(Program& p) {
  p.frmprintset.Text1.text.clear();
  p.frmprintset.Text1.selStart = 0;
}

void Text1_KeyPress(Program& p, int& key) {
  if (key == kEnter) {
    key = 0;
    const PrintScaleForm& dialog = p.frmprintset;
    const auto user = boxValue(dialog.Text1), fitted = boxValue(dialog.Text2);
    if (user && fitted && *user > *fitted) {
      p.prnFactor = *fitted / *user;
      SetFocus(p, "frmprintset.Command1");
    } else {
      resetToFitted(p, "frmprintset.Command1");
    }
    return;
  }
  key = FilteredKey(key);
}

void Command1_Click(Program& p) {
  PrintScaleForm& dialog = p.frmprintset;
  const auto user = boxValue(dialog.Text1), fitted = boxValue(dialog.Text2);
  if (!user || !fitted || *user < *fitted || !(*user > 0)) {
    resetToFitted(p, "frmprintset.Text1");
    return;
  }
  p.prnFactor = *fitted / *user;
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
