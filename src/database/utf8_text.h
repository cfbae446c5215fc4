#pragma once
#include <string>
#include <vector>

namespace tav {

// Text inside the program is UTF-8: one typed character may take several bytes.

// Appends the UTF-8 bytes of one character; a code that names no character gives U+FFFD.
void AppendUtf8(std::string& out, char32_t c);
// The UTF-8 bytes of one character, as AppendUtf8 writes them.
std::string Utf8Of(char32_t c);

// The characters of a text, each with its bytes: a character is a byte that does not continue
// a sequence, with the continuation bytes after it. Stray bytes stay as they are, so joining the
// pieces always gives the text back.
std::vector<std::string> Utf8Characters(const std::string& text);

}  // namespace tav
