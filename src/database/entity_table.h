#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/entity_status.h"
#include "database/string_column.h"
#include "database/zeroed_column.h"
#include "platform/colour.h"

namespace tav {

constexpr int kLastEntitySlot = 60000;         // slots 0..60000; slot 0 is the drawing header
constexpr int kEntitySlots = kLastEntitySlot + 1;
constexpr int kMemoryWarningCount = 59900;      // the gauge warns from this entCount on

inline bool validEntitySlot(long long i) { return i >= 0 && i <= kLastEntitySlot; }

// What a slot of the table holds, by the number the drawing, library and DXF files store for it.
// A number read from a file that names none of these is kept as it is: no switch takes it and
// no range below counts it.
enum class EntityType : std::int16_t {
  Empty = 0,  // a cleared slot
  // The types the drawing shows and the edits take.
  Line = 1,
  Circle = 2,
  Arc = 3,
  Ellipse = 4,
  Point = 5,
  Text = 6,
  OrthoDimension = 7,
  RadialDimension = 8,
  Leader = 9,
  AngularDimension = 10,
  // The hidden members of an associate: the drawn type plus 10.
  MemberLine = 11,
  MemberCircle = 12,
  MemberArc = 13,
  MemberEllipse = 14,
  MemberPoint = 15,
  MemberText = 16,
  MemberOrthoDimension = 17,
  MemberRadialDimension = 18,
  MemberLeader = 19,
  MemberAngularDimension = 20,
  // The records a drawing keeps besides its entities: the header (slot 0 of a file) and the
  // name of a layer row.
  Header = 24,
  LayerName = 25,
  // Read from a DXF file only: a segment of a polyline, not yet a line or an arc, and a block
  // reference (hidden) whose copies of the block's lines are made once the file is read.
  PolylineSegment = 30,
  Insert = 35,
};

constexpr EntityType kHeaderType = EntityType::Header;
constexpr EntityType kLayerNameType = EntityType::LayerName;

constexpr int TypeNumber(EntityType type) { return static_cast<int>(type); }

// The types the drawing shows and the edits take: line to angular dimension.
constexpr bool IsDrawnType(EntityType type) {
  return type >= EntityType::Line && type <= EntityType::AngularDimension;
}
// The drawn types that carry a text and a font: text, dimensions and leader.
constexpr bool CarriesText(EntityType type) {
  return type >= EntityType::Text && type <= EntityType::AngularDimension;
}

// The whole drawing: parallel fixed arrays indexed by slot, allocated once. Every slot starts
// in the empty state (see clearSlot); a slot past entCount holds whatever its last entity left
// until an append empties it again, except its associate name, which is always "??????".
struct EntityTable {
  ZeroedColumn<float> entX1, entY1, entX2, entY2, entX3, entY3, entX4, entY4, entX5, entY5;
  ZeroedColumn<float> entTermStyle, entArrowSize, entRadius;
  ZeroedColumn<double> entAngle1, entAngle2, entAngle3;
  ZeroedColumn<Rgb> entColour;
  ZeroedColumn<std::int16_t> entLayer, entStyle;
  ZeroedColumn<EntityType> entType;
  ZeroedColumn<Status> entStatus;
  StringColumn entText, entFont, entAssoc, entBlock;

  std::int32_t entCount = 1;  // next free slot; 1 = empty drawing
  // Moves with every change that leaves the drawing unsaved (see CountDrawingChange) and never
  // goes back: a Close, an Open or an import does not move it, nor does a save. A value noted at
  // one moment tells whether the drawing changed since then.
  std::uint64_t drawingChanges = 0;
  // drawingChanges when the drawing was last saved whole, opened, imported or made new: the
  // drawing is unsaved while the two differ (DrawingChanged). Empty for a drawing that counts
  // as unsaved though nothing changed since it was read (a copy of unsaved work read back).
  std::optional<std::uint64_t> savedAtChange = 0;
  // drawingChanges when the unsaved drawing was last written to the recovery file: the drawing
  // holds changes neither saved nor auto-saved while it differs from drawingChanges and the
  // drawing is unsaved. Empty when the recovery file holds nothing of this drawing.
  std::optional<std::uint64_t> autoSavedAtChange;
  // Rises with every replacement of the drawing (a close, an open, a DXF import): a value noted
  // at one moment tells whether the drawing in memory is still the one it was then.
  std::uint64_t drawingNumber = 0;

  // One past the last slot in use, entCount held within 1..kEntitySlots: the end of every loop
  // over the drawing's entities from slot 1.
  int liveEnd() const { return std::clamp(entCount, 1, kEntitySlots); }
  // The slots after the last one in use: how many entities the table can still take.
  int freeSlots() const { return kEntitySlots - liveEnd(); }

  EntityTable();
  // Puts one slot into its empty state: numbers 0, strings "", entAssoc "??????".
  void clearSlot(int i);
  // Puts the slots first..end-1 into the empty state, column by column; the range is held
  // within the table.
  void clearSlots(int first, int end);
  // Names no associate in any slot: a new or opened drawing starts with no members. Only slots
  // 0..entCount-1 are written, since every slot past them names none already: slots start so,
  // an append empties its slot first, and entCount falls only after this has run.
  void unnameAllSlots();
  // Whether every number of the slot is finite: no point, size or angle is infinite or NaN.
  bool slotIsFinite(int i) const;
  // Makes the number columns' pages up to slot end-1 writable ahead of the writes that fill
  // them (see PrepareForWriting), and as the table grows twice as many slots as were: a drawing
  // read slot by slot takes a call per column now and then rather than a fault per page, and at
  // most twice the memory its slots need. Clearing a slot does it.
  void prepareSlots(int end);

 private:
  static constexpr int kFirstPrepared = 2048;
  int prepared_ = 0;  // the slots before it are prepared
  template <typename Visit>
  void forEachNumberColumn(Visit visit);
};

}  // namespace tav
