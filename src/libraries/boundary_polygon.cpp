/*
 * Records the boundary that a fill or area measure collects click by click, and stores entries
 * into the fill's fixed-size work tables. Each push writes at its table's counter, then increments
 * the counter, and refuses the entry when the counter lies outside 0..30000, so a full table
 * leaves every column untouched. AddBoundaryEdge chains the edges by making each edge's end the
 * next edge's start. StoreClosingEdge then writes the closing edge at bndCount without counting
 * it, and ClearBoundary resets the boundary for the next one.
 */
#include "libraries/boundary_polygon.h"

#include <initializer_list>
#include <utility>

#include "database/entity_store.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

bool BoundaryPolygon::pushCrossing(float x, float y, double angle) {
  const int i = hfCrossCount;
  if (i < 0 || i >= kHatchWorkSlots) return false;
  hfCrossX[i] = x, hfCrossY[i] = y;
  hfCrossAngle[i] = angle;
  // A new crossing starts untaken, so the walk in the cutters can still choose it.
  hfCrossUsed[i] = 0;
  ++hfCrossCount;
  return true;
}

namespace {

// Writes one entry at `count` into each of a table's float columns and counts it; false, and
// nothing written, when the table is full.
bool pushFloats(std::int32_t& count, std::initializer_list<std::pair<BoundaryPolygon::Work<float>*, float>> cells) {
  const int i = count;
  if (i < 0 || i >= kHatchWorkSlots) return false;
  for (const auto& [column, value] : cells) (*column)[i] = value;
  ++count;
  return true;
}

}  // namespace

bool BoundaryPolygon::pushVSegment(float x1, float y1, float x2, float y2) {
  return pushFloats(hfVSegCount, {{&hfVSegX1, x1}, {&hfVSegY1, y1}, {&hfVSegX2, x2}, {&hfVSegY2, y2}});
}

bool BoundaryPolygon::pushHSegment(float x1, float y1, float x2, float y2) {
  return pushFloats(hfHSegCount, {{&hfHSegX1, x1}, {&hfHSegY1, y1}, {&hfHSegX2, x2}, {&hfHSegY2, y2}});
}

bool BoundaryPolygon::pushOrigin(float x, float y) { return pushFloats(hfOriginCount, {{&hfOriginX, x}, {&hfOriginY, y}}); }

int BoundaryPolygon::pushPiece(EntityType type, std::int16_t element) {
  const int i = hfPieceCount;
  if (i < 0 || i >= kHatchWorkSlots) return -1;
  hfType[i] = type;
  hfElement[i] = element;
  // Each piece starts "on"; the arc cutter later sets arcs sweeping under 0.07 to Out.
  hfStatus[i] = Status::On;
  ++hfPieceCount;
  return i;
}

bool AddBoundaryEdge(Program& p) {
  const int k = p.bndCount;
  // Slot 99 is kept for the closing edge: with 99 edges counted, the click is refused and slot 99
  // stays free for StoreClosingEdge.
  if (k < 0 || k >= kBoundarySlots - 1) {
    ShowMessageOverTypedValue(p, kOutOfMemoryMessage);
    return false;
  }
  p.bndX1[k] = p.ptBaseX, p.bndY1[k] = p.ptBaseY;
  p.bndX2[k] = p.ptCurX, p.bndY2[k] = p.ptCurY;
  ++p.bndCount;
  p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
  return true;
}

void StoreClosingEdge(Program& p) {
  const int k = p.bndCount;
  // Slot 99 may be used here, and bndCount is not increased, so closingIndex finds this edge at
  // bndCount.
  if (k < 0 || k >= kBoundarySlots) return;
  p.bndX1[k] = p.ptBaseX, p.bndY1[k] = p.ptBaseY;
  p.bndX2[k] = p.bndX1[0], p.bndY2[k] = p.bndY1[0];
}

void ClearBoundary(BoundaryPolygon& b) {
  // With vertex 0 at the marker and no edges counted, ClosesBoundary answers false for every
  // click.
  b.bndX1[0] = kNoVertex, b.bndY1[0] = kNoVertex;
  b.bndCount = 0;
}

}  // namespace tav
