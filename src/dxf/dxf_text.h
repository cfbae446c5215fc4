#pragma once
#include <string>
#include <string_view>

namespace tav {

// Text inside the program is UTF-8; a DXF file holds it in Windows-1252, one byte a character.

// Appends the file form of a text. A line break cannot stand inside a value line, so a CR LF
// pair, a lone CR and a lone LF each become one blank; a character the code page lacks becomes
// "?".
void AppendDxfText(std::string& out, std::string_view utf8);
// The program's form of a text read from a file.
std::string DxfTextToUtf8(std::string_view bytes);

}  // namespace tav
