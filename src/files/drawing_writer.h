#pragma once
#include <string>

#include "files/file_result.h"
#include "files/records.h"

namespace tav {

struct Program;

// What a drawing file keeps after its header.
enum class DrawingSaveMode {
  Whole,     // every "on", "off" and selected slot; the selection is made "on"
  Selected,  // the selected slots and every layer-name record
  Layer,     // the slots of one layer row that are not removed
};

// The drawing header a file holds, from the drawing settings: text and arrow size, dimension
// style, justification, tolerance, decimal comma and angle format (integers as floats), the
// display units in the text, the font, the working layer, the current colour and line style,
// type 24, and the drawing's offset in entAngle1 and entAngle2 with kOffsetMarker in entAngle3;
// its other fields as slot 0 holds them. Its texts are the settings' own.
EntityView DrawingHeaderOf(const Program& p);
// Fills slot 0, the drawing header, with DrawingHeaderOf and the status "on".
void StoreSettingsInHeader(Program& p);

// What takes the bytes of a file out of its buffer as they are encoded: `spill(out, context)`,
// called after each record, may write them and empty `out`.
struct RecordSpill {
  void (*spill)(std::string& out, void* context) = nullptr;
  void* context = nullptr;
};

// Appends a drawing file to `out`, record by record: `header`, then in slot order each slot the
// mode keeps, `spill` called after each, so that a file can be written from a buffer of a fixed
// size: nothing here allocates while `out` has room for what it holds and one more record
// (kMostEntityRecordBytes). A layer file keeps the slots of `layerRow`. True when a text was cut
// (PutString).
bool AppendDrawingRecords(std::string& out, const Program& p, const EntityView& header, DrawingSaveMode mode,
                          int layerRow = -1, RecordSpill spill = {});

// The bytes of a drawing file: the header, then in slot order each slot the mode keeps. A
// layer file keeps the slots of `layerRow`. A text longer than a string field holds is cut
// (PutString); `textCut`, when given, tells whether one was.
std::string EncodeDrawing(const Program& p, DrawingSaveMode mode, int layerRow = -1, bool* textCut = nullptr);

// Writes the drawing, the selection or a layer into `path` in one atomic write, with the
// settings in its header, and changes nothing else: the drawing does not count as saved. False
// when the file could not be written; the old file is then kept. `textCut` as for EncodeDrawing.
bool WriteDrawingBytes(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow = -1,
                       bool* textCut = nullptr);

// Saves the drawing, the selection or a layer into `path` in one atomic write. Done: a whole
// save makes the selection "on" and counts the drawing as saved; a saved selection becomes
// "on" and is repainted. NotSaved: the old file, the statuses and the saved count are kept.
// `textCut` as for EncodeDrawing.
FileResult WriteDrawingFile(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow = -1,
                            bool* textCut = nullptr);

}  // namespace tav
