#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "database/recovery_file.h"

namespace tav {

// A record of kept work, as the state folder holds it: a first line "Tavolin kept work", then one
// line "key=value" for each field, a value's backslashes and line feeds written "\\" and "\n" so
// that any bytes a path holds come back as they were.
std::string EncodeKeptRecord(const KeptRecord& record);
// The record the bytes hold; empty when they are no record (another first line, a field missing
// or twice, a value that does not read), whatever else they hold.
std::optional<KeptRecord> DecodeKeptRecord(std::string_view bytes);

// Whether the bytes begin with a whole drawing header, the first record of every drawing file.
bool StartsWithDrawingHeader(std::string_view bytes);

}  // namespace tav
