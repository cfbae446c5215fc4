#pragma once
#include <string>
#include <vector>

#include "engine/surface_driver.h"
#include "engine/surface_events.h"
#include "support/test_program.h"

namespace tav::test {

// The drawing surface driven for the dimension commands. Until the snaps move points, a stand-in
// takes their place and does what the commands rely on: the point, object, intersection,
// percentage and midpoint snaps mark the point as snapped, and the intersection, percentage and
// midpoint snaps overwrite the work angles as they do. Measured points are clicked exactly on
// line ends, so the tests hold when the real snaps run.
struct DimensionDriver : SurfaceDriver {
  static constexpr int kCtrl = 17;

  DimensionDriver() {
    p().applySnap = [](Program& q, Snap kind) {
      if (kind == Snap::Perpendicular || kind == Snap::Tangent) return;
      q.ptSnapped = 1;
      if (kind != Snap::Point && kind != Snap::Object) {
        q.workAngleA = q.workAngleB = q.workAngleC = 5.5;
        q.frmMain.snapbox.text.clear();  // a one-shot snap spends its code
      }
    };
  }

  void ctrlDown() { frmMain::pic1_KeyDown(p(), kCtrl, 2); }
  void ctrlUp() { frmMain::pic1_KeyUp(p(), kCtrl, 0); }
  // A click with Ctrl held: the point snap runs.
  void snappedClick(float x, float y) {
    ctrlDown();
    moveAndClick(x, y);
    ctrlUp();
  }

  int addLine(float x1, float y1, float x2, float y2) {
    Program& q = p();
    const int i = q.entCount++;
    q.entType[i] = EntityType::Line, q.entStatus[i] = Status::On;
    q.entX1[i] = x1, q.entY1[i] = y1, q.entX2[i] = x2, q.entY2[i] = y2;
    return i;
  }
  int addCircle(float cx, float cy, float r, std::int16_t type = 2) {
    Program& q = p();
    const int i = q.entCount++;
    q.entType[i] = EntityType(type), q.entStatus[i] = Status::On;
    q.entX1[i] = cx, q.entY1[i] = cy, q.entRadius[i] = r;
    return i;
  }

  // The prompt the caption ends with.
  std::string prompt() {
    const std::string& caption = p().frmMain.caption;
    const auto open = caption.rfind('(');
    return open == std::string::npos ? std::string() : caption.substr(open);
  }
};

// The ten point fields of entity i: X1, Y1 through X5, Y5.
inline std::vector<float> StoredPoints(const Program& p, int i) {
  return {p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i], p.entX3[i],
          p.entY3[i], p.entX4[i], p.entY4[i], p.entX5[i], p.entY5[i]};
}

}  // namespace tav::test
