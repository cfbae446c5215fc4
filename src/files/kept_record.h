#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "database/recovery_file.h"

namespace tav {

// A record of kept work, as the state folder holds it: a first line "Tavolin kept work", then one
// line "key=value" for each field, a value's backslashes and line feeds written "\\" and "\n" so
// that any bytes a path holds come back as they were.
std::string EncodeKeptRecord(const KeptRecord& record);
// The same, appended to `out` from the fields; nothing here allocates while `out` has room.
void AppendKeptRecord(std::string& out, std::string_view file, std::string_view name, std::string_view folder,
                      std::string_view session, const FileIdentity& identity);
// Appends the name of the state folder's n-th record file: "kept-N.rec".
void AppendKeptRecordName(std::string& out, int n);
// The record the bytes hold; empty when they are no record (another first line, a field missing
// or twice, a value that does not read), whatever else they hold.
std::optional<KeptRecord> DecodeKeptRecord(std::string_view bytes);

// Whether a file begins with a whole drawing header, the first record of every drawing file.
// `readStart(n)` gives the file's first n bytes (fewer when the file is shorter, none when it
// cannot be read); it is never asked for a byte past the header, so a large file costs no more
// than a small one.
bool StartsWithDrawingHeader(const std::function<std::optional<std::string>(std::size_t)>& readStart);

}  // namespace tav
