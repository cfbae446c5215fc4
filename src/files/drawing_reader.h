#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "database/drawing_settings.h"
#include "files/file_result.h"
#include "files/records.h"

namespace tav {

struct Program;

enum class DrawingReadMode {
  Open,       // the file replaces the drawing
  LoadLayer,  // the file's entities are added to the drawing on one layer row
};

// Reads the records of a drawing file that the mode keeps, checking them all before anything
// is changed. Open keeps every record (the first is the header) and takes at most `capacity`;
// every record's layer, and the row a layer-name record names (its X1 - 2, rounded half to
// even), must lie in 0..999. Load Layer drops header and layer-name records and takes at
// most `capacity` of the others; their layers are replaced, so they are not checked. `offset`,
// when given, takes the offset the first record carries (OffsetOfHeader).
FileResult ParseDrawing(std::string_view bytes, DrawingReadMode mode, int capacity,
                        std::vector<EntityRecord>& records, DrawingOffset* offset = nullptr);

// Reads the file at `path` into the drawing. Nothing changes unless the whole file reads.
//
// Open: the function in progress ends (EndFunctionForNewDrawing), the journal is emptied, a save
// dialog set up for the old drawing goes away (DrawingReplaced), the records fill the table from
// slot 0 (all "on"; light grey &HE0E0E0 becomes white), every associate name is reset, the drawing
// counts as saved, the settings and the drawing's offset (OffsetOfHeader) come from the header (a
// justification of new text other than 1, right, or 2, centre, as 0, left), the layer rows up to
// the highest one used or named are rebuilt and listed, text anchors, line midpoints and circle
// quadrant points are recomputed, the view is fitted to the drawing and the drawing repainted.
//
// Load Layer: `layerRow` must be a row of the layer list (0..layCount-1); any other row reads
// nothing and gives LayerNotListed ("Choose the layer again."). The entities are appended on
// `layerRow`, which is marked used, moved by the difference between the file's offset and the
// drawing's as Move moves them; their texts are then stood on their anchors and given their
// allowances as on Open, where they lie; a layer that moved and then lies too far from the origin
// to keep its detail, its texts judged by the anchors they now stand on, has the entry line say
// "Loaded far from the drawing: it may lose detail."; the layer list is refilled and the drawing
// repainted; nothing else changes. The drawing counts as changed only when an entity was added:
// a file that holds no entity leaves it as saved as it was.
FileResult ReadDrawingFile(Program& p, const std::string& path, DrawingReadMode mode, int layerRow = -1);
// The same for the bytes of a drawing file already read.
FileResult ReadDrawingBytes(Program& p, std::string_view bytes, DrawingReadMode mode, int layerRow = -1);

}  // namespace tav
