#pragma once
// kinds/: one file per DXF kind or family, holding both the reading of its groups and their
// drawing into entities, and the table of kinds that names each one's reader (here).
#include <optional>
#include <string_view>

#include "dxf/read/reading.h"

namespace tav {

// The kind of a record by its name (exact spelling), or none for a kind that is passed over.
const DxfKind* FindDxfKind(std::string_view name);
// Whether records of this name make a file without any section a DXF file.
bool IsDxfDrawingKind(std::string_view name);

// The readers, by the file that holds them.
bool ReadDxfLine(DxfReading& r);
bool ReadDxfPoint(DxfReading& r);
bool ReadDxfPolyline(DxfReading& r);
bool ReadDxfLwPolyline(DxfReading& r);
bool ReadDxfCircle(DxfReading& r);
bool ReadDxfArc(DxfReading& r);
bool ReadDxfEllipse(DxfReading& r);
bool ReadDxfSplineChain(DxfReading& r);
bool ReadDxfHatchLines(DxfReading& r);
bool ReadDxfText(DxfReading& r);
bool ReadDxfAttrib(DxfReading& r);
bool ReadDxfAttdef(DxfReading& r);
// Whether an ATTRIB draws nothing: it is invisible (group 60 = 1, or flag 1 of its group 70).
bool DxfAttribDrawsNothing(std::span<const DxfPair> groups);
// Whether an ATTDEF draws nothing in the copies of its block: it is invisible, or it is not
// constant (flag 2), the template of its inserts' ATTRIBs; other programs draw a constant one in
// each copy.
bool DxfAttdefDrawsNothingInBlock(std::span<const DxfPair> groups);
bool ReadDxfMTextLines(DxfReading& r);
bool ReadDxfLeader(DxfReading& r);
bool ReadDxfMultiLeader(DxfReading& r);
bool ReadDxfMLine(DxfReading& r);
bool ReadDxfSolid(DxfReading& r);
bool ReadDxf3dFace(DxfReading& r);
bool ReadDxfMesh(DxfReading& r);
// A polyface mesh (POLYLINE flag 64) or a polygon mesh (flag 16) whose POLYLINE flags are `flags`.
bool ReadDxfPolylineMesh(DxfReading& r, int flags);
bool ReadDxfInsert(DxfReading& r);
// A DIMENSION: its block, or its points without one. An ARC_DIMENSION's or a
// LARGE_RADIAL_DIMENSION's picture: its block alone.
bool ReadDxfDimension(DxfReading& r);
bool ReadDxfDimensionPicture(DxfReading& r);
bool ReadDxfTable(DxfReading& r);
std::optional<DxfBlockUse> DxfInsertUse(const DxfFile& f, const DxfRecord& r);
std::optional<DxfBlockUse> DxfDimensionUse(const DxfFile& f, const DxfRecord& r);
std::optional<DxfBlockUse> DxfDimensionPictureUse(const DxfFile& f, const DxfRecord& r);
std::optional<DxfBlockUse> DxfTableUse(const DxfFile& f, const DxfRecord& r);

}  // namespace tav
