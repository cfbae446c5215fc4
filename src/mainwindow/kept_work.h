#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tav {

struct Program;

// Unsaved work written without asking, at an ending nobody could be asked about (the desktop
// session's end, a signal), and what became of it.
struct KeptWork {
  bool unsaved = false;   // there was unsaved work to keep
  std::string path;       // the file that holds it; empty when it could be written nowhere
  FileIdentity identity;  // which file that is, unless it is the recovery file
  int error = 0;          // why the first place that could not take it failed (errno)
  std::string record;     // the record that names it under the session's request; empty for none
};

// Where the work goes first: the copy beside the drawing, or, after End was answered for the
// drawing as it is, the recovery file.
enum class KeepFirst { Copy, RecoveryFile };

// When the user cannot be asked, the unsaved drawing is written whole to a copy beside it: in
// the folder it was last opened from or saved to (the home folder for a drawing never opened or
// saved, or whose folder is gone), named after its whole name less the extension ("site.v2.zkd"
// gives "site.v2-unsaved.zkd"). The copy never replaces a file that is there when it is made: it
// takes the next free number instead ("site.v2-unsaved2.zkd"...), even against another program
// making its copy at the same moment. Each drawing has one copy: a later request replaces the
// file this program last wrote, while it is still that very file (not one saved since under its
// name, whatever its bytes) and still holds what was written. The drawing in memory still counts
// as unsaved. The copy's path, or empty when it could not be written.
std::string SaveCopyBeforeSessionEnd(Program& p);

// Keeps the unsaved drawing in its first place; when that cannot take the whole file, in the
// next of: the recovery file (in the state folder), the home folder, /var/tmp, then $TMPDIR or
// /tmp. In those three the file is made private (mode 0600), never through a link nor over a
// file, named "tavolin-" and the drawing's name less its extension and "-unsaved" (numbered as
// the copy is), and replaced later the way the copy is; a place that fails keeps nothing of it.
// The drawing still counts as unsaved. A record in the state folder names the file that holds it
// for the next start, under `session` ("ID_KEY" of the session's save request, empty for none):
// the records this program wrote before are brought up to date, and a new one is added for a new
// session, or when there is none and the work is not in the recovery file (which names itself).
// Work is kept only where a start finds it again: when no record can name the copy beside the
// drawing, the work also goes to the first spare place that takes it, as a "tavolin-" file, which
// is then the file the work is said to be kept in (the copy stays).
KeptWork KeepUnsavedDrawing(Program& p, KeepFirst first, const std::string& session);

// Where the work went, as a line to show: "Unsaved work kept in PATH", or "Unsaved work could not
// be written anywhere: " and the system's reason. The path is shown as given.
std::string KeptWorkMessage(const KeptWork& kept, const std::string& shownPath);
// The words of that line before the path (`written`) or the reason.
std::string_view KeptWorkWords(bool written);

// The path of a copy of unsaved work, in two parts, so that a writer that may not allocate can
// build it in a buffer of its own (nothing here allocates while `out` has room): its stem, the
// folder, "tavolin-" in a spare place, the drawing's name less its extension and "-unsaved"; then
// the number n, none for 1, and ".zkd".
void AppendKeptCopyStem(std::string& out, std::string_view folder, std::string_view drawingName, bool spare);
void AppendKeptCopyNumber(std::string& out, int n);

// The hash a copy's bytes are known by (FNV-1a), to tell that a copy still holds what was written.
// It can be taken part by part: the hash of the whole is that of the last part taken from the hash
// of the parts before it.
inline constexpr std::size_t kKeptCopyHashStart = 14695981039346656037ull;
std::size_t KeptCopyHash(std::string_view bytes, std::size_t before = kKeptCopyHashStart);

// Makes a file that holds unsaved work this program's own copy, as if it had written it itself:
// a later keep replaces it while it is still that file with those bytes. A file of a spare place
// is removed once the work is no longer unsaved.
void AdoptKeptFile(Program& p, const std::string& path, const FileIdentity& identity, const std::string& bytes,
                   bool spare);

// The spare places work is kept in when its own place has no room, in the order they are
// tried: the home folder, then the scratch folders, each once.
std::vector<std::string> SpareFolders(const FileSystem& files);
// Whether a file name is one a spare place gets for the drawing `drawingName` ("tavolin-", its
// name less extension, "-unsaved", a number or none, ".zkd"); with `drawingName` empty, for any
// drawing. The drawing's name it gives, when it is.
bool IsSpareFileName(const std::string& fileName, const std::string& drawingName, std::string* givenName = nullptr);

}  // namespace tav
