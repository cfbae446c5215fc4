#pragma once
#include <string>

#include "program/event_registry.h"

namespace tav {

struct Program;

constexpr const char* kHelpFileName = "tavolinhelp.txt";

// The text of a help file as the help window shows it: every line, the last one included,
// ends with a line break, whether the file's lines end in CR LF or LF.
std::string HelpText(const std::string& fileContents);

namespace frmMain {
// Help > Display Help: reads the help file afresh (beside the program, else in ../share/tavolin
// from the program's folder, where an install puts it) and shows it in the help
// window, as high as the drawing surface less 1000 twips; when the file cannot be read the entry
// line says "Help file not found!", and a later read takes that message away.
void hlp3_Click(Program& p);
}  // namespace frmMain

namespace frmhelp {
// The help window only shows text: it handles no event.
const EventTable& Events();
}  // namespace frmhelp

}  // namespace tav
