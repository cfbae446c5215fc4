/*
 * Gives each file outcome the text the entry line shows. Done, NothingRead and LoadedAlready give
 * "", so the entry line gets no new message from them.
 */
#include "engine/selection.h"
#include "files/file_result.h"

#include "database/entity_store.h"

namespace tav {

std::string_view FileResultMessage(FileResult result) {
  switch (result) {
    case FileResult::Done: return "";
    case FileResult::NotRead: return "File not read!";
    case FileResult::Damaged: return "File is damaged!";
    case FileResult::TooMany: return kOutOfMemoryMessage;
    case FileResult::NotSaved: return "File not saved!";
    case FileResult::NothingRead: return "";
    case FileResult::NothingToSave: return "Nothing to save!";
    case FileResult::NothingSelected: return kNothingSelectedToSave;
    case FileResult::LoadedAlready: return "";
    case FileResult::LayerNotListed: return "Choose the layer again.";
  }
  // Reached only for a value that names none of the enumerators.
  return "";
}

}  // namespace tav
