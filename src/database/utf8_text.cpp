/*
 * Handles UTF-8 byte by byte: AppendUtf8 encodes for Utf8Of and Utf8Encode, Utf8Decode finds each
 * sequence's length from its lead byte, and Utf8Characters splits at bytes that continue no
 * sequence.
 */
#include "database/utf8_text.h"

namespace tav {

namespace {
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // For U+00E9: 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::u32string Utf8Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // Lead 0xC3 starts with 110, so length 2; a continuation byte or one from 0xF8 up counts as
    // length 1.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text leaves its lead byte as a code of its own.
    if (length == 1 || i + length > text.size()) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Masks off the length marker: for length 2, 0x7F >> 2 = 0x1F keeps five bits.
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

std::string Utf8Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::vector<std::string> Utf8Characters(const std::string& text) {
  std::vector<std::string> chars;
  for (char byte : text) {
    // A continuation byte at the very start still begins a piece of its own.
    if (chars.empty() || !continues(byte))
      chars.emplace_back(1, byte);
    else
      chars.back() += byte;
  }
  return chars;
}

}  // namespace tav
