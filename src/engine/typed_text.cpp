#include "engine/typed_text.h"

#include <algorithm>

#include "database/utf8_text.h"
#include "engine/blank_line.h"
#include "engine/command_registry.h"
#include "engine/value_keys.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

// The key becomes the whole text of the entry line, a message included, with the caret after
// it, and the entry line takes the keys that follow. A control character starts nothing.
void startEntryLine(Program& p, int key) {
  if (IsControlKey(key)) return;
  p.frmMain.entry.text = Utf8Of(char32_t(key));
  p.frmMain.entry.selStart = 1;
  SetFocus(p, "entry");
}

// A digit, ".", "-" or "'" starts a typed distance, in the characters it stands for
// (ValueCharacter: "," as "."); "+" does not, although the entry line takes it later.
void startDistance(Program& p, int& key) {
  FilterValueKey(p, key, nullptr, "0123456789.-'");
  if (key != 0) startEntryLine(p, key);
}

}  // namespace

bool SurfaceTakesTypedKeys(const Program& p) {
  if (p.funcName == kBlankLineFunction) return p.blankCount > 0;
  return p.commands.row(p.funcName).keysTaken.contains(p.stepNo);
}

std::optional<TextKit::Placed> TextBeingTyped(Program& p) {
  const CommandProc text = p.commands.row(p.funcName).text;
  if (!text || !SurfaceTakesTypedKeys(p)) return std::nullopt;
  Canvas& surface = p.canvas();
  const Rgb colour = surface.penColour();
  const int style = surface.penStyle();
  const float x = p.ptX[1], y = p.ptY[1];
  std::optional<TextKit::Placed> placed = p.kits.command.PlaceOf(p, text);
  surface.setPen(colour, style);
  p.ptX[1] = x, p.ptY[1] = y;
  return placed;
}

void ShowWorkingText(Program& p, void (*text)(Program&)) {
  p.canvas().restoreBackdrop();
  if (!p.frmMain.Text3.text.empty()) text(p);
  SetFocus(p, "pic1");
}

bool IsControlKey(int key) { return (key >= 0 && key < 32) || key == 127; }

std::string JoinedTypedText(const Program& p) {
  std::string joined;
  const int count = std::clamp<int>(p.typedCount, 0, kTypedCharsMax);
  for (int i = 1; i <= count; ++i) joined += p.typedChars[i];
  return joined;
}

void LoadTypedText(Program& p, const std::string& text) {
  const std::vector<std::string> chars = Utf8Characters(text);
  const int count = std::min<int>(int(chars.size()), kTypedCharsMax);
  for (int i = 0; i < count; ++i) p.typedChars[i + 1] = chars[i];
  p.typedCount = std::int16_t(count);
  p.frmMain.Text3.text = text;
}

void ApplyTypedKey(Program& p, const std::string& text, int key) {
  std::vector<std::string> chars = Utf8Characters(text);
  if (key == kBackspaceKey) {
    if (!chars.empty()) chars.pop_back();
  } else if (!IsControlKey(key) && chars.size() < std::size_t(kTypedCharsMax)) {
    chars.push_back(Utf8Of(char32_t(key)));
  }
  std::string joined;
  for (const std::string& c : chars) joined += c;
  LoadTypedText(p, joined);
}

void TypedValueKeyPress(Program& p, int& key) {
  if (p.stepNo == 0)
    SetFocus(p, "pic1");
  else
    startDistance(p, key);
}

void SideCountKeyPress(Program& p, int& key) {
  if (p.stepNo != 0) return TypedValueKeyPress(p, key);
  FilterValueKey(p, key, nullptr, "0123456789");
  if (key != 0 && !IsControlKey(key))
    startEntryLine(p, key);
  else
    SetFocus(p, "pic1");
}

void EveryKeyStartsEntryLine(Program& p, int& key) { startEntryLine(p, key); }

void EveryKeyStartsRadius(Program& p, int& key) {
  if (IsControlKey(key)) return;
  // A character of a number goes in as the ASCII character it stands for, as the entry line's
  // filter puts the ones that follow.
  if (const char c = ValueCharacter(char32_t(key), 0, p.keyLatin); c != 0 && kDistanceCharacters.find(c) != std::string_view::npos) key = c;
  startEntryLine(p, key);
}

void BlankLineKeyPress(Program& p, int& key) {
  if (p.blankCount == 0)
    SetFocus(p, "pic1");
  else
    startDistance(p, key);
}

}  // namespace tav
