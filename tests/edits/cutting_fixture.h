#pragma once
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "edits/edit_driver.h"

namespace tav::test {

using Records = std::vector<std::pair<int, Status>>;
using Line = std::array<float, 4>;  // x1, y1, x2, y2

// A selected line picked at `pick`, as Object Select leaves it.
inline int PickedLine(EditDriver& d, Line l, PointF pick) {
  const int i = d.line(l[0], l[1], l[2], l[3]);
  d->entX5[i] = pick.x, d->entY5[i] = pick.y;
  return i;
}

// The arc at slot i as the cutting edits store it: its angles, and its start, end and middle
// points on its circle (the middle halfway along the sweep).
inline void ExpectArc(const Program& p, int i, double a1, double a2, double tolerance = 1e-6) {
  SCOPED_TRACE("arc at slot " + std::to_string(i));
  ASSERT_EQ(p.entType[i], EntityType::Arc);
  EXPECT_NEAR(p.entAngle1[i], a1, tolerance);
  EXPECT_NEAR(p.entAngle2[i], a2, tolerance);
  const PointF c{p.entX1[i], p.entY1[i]};
  const float r = p.entRadius[i];
  const double mid = ArcMidAngle(p.entAngle1[i], p.entAngle2[i]);
  const PointF at[] = {ComputePointAtAngle(c.x, c.y, r, p.entAngle1[i]),
                       ComputePointAtAngle(c.x, c.y, r, p.entAngle2[i]), ComputePointAtAngle(c.x, c.y, r, mid)};
  const PointF stored[] = {{p.entX2[i], p.entY2[i]}, {p.entX3[i], p.entY3[i]}, {p.entX4[i], p.entY4[i]}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(stored[k].x, at[k].x, 2e-3) << "point " << k + 2;
    EXPECT_NEAR(stored[k].y, at[k].y, 2e-3) << "point " << k + 2;
  }
}

// Where the edit leaves the program once it has closed: back in Object Select, at rest.
inline void ExpectClosed(const Program& p) {
  EXPECT_EQ(p.funcName, "Object Select");
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.editActive, 0);
}

// A point at `distance` from c in the direction `angle` (radians, counter-clockwise on screen).
inline PointF Toward(PointF c, double angle, double distance) { return ComputePointAtAngle(c.x, c.y, distance, angle); }

// A selected arc about c of radius r, picked on it in the direction `pickAngle`.
inline int PickedArc(EditDriver& d, PointF c, float r, double a1, double a2, double pickAngle) {
  const int i = d.arc(c.x, c.y, r, a1, a2);
  const PointF pick = Toward(c, pickAngle, r);
  d->entX5[i] = pick.x, d->entY5[i] = pick.y;
  return i;
}

}  // namespace tav::test
