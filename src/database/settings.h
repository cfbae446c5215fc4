#pragma once

namespace tav {

struct Program;

// The nineteen persistent settings under application "Tavolin 4.00", section "datest".
void LoadSettings(Program& p);
void SaveSettings(Program& p);
// Shows the value boxes with the decimal separator of decimalComma.
void ApplyDecimalSeparator(Program& p);

}  // namespace tav
