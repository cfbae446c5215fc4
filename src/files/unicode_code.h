#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// The code "\U+" and four hex digits that names a character in a Windows-1252 file: DXF files
// use it, and so do the program's own files for a character the code page cannot hold. A
// character beyond U+FFFF is named by its UTF-16 pair: the codes of a high and a low surrogate,
// back to back.

// Appends the code of a character: one code, or a pair beyond U+FFFF. Hex digits are capitals.
void AppendUnicodeCode(std::string& out, char32_t c);

struct UnicodeCode {
  char32_t c = 0;
  std::size_t length = 0;  // bytes the code takes: 0 none, 7 one code, 14 a pair
};

// The code at the front of `s`, hex digits in either case: a high surrogate's code followed by a
// low surrogate's is one character (14 bytes); any other code is its own number (7 bytes), a
// lone surrogate included, for the caller to judge; length 0 when `s` does not start with "\U+"
// and four hex digits.
UnicodeCode ReadUnicodeCode(std::string_view s);

}  // namespace tav
