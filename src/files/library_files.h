#pragma once
#include <string>

#include "files/file_result.h"

namespace tav {

struct Program;

// The three library files, each a run of records with no header. A reader appends the file's
// records to its library after checking the whole file (a non-finite number or more rows than
// the table has left refuses it, and nothing changes); a writer writes, in row or slot order,
// every row of the entry it is given in one atomic write. An entry that names no row ("??????",
// removed, or gone with its drawing) gives NothingToSave and writes nothing. A writer changes
// nothing in memory: the current names, the function in progress and its step stay as they are,
// so a Place or a Create under way goes on with its own entry.

// What a hatch or multiple-line reader does with a file whose records name an entry in memory
// already: appends a second run of rows under that name, or refuses the file (LoadedAlready).
enum class WhenLoaded { Append, Refuse };

// Hatch pattern (*.zkh): rows appended at htCount, each with the name its record carries.
FileResult ReadHatchFile(Program& p, const std::string& path, WhenLoaded loaded = WhenLoaded::Append);
// The rows named `entry`.
FileResult WriteHatchFile(Program& p, const std::string& path, const std::string& entry);

// Associate (*.zka): members appended at entCount as "out" entities named `name` (the file's
// name less its extension), their layers marked used. No journal record: the drawing counts as changed.
FileResult ReadAssociateFile(Program& p, const std::string& path, const std::string& name);
// Every slot named `entry`, whatever its type or status.
FileResult WriteAssociateFile(Program& p, const std::string& path, const std::string& entry);

// Multiple-line style (*.zkm): rows appended at mlCount, each with the name its record carries.
FileResult ReadMultiLineFile(Program& p, const std::string& path, WhenLoaded loaded = WhenLoaded::Append);
// The rows named `entry`.
FileResult WriteMultiLineFile(Program& p, const std::string& path, const std::string& entry);

}  // namespace tav
