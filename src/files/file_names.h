#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// Whether `name` ends with `end`, ASCII letter case aside (".ZKD" ends a name as ".zkd" does).
bool EndsWithIgnoringCase(std::string_view name, std::string_view end);

// A file name less its last extension: "door.v2.zka" gives "door.v2", "plan" stays "plan" and
// ".zkh" gives "". The name an associate read from a file is stored under.
std::string NameLessExtension(std::string_view name);
// The same, as the part of `name` it is.
std::string_view NameStem(std::string_view name);

// The whole name a save writes: the name as typed, with the type's extension added only when it
// does not end with it already, letter case aside ("site.v2" gives "site.v2.zkd"; "site.v2.zkd"
// and "plan.ZKD" stay as they are). A zero-width joiner or non-joiner goes unless it stands
// between two letters (JoinersBetweenLetters).
std::string SaveFileName(std::string_view name, std::string_view extension);

// The name the dialog's action hands to a reader or writer: a save's as SaveFileName gives it,
// an open's as it is. Refused (empty): a name that is empty less its extension, or one holding
// "/", "\" or a control character, which would reach outside the folder shown or could not be a
// file name there.
std::optional<std::string> ActionFileName(std::string_view name, bool save, std::string_view extension);

}  // namespace tav
