#include "commands/text_keys.h"

#include "commands/advance_text_line.h"
#include "database/entity_store.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "engine/surface_events.h"
#include "engine/typed_text.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {
namespace {

// Place Text's Enter with a text: the line is drawn for good in the current colour, solid, and
// stored as a text entity in a journal group of its own. False when the table is full.
bool storeTextLine(Program& p, CommandProc text) {
  p.canvas().setPen(p.curColour, kSolid);
  const bool stored = CommitEntity(p, text, StoreTextEntity);
  SetPreviewPen(p);
  return stored;
}

// The next line starts empty, one line further on.
void startNextLine(Program& p) {
  SetFocus(p, "pic1");
  p.frmMain.Text3.text.clear();
  p.typedCount = 0;
  AdvanceTextLine(p);
  p.ptX[1] = p.ptBaseX, p.ptY[1] = p.ptBaseY;
}

enum class TextFunction { PlaceText, Leader };

void typedTextKey(Program& p, int key, TextFunction function) {
  const CommandProc text = p.commands.row(p.funcName).text;
  if (!text || (function == TextFunction::PlaceText && p.stepNo == 0)) {
    SetFocus(p, "pic1");
    return;
  }
  if (key != kEnterKey) {
    if (IsControlKey(key) && key != kBackspaceKey) return;
    ApplyTypedKey(p, JoinedTypedText(p), key);
    if (function == TextFunction::Leader) p.leaderNote = p.frmMain.Text3.text;
    ShowWorkingText(p, text);
    return;
  }
  p.canvas().restoreBackdrop();
  if (p.typedCount > 0) {
    p.frmMain.Text3.text = JoinedTypedText(p);
    if (function == TextFunction::Leader) {
      p.leaderNote = p.frmMain.Text3.text;
      // The text is done: the leader's clicks come next. Once they have begun, Enter only
      // keeps the changed text.
      if (p.stepNo == 0) AdvanceStep(p);
      ShowFunctionPrompt(p);
      SetFocus(p, "pic1");
      return;
    }
    if (!storeTextLine(p, text)) {  // the memory message is shown; the line stays typed
      text(p);
      return;
    }
  }
  startNextLine(p);
}

}  // namespace

void PlaceTextKeyPress(Program& p, int& key) { typedTextKey(p, key, TextFunction::PlaceText); }
void LeaderKeyPress(Program& p, int& key) { typedTextKey(p, key, TextFunction::Leader); }

}  // namespace tav
