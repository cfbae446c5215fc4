/*
 * Copies the printer's page size and orientation into the Program's print settings, and handles
 * File > Print and File > Printer Setup, the latter re-reading those settings after its dialog.
 */
#include "mainwindow/print_measure.h"

#include <string>

#include "engine/leave_function.h"
#include "engine/selection.h"
#include "platform/desktop_services.h"
#include "platform/printer.h"
#include "print/print_scale_form.h"
#include "program/program.h"

namespace tav {


void ReadPrinterMetrics(Program& p) {
  Printer& printer = p.platform.printer;
  if (!printer.available()) return;
  p.prnPageWidth = float(printer.pageWidthTwips());
  p.prnPageHeight = float(printer.pageHeightTwips());
  p.prnOrientation = std::int16_t(printer.orientation());
}

namespace frmMain {

void picset_Click(Program& p) {
  RestartFunction(p);
  p.prnFactor = 1.0f;
  // prnFactor is reset to 1 before this check, so it is 1 even when nothing is printed.
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = kNothingSelected;
    return;
  }
  ShowPrintScale(p);
  p.frmprintset.Show();
}

void prtstp_Click(Program& p) {
  if (!p.platform.printer.available()) return;
  if (!p.platform.desktop.printerSetup(p.platform.printer)) return;
  ReadPrinterMetrics(p);
}

}  // namespace frmMain

}  // namespace tav
