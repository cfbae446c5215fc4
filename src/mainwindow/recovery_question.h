#pragma once

#include "program/event_registry.h"

namespace tav {

struct Program;

// At a plain start (no file named on the command line, no print): the recovery files no running
// program holds, newest first, each offered in the recovery question, one after another, with
// its lock taken before it is asked about: "A drawing was not saved: NAME, TIME. Recover it?",
// saying so when the file is older than the drawing's saved file. Lock files left without a
// recovery file are removed on the way.
void OfferRecoveredDrawings(Program& p);

namespace frmrecover {
// Recover: the file opens as the drawing, under its name and folder and unsaved, and becomes this
// program's own recovery file; the others wait for the next start. A file that cannot be read
// says why in the entry line, stays for the next start, and the next file is asked about.
void Command1_Click(Program& p);
// Keep: the file stays for the next start; the next one is asked about.
void Command2_Click(Program& p);
// Delete: the file is removed; the next one is asked about.
void Command3_Click(Program& p);
// The close box: this file and those not yet asked about stay for the next start.
void Form_Unload(Program& p, int& cancel);
const EventTable& Events();
}  // namespace frmrecover

}  // namespace tav
