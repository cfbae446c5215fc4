#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_result.h"

namespace tav {

struct Program;

// A recovery file: a mark, the drawing's name and folder (each a 16-bit byte count and the
// bytes, as the file system has them), then the whole drawing as a drawing file holds it.
struct RecoveryHeader {
  std::string name;    // "site.v2.zkd", or "untitled.zkd"
  std::string folder;  // the folder it was last opened from or saved to; empty for none
  std::size_t drawingStart = 0;  // where the drawing's bytes begin
};

// The bytes of the recovery file of the drawing in memory, settings in its header.
std::string EncodeRecovery(Program& p);
// Appends what comes before the drawing in a recovery file: the mark, the drawing's name and
// folder. Nothing here allocates while `out` has room for them.
void AppendRecoveryHeader(std::string& out, std::string_view name, std::string_view folder);
// The name and folder a recovery file names; empty when it is no recovery file.
std::optional<RecoveryHeader> ReadRecoveryHeader(std::string_view bytes);

// Opens a recovery file as the drawing, as Open Drawing opens a file, under the name and folder
// it names; the drawing counts as unsaved. A name that is no plain file name is not taken (the
// drawing is untitled), nor a folder that is no absolute path. Nothing changes unless the whole
// file reads.
FileResult ReadRecoveryFile(Program& p, const std::string& path);
// The same for the bytes of a drawing file, opened under `name` and `folder`.
FileResult OpenAsUnsaved(Program& p, std::string_view drawing, const std::string& name, const std::string& folder);

}  // namespace tav
