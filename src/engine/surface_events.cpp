#include "engine/surface_events.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "database/entity_store.h"
#include "database/utf8_text.h"
#include "engine/command_registry.h"
#include "engine/entry_line.h"
#include "engine/leave_function.h"
#include "engine/ortho.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "engine/snaps.h"
#include "engine/typed_text.h"
#include "engine/view.h"
#include "engine/window_select.h"
#include "engine/zoom.h"
#include "platform/canvas.h"
#include "program/entry_message.h"
#include "program/event_registry.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

void SetBasePoint(Program& p, float x, float y) {
  p.ptBaseX = x, p.ptBaseY = y;
  p.baseRunFunc = p.funcName;
}

void AdvanceStep(Program& p) {
  if (p.stepNo < std::numeric_limits<std::int16_t>::max()) ++p.stepNo;
}

namespace {

// One-shot snap codes of snapbox, tested in this order.
constexpr std::array<std::pair<std::string_view, Snap>, 7> kOneShotSnaps = {{
    {"sp", Snap::Point},
    {"so", Snap::Object},
    {"si", Snap::Intersection},
    {"sf", Snap::Percentage},
    {"sn", Snap::Perpendicular},
    {"st", Snap::Tangent},
    {"sm", Snap::Midpoint},
}};

}  // namespace

// Every snap spends the code in snapbox as it starts, so the held snap empties the box; the
// armed snap still runs after it, and a click with Shift held and "so" armed snaps to an
// object twice.
void ApplySnaps(Program& p) {
  const std::string armed = p.frmMain.snapbox.text;
  // A construction point has no step for the perpendicular and tangent snaps to act at.
  const bool blankLine = p.commands.row(p.funcName).click == ClickRoute::BlankLine;
  if (p.HoldSnap == 2) p.applySnap(p, Snap::Point);
  if (p.HoldSnap == 1) p.applySnap(p, Snap::Object);
  for (const auto& [code, kind] : kOneShotSnaps) {
    if (armed != code) continue;
    if (blankLine && (kind == Snap::Perpendicular || kind == Snap::Tangent)) continue;
    p.applySnap(p, kind);
  }
}

namespace frmMain {

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;


const CommandProcs& currentRow(const Program& p) { return p.commands.row(p.funcName); }

// Zoom Window or a window selection takes the clicks as window corners; `row` is the current
// function's.
bool collectsWindowCorners(const Program& p, const CommandProcs& row) {
  return p.frmMain.snaplab.caption == kZoomWindowLabel || row.click == ClickRoute::WindowCorners;
}

void countWindowCorner(Program& p, float x, float y) {
  ++p.winCount;
  if (p.winCount == 1) {
    p.winX1 = x, p.winY1 = y;
  } else if (p.winCount == 2) {
    p.winX2 = x, p.winY2 = y;
    CompleteWindow(p);
  }
}

void blankLineClick(Program& p, int button, float x, float y) {
  if (button == kLeftButton) ++p.blankCount;
  if (p.blankCount == 1) p.blankX1 = x, p.blankY1 = y;
  if (p.blankCount == 2) p.blankX2 = x, p.blankY2 = y;
  p.ptClickX = x, p.ptClickY = y;
  if (const CommandProc step = currentRow(p).step) step(p);
}

// Ends the current function (right click, or a click on the base point) and returns to
// lastFunc; during Zoom Window it only leaves the zoom mode.
void endFunction(Program& p, float x, float y) {
  auto& f = p.frmMain;
  if (f.snaplab.caption == kZoomWindowLabel) {
    f.snaplab.caption.clear();
    ShowFunctionCaption(p);
    return;
  }
  p.ptX[1] = x, p.ptY[1] = y;
  DropToLastFunction(p);
  ShowFunctionPrompt(p);

  const CommandProcs& restored = currentRow(p);
  if (restored.deselectOnReturn || p.editActive == 1) {
    DeselectAll(p);
    RedrawAll(p);
    p.editActive = 0;
  } else if (!restored.selects) {
    SetFocus(p, "pic1");
  } else {
    p.selCount = CountSelected(p);
    if (p.selCount == 0)
      ShowMessageOverTypedValue(p, kNothingSelected);
    else
      p.frmedit.Show();
  }
}

}  // namespace

