/*
 * Records which main-window control holds the focus, and tells a value box when it loses it.
 */
#include "mainwindow/focus.h"

#include "mainwindow/value_boxes.h"
#include "program/program.h"

namespace tav {

void SetFocus(Program& p, const std::string& control) {
  std::string previous = p.frmMain.focus;
  // Refocusing the same control loses nothing, so no value box is told.
  if (previous == control) return;
  p.frmMain.focus = control;
  if (IsValueBox(previous)) ValueBoxLostFocus(p, previous);
}

}  // namespace tav
