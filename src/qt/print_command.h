#pragma once

namespace tav {

struct CommandLine;

// `tavolin --print FILE ...`: prints the file with no window, on the offscreen platform, outside
// the desktop session, writing no settings. With --output the PDF goes to a temporary file beside
// the one named and is renamed into place once whole, so a failure leaves an old file as it
// was. Says where the page went on standard output and any message on standard error. A page
// printed ends the process at once with status 0; otherwise it returns the exit status 1.
int RunPrintCommand(const CommandLine& command, char* programName);

}  // namespace tav
