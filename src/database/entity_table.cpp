/*
 * Builds every column of the entity table at full size and returns slots to their empty state. The
 * number columns are zeroed with one memset each, after prepareSlots has made that range writable.
 * The string columns are blanked through their own blankSlots. slotIsFinite checks the same float
 * fields that clearing zeroes, plus the three angles.
 */
#include "database/entity_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "database/no_name.h"

namespace tav {

// Every number column starts on zero bytes, so zero must be each field's empty value.
static_assert(Status{} == Status::Empty && EntityType{} == EntityType::Empty && Rgb{} == 0);

EntityTable::EntityTable()
    : entX1(kEntitySlots), entY1(kEntitySlots), entX2(kEntitySlots), entY2(kEntitySlots),
      entX3(kEntitySlots), entY3(kEntitySlots), entX4(kEntitySlots), entY4(kEntitySlots),
      entX5(kEntitySlots), entY5(kEntitySlots), entTermStyle(kEntitySlots), entArrowSize(kEntitySlots),
      entRadius(kEntitySlots), entAngle1(kEntitySlots), entAngle2(kEntitySlots), entAngle3(kEntitySlots),
      entColour(kEntitySlots), entLayer(kEntitySlots), entStyle(kEntitySlots), entType(kEntitySlots),
      entStatus(kEntitySlots), entText(kEntitySlots, ""), entFont(kEntitySlots, ""),
      entAssoc(kEntitySlots, kNoName), entBlock(kEntitySlots, "") {}

namespace {
// The thirteen float columns: forEachNumberColumn zeroes them and slotIsFinite checks them, so a
// float column left out of this list is neither cleared nor checked.
constexpr ZeroedColumn<float> EntityTable::* kFloatFields[] = {
    &EntityTable::entX1, &EntityTable::entY1, &EntityTable::entX2, &EntityTable::entY2, &EntityTable::entX3,
    &EntityTable::entY3, &EntityTable::entX4, &EntityTable::entY4, &EntityTable::entX5, &EntityTable::entY5,
    &EntityTable::entTermStyle, &EntityTable::entArrowSize, &EntityTable::entRadius};
}  // namespace

void EntityTable::clearSlot(int i) {
  if (validEntitySlot(i)) clearSlots(i, i + 1);
}

template <typename Visit>
void EntityTable::forEachNumberColumn(Visit visit) {
  for (auto f : kFloatFields) visit(this->*f);
  visit(entAngle1), visit(entAngle2), visit(entAngle3);
  visit(entColour), visit(entLayer), visit(entStyle), visit(entType), visit(entStatus);
}

void EntityTable::prepareSlots(int end) {
  if (end <= prepared_) return;
  const int from = prepared_;
  // The prepared span grows by at least doubling and is capped at the table. From 0, end 10
  // prepares up to 2048; end 2049 then prepares 2048..4095. Only the new part from..prepared_ is
  // prepared.
  prepared_ = std::min(kEntitySlots, std::max({end, 2 * prepared_, kFirstPrepared}));
  forEachNumberColumn([&](auto& column) { PrepareForWriting(column, std::size_t(from), std::size_t(prepared_)); });
}

void EntityTable::clearSlots(int first, int end) {
  // clearSlots(5, 3) becomes the empty range 5..5: prepareSlots(5) still runs, but no bytes are
  // zeroed.
  first = std::clamp(first, 0, kEntitySlots);
  end = std::clamp(end, first, kEntitySlots);
  prepareSlots(end);
  // Every number column's empty value is zero bytes (asserted above): one memset per column.
  forEachNumberColumn([&](auto& column) {
    if (end > first) std::memset(column.data() + first, 0, std::size_t(end - first) * sizeof(column[0]));
  });
  for (auto column : {&EntityTable::entText, &EntityTable::entFont, &EntityTable::entBlock, &EntityTable::entAssoc})
    (this->*column).blankSlots(first, end);
}

void EntityTable::unnameAllSlots() { entAssoc.blankSlots(0, liveEnd()); }

bool EntityTable::slotIsFinite(int i) const {
  if (!validEntitySlot(i)) return false;
  for (auto f : kFloatFields)
    if (!std::isfinite((this->*f)[i])) return false;
  return std::isfinite(entAngle1[i]) && std::isfinite(entAngle2[i]) && std::isfinite(entAngle3[i]);
}

}  // namespace tav
