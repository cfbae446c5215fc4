#pragma once

// The DXF exchange as the rest of the program sees it, and the one header of src/dxf/ it
// includes: Open DXF and Save DXF as the file dialog calls them (ReadDxfFile, WriteDxfFile), and
// the farthest a coordinate of a file may lie from the origin (kDxfFarthest), which bounds a
// drawing's move. Behind it the DXF files stand in six folders by stage, format/, curves/,
// read/, kinds/, import/ and write/, each including only the stages it builds on
// (scripts/check-includes.sh); the first lines of each folder's main header (format/pairs.h,
// curves/curves.h, read/reading.h, kinds/kinds.h, import/import.h, write/writer.h) say what it
// holds.
#include "dxf/format/values.h"
#include "dxf/import/import.h"
#include "dxf/write/writer.h"
