#pragma once

namespace tav {

struct Program;

// The nineteen persistent settings under application "Tavolin 4.00", section "datest": font,
// text and arrow size, dimension style, justification, tolerance, decimal comma, angle format,
// display units and the ten work drives and folders.
// LoadSettings takes a stored value only when it is present and valid (a number that reads,
// with '.' or ',', and lies in its range; one of the four display units; a non-empty text);
// anything else keeps the current value. It then sets the check marks of the Numeric Display,
// terminator, Tolerance, Angular Display and justification menus and applies the separator.
void LoadSettings(Program& p);
// Writes all nineteen keys; numbers always with '.', a float in as many digits as it needs to
// read back as the same float.
void SaveSettings(Program& p);
// Puts the check marks of the Numeric Display, terminator, Tolerance, Angular Display and
// justification menus in line with the settings; a value no entry shows leaves its group
// unchecked.
void CheckSettingsMenus(Program& p);
// Rewrites every '.' or ',' in the six value boxes (memy, angle, textrot, assrot, hatrot,
// snapper) as ',' when decimalComma is 1 and '.' when it is 0; any other flag leaves them.
void ApplyDecimalSeparator(Program& p);

}  // namespace tav
