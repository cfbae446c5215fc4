#pragma once
#include <string>
#include <vector>

namespace tav {

struct Program;

// Opens a file named on the command line as the file dialog's Open of its type does, the dialog
// set up on the file's folder (which becomes the remembered folder and drive of the type before
// the file is read) with the name typed: a name ending in ".zkd" (in any letter case) opens as
// Open Drawing, ".dxf" as Open DXF, ".zkh", ".zka" and ".zkm" as their library's Open. A file
// that cannot be opened, or any other name, leaves the program as it was with the reader's
// message ("File not read!" for a name of no known type) in the entry line; the dialog is not
// left open either way. `path` is absolute. True when the file was read.
bool OpenStartFile(Program& p, const std::string& path);

// Opens the first of the files named on the command line (`path`, absolute) and names each of
// the others, as given, in the entry line: "Only one drawing at a time: NAME not opened.", after
// what the open said.
void OpenCommandLineFiles(Program& p, const std::string& path, const std::vector<std::string>& others);

}  // namespace tav
