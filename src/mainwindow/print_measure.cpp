#include "mainwindow/print_measure.h"

#include <algorithm>
#include <string>

#include "engine/prompts.h"
#include "mainwindow/focus.h"
#include "platform/canvas.h"
#include "platform/desktop_services.h"
#include "platform/printer.h"
#include "program/program.h"

namespace tav {

namespace {

int CountSelected(const Program& p) {
  const int end = std::min<int>(p.entCount, kEntitySlots);
  int count = 0;
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::Sel) ++count;
  return count;
}

// A measuring function is started like a palette function but keeps lastFunc, so that a
// right click returns to the function that was current before.
void StartMeasuring(Program& p, const std::string& function) {
  p.stepNo = 0;
  p.funcName = function;
  p.canvas().restoreBackdrop();
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

}  // namespace

void ReadPrinterMetrics(Program& p) {
  Printer& printer = p.platform.printer;
  if (!printer.available()) return;
  p.prnPageWidth = float(printer.pageWidthTwips());
  p.prnPageHeight = float(printer.pageHeightTwips());
  p.prnOrientation = std::int16_t(printer.orientation());
}

namespace frmMain {

void picset_Click(Program& p) {
  p.stepNo = 0;
  p.prnFactor = 1.0f;
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = "Nothing selected!";
    return;
  }
  // The Print Scale dialog that fits the selection to the page belongs to the print subsystem.
}

void prtstp_Click(Program& p) {
  if (!p.platform.printer.available()) return;
  if (!p.platform.desktop.printerSetup(p.platform.printer)) return;
  ReadPrinterMetrics(p);
}

void ut3_Click(Program& p) { StartMeasuring(p, "Measure Distance"); }

void ut4_Click(Program& p) {
  p.bndCount = 0;
  StartMeasuring(p, "Measure Area");
}

}  // namespace frmMain

}  // namespace tav
