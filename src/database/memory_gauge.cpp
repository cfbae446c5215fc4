/*
 * Writes the share of entity slots in use to the memory box, using the drawing's decimal
 * separator, and warns at the warning count.
 */
#include "database/entity_store.h"
#include "database/number_text.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

void UpdateMemoryGauge(Program& p) {
  // 60000 slots are 100 percent.
  p.frmMain.memy.text = formatBox000(p.entCount / 600.0, p.decimalComma);
  // The warning is shown again on every update while the count stays at or above that count.
  if (p.entCount >= kMemoryWarningCount) ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
}

}  // namespace tav
