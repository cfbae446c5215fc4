#pragma once
#include <string>

namespace tav {

struct Program;

// How a print from the command line went: status 0 when the page was written or sent, 1 when
// not, with the program's message; notes are what the open said besides (what an import passed
// over), whatever the status. A file not read, or refused by its reader, has the reason in
// `unread`: the system's words ("No such file or directory", "Permission denied"), "a folder",
// "not a regular file", "not a drawing or DXF file" for a file the program reads no drawing
// from, "damaged".
struct CommandLinePrint {
  int status = 0;
  std::string message;
  std::string notes;
  std::string unread;
};

// Opens the file (absolute `path`) as a file named on the command line is opened, selects every
// entity shown and prints the selection as File > Print and its Print button do: at the fitted
// scale, or at 1:`scale` when one is given and it is at least the fitted value. Refused, with
// status 1: a file not read, nothing to print, a scale below the fitted one ("Scale 1:N is
// smaller than the fitted 1:F."), a page that could not be written.
CommandLinePrint PrintStartFile(Program& p, const std::string& path, const std::string& scale);

}  // namespace tav
