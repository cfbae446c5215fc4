#pragma once
// A program with a hatch library and a boundary clicked on the drawing surface, for the hatch
// and area tests. Ortho is off unless a test turns it on, so sloping edges stay where clicked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "engine/geometry.h"
#include "engine/surface_driver.h"
#include "program/event_registry.h"

namespace tav::test {

struct HatchTest : ::testing::Test {
  SurfaceDriver d;
  Program& p = d.p();

  HatchTest() { p.frmMain.freecurs.caption = p.orthoCaptionSaved = "Ortho/Off"; }

  // Appends one element row to the library; its number.
  int addRow(const std::string& name, std::int16_t type, float cellW, float cellH) {
    const int r = p.htCount++;
    p.htName[r] = name;
    p.htType[r] = EntityType(type);
    p.htCellW[r] = cellW, p.htCellH[r] = cellH;
    return r;
  }
  int addLineRow(const std::string& name, PointF a, PointF b, float cell = 12, std::int16_t style = 0) {
    const int r = addRow(name, 1, cell, cell);
    p.htX1[r] = a.x, p.htY1[r] = a.y, p.htX2[r] = b.x, p.htY2[r] = b.y;
    p.htStyle[r] = style;
    return r;
  }
  int addPointRow(const std::string& name, PointF at, float cell = 12) {
    const int r = addRow(name, 5, cell, cell);
    p.htX1[r] = at.x, p.htY1[r] = at.y;
    return r;
  }
  // The hatch "h" of the examples: one line (0, 6)-(12, 6) in a cell of 12 by 12.
  void addHatchH() { addLineRow("h", {0, 6}, {12, 6}); }

  // Hatch > Place, then the hatch's name chosen in the Selection List.
  void chooseHatch(const std::string& name) {
    ASSERT_TRUE(RaiseEvent(p, "frmMain.ht3", Event::Click));
    const auto& names = p.frmMain.List1.items;
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name << " is not listed";
    p.frmMain.List1.listIndex = int(at - names.begin());
    ASSERT_TRUE(RaiseEvent(p, "frmMain.List1", Event::Click));
    ASSERT_EQ(p.funcName, "Place Hatch");
    ASSERT_EQ(p.htCurrent, name);
  }
  // Place Hatch armed with a name no list offers (one without rows, or "??????"), as a choice
  // in the Selection List leaves it.
  void armPlaceHatch(const std::string& name) {
    p.htCurrent = name;
    p.funcName = p.lastFunc = "Place Hatch";
    p.stepNo = 0;
    p.bndCount = 0;
  }
  // Utilities > Measure Area.
  void armMeasureArea() { ASSERT_TRUE(RaiseEvent(p, "frmMain.ut4", Event::Click)); }

  // Clicks the vertices in order, then the first one again to close the boundary.
  void clickClosed(const std::vector<PointF>& vertices) {
    for (const PointF v : vertices) d.moveAndClick(v.x, v.y);
    d.moveAndClick(vertices.front().x, vertices.front().y);
  }

  // The closed boundary through the vertices, stored as the clicks store it.
  static void setBoundary(BoundaryPolygon& b, const std::vector<PointF>& vertices) {
    const int n = int(vertices.size());
    for (int k = 0; k < n; ++k) {
      const PointF s = vertices[k], e = vertices[(k + 1) % n];
      b.bndX1[k] = s.x, b.bndY1[k] = s.y, b.bndX2[k] = e.x, b.bndY2[k] = e.y;
    }
    b.bndCount = n - 1;
  }

  // The live entities from slot `from` on.
  int liveFrom(int from) const {
    int n = 0;
    for (int i = from; i < p.entCount; ++i) n += p.entStatus[i] == Status::On;
    return n;
  }
};

}  // namespace tav::test
