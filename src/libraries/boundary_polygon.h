#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "database/entity_status.h"
#include "database/entity_table.h"
#include "database/layer_table.h"
#include "database/zeroed_column.h"

namespace tav {

struct Program;

inline constexpr int kBoundarySlots = 100;  // at most 99 clicked edges and the closing edge
// Entries 0..30000 of every work table of a fill: crossings, inside segments, origins, pieces.
inline constexpr int kHatchWorkSlots = 30001;
// Where bndX1[0], bndY1[0] stand when no boundary is under way.
inline constexpr float kNoVertex = 1000000.0f;

// The boundary that Place Hatch and Measure Area collect click by click: edge k runs from
// (bndX1[k], bndY1[k]) to (bndX2[k], bndY2[k]), the end of one edge is the start of the next,
// and the closing edge is stored at index bndCount without being counted.
//
// Beside it, the work tables of a fill, allocated once: the cell grid, the crossing list of one
// scan line or one element, the inside segments of the scan lines, the cell origins and the
// pieces. Every store goes through a push that refuses an entry past the table's end, so a fill
// that needs more room than a table has is refused instead of written past it. The segment,
// origin and piece counters count entries while their table fills and hold the index of the
// last entry (-1 for none) once it is complete.
struct BoundaryPolygon {
  template <typename T>
  using Work = ZeroedColumn<T>;

  std::array<float, kBoundarySlots> bndX1{}, bndY1{}, bndX2{}, bndY2{};
  std::int32_t bndCount = 0;
  // The index of the closing edge, the last of the closed boundary, held within the table.
  int closingIndex() const { return std::clamp<int>(bndCount, 0, kBoundarySlots - 1); }

  // The cell grid: its bounds and the cell size.
  float hfGridMinX = 0, hfGridMinY = 0, hfGridMaxX = 0, hfGridMaxY = 0;
  float hfCellW = 0, hfCellH = 0;

  // Crossings of one scan line or one element with the boundary edges; the angle about a
  // circle's centre for circles and arcs; taken once a cutter has cut at it.
  Work<float> hfCrossX = Work<float>(kHatchWorkSlots), hfCrossY = Work<float>(kHatchWorkSlots);
  Work<double> hfCrossAngle = Work<double>(kHatchWorkSlots);
  Work<std::uint8_t> hfCrossUsed = Work<std::uint8_t>(kHatchWorkSlots);
  std::int32_t hfCrossCount = 0;

  // The parts of the vertical scan lines inside the boundary, upper end first, and of the
  // horizontal ones, left end first.
  Work<float> hfVSegX1 = Work<float>(kHatchWorkSlots), hfVSegY1 = Work<float>(kHatchWorkSlots);
  Work<float> hfVSegX2 = Work<float>(kHatchWorkSlots), hfVSegY2 = Work<float>(kHatchWorkSlots);
  std::int32_t hfVSegCount = 0;
  Work<float> hfHSegX1 = Work<float>(kHatchWorkSlots), hfHSegY1 = Work<float>(kHatchWorkSlots);
  Work<float> hfHSegX2 = Work<float>(kHatchWorkSlots), hfHSegY2 = Work<float>(kHatchWorkSlots);
  std::int32_t hfHSegCount = 0;

  // Upper-left corners of the cells that take part in the fill.
  Work<float> hfOriginX = Work<float>(kHatchWorkSlots), hfOriginY = Work<float>(kHatchWorkSlots);
  std::int32_t hfOriginCount = 0;

  // The pieces of a fill: a line from (hfX1, hfY1) to (hfX2, hfY2); a point at (hfX1, hfY1); a
  // whole circle or an arc about (hfX1, hfY1) with hfRadius, the arc counter-clockwise from
  // hfAngle1 to hfAngle2. The test point decides whether the piece lies inside; hfType is the
  // entity type it becomes, hfElement the hatch row it comes from.
  Work<float> hfX1 = Work<float>(kHatchWorkSlots), hfY1 = Work<float>(kHatchWorkSlots);
  Work<float> hfX2 = Work<float>(kHatchWorkSlots), hfY2 = Work<float>(kHatchWorkSlots);
  Work<float> hfRadius = Work<float>(kHatchWorkSlots);
  Work<double> hfAngle1 = Work<double>(kHatchWorkSlots), hfAngle2 = Work<double>(kHatchWorkSlots);
  Work<float> hfTestX = Work<float>(kHatchWorkSlots), hfTestY = Work<float>(kHatchWorkSlots);
  Work<EntityType> hfType = Work<EntityType>(kHatchWorkSlots);
  Work<std::int16_t> hfElement = Work<std::int16_t>(kHatchWorkSlots);
  Work<Status> hfStatus = Work<Status>(kHatchWorkSlots);
  std::int32_t hfPieceCount = 0;

  // The positions of the grid's scan lines (the cell sides), one more than there are columns
  // and rows, and the cells marked as taking part, row and column in one key.
  Work<float> hfColumnX = Work<float>(kHatchWorkSlots + 1), hfRowY = Work<float>(kHatchWorkSlots + 1);
  Work<std::uint64_t> hfCellMarks = Work<std::uint64_t>(2 * kHatchWorkSlots);
  // The hatch rows placed at every origin.
  Work<std::int16_t> hfElementRows = Work<std::int16_t>(kLibraryRows);

  // Checked pushes: false, and nothing written, when the table is full.
  bool pushCrossing(float x, float y, double angle = 0);
  bool pushVSegment(float x1, float y1, float x2, float y2);
  bool pushHSegment(float x1, float y1, float x2, float y2);
  bool pushOrigin(float x, float y);
  // A new piece at hfPieceCount of the given type and element, status "on", all else as the
  // slot held it; the caller fills the rest. -1 when the table is full.
  int pushPiece(EntityType type, std::int16_t element);
};

// The first vertex of the boundary under way.
inline bool ClosesBoundary(const BoundaryPolygon& b, float x, float y) {
  return b.bndCount >= 1 && x == b.bndX1[0] && y == b.bndY1[0];
}

// A click that does not close the boundary: the edge from the base point to the current point is
// added and the current point becomes the base point. With 99 edges already recorded only the
// closing edge has room: the click is refused with the memory message, and false returned.
bool AddBoundaryEdge(Program& p);
// Stores the closing edge from the base point to the first vertex at index bndCount.
void StoreClosingEdge(Program& p);
// No boundary under way: the no-vertex marker, and no edges.
void ClearBoundary(BoundaryPolygon& b);

}  // namespace tav
