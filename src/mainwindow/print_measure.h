#pragma once

namespace tav {

struct Program;

namespace frmMain {
// File > Print: with something selected the print subsystem's Print Scale dialog takes over;
// with nothing selected the entry line says "Nothing selected!".
void picset_Click(Program& p);
// File > Printer Setup: the printer set-up dialog, then the page size in twips and the
// orientation for the print job. A cancelled dialog keeps the old values.
void prtstp_Click(Program& p);
}  // namespace frmMain

// Reads the printer's page size (twips) and orientation into the print settings; without a
// printer they stay as they were.
void ReadPrinterMetrics(Program& p);

}  // namespace tav
