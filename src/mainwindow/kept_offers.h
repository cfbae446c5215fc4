#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_result.h"
#include "mainwindow/recover_form.h"

namespace tav {

struct Program;

// Finding and taking back the unsaved work programs left behind. A running program's work is
// never offered: a recovery file's lock, or the lock its records name, is held while it runs.

// What a plain start offers, newest first:
// - the recovery files of the state folder other than this program's own (lock files left
//   without their recovery file, that no program holds, are removed);
// - the drawing files records name, each once, while they are still the files written and begin
//   with a drawing header (a record whose file is gone or replaced is removed);
// - the "tavolin-" files of the home folder, /var/tmp and the temporary folder that no record
//   names, which this user alone may read and write and which begin with a drawing header.
std::vector<KeptOffer> FindLeftWork(Program& p);
// The work kept under the session's save request "ID_KEY" that no running program holds, as the
// records name it: a drawing file as FindLeftWork takes it, or a recovery file.
std::optional<KeptOffer> FindSessionWork(Program& p, const std::string& session);

// Takes the locks that keep every other start off the offer: a recovery file's, its records'
// and, for a file no record names, the file's own. False when another has one of them, or the
// file or a record is gone.
bool LockOffer(Program& p, const KeptOffer& offer, std::vector<std::unique_ptr<FileLock>>& locks);
// Opens the offer as the drawing under its drawing's name and folder, unsaved; Save Drawing then
// shows that folder. It is then this program's: a recovery file its own recovery file (with the
// lock `locks` took for it first), a kept drawing file its own copy, replaced at the next ending
// that keeps work, except that a file of a spare place goes as soon as the recovery file holds
// the drawing. The records naming it go. Nothing changes unless the whole file reads, and a drawing
// file must still be the file found.
FileResult TakeOffer(Program& p, const KeptOffer& offer, std::vector<std::unique_ptr<FileLock>>& locks);
// Removes the offer's file (a drawing file only while it is still the file found), its lock file
// for a recovery file, and its records.
void DeleteOffer(Program& p, const KeptOffer& offer);

}  // namespace tav
