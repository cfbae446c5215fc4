#pragma once
#include "engine/geometry.h"
#include "engine/ortho.h"
#include "engine/typing_driver.h"
#include "mainwindow/palette.h"
#include "program/program.h"

namespace tav::test {

// The drawing surface driven for the shape commands, with ortho off unless a test turns it on.
// A distance is typed as the user types it: the keys on the drawing surface, whose first key
// starts the entry line, then Enter (`enter("2'")`).
struct ShapeDriver : TypingDriver {
  ShapeDriver() { frmMain::freecurs_Click(p()); }

  // Whether everything drawn over the restored backdrop is in the preview pen.
  bool trialFigureInPreviewPen() const {
    for (std::size_t i = canvas.backdrop.size(); i < canvas.ops.size(); ++i)
      if (canvas.ops[i].colour != kWhite || canvas.ops[i].style != kDot) return false;
    return true;
  }
};

}  // namespace tav::test
