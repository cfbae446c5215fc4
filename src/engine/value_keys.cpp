#include "engine/value_keys.h"

#include "database/decimal_digits.h"
#include "engine/typed_text.h"
#include "program/controls.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

char ValueCharacter(char32_t typed, char32_t before, char32_t keyLatin) {
  if (typed < 0x80) return typed == ',' ? '.' : char(typed);
  if (const int digit = DecimalDigitValue(typed); digit >= 0) return char('0' + digit);
  switch (typed) {
    case 0xFF0E:  // "．" full-width full stop
    case 0x066B:  // "٫" Arabic decimal separator
    case 0x066C:  // "٬" Arabic thousands separator, a comma as "," is
      return '.';
    case 0xFF0C:  // "，" full-width comma
    case 0x3001:  // "、" ideographic comma
    case 0x3002:  // "。" ideographic full stop
      if (isAsciiDigit(before)) return '.';
      break;
    case 0xFF0D:  // "－" full-width hyphen-minus
    case 0x30FC:  // "ー" the long vowel mark, which anthy in Hiragana mode types for "-"
      return '-';
    case 0xFF0B: return '+';  // "＋" full-width plus
    case 0x2019:  // "’" right single quotation mark
    case 0x2018:  // "‘" left single quotation mark
    case 0x2032:  // "′" prime
    case 0xFF07:  // "＇" full-width apostrophe
      return '\'';
    default: break;
  }
  return keyLatin == '.' || keyLatin == ',' ? '.' : 0;
}

void FilterValueKey(Program& p, int& key, const TextBox* box, std::string_view kept) {
  if (key == kBackspaceKey) return;
  const bool printable = key > 0 && !IsControlKey(key);
  const char c = printable ? ValueCharacter(char32_t(key), box ? box->characterBeforeCaret() : 0, p.keyLatin) : 0;
  if (c != 0 && kept.find(c) != std::string_view::npos) {
    key = c;
    // The value has begun: a message that a value typed elsewhere (a value box, the print
    // scale) came to nothing no longer holds. The entry line's own value takes its message away
    // itself.
    if (p.frmMain.entry.text == kNotANumber && p.frmMain.focus != "entry") p.frmMain.entry.text.clear();
    return;
  }
  key = 0;
  // A character of a number dropped where this value does not take it (a "+" that would begin a
  // distance, a "." that would begin a side count) loses nothing the user meant.
  const bool noPartOfANumber = c == 0 || kDistanceCharacters.find(c) == std::string_view::npos;
  if (printable && noPartOfANumber && (!box || box->text.empty())) ShowMessageOverTypedValue(p, kNotANumber);
}

bool IsCommandKey(char32_t typed, char32_t keyLatin, char letter) {
  const char32_t capital = char32_t(letter - 'a' + 'A');
  return typed == char32_t(letter) || typed == capital || (typed >= 0x80 && keyLatin == char32_t(letter));
}

}  // namespace tav
