#pragma once
// read/: the frame every kind of record is read through: the file collected with its header,
// tables and blocks, its layers and units, a record's placement, the emitter and the records it
// makes, the interpreter that hands each record to the reader of its kind, and what that reader
// is given (here).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dxf/format/values.h"
#include "dxf/read/collect.h"
#include "dxf/read/emitter.h"
#include "dxf/read/placement.h"

namespace tav {

class DxfInterpreter;

// The groups every kind shares: layer (8, "0" when absent or empty), line type (6), colour (62), whether
// the entity is invisible (60 = 1) or in paper space (67 = 1), and its extrusion (210, 220, 230).
struct DxfCommon {
  std::string_view layer = "0";
  std::optional<std::string_view> lineType;
  std::optional<int> colour;
  bool invisible = false, paper = false;
  DxfVec extrusion{0, 0, 1};
  bool bad = false;  // an extrusion group that is no number

  // Takes the group when it is one of these; false otherwise.
  bool take(const DxfPair& pair);
};
DxfCommon ReadDxfCommon(std::span<const DxfPair> groups);

// What the reader of one record is given: its groups, the records that follow it as one sequence,
// where it stands, and the emitter, whose `look` is the record's already.
struct DxfReading {
  std::span<const DxfPair> groups;
  std::span<const DxfPair> sequence;
  const DxfPlacement& at;
  const DxfCommon& common;
  DxfEmitter& out;
  DxfInterpreter& interpreter;
  std::int64_t blockRecord = -1;  // its index among the blocks' records; -1 for the drawing's own
  bool bad = false;               // a number it uses is none, or its extrusion has no direction
  std::string_view passedOverAs;  // the kind it is counted as when it is passed over, if not its own
  std::string_view leftOut;       // a part of it not drawn, counted by this name although it drew

  // A number group; marks the record bad when the text is no finite 32-bit number.
  double real(std::string_view value) {
    if (const std::optional<double> v = ReadDxfReal(value)) return *v;
    bad = true;
    return 0;
  }
  // A coordinate along a direction of the world that the plan may not see (a z coordinate, or an
  // elevation): read (and marked) only when the direction has a part in the plan, 0 otherwise.
  double realAlong(std::optional<std::string_view> value, DxfVec direction) {
    return value && (direction.x != 0 || direction.y != 0) ? real(*value) : 0;
  }
  // Its own axes by its extrusion, or none (and the record bad) when the extrusion has no
  // direction.
  std::optional<DxfAxes> axes();
  // The map of its own plane at the elevation `elevation` gives into the plan, through its
  // placement.
  std::optional<DxfPlaneMap> plane(std::optional<std::string_view> elevation);
  // A text group as UTF-8, its control codes resolved.
  std::string text(std::string_view raw) const;
};

// Reads one record into primitives through out; false when the record defines nothing that can
// be drawn (it is then passed over and counted, in the drawing's own records).
using DxfKindReader = bool (*)(DxfReading& r);

// The block a record makes copies of (an INSERT, a DIMENSION's picture, a table) and how many:
// `copies` placements of it, each with `attribs` texts of its own beside. A DIMENSION draws
// itself (`drawnWithout`) when its block is missing or draws nothing; an INSERT draws nothing
// but the copies and its texts (`onlyCopies`), so that it draws nothing, as it is meant to, when
// its block draws nothing and it has no texts to show.
struct DxfBlockUse {
  std::string_view name;
  std::int64_t copies = 1;
  int attribs = 0;
  bool drawnWithout = false;
  bool onlyCopies = false;
};
using DxfBlockUser = std::optional<DxfBlockUse> (*)(const DxfFile& f, const DxfRecord& r);

// Whether a record of a kind, by its groups, draws nothing in a block's copies as it is meant to.
using DxfDrawsNothing = bool (*)(std::span<const DxfPair> groups);

// One kind of record the reader draws: its name, its reader, for a kind that copies a block what
// it copies, whether records of the kind in a block are drawn in its copies, and for a kind of
// which some records in a block draw nothing by design (an invisible attribute, the definition of
// one) which do.
struct DxfKind {
  std::string_view name;
  DxfKindReader read;
  DxfBlockUser usesBlock = nullptr;
  bool inBlocks = true;
  DxfDrawsNothing drawsNothing = nullptr;
};

// The kind of a record by its name, or none for a kind that is passed over: the table of kinds
// (FindDxfKind), which the reading is handed by the import so that it need not know the kinds.
using DxfKindLookup = const DxfKind* (*)(std::string_view name);

}  // namespace tav
