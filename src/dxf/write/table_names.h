#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// A layer or text-style name as a DXF file holds it, in Windows-1252 bytes: each character
// the format forbids in a name (< > / \ " : ; ? * | = and the backquote, the control
// characters) and each one the code page cannot hold becomes "_", and so does an empty name.
std::string DxfName(std::string_view utf8);

// The names of one table as written, in their order: a name equal without regard to case to
// an earlier one takes the first of the suffixes "_2", "_3", ... that gives a name equal to
// none of the others.
std::vector<std::string> DistinctDxfNames(const std::vector<std::string>& names);

}  // namespace tav
