#pragma once
#include <string>

#include "program/event_registry.h"

namespace tav {

struct Program;

// At a plain start (no file named on the command line, no print): the work programs left behind
// that no running program holds (FindLeftWork: recovery files, work kept at a logout or a signal),
// newest first, each offered in the recovery question, one after another, with its locks taken
// before it is asked about: "A drawing was not saved: NAME, TIME. Recover it?", saying so when
// the file is older than the drawing's saved file.
void OfferRecoveredDrawings(Program& p);
// At the session's restart ("ID_KEY" of the save request whose state it restores): the work kept
// under that request opens as Recover opens it. False when there is none to open (a file that
// cannot be read says why in the entry line).
bool RestoreSessionWork(Program& p, const std::string& session);

namespace frmrecover {
// Recover: the file opens as the drawing, under its drawing's name and folder and unsaved, and
// becomes this program's own (TakeOffer); the others wait for the next start. A file that cannot
// be read says why in the entry line, stays for the next start, and the next file is asked about.
void Command1_Click(Program& p);
// Keep: the file stays for the next start; the next one is asked about.
void Command2_Click(Program& p);
// Delete: the file and its records are removed; the next one is asked about.
void Command3_Click(Program& p);
// The close box: this file and those not yet asked about stay for the next start.
void Form_Unload(Program& p, int& cancel);
const EventTable& Events();
}  // namespace frmrecover

}  // namespace tav
