// Placeholder until the measurement formatter lands.
#include "database/measure_format.h"

#include "database/number_text.h"
#include "program/program.h"

namespace tav {

void FormatMeasurement(Program& p) { p.frmMain.Text3.text = formatZero000(p.measValue); }
void FormatAreaMeasurement(Program& p) { p.frmMain.Text3.text = formatZero000(p.measValue); }

}  // namespace tav