void pic1_MouseDown(Program& p, int button, int, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;  // no such point can be drawn or stored
  const CommandProcs& row = currentRow(p);
  // A button other than the left or right one only repeats a step under way: before the first
  // point there is no step to repeat, so it does nothing.
  if (button != kLeftButton && button != kRightButton && p.stepNo == 0 && !collectsWindowCorners(p, row) &&
      row.click != ClickRoute::BlankLine)
    return;

  p.frmMain.entry.text.clear();
  p.frmfilter.visible = false;
  if (button == kRightButton) return endFunction(p, x, y);
  p.frmedit.visible = false;

  if (collectsWindowCorners(p, row)) return countWindowCorner(p, x, y);
  if (row.click == ClickRoute::BlankLine) return blankLineClick(p, button, x, y);

  if (button == kLeftButton) AdvanceStep(p);
  if (p.stepNo == 1) {
    SetBasePoint(p, x, y);
  } else if (p.stepNo > 1) {
    p.ptCurX = x, p.ptCurY = y;
  }
  p.ptClickX = x, p.ptClickY = y;

  if (row.click == ClickRoute::Pick) {
    if (row.step) row.step(p);
    return;
  }

  if (p.stepNo >= 2 && OrthoIsOn(p) && !row.orthoExempt.onClick.contains(p.stepNo)) TurnOntoOrtho(p);
  ApplySnaps(p);
  p.frmMain.snaplab.caption.clear();

  // A click on this run's base point ends the function. Before the second point the current
  // point is left over from an earlier move or function and says nothing about this click.
  if (row.basePointEnds && p.stepNo >= 2 && p.baseRunFunc == p.funcName && p.ptCurX == p.ptBaseX &&
      p.ptCurY == p.ptBaseY)
    return endFunction(p, x, y);

  // The click goes to one step procedure only, even when that procedure ends its function.
  if (row.step) row.step(p);
  UpdateMemoryGauge(p);
}

void pic1_MouseMove(Program& p, int, int, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const CommandProcs& row = currentRow(p);
  if (collectsWindowCorners(p, row)) {
    if (p.winCount != 0) {
      p.winX2 = x, p.winY2 = y;
      WindowRectanglePreview(p);
    }
    return;
  }
  if (row.click == ClickRoute::BlankLine) {
    p.blankX2 = x, p.blankY2 = y;
    if (row.preview) row.preview(p);
    return;
  }
  if (p.stepNo == 0) return;
  p.ptCurX = x, p.ptCurY = y;
  if (OrthoIsOn(p) && !row.orthoExempt.onMove.contains(p.stepNo)) {
    TrackOrthoDirection(p);
    TurnOntoOrtho(p);
  }
  if (row.preview) row.preview(p);
}

void pic1_KeyDown(Program& p, int keyCode, int) {
  Canvas& c = p.canvas();
  const float width = c.scaleWidth(), height = c.scaleHeight();
  float left = c.scaleLeft(), top = c.scaleTop();
  switch (keyCode) {
    case 16: p.HoldSnap = 1; break;
    case 17: p.HoldSnap = 2; break;
    case 37: left = float(left - 0.1 * width); break;
    case 38: top = float(top - 0.1 * height); break;
    case 39: left = float(left + 0.1 * width); break;
    case 40: top = float(top + 0.1 * height); break;
    default: break;
  }
  // A view whose edges no longer fit a float cannot be drawn: such a pan is refused.
  if (keyCode >= 37 && keyCode <= 40 && SetView(p, left, top, width, height)) RedrawAll(p);
  SetFocus(p, "pic1");
}

void pic1_KeyUp(Program& p, int, int) {
  p.HoldSnap = 0;
  SetFocus(p, "pic1");
}

// A typed character goes to the current function's key procedure, or else by the surface's own
// rule for typed values.
void pic1_KeyPress(Program& p, int& keyAscii) {
  if (keyAscii == kEnterKey && TakeWaitingEntryValue(p)) {
    keyAscii = 0;
    return;
  }
  if (const KeyProc keyPress = currentRow(p).keyPress)
    keyPress(p, keyAscii);
  else
    TypedValueKeyPress(p, keyAscii);
}

void pic1_InputMethodCommit(Program& p, const std::string& text) {
  const std::u32string committed = Utf8Decode(text);
  for (std::size_t i = 0; i < committed.size(); ++i) {
    if (i > 0 && p.frmMain.focus == "entry") {
      PasteText(p, "frmMain.entry", Utf8Encode(committed.substr(i)));
      return;
    }
    if (i > 0 && p.frmMain.focus != "pic1") return;
    int key = int(committed[i]);
    if (!IsControlKey(key)) pic1_KeyPress(p, key);
  }
}

}  // namespace frmMain
}  // namespace tav
