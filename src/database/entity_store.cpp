// Placeholder until the store routines land.
#include "database/entity_store.h"

#include "program/program.h"

namespace tav {

void StoreLineEntity(Program&) {}
void StoreCircleEntity(Program&) {}
void StoreArcEntity(Program&) {}
void StoreEllipseEntity(Program&) {}
void StorePointEntity(Program&) {}
void StoreTextEntity(Program&) {}
void StoreOrthoDimensionEntity(Program&) {}
void StoreRadialDimensionEntity(Program&) {}
void StoreLeaderEntity(Program&) {}
void StoreAngularDimensionEntity(Program&) {}
void UpdateMemoryGauge(Program&) {}
bool AppendEntity(Program&, void (*)(Program&), GroupClose) { return false; }

}  // namespace tav
