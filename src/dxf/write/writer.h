#pragma once
// write/: Save DXF: the file of the selection (here), its records, its tables and their names,
// and the lines that draw a dimension or a leader.
#include <string>

#include "files/file_result.h"

namespace tav {

struct Program;
class DxfOutput;
struct DxfRecordHead;

// Writes the selected entities of the drawn types (line to angular dimension) as a DXF file
// (release 12, "AC1009") at `path`: the header and the tables of line types, layers and text
// styles (DxfTablesOfSelection), the records of each selected entity in slot order, each on its
// row's layer, the end of the file. A text's alignment point is its anchor when it is
// left-justified, else where its middle (centred) or its end (right-justified) is drawn, so that
// other programs and Open DXF draw it where the program does. The file is built in memory and written in
// one go beside the old one, which it then replaces; no file is deleted first, so a write that
// fails keeps the old file and gives NotSaved, leaving the selection as it was for another try. A
// written file turns the selection back to "on", repaints and gives the drawing surface the focus;
// when it holds a layer or style name otherwise than the drawing has it, the entry line says which
// (RenamedNamesMessage). No geometry, journal record or saved count changes.
FileResult WriteDxfFile(Program& p, const std::string& path);

// The whole file WriteDxfFile writes, as bytes.
std::string DxfFileOfSelection(const Program& p);

// Ellipse i as one closed POLYLINE of tangent arcs, counter-clockwise from the end of its first
// axis, that strays from it by no more than 1/1000 of its semi-major axis; an ellipse of ratio
// 0 as a LINE along its first axis, one whose axis has no length as a POINT at its centre.
void WriteDxfEllipse(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i);

}  // namespace tav
