#pragma once
#include <array>
#include <cstdint>

namespace tav {

inline constexpr int kBoundarySlots = 100;  // at most 99 clicked edges and the closing edge

// The boundary that Place Hatch and Measure Area collect click by click: edge k runs from
// (bndX1[k], bndY1[k]) to (bndX2[k], bndY2[k]), the end of one edge is the start of the next,
// and the closing edge is stored at index bndCount without being counted.
struct BoundaryPolygon {
  std::array<float, kBoundarySlots> bndX1{}, bndY1{}, bndX2{}, bndY2{};
  std::int32_t bndCount = 0;
};

}  // namespace tav
