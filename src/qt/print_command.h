#pragma once

namespace tav {

struct CommandLine;

// `tavolin --print FILE ...`: prints the file with no window, on the offscreen platform, outside
// the desktop session, writing no settings. With --output the PDF is written as the window's
// saves write a file (posix::WriteAtomic): a file through a temporary one beside it renamed into
// place once whole (so a failure leaves an old file as it was), a fifo or a device written into,
// "-" or a name of standard output written into the program's own standard output, a folder
// refused. Without it the page goes to the printer, or with none to a new file in the documents
// folder. Says where the page went on standard output (unless the page itself went there) and
// any message on standard error, a page not written first with why ("tavolin: cannot write OUT:
// REASON"). A page printed ends the process at once with status 0; otherwise it returns the exit
// status 1. SIGINT, SIGTERM and SIGHUP end it with no temporary file left, unless ignored.
int RunPrintCommand(const CommandLine& command, char* programName);

}  // namespace tav
