#include "database/settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "database/number_text.h"
#include "platform/settings_store.h"
#include "program/program.h"

namespace tav {

namespace {

const std::string kApp = "Tavolin 4.00";
const std::string kSection = "datest";

std::string readKey(const Program& p, const std::string& key) {
  return p.platform.settings.get(kApp, kSection, key);
}

void writeKey(Program& p, const std::string& key, const std::string& value) {
  p.platform.settings.set(kApp, kSection, key, value);
}

// Every work drive and folder with its key, in the order the keys are stored.
struct WorkKey {
  const char* key;
  std::string DrawingSettings::*field;
};
constexpr WorkKey kWorkKeys[] = {
    {"wkd", &DrawingSettings::wkDriveDrawing}, {"wkzkad", &DrawingSettings::wkDriveAssoc},
    {"wkzkhd", &DrawingSettings::wkDriveHatch}, {"wkzkmd", &DrawingSettings::wkDriveMl},
    {"wkdxfd", &DrawingSettings::wkDriveDxf},   {"wkp", &DrawingSettings::wkDirDrawing},
    {"wkzkap", &DrawingSettings::wkDirAssoc},   {"wkzkhp", &DrawingSettings::wkDirHatch},
    {"wkzkmp", &DrawingSettings::wkDirMl},      {"wkdxfp", &DrawingSettings::wkDirDxf},
};

// A size: a stored number above 0 that a float holds. Anything else keeps the current value.
void loadSize(const Program& p, const std::string& key, float& target) {
  double v = 0;
  if (!parseNumber(readKey(p, key), v)) return;
  const float f = float(v);
  if (std::isfinite(f) && f > 0) target = f;
}

// The tolerance: only one of the menu's steps is taken.
void loadTolerance(const Program& p, float& target) {
  double v = 0;
  if (!parseNumber(readKey(p, "ntol"), v)) return;
  for (const SettingEntry<float>& step : kToleranceEntries)
    if (float(v) == step.value) target = step.value;
}

// A choice: a stored whole number among `allowed`.
void loadChoice(const Program& p, const std::string& key, std::initializer_list<int> allowed,
                std::int16_t& target) {
  double v = 0;
  if (!parseNumber(readKey(p, key), v)) return;
  for (int a : allowed)
    if (v == a) target = std::int16_t(a);
}

// The automatic save's interval: digits only, a whole number of seconds from 0 to a day. Anything
// else, an absent key included, gives the usual interval.
constexpr char kAutoSaveKey[] = "AutoSaveSeconds";
void loadInterval(Program& p) {
  const std::string stored = readKey(p, kAutoSaveKey);
  std::int32_t seconds = -1;
  const char* end = stored.data() + stored.size();
  const auto [stop, error] = std::from_chars(stored.data(), end, seconds);
  const bool whole = !stored.empty() && std::isdigit(static_cast<unsigned char>(stored[0])) && error == std::errc() &&
                     stop == end;
  p.autoSaveSeconds = whole && seconds <= kMostAutoSaveSeconds ? seconds : kAutoSaveSeconds;
}

// Clears the check mark of every entry of a menu group, then checks entry `chosen` (none when
// it is -1).
void checkOne(Program& p, std::initializer_list<const char*> entries, int chosen) {
  int i = 0;
  for (const char* name : entries) p.frmMain.menu(name).checked = (i++ == chosen);
}

int numericDisplayEntry(const Program& p) {
  if (p.numStyle == "us") return 0;
  if (p.numStyle == "2f") return 1;
  if (p.numStyle == "3i") return 2;
  if (p.numStyle == "br" && p.decimalComma == 0) return 3;
  if (p.numStyle == "br" && p.decimalComma == 1) return 4;
  return -1;
}

// Checks the entry of a group whose value the setting holds; none when no entry shows it.
template <typename T, std::size_t N>
void checkValue(Program& p, const SettingEntry<T> (&entries)[N], T setting) {
  for (const SettingEntry<T>& e : entries) p.frmMain.menu(e.entry).checked = (e.value == setting);
}

}  // namespace

void CheckSettingsMenus(Program& p) {
  checkOne(p, {"num1", "num2", "num3", "num4", "num5"}, numericDisplayEntry(p));
  checkValue(p, kTerminatorEntries, p.dimStyle);
  checkValue(p, kToleranceEntries, p.numTolerance);
  checkOne(p, {"ang1", "ang2"}, p.angleFormat == 0 ? 0 : p.angleFormat == 1 ? 1 : -1);
  checkValue(p, kJustificationEntries, p.textJust);
}

void LoadSettings(Program& p) {
  // The stored font is the drawing surface's; the line-settings box and new text follow it.
  const std::string font = readKey(p, "tnam");
  if (!font.empty()) p.frmMain.pic1.fontName = font;
  p.frmMain.setts.fontName = p.frmMain.pic1.fontName;
  p.textFont = p.frmMain.setts.fontName;

  // An absent key, a text that is no number and a number out of range all keep the start-up
  // value, so a damaged store cannot put the program into a state no menu could reach.
  loadSize(p, "tsize", p.textSize);
  loadSize(p, "asize", p.arrowSize);
  loadChoice(p, "dstyle", {1, 2, 3}, p.dimStyle);
  loadChoice(p, "tjust", {0, 1, 2}, p.textJust);
  loadTolerance(p, p.numTolerance);
  loadChoice(p, "ncom", {0, 1, 2}, p.decimalComma);
  loadChoice(p, "acom", {0, 1}, p.angleFormat);

  const std::string units = readKey(p, "nstyle");
  if (units == "us" || units == "2f" || units == "3i" || units == "br") p.numStyle = units;

  for (const WorkKey& w : kWorkKeys) {
    std::string stored = readKey(p, w.key);
    if (!stored.empty()) p.*w.field = stored;
  }

  loadInterval(p);

  CheckSettingsMenus(p);
  ApplyDecimalSeparator(p);
}

void SaveSettings(Program& p) {
  writeKey(p, "tnam", p.frmMain.pic1.fontName);
  // Sizes and the tolerance in as many digits as a float needs to come back unchanged.
  writeKey(p, "tsize", formatFloatExact(p.textSize));
  writeKey(p, "asize", formatFloatExact(p.arrowSize));
  writeKey(p, "dstyle", formatInteger(p.dimStyle));
  writeKey(p, "tjust", formatInteger(p.textJust));
  writeKey(p, "ntol", formatFloatExact(p.numTolerance));
  writeKey(p, "ncom", formatInteger(p.decimalComma));
  writeKey(p, "acom", formatInteger(p.angleFormat));
  writeKey(p, "nstyle", p.numStyle);
  for (const WorkKey& w : kWorkKeys) writeKey(p, w.key, p.*w.field);
  writeKey(p, kAutoSaveKey, formatInteger(p.autoSaveSeconds));
}

void ApplyDecimalSeparator(Program& p) {
  if (p.decimalComma != 0 && p.decimalComma != 1) return;  // any other flag leaves the boxes as they are
  const char separator = p.decimalComma == 1 ? ',' : '.';
  MainForm& f = p.frmMain;
  for (TextBox* box : {&f.memy, &f.angle, &f.textrot, &f.assrot, &f.hatrot, &f.snapper})
    for (char& c : box->text)
      if (c == '.' || c == ',') c = separator;
}

}  // namespace tav
