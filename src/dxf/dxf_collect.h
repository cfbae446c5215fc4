#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dxf/dxf_pairs.h"
#include "dxf/dxf_vec.h"

namespace tav {

// One record of the BLOCKS or ENTITIES section: its kind (the value of its group 0) and where its
// groups lie in DxfFile::pairs. A POLYLINE keeps its VERTEX records and its SEQEND, an INSERT the
// ATTRIB records and the SEQEND after it: they follow its own groups, each from its group 0.
struct DxfRecord {
  std::string_view kind;
  std::uint32_t first = 0;  // its first group after its group 0
  std::uint32_t own = 0;    // one past its own groups
  std::uint32_t end = 0;    // one past the records that follow it as one sequence
};

// A block definition: its name as the file spells it, its base point, its flags (group 70: 4 an
// external reference, 8 one overlaid) and its records in DxfFile::blockRecords.
struct DxfBlockDefinition {
  std::string_view name;
  DxfVec base;
  int flags = 0;
  std::uint32_t first = 0, end = 0;
};

// An entry of the LAYER table as the file gives it.
struct DxfLayerEntry {
  std::string_view name, lineType;
  std::optional<int> colour;  // group 62, -256..256
  int flags = 0;              // group 70: 1 frozen
};

// An entry of the LTYPE table: its name and the lengths of its pattern's elements (group 49: a
// dash when positive, a dot when 0, a gap when negative), at most 12.
struct DxfLineTypeEntry {
  std::string_view name;
  std::array<double, 12> elements{};
  int count = 0;
};

// A DXF file as its first reading collects it: the header variables the import uses, the LAYER
// and LTYPE tables, the blocks and the drawing's records, each record's groups kept as they are.
// The values are views into the file (or into the DxfPairs that read it), which must outlive it.
struct DxfFile {
  std::vector<DxfPair> pairs;  // the groups of the records kept, each record's group 0 included
  std::vector<DxfRecord> entities, blockRecords;
  std::vector<DxfBlockDefinition> blocks;
  std::vector<DxfLayerEntry> layers;
  std::vector<DxfLineTypeEntry> lineTypes;
  bool utf8 = false;                  // $ACADVER AC1021 or later
  std::optional<std::string_view> insUnits, currentLayer;  // $INSUNITS, $CLAYER
  bool notDxf = false;   // empty, or without any section or drawing record
  bool damaged = false;  // not in pairs, or cut short inside a record or a layer entry

  std::span<const DxfPair> groupsOf(const DxfRecord& r) const { return {pairs.data() + r.first, r.own - r.first}; }
  // The records that follow r as one sequence, each from its group 0.
  std::span<const DxfPair> sequenceOf(const DxfRecord& r) const { return {pairs.data() + r.own, r.end - r.own}; }
};

// Reads the pairs of a DXF file up to the pair (0, EOF). Sections and tables are named by the
// group 2 after their group 0, and a kind counts only as the value of a group 0. Records outside
// any section count as the drawing's; `isDrawingKind` tells which kinds make a file a DXF file
// without any section. `bytes` is the file's size.
DxfFile CollectDxf(DxfPairs& in, std::size_t bytes, bool (*isDrawingKind)(std::string_view kind));

// The groups of the records of a sequence (DxfFile::sequenceOf), one record at a time: each
// call gives the next one's kind and its groups; false after the last.
class DxfSequence {
 public:
  explicit DxfSequence(std::span<const DxfPair> pairs) : pairs_(pairs) {}
  bool next(std::string_view& kind, std::span<const DxfPair>& groups);

 private:
  std::span<const DxfPair> pairs_;
  std::size_t at_ = 0;
};

}  // namespace tav
