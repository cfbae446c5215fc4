#pragma once
#include <string_view>

namespace tav {

// How a read or write of one file ended. Every outcome but Done leaves the drawing and the
// libraries as they were.
enum class FileResult {
  Done,
  NotRead,   // the file could not be opened or read
  Damaged,   // no complete record, a record cut short, a non-finite number, a layer beyond the table
  TooMany,   // more records than the table takes
  NotSaved,  // the file could not be written; the old file is kept
  NothingRead,  // the reader took nothing from the file and has said why in the entry line
  NothingToSave,    // the library entry to save is no longer in memory or has no rows: no file written
  NothingSelected,  // a selection to save is empty: no file written
  LoadedAlready,    // a library file names an entry that is in memory already: nothing read, nothing said
  LayerNotListed,   // the row a layer file is to go onto is no row of the layer list: nothing read
};

// The entry-line message of an outcome ("" for Done).
std::string_view FileResultMessage(FileResult result);

}  // namespace tav
