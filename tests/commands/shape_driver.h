#pragma once
#include <cmath>

#include "engine/geometry.h"
#include "engine/ortho.h"
#include "engine/surface_driver.h"
#include "mainwindow/palette.h"
#include "program/program.h"

namespace tav::test {

// The drawing surface driven for the shape commands, with ortho off unless a test turns it on.
struct ShapeDriver : SurfaceDriver {
  ShapeDriver() { frmMain::freecurs_Click(p()); }

  // A distance typed into the entry line as a bare number of inches (12 drawing units each),
  // handed to the function as the entry line hands it: the point laid off from the base point
  // towards the cursor, or along the ortho direction with ortho on, arrives in ptCurX/Y with
  // stepNo raised, as after a click but without ortho, snap or the base-point test. A function
  // that takes no typed distance is left alone: no point moves and no step advances.
  void typeInches(float inches) {
    Program& q = p();
    const CommandProc typed = q.commands.row(q.funcName).typed;
    if (typed == nullptr || q.stepNo == 0) return;
    const double d = double(inches) * 12;
    const double dx = double(q.ptCurX) - q.ptBaseX, dy = double(q.ptBaseY) - q.ptCurY;
    const double length = std::hypot(dx, dy);
    q.ptCurX = float(q.ptBaseX + d * dx / length);
    q.ptCurY = float(q.ptBaseY - d * dy / length);
    if (OrthoIsOn(q)) TurnOntoOrtho(q);  // keeps the distance, turns it onto orthoDir
    AdvanceStep(q);
    typed(q);
  }

  // Whether everything drawn over the restored backdrop is in the preview pen.
  bool trialFigureInPreviewPen() const {
    for (std::size_t i = canvas.backdrop.size(); i < canvas.ops.size(); ++i)
      if (canvas.ops[i].colour != kWhite || canvas.ops[i].style != kDot) return false;
    return true;
  }
};

}  // namespace tav::test
