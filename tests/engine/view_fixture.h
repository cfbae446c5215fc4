#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/surface_events.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav::test {

// A surface of 960 x 720 pixels at 96 DPI (14,400 twips wide) showing 0..1000 x 0..750, so
// that the pick tolerance of 720 twips is exactly 50 drawing units. Entities go into the next
// slot with their points in field order (x1, y1, x2, y2, ... x5, y5).
struct ViewFixture : ProgramOn<RecordingCanvas> {
  static constexpr int kLeft = 1, kRight = 2;

  ViewFixture() : ProgramOn<RecordingCanvas>(960, 720, 96) {
    setView(0, 0, 1000, 750);
    canvas.setPen(kWhite, kDot);
  }

  int add(int type, std::vector<float> points, Status status = Status::On) {
    Program& pr = p();
    const int i = pr.entCount++;
    pr.entType[i] = EntityType(type);
    pr.entStatus[i] = status;
    test::SetFieldPairs(pr, i, points);
    return i;
  }
  int line(float x1, float y1, float x2, float y2, Status status = Status::On) {
    return add(1, {x1, y1, x2, y2}, status);
  }
  int circle(float cx, float cy, float r, Status status = Status::On) {
    const int i = add(2, {cx, cy}, status);
    p().entRadius[i] = r;
    return i;
  }

  void click(float x, float y, int button = kLeft) { frmMain::pic1_MouseDown(p(), button, 0, x, y); }
  void move(float x, float y) { frmMain::pic1_MouseMove(p(), 0, 0, x, y); }

  // Four numbers: a scale's left, top, width and height, or a window's edges.
  struct Box {
    float a, b, c, d;
    bool operator==(const Box&) const = default;
  };
  // The surface's scale: left, top, width, height.
  Box scale() const { return {canvas.scaleLeft(), canvas.scaleTop(), canvas.scaleWidth(), canvas.scaleHeight()}; }
  // The view window: viewXMin, viewYMin, viewXMax, viewYMax.
  Box window() {
    const Program& pr = p();
    return {pr.viewXMin, pr.viewYMin, pr.viewXMax, pr.viewYMax};
  }
};

inline std::ostream& operator<<(std::ostream& os, const ViewFixture::Box& v) {
  return os << "(" << v.a << ", " << v.b << ", " << v.c << ", " << v.d << ")";
}

}  // namespace tav::test
