#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/chain.h"
#include "engine/command_registry.h"
#include "engine/object_pick.h"
#include "engine/snaps.h"

namespace tav {

// The command engine's registers: the current function and step, the point registers, the
// view window and the work registers the commands and renderers share.
struct EngineState {
  std::string funcName = "Line";
  std::string lastFunc = "Line";
  std::string lastFuncSeen = "Line";
  std::int16_t stepNo = 0;
  CommandRegistry commands;  // every function's row, by funcName
  // The one way the click engine runs a snap; a test may put a recorder in its place.
  std::function<void(Program&, Snap)> applySnap = ApplySnap;
  std::string promptText;  // prompt of the current function and step, kept when no row matches

  float ptBaseX = 0, ptBaseY = 0;    // base point (step 1), after ortho and snap
  float ptCurX = 0, ptCurY = 0;      // current point, after ortho and snap
  float ptClickX = 0, ptClickY = 0;  // raw position of the last left click
  // The function whose click set the base point, so that the click on the base point that
  // ends a function is never judged against a base point left by another run; "" after an end.
  std::string baseRunFunc;
  // Point registers 1..20 (index 0 unused), so ptX[6] is the register the program calls ptX6.
  std::array<float, 21> ptX{}, ptY{};

  float viewXMin = 0, viewYMin = 0, viewXMax = 0, viewYMax = 0;
  std::int16_t viewZoomAll = 0;

  double workAngle = 0;  // cursor angle about the base point on mouse moves
  double workAngleA = 0, workAngleB = 0, workAngleC = 0;
  double arcStart = 0, arcEnd = 0, rotDegrees = 0;
  float workRadius = 0;
  std::int32_t arcSense = 0;
  float measValue = 0;

  double orthoAngle = 0, orthoAngleSaved = 0;  // radians
  std::string orthoCaptionSaved = "Ortho/On";
  std::int16_t orthoDir = 1;

  std::int16_t ptSnapped = 0;
  std::int16_t HoldSnap = 0;  // 1 while Shift, 2 while Ctrl is held
  std::int32_t pickIndex = -1, pickIndex2 = -1;
  float pickDist = 0;

  float winX1 = 0, winY1 = 0, winX2 = 0, winY2 = 0;
  std::int32_t winCount = 0;

  std::int16_t blankCount = 0;
  float blankX1 = 0, blankY1 = 0, blankX2 = 0, blankY2 = 0;
  std::string blankSavedFunc;

  std::array<std::string, 100> typedChars{};  // elements 1..typedCount used
  std::int16_t typedCount = 0;
  // The note the leader under way stores: the characters typed for it since Leader last became
  // current from its button or was ended by the user. Text3 is not it: the settings prompts
  // write their values there while the leader waits.
  std::string leaderNote;

  // A value being typed in the entry line that a message now covers, with its caret: it comes
  // back at the next key typed there while the entry line still shows `message` ("" while no
  // value is kept).
  struct CoveredEntryValue {
    std::string message, value;
    int caret = 0;
    bool operator==(const CoveredEntryValue&) const = default;
  };
  CoveredEntryValue coveredEntryValue;
  // A value typed for a step, with the kind of value that step took, that an Undo or Redo left
  // in the entry line for the step that now waits, the drawing surface having the focus: Enter
  // there takes it while the entry line still shows it ("" while none waits).
  struct WaitingEntryValue {
    std::string text;
    EntryValue kind = EntryValue::None;
    bool operator==(const WaitingEntryValue&) const = default;
  };
  WaitingEntryValue waitingEntryValue;

  std::int16_t editActive = 0;
  // The text or dimension whose text Text Edit is changing, as this run's pick found it; -1
  // while none is picked. Keys and Enter act on it alone.
  std::int32_t editIndex = -1;
  std::int32_t selCount = 0;  // selected entities counted when a select function ends

  // Set by callers of the full redraw that want the selection left out of the backdrop, so
  // that a preview can draw the selected entities on top of a backdrop without them.
  bool redrawLeavesSelectionOut = false;
  // Counts the full redraws, so that a preview that adds to the backdrop can tell when the
  // backdrop was taken afresh.
  std::uint32_t redraws = 0;

  // The text angle (degrees) and the end it is measured from (1 or 2) of the ortho dimension
  // chain under way: its first dimension sets them, every chained one keeps them.
  double dimChainTextAngle = 0;
  std::int16_t dimChainTextSide = 1;
  // The object pick as the commands call it; a test may put a stand-in in its place.
  std::function<void(Program&)> pickNearest = PickNearestEntity;
  // The circle or arc Radial Dimension picked for the dimension under way (-1 before any): kept
  // apart from pickIndex, which the snaps at its shoulder click write.
  std::int32_t radialCircle = -1;
  // Set once a rubber band has placed the radial dimension's shoulder since its circle was picked.
  bool shoulderTracked = false;

  // The pieces the chain under way (Line, Curve, Multiple Lines) has stored since its first
  // point, oldest first; forgotten when the function is left or started afresh.
  std::vector<ChainPiece> chainPieces;

  // Curve: the centre of the last arc stored, and whether that arc ran counter-clockwise into
  // the joint where the next one starts (1) or out of it (0).
  float curveCentreX = 0, curveCentreY = 0;
  std::int16_t curveTurn = 0;

  // The operand of the current edit: the displacement of Copy and Move, the factors of Scale
  // typed in the entry line.
  float xformX = 1, xformY = 1;
  float xformStepX = 0, xformStepY = 0;  // Copy's increment: the displacement of its first set
  // Stretch's window, left, top, right and bottom: kept from one Stretch to the next.
  float stretchXMin = 0, stretchYMin = 0, stretchXMax = 0, stretchYMax = 0;
  // Stretch's rubber band: the selected entities it draws on every mouse move, and the full
  // redraw whose backdrop it added the others to, which look the same wherever the cursor is.
  std::vector<int> stretchDrawnPerMove;
  // Which of them have no point inside the window: they are drawn the same at every move.
  std::vector<bool> stretchSteady;
  std::uint32_t stretchBackdropRedraw = 0;
};

}  // namespace tav
