#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database/entity_table.h"
#include "dxf/dxf_vocabulary.h"
#include "files/file_result.h"

namespace tav {

struct Program;

// One entity of a DXF file as read, in the file's units (inches, y upward): what becomes one
// slot of the entity table.
struct DxfEntity {
  EntityType type = EntityType::Empty;  // line, circle, arc, text, polyline segment or insert
  // Line: start 1, end 2. Circle and arc: centre 1. Text: first alignment point 1, height x2,
  // justification (group 72) y2, second alignment point 3. Segment: start 1, end 2, bulge x3.
  // Insert: insertion point 1, scales x2 and y2.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  float radius = 0;
  // Arc: start and end angle, whole turns dropped. Text and insert: rotation. All in degrees,
  // as the file gives them; the slot takes an arc's and an insert's in radians.
  double angle1 = 0, angle2 = 0;
  std::int16_t layer = 0, style = 0;
  Rgb colour = kDxfDefaultColour;  // a block's line may carry kDxfColourByBlock
  int block = -1;          // index into DxfDrawing::blocks; -1 for none
  bool alignment = false;  // a text's second alignment point was given
  int vertical = 0;        // a text's vertical alignment (group 73): 1 bottom, 2 middle, 3 top, else 0
  std::string text;        // a text's value, UTF-8
};

// Marks the colour of a block's line drawn "by block": each copy an insert makes of it takes the
// insert's colour. The rest of the value is the line's own colour by its layer.
inline constexpr Rgb kDxfColourByBlock = 0x01000000;

// A layer of the LAYER table: its name (UTF-8), its colour, and whether it is switched off (a
// negative colour number).
struct DxfLayer {
  std::string name;
  Rgb colour = kDxfDefaultColour;
  bool hidden = false;
};

// A whole DXF file as read. Names and texts are UTF-8.
struct DxfDrawing {
  std::vector<DxfLayer> layers;     // the LAYER table's entries, at most 1000
  std::vector<std::string> blocks;  // the names of the "HC..." blocks entities refer to
  std::vector<DxfEntity> entities;  // in file order, at most one per entity slot
  int drawn = 0;                    // entities of the drawing itself, blocks' lines not counted
  // What the drawing's entities passed over, by kind ("LWPOLYLINE", "PAPER" for paper space).
  std::map<std::string, int, std::less<>> passedOver;
  bool notDxf = false;   // empty, binary, or without any section or entity
  bool damaged = false;  // not in pairs, or cut short inside a pair, an entity or a polyline
  bool tooMany = false;  // entities beyond the last slot were left out
};

// Reads a text DXF file pair by pair (DxfPairs). Sections and tables are named by the group 2
// after them; a record kind counts only as the value of group 0. The LAYER table gives the
// layers with their colours; the header's $ACADVER tells UTF-8 (AC1021 and later) from
// Windows-1252. Inside BLOCKS the lines of a block whose name begins with "HC" are its members
// and nothing else is read. The ENTITIES section (and entities outside any section) gives LINE,
// CIRCLE, ARC, TEXT, 2D and 3D POLYLINE (one segment per pair of vertices, in plan) and INSERT of
// an "HC" block; every other entity, an entity in paper space, in a plane other than the
// drawing's or its mirror, or with a number that is no finite 32-bit value is counted in
// `passedOver`. Colours are the standard index, by layer and by block resolved. Reading stops at
// the pair (0, EOF).
DxfDrawing ParseDxf(std::string_view bytes);

// Replaces the drawing by a parsed DXF file, in the file's units: the function in progress ends
// (EndFunctionForNewDrawing), the name becomes the file's with ".zkd" (a name ending in ".dxf", in
// any case, loses it), drawings are next saved in the DXF folder, every slot's associate, block,
// layer, style and colour are reset, the layers are the file's (row 0 the working layer; row 0
// named "0" when the file has no LAYER table), the journal is emptied, a save dialog set up for
// the old drawing goes away (DrawingReplaced) and each entity is stored in a cleared slot from 1 on, an arc's angles and an insert's rotation in radians
// (DxfDegreesToRadians).
void StoreDxfDrawing(Program& p, const DxfDrawing& d, const std::string& fileName);

// The entry-line message of what a parse passed over: "Passed over N entities: KIND n, ..." (the
// five largest kinds by count, ties by name, then "..." when there are more), or "" for nothing;
// for an import that took nothing, "Nothing read: N entities passed over: KIND n, ...".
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
