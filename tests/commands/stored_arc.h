#pragma once
#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "program/program.h"

namespace tav::test {

// An arc entity as expected: centre, radius, angles, and its start, end and middle points.
struct StoredArc {
  PointF centre;
  float radius;
  double start, end;
  PointF startPoint, endPoint, mid;
};

// The arc at `slot`: centre, radius and points within 1e-4, angles within 1e-6.
inline void ExpectArc(const Program& p, int slot, const StoredArc& a) {
  SCOPED_TRACE(slot);
  EXPECT_EQ(p.entType[slot], EntityType::Arc);
  EXPECT_NEAR(p.entX1[slot], a.centre.x, 1e-4);
  EXPECT_NEAR(p.entY1[slot], a.centre.y, 1e-4);
  EXPECT_NEAR(p.entRadius[slot], a.radius, 1e-4);
  EXPECT_NEAR(p.entAngle1[slot], a.start, 1e-6);
  EXPECT_NEAR(p.entAngle2[slot], a.end, 1e-6);
  const PointF got[] = {{p.entX2[slot], p.entY2[slot]}, {p.entX3[slot], p.entY3[slot]}, {p.entX4[slot], p.entY4[slot]}};
  const PointF want[] = {a.startPoint, a.endPoint, a.mid};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << "point " << i + 2;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << "point " << i + 2;
  }
}

}  // namespace tav::test
