#pragma once
#include <string>
#include <vector>

namespace tav::test {

// A stored text and the value line the DXF writer makes of it, in Windows-1252 bytes.
struct CaretCodeText {
  std::string stored;
  std::string written;
};

// Texts with control characters, carets, characters Windows-1252 cannot hold and backslashes:
// each is written with caret codes and "\U+" codes, and read back by our import and by ezdxf
// (caret codes, then "\U+" codes) as stored.
inline const std::vector<CaretCodeText>& CaretCodeTexts() {
  using namespace std::string_literals;
  static const std::vector<CaretCodeText> texts = {
      {"A\0B"s, "A^@B"},
      {"a\tb", "a^Ib"},
      {"1\r\n2\r3\n4", "1^M^J2^M3^J4"},  // line breaks stay in the one value line
      {"\x01\x1B\x1F", "^A^[^_"},
      {"^\t", "^ ^I"},                       // the caret before a code that starts with one
      {"x^\0"s, "x^ ^@"},
      {"^^\x1B", "^ ^ ^["},
      {"caf\xC3\xA9^\n", "caf\xE9^ ^J"},     // a byte above 127 is no control character
      {"^ a", "^  a"},                       // a caret before a blank
      {"2^N", "2^ N"},                       // a caret before one of "@" to "_"
      {"m^2 x^a", "m^ 2 x^ a"},              // a caret before any other character
      {"a^ b^", "a^  b^ "},                  // and at the end
      {"\xCE\xA9 \xE2\x89\xA5 \xE2\x88\x9A \xD0\x96", "\\U+03A9 \\U+2265 \\U+221A \\U+0416"},  // Ω ≥ √ Ж
      {"\xC3\xBC\xE2\x82\xAC\xC5\x93", "\xFC\x80\x9C"},  // ü € œ: the code page holds them
      {"\\U+00e9 \\U+12G4 C:\\U+", "\\U+005CU+00e9 \\U+12G4 C:\\U+"},  // a backslash that would start a code
      {"\\M+1844C \\M+7844C", "\\U+005CM+1844C \\M+7844C"},  // and one that would start a MIF code
  };
  return texts;
}

}  // namespace tav::test
