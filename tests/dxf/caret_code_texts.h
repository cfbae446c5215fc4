#pragma once
#include <string>
#include <vector>

namespace tav::test {

// A stored text and the value line the DXF writer makes of it, in Windows-1252 bytes.
struct CaretCodeText {
  std::string stored;
  std::string written;
};

// Texts with control characters, carets before them and carets that would start a caret code:
// each is written with caret codes, and read back by our import and by ezdxf as stored.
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
  };
  return texts;
}

}  // namespace tav::test
