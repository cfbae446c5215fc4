#pragma once

namespace tav {

// The value, 0 to 9, of a decimal digit of any script (Unicode's category Nd: "7", a full-width
// "７", the Arabic-Indic "٧", the Persian "۷", the Devanagari "७"...); -1 for any other
// character. From a table of Unicode's data (scripts/unicode-tables.py writes it).
int DecimalDigitValue(char32_t c);

}  // namespace tav
