#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/dxf_vocabulary.h"
#include "files/file_result.h"

namespace tav {

struct Program;

// One entity of a DXF file as read, in the file's units (inches, y upward): what becomes one
// slot of the entity table.
struct DxfEntity {
  std::int16_t type = 0;  // 1 line, 2 circle, 3 arc, 6 text, 30 polyline segment, 35 insert
  // Line: start 1, end 2. Circle and arc: centre 1. Text: first alignment point 1, height x2,
  // justification (group 72) y2, second alignment point 3. Segment: start 1, end 2, bulge x3.
  // Insert: insertion point 1, scales x2 and y2.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  float radius = 0;
  // Arc: start and end angle in radians. Text: rotation in degrees. Insert: rotation in radians.
  double angle1 = 0, angle2 = 0;
  std::int16_t layer = 0, style = 0;
  Rgb colour = kDxfDefaultColour;
  int block = -1;          // index into DxfDrawing::blocks; -1 for none
  bool alignment = false;  // a text's second alignment point was given
  std::string text;        // a text's value, as the file's bytes
};

// A whole DXF file as read. Names and texts are the file's bytes.
struct DxfDrawing {
  std::vector<std::string> layers;  // the LAYER table's entries, at most 1000
  std::vector<std::string> blocks;  // the block names entities refer to
  std::vector<DxfEntity> entities;  // in file order, at most one per entity slot
  bool damaged = false;             // the file ends inside an entity, a layer entry or a polyline
  bool tooMany = false;             // entities beyond the last slot were left out
};

// Reads a text DXF file line by line (lines end at CR LF, LF or CR). Group codes are three
// characters, right-justified; keywords and codes match exactly. Before the ENTITIES section the
// LAYER table's entries give the layers, lines of the form "HC..." open a block and "ENDBLK"
// closes it; everywhere LINE, CIRCLE, ARC, TEXT, POLYLINE (its segments) and INSERT are read,
// the lines of an "HC" block as its members. Numbers are read with "." or "," and may have
// blanks around them; a value that is no finite number leaves its field unchanged. Every
// other line is passed over.
DxfDrawing ParseDxf(std::string_view bytes);

// Replaces the drawing by a parsed DXF file, in the file's units: the name becomes the file's
// with ".zkd" (a name ending in ".dxf", in any case, loses it), drawings are next saved in the
// DXF folder, every slot's associate, block, layer, style and colour are reset, the layers are
// the file's (row 0 the working layer; row 0 named "0" when the file has no LAYER table), the
// journal is emptied and each entity is stored in a cleared slot from 1 on.
void StoreDxfDrawing(Program& p, const DxfDrawing& d, const std::string& fileName);

// Opens the DXF file at `path` (a folder and a bare name) as a new drawing: the whole file is
// read first, and a file that cannot be read (NotRead) or is cut short (Damaged) leaves the
// drawing as it was. Otherwise the drawing is replaced (StoreDxfDrawing, named after the bare
// name) and finished (FinishDxfImport).
FileResult ReadDxfFile(Program& p, const std::string& path);

}  // namespace tav
