#pragma once
// A drawing built entity by entity and a Line ready for its clicks, for the snap tests. The
// surface shows 0..800 on 800 pixels at 96 DPI, so 360 twips are 24 drawing units.
#include <gtest/gtest.h>

#include <string>

#include "engine/geometry.h"
#include "engine/surface_driver.h"
#include "engine/snaps.h"

namespace tav::test {

inline constexpr float kTolerance = 24;  // 360 twips in drawing units on the test surface

struct SnapTest : ::testing::Test {
  SurfaceDriver d;
  Program& p = d.p();

  SnapTest() { setOrtho(false); }

  int add(std::int16_t type) {
    const int i = p.entCount++;
    p.entType[i] = EntityType(type);
    p.entStatus[i] = Status::On;
    return i;
  }
  int addLine(float x1, float y1, float x2, float y2) {
    const int i = add(1);
    p.entX1[i] = x1, p.entY1[i] = y1, p.entX2[i] = x2, p.entY2[i] = y2;
    return i;
  }
  int addCircle(float cx, float cy, float r) {
    const int i = add(2);
    p.entX1[i] = cx, p.entY1[i] = cy, p.entRadius[i] = r;
    return i;
  }
  // An arc counter-clockwise from angle a1 to a2, with its end points stored as the program does.
  int addArc(float cx, float cy, float r, double a1, double a2) {
    const int i = add(3);
    p.entX1[i] = cx, p.entY1[i] = cy, p.entRadius[i] = r;
    p.entAngle1[i] = a1, p.entAngle2[i] = a2;
    const PointF s = ComputePointAtAngle(cx, cy, r, a1), e = ComputePointAtAngle(cx, cy, r, a2);
    p.entX2[i] = s.x, p.entY2[i] = s.y, p.entX3[i] = e.x, p.entY3[i] = e.y;
    return i;
  }
  // An ellipse by its centre, the end of its first axis and the ratio of its axes.
  int addEllipse(float cx, float cy, float ex, float ey, float ratio) {
    const int i = add(4);
    p.entX1[i] = ex, p.entY1[i] = ey, p.entX2[i] = cx, p.entY2[i] = cy, p.entX3[i] = ratio;
    return i;
  }
  int addPoint(float x, float y) {
    const int i = add(5);
    p.entX1[i] = x, p.entY1[i] = y;
    return i;
  }

  // Ortho as the user sets it, so that it stays so when a function ends.
  void setOrtho(bool on) { p.frmMain.freecurs.caption = p.orthoCaptionSaved = on ? "Ortho/On" : "Ortho/Off"; }
  void start(const std::string& func, int step = 0) {
    p.funcName = p.lastFunc = func;
    p.stepNo = std::int16_t(step);
  }
  // Line with its first point given at B.
  void lineFrom(float bx, float by) {
    start("Line");
    d.moveAndClick(bx, by);
  }
  // The one-shot code armed for the next click.
  void arm(const char* code) { p.frmMain.snapbox.text = code; }
  // A click with Shift (object snap) or Ctrl (point snap) held.
  void clickHolding(int keyCode, float x, float y) {
    frmMain::pic1_KeyDown(p, keyCode, 0);
    d.moveAndClick(x, y);
    frmMain::pic1_KeyUp(p, keyCode, 0);
  }
  // Point's first point under the snap of `code`: the base point as the snap wrote it. The
  // point entity the click stores is taken out again, as lineEndFrom does with its line.
  PointF firstPointSnapped(const char* code, float x, float y) {
    start("Point");
    arm(code);
    const int before = p.entCount;
    d.moveAndClick(x, y);
    for (int i = before; i < p.entCount; ++i) p.entStatus[i] = Status::Out;
    return base();
  }
  // Line's end from B under the snap of `code`, clicked at C. The line drawn is taken out
  // again, so that later clicks find only the entities a test adds.
  PointF lineEndFrom(const char* code, PointF b, PointF c) {
    lineFrom(b.x, b.y);
    arm(code);
    d.moveAndClick(c.x, c.y);
    const PointF end = lastLineEnd();
    p.entStatus[p.entCount - 1] = Status::Out;
    d.rightClick();
    return end;
  }
  // The last line stored: where a snapped Line click ended.
  PointF lastLineEnd() const { return {p.entX2[p.entCount - 1], p.entY2[p.entCount - 1]}; }
  PointF base() const { return {p.ptBaseX, p.ptBaseY}; }
  PointF current() const { return {p.ptCurX, p.ptCurY}; }
};

inline void ExpectNear(PointF got, float x, float y, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, x, tol);
  EXPECT_NEAR(got.y, y, tol);
}

}  // namespace tav::test
