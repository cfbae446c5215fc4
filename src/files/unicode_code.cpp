/*
 * Writes and reads the \U+ code of a character: AppendUnicodeCode splits a character beyond U+FFFF
 * into a UTF-16 surrogate pair, and ReadUnicodeCode joins such a pair back into one character.
 */
#include "files/unicode_code.h"

namespace tav {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendOneCode(std::string& out, char32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\U+";
  // The shifts 12, 8, 4 and 0 give exactly four digits, so only the low 16 bits are written.
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// The number of one code at the front of `s`, or -1.
long oneCode(std::string_view s) {
  if (s.size() < 7 || s[0] != '\\' || s[1] != 'U' || s[2] != '+') return -1;
  long value = 0;
  for (std::size_t k = 3; k < 7; ++k) {
    const int h = hexValue(s[k]);
    if (h < 0) return -1;
    value = value * 16 + h;
  }
  return value;
}

bool highSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool lowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void AppendUnicodeCode(std::string& out, char32_t c) {
  if (c > 0xFFFF) {
    // For U+1F600, v is 0xF600, so the codes are \U+D83D and \U+DE00.
    const char32_t v = c - 0x10000;
    appendOneCode(out, 0xD800 + (v >> 10));
    appendOneCode(out, 0xDC00 + (v & 0x3FF));
    return;
  }
  appendOneCode(out, c);
}

UnicodeCode ReadUnicodeCode(std::string_view s) {
  const long first = oneCode(s);
  if (first < 0) return {};
  if (highSurrogate(first)) {
    // Fewer than seven bytes left give -1, which is no low surrogate, so the high surrogate stands
    // alone with length 7.
    const long second = oneCode(s.substr(7));
    if (lowSurrogate(second))
      return {char32_t(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00)), 14};
  }
  return {char32_t(first), 7};
}

}  // namespace tav
