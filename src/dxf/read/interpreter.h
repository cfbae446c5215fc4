#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dxf/read/blocks.h"
#include "dxf/read/collect.h"
#include "dxf/read/drawing.h"
#include "dxf/read/emitter.h"
#include "dxf/read/layers.h"
#include "dxf/read/reading.h"
#include "dxf/read/text_measure.h"

namespace tav {

// The second reading of a DXF file: its drawing's records in file order, each by the reader of
// its kind (the table of kinds it is given), through the world's placement in inches
// ($INSUNITS); the copies of blocks through the placements their records compose.
class DxfInterpreter {
 public:
  // `bytes`: the file's size, by which the entities' room is reserved; `measure`: how wide a
  // line of an MTEXT is (ParseDxf); `kinds`: the reader of each kind (FindDxfKind).
  DxfInterpreter(const DxfFile& f, std::size_t bytes, const DxfTextMeasure& measure, DxfKindLookup kinds);

  // Reads one record of the drawing with the records of its sequence; false once the table is
  // full and nothing more can be kept.
  bool readDrawingRecord(std::string_view kind, std::span<const DxfPair> groups, std::span<const DxfPair> sequence);
  // The drawing read, its layers settled (DxfLayerRows::finish).
  DxfDrawing finish();

  // Reads one record, or a record of a sequence (`kind` and its groups), through `at`: a record
  // of the drawing's own (`drawing`) that is in paper space, of a kind that is passed over, or
  // that draws nothing it should is counted. Whether it made anything.
  bool read(std::string_view kind, std::span<const DxfPair> groups, std::span<const DxfPair> sequence,
            std::int64_t blockRecord, const DxfPlacement& at, bool drawing);
  // Copies of block b's records through `at` while slots remain; whether any made anything.
  bool expand(int b, const DxfPlacement& at);
  // Takes one from the records and places that block copies may still read: true, and the table
  // counts as full, when none is left, so that copies of copies never run on unbounded.
  bool spend();
  // The work the patterns of hatches may still take in this file, as HatchGeometry measures it
  // (MostHatchWorkOfFile of its size at first).
  double hatchWork = 0;

  const DxfBlocks& blocks() const { return blocks_; }
  const DxfLayer& layer(int row) const { return layers_[row]; }
  // The look of a record with these common groups, standing where `at` says.
  DxfLook look(const DxfCommon& c, const DxfPlacement& at);
  // A text of the file as UTF-8, in its code page, its codes resolved (DxfCodePage::text).
  std::string decode(std::string_view raw) const;
  const DxfTextMeasure& measure() const { return measure_; }
  const DxfFile& file() const { return f_; }

 private:
  const DxfFile& f_;
  DxfKindLookup kinds_;
  DxfDrawing d_;
  DxfLineTypes lineTypes_;
  DxfLayerRows layers_;
  DxfBlocks blocks_;
  DxfEmitter out_;
  DxfPlacement world_;
  DxfTextMeasure measure_;
  std::int64_t budget_;  // the records and places that block copies may still read
};

}  // namespace tav
