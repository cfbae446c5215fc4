#include "database/entity_table.h"

namespace tav {

EntityTable::EntityTable()
    : entX1(kEntitySlots), entY1(kEntitySlots), entX2(kEntitySlots), entY2(kEntitySlots),
      entX3(kEntitySlots), entY3(kEntitySlots), entX4(kEntitySlots), entY4(kEntitySlots),
      entX5(kEntitySlots), entY5(kEntitySlots), entTermStyle(kEntitySlots), entArrowSize(kEntitySlots),
      entRadius(kEntitySlots), entAngle1(kEntitySlots), entAngle2(kEntitySlots), entAngle3(kEntitySlots),
      entColour(kEntitySlots), entLayer(kEntitySlots), entStyle(kEntitySlots), entType(kEntitySlots),
      entStatus(kEntitySlots, Status::Empty), entText(kEntitySlots), entFont(kEntitySlots),
      entAssoc(kEntitySlots), entBlock(kEntitySlots) {}

void EntityTable::clearSlot(int i) {
  if (!validEntitySlot(i)) return;
  for (auto* f : {&entX1, &entY1, &entX2, &entY2, &entX3, &entY3, &entX4, &entY4, &entX5, &entY5,
                  &entTermStyle, &entArrowSize, &entRadius})
    (*f)[i] = 0.0f;
  entAngle1[i] = entAngle2[i] = entAngle3[i] = 0.0;
  entColour[i] = 0;
  entLayer[i] = entStyle[i] = entType[i] = 0;
  entStatus[i] = Status::Empty;
  entText[i].clear();
  entFont[i].clear();
  entAssoc[i] = "??????";
  entBlock[i].clear();
}

}  // namespace tav
