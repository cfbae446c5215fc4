#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// The base name of a file name: its text before the first "." (all of it without one).
std::string BaseName(std::string_view name);

// The name the dialog's action hands to a reader or writer. A save takes the base name and the
// type's extension, as Enter in the name box does. Refused (empty): an empty base name, or a
// name holding "/", "\" or a control character, which would reach outside the folder shown or
// could not be a file name there.
std::optional<std::string> ActionFileName(std::string_view name, bool save, std::string_view extension);

}  // namespace tav
