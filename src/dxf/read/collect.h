#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dxf/format/code_page.h"
#include "dxf/format/pairs.h"
#include "dxf/format/vec.h"

namespace tav {

// One record of a block: its kind (the value of its group 0) and where its groups lie in
// DxfFile::pairs. A POLYLINE keeps its VERTEX records and its SEQEND, an INSERT the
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

// An entry of the DIMSTYLE table, with what a LEADER or a DIMENSION of the style is drawn by, as
// the file gives it: the size of its arrowhead (group 41), its overall scale (40), the gap between
// its text and its line (147), whether its text stands above its line (77, 0 for no) and the
// height of its text (140).
struct DxfDimStyleEntry {
  std::string_view name;
  std::optional<double> arrowSize, scale, gap, textHeight;
  std::optional<int> textAbove;

  // Takes one of these values by its group code; a value that is no number leaves it as it was.
  void take(int code, std::string_view value);
};

// An entry of the STYLE table: its name and the width factor (group 41) an MTEXT of the style
// starts with, as the file gives it.
struct DxfTextStyleEntry {
  std::string_view name;
  std::optional<double> widthFactor;
};

// A DXF file as its reading collects it: the header variables the import uses, the LAYER, LTYPE,
// STYLE and DIMSTYLE tables and the blocks, each block record's groups kept as they are. The
// drawing's own records are handed on one at a time instead. The values are views into the file
// (or into the DxfPairs that read it), which must outlive it.
struct DxfFile {
  std::vector<DxfPair> pairs;  // the groups of the blocks' records, each record's group 0 included
  std::vector<DxfRecord> blockRecords;
  std::vector<DxfBlockDefinition> blocks;
  std::vector<DxfLayerEntry> layers;
  std::vector<DxfLineTypeEntry> lineTypes;
  std::vector<DxfDimStyleEntry> dimStyles;
  std::vector<DxfTextStyleEntry> textStyles;
  bool utf8 = false;                  // $ACADVER AC1021 or later
  std::optional<std::string_view> codePageName;  // $DWGCODEPAGE
  // How its strings' bytes are read: of its release and code page (DxfCodePage::OfFile), set by
  // the import once the header is collected, before its drawing is read (Windows-1252 until then).
  DxfCodePage codePage;
  std::optional<std::string_view> insUnits, currentLayer;  // $INSUNITS, $CLAYER
  std::optional<double> dimTextHeight, dimScale;           // $DIMTXT, $DIMSCALE
  bool notDxf = false;   // empty, or without any section or drawing record
  bool damaged = false;  // not in pairs, or cut short inside a record or a layer entry
  // A table entry, block or header variable the drawing's records depend on came after the first
  // of them.
  bool lateDefinitions = false;

  std::span<const DxfPair> groupsOf(const DxfRecord& r) const { return {pairs.data() + r.first, r.own - r.first}; }
  // The records that follow r as one sequence, each from its group 0.
  std::span<const DxfPair> sequenceOf(const DxfRecord& r) const { return {pairs.data() + r.own, r.end - r.own}; }
};

// What is handed each record of the drawing (the ENTITIES section's, and those outside any
// section) in file order: its kind, its groups and the records that follow it as one sequence (a
// POLYLINE's VERTEX records and SEQEND, an INSERT's ATTRIB records and SEQEND), each from its
// group 0. The views last until it returns; it returns false to stop.
using DxfRecordReader =
    std::function<bool(std::string_view kind, std::span<const DxfPair> groups, std::span<const DxfPair> sequence)>;

// Reads the pairs of a DXF file up to the pair (0, EOF) into `f`. Sections and tables are named by
// the group 2 after their group 0, and a kind counts only as the value of a group 0. Records
// outside any section count as the drawing's; `isDrawingKind` tells which kinds make a file a DXF
// file without any section. The drawing's records go to `read`, if given, as they come, what `f`
// holds by the first of them standing for the whole file (tables and blocks come before the
// drawing in every file written as the format says); a definition that comes later stops them
// (`lateDefinitions`).
void CollectDxf(DxfPairs& in, DxfFile& f, bool (*isDrawingKind)(std::string_view kind),
                const DxfRecordReader* read = nullptr);

// Hands each record of the drawing to `read`, passing over everything else: the drawing read
// again once the whole file is collected.
void StreamDxfDrawing(DxfPairs& in, const DxfRecordReader& read);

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
