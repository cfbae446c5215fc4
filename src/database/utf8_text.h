#pragma once
#include <string>
#include <vector>

namespace tav {

// Text inside the program is UTF-8: one typed character may take several bytes.

// Appends the UTF-8 bytes of one character; a code that names no character gives U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
// The UTF-8 bytes of one character, as AppendUtf8 writes them.
std::string Utf8Of(char32_t c);

// A text as its characters' codes; a byte that starts no valid sequence stands for itself.
std::u32string Utf8Decode(const std::string& text);
// The UTF-8 bytes of a text of character codes, as AppendUtf8 writes each.
std::string Utf8Encode(const std::u32string& text);

// The characters of a text, each with its bytes: a character is a byte that does not continue
// a sequence, with the continuation bytes after it. Stray bytes stay as they are, so joining the
// pieces always gives the text back.
std::vector<std::string> Utf8Characters(const std::string& text);

}  // namespace tav
