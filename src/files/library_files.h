#pragma once
#include <string>

#include "files/file_result.h"

namespace tav {

struct Program;

// The three library files, each a run of records with no header. A reader appends the file's
// records to its library after checking the whole file (a non-finite number or more rows than
// the table has left refuses it, and nothing changes); a writer writes, in row or slot order,
// every row of the current item in one atomic write and on success clears the current name.

// Hatch pattern (*.zkh): rows appended at htCount, each with the name its record carries.
FileResult ReadHatchFile(Program& p, const std::string& path);
// The rows named htCurrent; then htCurrent := "??????".
FileResult WriteHatchFile(Program& p, const std::string& path);

// Associate (*.zka): members appended at entCount as "out" entities named `name` (the file's
// base name), their layers marked used. No journal record: the drawing counts as changed.
FileResult ReadAssociateFile(Program& p, const std::string& path, const std::string& name);
// Every slot named assocCurrent, whatever its type or status; then stepNo 0 and assocCurrent
// := "??????".
FileResult WriteAssociateFile(Program& p, const std::string& path);

// Multiple-line style (*.zkm): rows appended at mlCount, each with the name its record carries.
FileResult ReadMultiLineFile(Program& p, const std::string& path);
// The rows named mlCurrent; then mlCurrent := "??????".
FileResult WriteMultiLineFile(Program& p, const std::string& path);

}  // namespace tav
