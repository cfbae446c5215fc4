#pragma once

namespace tav {

// Whether a character is a letter of any script (Unicode's categories L), a mark that combines
// with the letter before it (Mn, Mc: an accent, a vowel sign) or a decimal digit of any script
// (Nd: "٣", a full-width "１"). The name box of the file dialog lets these through as it does
// a to z and 0 to 9. From a table of Unicode's data (scripts/name-letters.py writes it); the C
// library's classes differ: they leave combining accents out and count Roman numerals and
// circled letters in.
bool IsNameLetter(char32_t c);

}  // namespace tav
