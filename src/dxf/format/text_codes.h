#pragma once
#include <string>
#include <string_view>

namespace tav {

// A text, layer name or block name of a DXF file as the program's UTF-8. The bytes are UTF-8
// (files of release 2007 and later; a byte outside any sequence is its Windows-1252 character)
// or Windows-1252 (older files). The control codes other programs write are resolved: "%%d"
// degree, "%%p" plus-minus, "%%c" diameter (either case), "%%%" a percent sign, "%%u" and "%%o"
// (underline and overline switches) removed, "%%" and three digits the Windows-1252 character
// of that code, "\U+" and four hex digits that character, "^ " a caret and "^@" to "^_" the
// control characters 0 to 31 ("^I" a tab, "^J" a line feed). Anything else stays as it is, a
// caret before any other character too ("m^2").
std::string DecodeDxfText(std::string_view bytes, bool utf8);

}  // namespace tav
