#pragma once
// import/: Open DXF: the file read through the table of kinds (here), the drawing stored and
// finished, its texts laid out, its dimensions made the program's own, the view fitted to it.
#include <string>
#include <string_view>

#include "dxf/read/drawing.h"
#include "dxf/read/text_measure.h"
#include "files/file_result.h"

namespace tav {

struct Program;

// Reads a DXF file in two steps. The first collects it (DxfCollect): the header's $ACADVER and
// $DWGCODEPAGE (UTF-8 strings from AC1021 on, before that the code page named or, when none is,
// judged from the strings and the user's language, DxfCodePage::OfFile),
// $INSUNITS and $CLAYER, the LAYER, LTYPE and STYLE tables, the blocks and the ENTITIES
// section's records (entities outside any section too). The second reads the drawing's records
// in file order, each through its placement (the world's, in inches by $INSUNITS), into the
// entities of the plan: what each kind makes is in the table of kinds/kinds.cpp; an INSERT (and
// a DIMENSION's or a table's block) makes copies of its block's records, placed, with the layer,
// colour and line type it passes down. A record of a kind the table lacks, in paper space, or
// whose numbers or block define nothing that can be drawn is counted in `passedOver`. Layers and
// colours as DxfLayerRows and DxfLook say. Reading stops at the pair (0, EOF).
// An MTEXT's lines are broken to its reference width as `measure` measures them; without a
// measure a character is taken to be 0.6 of the height wide.
DxfDrawing ParseDxf(std::string_view bytes, const DxfTextMeasure& measure = {});

// Replaces the drawing by a parsed DXF file: the function in progress ends
// (EndFunctionForNewDrawing), the name becomes the file's with ".zkd" (a name ending in ".dxf", in
// any case, loses it), drawings are next saved in the DXF folder, every slot's associate, block,
// layer, style and colour are reset, the layers are the file's (`workLayer` the working layer,
// every other hidden one switched off), the journal is emptied, a save dialog set up for the old
// drawing goes away (DrawingReplaced) and each entity gets a cleared slot from 1 on, with its
// type, layer, line style, colour, text and font, hidden when its layer is or an insert hid it,
// an arc's angles in radians (DxfDegreesToRadians), a text's in degrees. Its points and sizes
// stay in `d` until FinishDxfImport stores them.
void StoreDxfDrawing(Program& p, const DxfDrawing& d, const std::string& fileName);

// The entry-line message of what a parse passed over: "Passed over N entities: KIND n, ..." (the
// five largest kinds by count, ties by name, then "..." when there are more; "1 entity" for one),
// or "" for nothing; for an import that took nothing, "Nothing read: N entities passed over: KIND
// n, ...".
std::string PassedOverMessage(const DxfDrawing& d, bool nothingRead);

// Opens the DXF file at `path` (a folder and a bare name) as a new drawing: the whole file is
// read first. A file that cannot be read or is no text DXF file (NotRead), that is cut short or
// not in pairs (Damaged), or whose entities were all passed over (NothingRead, the entry line
// saying what) leaves the drawing as it was. Otherwise the drawing is replaced (StoreDxfDrawing,
// named after the bare name) and finished (FinishDxfImport), the entry line saying what was
// passed over.
FileResult ReadDxfFile(Program& p, const std::string& path);

// What ReadDxfFile does once the file is read and parsed: `fileName` is the bare name.
FileResult ImportDxf(Program& p, const DxfDrawing& d, const std::string& fileName);

}  // namespace tav
