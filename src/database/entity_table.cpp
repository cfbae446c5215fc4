#include "database/entity_table.h"

#include <algorithm>
#include <cmath>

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
constexpr ZeroedColumn<float> EntityTable::* kFloatFields[] = {
    &EntityTable::entX1, &EntityTable::entY1, &EntityTable::entX2, &EntityTable::entY2, &EntityTable::entX3,
    &EntityTable::entY3, &EntityTable::entX4, &EntityTable::entY4, &EntityTable::entX5, &EntityTable::entY5,
    &EntityTable::entTermStyle, &EntityTable::entArrowSize, &EntityTable::entRadius};
}  // namespace

void EntityTable::clearSlot(int i) {
  if (!validEntitySlot(i)) return;
  for (auto f : kFloatFields) (this->*f)[i] = 0.0f;
  entAngle1[i] = entAngle2[i] = entAngle3[i] = 0.0;
  entColour[i] = 0;
  entLayer[i] = entStyle[i] = 0;
  entType[i] = EntityType::Empty;
  entStatus[i] = Status::Empty;
  entText[i].clear();
  entFont[i].clear();
  entAssoc[i] = kNoName;
  entBlock[i].clear();
}

void EntityTable::unnameAllSlots() { entAssoc.blankSlots(0, liveEnd()); }

bool EntityTable::slotIsFinite(int i) const {
  if (!validEntitySlot(i)) return false;
  for (auto f : kFloatFields)
    if (!std::isfinite((this->*f)[i])) return false;
  return std::isfinite(entAngle1[i]) && std::isfinite(entAngle2[i]) && std::isfinite(entAngle3[i]);
}

}  // namespace tav
