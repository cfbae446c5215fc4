#pragma once

#include <cstdint>

namespace tav {

struct Program;

// A settings menu entry and the value choosing it sets. An entry is checked while its setting
// holds that value.
template <typename T>
struct SettingEntry {
  const char* entry;
  T value;
};
// The terminator entries and the dimension styles they choose.
inline constexpr SettingEntry<std::int16_t> kTerminatorEntries[] = {{"dim3", 3}, {"dim4", 2}, {"dim5", 1}};
// The Tolerance entries and the rounding steps they choose; a stored tolerance is taken only
// when it is one of these steps.
inline constexpr SettingEntry<float> kToleranceEntries[] = {
    {"dtol2", 0.25f}, {"dtol3", 0.125f}, {"dtol4", 0.0625f}, {"dtol5", 0.03125f}, {"dtol6", 0.015625f}};
// The justification entries and the text justifications they choose.
inline constexpr SettingEntry<std::int16_t> kJustificationEntries[] = {{"tk7", 0}, {"tk8", 2}, {"tk9", 1}};

// The longest interval of the automatic save the settings may give, in seconds: a day. 0 turns
// the automatic save off; kAutoSaveSeconds stands in for anything out of range.
inline constexpr std::int32_t kMostAutoSaveSeconds = 86400;

// The nineteen persistent settings under application "Tavolin 4.00", section "datest": font,
// text and arrow size, dimension style, justification, tolerance, decimal comma, angle format,
// display units and the ten work drives and folders.
// A twentieth, "AutoSaveSeconds" in the same section, is the interval of the automatic save.
// LoadSettings takes a stored value only when it is present and valid (a number that reads,
// with '.' or ',', and lies in its range; one of the four display units; a non-empty text);
// anything else keeps the current value, but an interval that is not a whole number from 0 to
// 86400 is 300. It then sets the check marks of the Numeric Display,
// terminator, Tolerance, Angular Display and justification menus and applies the separator.
void LoadSettings(Program& p);
// Writes all twenty keys; numbers always with '.', a float in as many digits as it needs to read
// back as the same float.
void SaveSettings(Program& p);
// Puts the check marks of the Numeric Display, terminator, Tolerance, Angular Display and
// justification menus in line with the settings; a value no entry shows leaves its group
// unchecked.
void CheckSettingsMenus(Program& p);
// Rewrites every '.' or ',' in the six value boxes (memy, angle, textrot, assrot, hatrot,
// snapper) as ',' when decimalComma is 1 and '.' when it is 0; any other flag leaves them.
void ApplyDecimalSeparator(Program& p);

}  // namespace tav
