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

// The name other programs read from a written name, in UTF-8: each \U+ code its character, each
// other byte the code page's.
std::string DxfNameAsRead(std::string_view written);

// The names of one table as written, in their order: a name equal to an earlier one but for case
// takes the first of the suffixes "_2", "_3", ... that gives a name equal to none of the others
// (a name that ends in "_" takes the number alone: "_" gives "_2").
// Names are compared by their characters (a code as the character it stands for), each with its
// case folded: Д and д, Σ, σ and ς are one as A and a are. The names `keptFirst` marks (none when
// it is empty) are taken before the others, so that a later one of them keeps its name where an
// earlier unmarked name equals it.
std::vector<std::string> DistinctDxfNames(const std::vector<std::string>& names,
                                          const std::vector<bool>& keptFirst = {});

// A name a file holds otherwise than the user knows it: the name, and the name other programs
// read from the file.
struct DxfNameChange {
  std::string name, read;
  bool operator==(const DxfNameChange&) const = default;
};

// The names of one table in a file, from the names the user knows (UTF-8), in their order.
struct DxfTableNames {
  std::vector<std::string> written;    // each name as written (DxfName, then DistinctDxfNames)
  std::vector<DxfNameChange> changed;  // the names written otherwise than they are, in order
};
// A name that can be written as it is keeps it: its written form is taken before the names that
// had to be changed to be written (a forbidden character, one beyond U+FFFF), so the user's own
// layer "_" stays "_" and a layer "🚪" beside it takes "_2".
DxfTableNames DxfTableNamesOf(const std::vector<std::string>& names);

// What the entry line says after a save that changed names: "Renamed N names: " and the first
// three changes, "old → new", then ", …" when there are more. Empty when nothing changed.
std::string RenamedNamesMessage(const std::vector<DxfNameChange>& changed);

}  // namespace tav
