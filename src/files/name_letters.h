#pragma once
#include <string>
#include <string_view>

namespace tav {

// Whether a character is a letter of any script (Unicode's categories L), a mark that combines
// with the letter before it (Mn, Mc: an accent, a vowel sign) or a decimal digit of any script
// (Nd: "٣", a full-width "１"). The name box of the file dialog lets these through as it does
// a to z and 0 to 9. From a table of Unicode's data (scripts/unicode-tables.py writes it); the C
// library's classes differ: they leave combining accents out and count Roman numerals and
// circled letters in.
bool IsNameLetter(char32_t c);

// The zero-width non-joiner and joiner (U+200C, U+200D): between two letters they are part of the
// spelling of Persian ("نقشه‌ها"), Sinhala ("ශ්‍රී"), Malayalam and other scripts.
bool IsJoiner(char32_t c);
// Whether a joiner typed after `before` may join it to a letter: `before` is a letter or a mark
// (IsNameLetter, its digits aside).
bool JoinsAfter(char32_t before);
// A name with every joiner dropped that does not stand between two letters (or marks): at its
// start or end, or beside a digit, a blank or a mark such as "." one shows nothing and only makes
// two names that look the same differ.
std::string JoinersBetweenLetters(std::string_view name);

}  // namespace tav
