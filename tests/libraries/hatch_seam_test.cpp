// A continuous pattern line of a placed hatch runs from cell to cell without a gap: where one
// cell's piece ends inside the boundary, the next cell's piece starts at exactly that point,
// whatever the scale and the rotation of the hatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "hatch_fixture.h"
#include "program/program.h"

namespace tav {
namespace {

struct SeamCase {
  const char* name;
  PointF a, b;  // the element, from one side of its cell to the opposite side or corner
  float cell;
  float scale;
  double rotation;
};

struct HatchSeamTest : test::HatchTest, testing::WithParamInterface<SeamCase> {};

double DistanceToSegment(PointF a, PointF b, PointF q) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
}

TEST_P(HatchSeamTest, EveryPieceEndInsideTheBoundaryIsAnotherPiecesEnd) {
  const SeamCase& c = GetParam();
  addLineRow(c.name, c.a, c.b, c.cell);
  p.hatchScale = c.scale;
  p.hatchRotation = c.rotation;
  chooseHatch(c.name);
  // A boundary of about five cells each way, its corners off the cell grid.
  const float k = c.scale * c.cell;
  const std::vector<PointF> corners = {
      {3.3f, 2.7f}, {3.3f + 5.7f * k, 2.9f}, {3.1f + 5.1f * k, 2.7f + 5.3f * k}, {3.4f, 2.6f + 5.9f * k}};
  clickClosed(corners);

  std::vector<PointF> ends;
  for (int i = 1; i < p.entCount; ++i)
    if (p.entType[i] == EntityType::Line) ends.insert(ends.end(), {{p.entX1[i], p.entY1[i]}, {p.entX2[i], p.entY2[i]}});
  ASSERT_GT(ends.size(), 40u);
  int seams = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    bool onBoundary = false;
    for (std::size_t e = 0; e < corners.size(); ++e)
      onBoundary |= DistanceToSegment(corners[e], corners[(e + 1) % corners.size()], ends[i]) < 1e-3 * k;
    if (onBoundary) continue;
    const PointF end = ends[i];
    const auto met = std::count_if(ends.begin(), ends.end(), [end](PointF q) { return q == end; });
    EXPECT_GE(met, 2) << "a gap after " << end.x << ", " << end.y;
    ++seams;
  }
  EXPECT_GT(seams, 20);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndTurns, HatchSeamTest,
                         testing::Values(SeamCase{"h", {0, 6}, {12, 6}, 12, 1, 0},
                                         SeamCase{"h", {0, 6}, {12, 6}, 12, 0.37f, 0.5},
                                         SeamCase{"h", {0, 6}, {12, 6}, 12, 13.1f, 0.5235988},
                                         SeamCase{"odd", {0, 2.1f}, {7.3f, 2.1f}, 7.3f, 2.9f, 0},
                                         SeamCase{"diagonal", {0, 7.3f}, {7.3f, 0}, 7.3f, 0.1f, 0.5},
                                         SeamCase{"diagonal", {0, 7.3f}, {7.3f, 0}, 7.3f, 13.1f, 0}),
                         [](const testing::TestParamInfo<SeamCase>& info) {
                           return info.param.name + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tav
