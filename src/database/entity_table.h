#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/entity_status.h"
#include "platform/colour.h"

namespace tav {

constexpr int kLastEntitySlot = 60000;         // slots 0..60000; slot 0 is the drawing header
constexpr int kEntitySlots = kLastEntitySlot + 1;
constexpr int kMemoryWarningCount = 59900;      // the gauge warns from this entCount on

inline bool validEntitySlot(long long i) { return i >= 0 && i <= kLastEntitySlot; }

// The records a drawing keeps besides its entities: the header (slot 0 of a file) and the name
// of a layer row.
constexpr std::int16_t kHeaderType = 24;
constexpr std::int16_t kLayerNameType = 25;

// The types the drawing shows and the edits take: line, circle, arc, ellipse, point, text, the
// three dimensions and the leader (1 to 10).
inline bool IsDrawnType(int type) { return type >= 1 && type <= 10; }
// The drawn types that carry a text and a font: text, dimensions and leader (6 to 10).
inline bool CarriesText(int type) { return type >= 6 && type <= 10; }

// The whole drawing: parallel fixed arrays indexed by slot, allocated once. Every slot starts
// in the empty state (see clearSlot); a slot past entCount holds whatever its last entity left
// until an append empties it again, except its associate name, which is always "??????".
struct EntityTable {
  std::vector<float> entX1, entY1, entX2, entY2, entX3, entY3, entX4, entY4, entX5, entY5;
  std::vector<float> entTermStyle, entArrowSize, entRadius;
  std::vector<double> entAngle1, entAngle2, entAngle3;
  std::vector<Rgb> entColour;
  std::vector<std::int16_t> entLayer, entStyle, entType;
  std::vector<Status> entStatus;
  std::vector<std::string> entText, entFont, entAssoc, entBlock;

  std::int32_t entCount = 1;       // next free slot; 1 = empty drawing
  std::int32_t savedEntCount = 1;  // entCount at the last save, open or import

  // One past the last slot in use, entCount held within 1..kEntitySlots: the end of every loop
  // over the drawing's entities from slot 1.
  int liveEnd() const { return std::clamp(entCount, 1, kEntitySlots); }
  // The slots after the last one in use: how many entities the table can still take.
  int freeSlots() const { return kEntitySlots - liveEnd(); }

  EntityTable();
  // Puts one slot into its empty state: numbers 0, strings "", entAssoc "??????".
  void clearSlot(int i);
  // Names no associate in any slot: a new or opened drawing starts with no members. Only slots
  // 0..entCount-1 are written, since every slot past them names none already: slots start so,
  // an append empties its slot first, and entCount falls only after this has run.
  void unnameAllSlots();
  // Whether every number of the slot is finite: no point, size or angle is infinite or NaN.
  bool slotIsFinite(int i) const;
};

}  // namespace tav
