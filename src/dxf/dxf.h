#pragma once

// The DXF exchange as the rest of the program sees it, and the one header of src/dxf/ it
// includes: Open DXF and Save DXF as the file dialog calls them (ReadDxfFile, WriteDxfFile), and
// the farthest a coordinate of a file may lie from the origin (kDxfFarthest), which bounds a
// drawing's move. Behind it the DXF files stand in six folders by stage; the folders each may
// include are in brackets (scripts/check-includes.sh holds them to it):
//   format/  what any DXF file is made of: pairs, numbers, names, colours, text codes, angles
//            (none);
//   curves/  geometry that knows nothing of files: B-splines, arc chains, hatch boundaries and
//            pattern lines (format);
//   read/    the frame every kind is read through: the file collected, its blocks and layers,
//            placement, the emitter and the records it makes (format, curves);
//   kinds/   one file per DXF kind or family, from its groups to its entities, and their table
//            (format, curves, read);
//   import/  Open DXF: the file read through the table of kinds, the drawing finished (any);
//   write/   Save DXF (format, curves).
#include "dxf/format/values.h"
#include "dxf/import/import.h"
#include "dxf/write/writer.h"
