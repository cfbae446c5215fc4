#include "libraries/hatch_cells.h"

#include <gtest/gtest.h>

#include <vector>

#include "hatch_fixture.h"
#include "program/program.h"

namespace tav {
namespace {

using test::HatchTest;

struct HatchCellsTest : HatchTest {
  HatchCellsTest() {
    addHatchH();
    p.htCurrent = "h";
  }
  CellsResult prepare(const std::vector<PointF>& vertices) {
    setBoundary(p, vertices);
    return PrepareHatchCells(p);
  }
  std::vector<PointF> origins() const {
    std::vector<PointF> out;
    for (int i = 0; i <= p.hfOriginCount; ++i) out.push_back({p.hfOriginX[i], p.hfOriginY[i]});
    return out;
  }
};

TEST_F(HatchCellsTest, ARectangleTakesItsSixCellsRowByRowWhicheverVertexItStartsFrom) {
  const std::vector<PointF> sixCells = {{0, 0}, {12, 0}, {24, 0}, {0, 12}, {12, 12}, {24, 12}};
  const std::vector<std::vector<PointF>> boundaries = {
      {{0, 0}, {36, 0}, {36, 24}, {0, 24}},
      {{36, 24}, {0, 24}, {0, 0}, {36, 0}},
  };
  for (const auto& boundary : boundaries) {
    SCOPED_TRACE(boundary.front());
    ASSERT_EQ(prepare(boundary), CellsResult::Ready);
    EXPECT_EQ((std::vector<float>{p.hfGridMinX, p.hfGridMinY, p.hfGridMaxX, p.hfGridMaxY}),
              (std::vector<float>{0, 0, 36, 24}));
    EXPECT_EQ(origins(), sixCells);
    EXPECT_EQ(p.hfOriginCount, 5);
    EXPECT_EQ(p.hfPieceCount, 0);
  }
}

TEST_F(HatchCellsTest, AnEdgeOnAScannedLineIsASegmentBesideThePairedCrossings) {
  prepare({{0, 0}, {36, 0}, {36, 24}, {0, 24}});
  // On x = 0 the closing edge is a segment by itself, and the crossings at (0, 0) and (0, 24)
  // pair into a second, equal one.
  std::vector<std::vector<float>> atZero;
  for (int k = 0; k <= p.hfVSegCount; ++k)
    if (p.hfVSegX1[k] == 0) atZero.push_back({p.hfVSegY1[k], p.hfVSegY2[k]});
  EXPECT_EQ(atZero, (std::vector<std::vector<float>>{{0, 24}, {0, 24}}));
}

TEST_F(HatchCellsTest, TheGridReachesWholeCellsFromTheFirstVertex) {
  struct Case {
    float width;
    float gridMaxX;
  };
  // 2.5 cells round to 2 (half to even), which fall short, so 3; 2 cells exactly stay 2.
  for (const Case c : {Case{30, 36}, Case{24, 24}, Case{31, 36}, Case{5, 12}}) {
    SCOPED_TRACE(c.width);
    prepare({{0, 0}, {c.width, 0}, {c.width, 12}, {0, 12}});
    EXPECT_EQ(p.hfGridMaxX, c.gridMaxX);
    EXPECT_EQ(p.hfGridMinX, 0);
  }
}

TEST_F(HatchCellsTest, ARotationTurnsTheBoundaryClockwiseAboutItsFirstVertex) {
  p.hatchRotation = kHalfPi;
  prepare({{10, 10}, {46, 10}, {46, 46}, {10, 46}});
  // The first vertex and the axis points land exactly.
  EXPECT_EQ((PointF{p.bndX1[0], p.bndY1[0]}), (PointF{10, 10}));
  EXPECT_EQ((PointF{p.bndX1[1], p.bndY1[1]}), (PointF{10, 46}));
  EXPECT_EQ((PointF{p.bndX1[3], p.bndY1[3]}), (PointF{-26, 10}));
  EXPECT_EQ((PointF{p.bndX2[3], p.bndY2[3]}), (PointF{10, 10}));
  EXPECT_NEAR(p.bndX1[2], -26, 1e-4);
  EXPECT_NEAR(p.bndY1[2], 46, 1e-4);
  EXPECT_EQ(origins().size(), 9u);
}

TEST_F(HatchCellsTest, TheCellStepIsTheLastRowsByMagnitudeTimesTheScale) {
  addLineRow("h", {0, 0}, {1, 1}, -8);  // a later run of "h" with a reversed cell of 8
  p.hatchScale = 1.5f;
  ASSERT_EQ(prepare({{0, 0}, {24, 0}, {24, 24}, {0, 24}}), CellsResult::Ready);
  EXPECT_EQ(p.hfCellW, 12);
  EXPECT_EQ(p.hfCellH, 12);
  EXPECT_EQ(origins().size(), 4u);
}

TEST_F(HatchCellsTest, NoCellTakesPartUnlessTheGridIsOneCell) {
  // Inside one cell of its first vertex: no cell side meets the boundary but at that vertex,
  // and the grid's one cell is taken.
  ASSERT_EQ(prepare({{0, 0}, {5, 3}, {3, 5}}), CellsResult::Ready);
  EXPECT_EQ(origins(), (std::vector<PointF>{{0, 0}}));

  // Two cells beside the first vertex: x = 0 meets the boundary in three crossings, of which
  // the two at the vertex pair with each other. No cell takes part, and none is made up.
  p.hfOriginX[0] = 99, p.hfOriginY[0] = 99;
  ASSERT_EQ(prepare({{0, 0}, {5, 3}, {-5, 3}}), CellsResult::Ready);
  EXPECT_EQ(p.hfOriginCount, -1);
}

TEST_F(HatchCellsTest, WhatCannotBeFilledIsSaidSo) {
  struct Case {
    const char* what;
    std::string current;
    float cell;
    float side;
    CellsResult result;
    int lastOrigin;
  };
  const Case cases[] = {
      {"no row of that name", "tiles", 12, 36, CellsResult::NotFound, 0},
      {"removed rows never match", "??????", 12, 36, CellsResult::NotFound, 0},
      {"a zero step fills nothing", "z", 0, 36, CellsResult::Ready, -1},
      {"more cells than origins", "h", 12, 2400, CellsResult::Full, 0},
      {"more lines than segments", "h", 0.01f, 400, CellsResult::Full, 0},
  };
  p.htName[0] = "??????";  // "h" removed
  addLineRow("h", {0, 6}, {12, 6});
  addLineRow("z", {0, 6}, {12, 6}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.htCellW[1] = p.htCellH[1] = c.cell;
    p.htCurrent = c.current;
    p.hfOriginCount = 0;
    EXPECT_EQ(prepare({{0, 0}, {c.side, 0}, {c.side, c.side}, {0, c.side}}), c.result);
    if (c.result != CellsResult::Full) {
      EXPECT_EQ(p.hfOriginCount, c.lastOrigin);
    }
  }
}

}  // namespace
}  // namespace tav
