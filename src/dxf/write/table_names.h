#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// A layer or text-style name as a DXF file holds it, in Windows-1252 bytes: a character the code
// page cannot hold is its code \U+XXXX (capital hex digits), as in texts, so that a name in any
// alphabet reads back as it is; each character the format forbids in a name (< > / \ " : ; ? *
// | = and the backquote, the control characters) becomes "_", and so does a character beyond
// U+FFFF, a byte that is not UTF-8 and an empty name.
std::string DxfName(std::string_view utf8);

// The names of one table as written (DxfName), in their order: a name equal to an earlier one
// but for case takes the first of the suffixes "_2", "_3", ... that gives a name equal to none of
// the others. Names are compared by their characters (a code as the character it stands for),
// each with its case folded: Д and д, Σ, σ and ς are one as A and a are.
std::vector<std::string> DistinctDxfNames(const std::vector<std::string>& names);

}  // namespace tav
