#pragma once
#include "engine/surface_events.h"
#include "support/test_program.h"

namespace tav::test {

// A Program driven as the window drives it: mouse buttons and moves on the drawing surface.
struct SurfaceDriver : TestProgram {
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

  // Start-up's full redraw leaves the preview pen on the surface.
  SurfaceDriver() { canvas.setPen(kWhite, kDot); }

  void click(float x, float y, int button = kLeft) { frmMain::pic1_MouseDown(p(), button, 0, x, y); }
  void move(float x, float y) { frmMain::pic1_MouseMove(p(), 0, 0, x, y); }
  // The mouse goes to the point, then clicks there, as a hand on the mouse does.
  void moveAndClick(float x, float y) {
    move(x, y);
    click(x, y);
  }
  void rightClick() { click(0, 0, kRight); }
};

}  // namespace tav::test
