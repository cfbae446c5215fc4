#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tav {

// What a string of a DXF file is: a text (of a TEXT, an MTEXT, an ATTRIB or ATTDEF, a
// dimension), whose MIF codes are read, or a name (of a layer, a block, a style), whose are not.
enum class DxfTextKind { Text, Name };

// A text or name of a DXF file as the program's UTF-8. The bytes are UTF-8 (a byte outside any
// sequence is its Windows-1252 character) or Windows-1252: a file in another code page is
// decoded to UTF-8 first (DxfCodePage). The control codes other programs write are resolved:
// "%%d" degree, "%%p" plus-minus, "%%c" diameter (either case), "%%%" a percent sign, "%%u" and
// "%%o" (underline and overline switches) removed, "%%" and three digits the Windows-1252
// character of that code, "\U+" and four hex digits that character (a high surrogate's code
// followed by a low one's the one character of the pair, a lone surrogate U+FFFD), "^ " a caret
// and "^@" to "^_" the control characters 0 to 31 ("^I" a tab, "^J" a line feed), and in a text
// a MIF code ("\M+", a digit 1 to 5 naming a double-byte code page, and the character's two
// bytes in four hex digits, AppendMifCharacter) that character. Anything else stays as it is: a
// caret before any other character ("m^2"), a MIF code whose bytes are no character of its code
// page.
std::string DecodeDxfText(std::string_view bytes, bool utf8, DxfTextKind kind = DxfTextKind::Text);

// The length of the MIF code at the front of `s` (8), or 0 when `s` starts with none: whether
// a reader would take the backslash there for the start of one.
std::size_t DxfMifCodeLength(std::string_view s);

}  // namespace tav
