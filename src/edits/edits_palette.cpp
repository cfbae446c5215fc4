/*
 * Handles the palette's buttons. The arming buttons share armEdit, which counts the selection,
 * enters the edit at its first step and hides the palette. Delete journals each selected entity
 * out after checking room, and Events binds every control name to its handler.
 */
#include "edits/edits_palette.h"

#include "database/entity_store.h"
#include "database/journal.h"
#include "edits/edit_frame.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/filter_form.h"

namespace tav {

namespace {

void hidePalette(Program& p) {
  // The drawing surface takes the focus before the palette hides.
  SetFocus(p, "pic1");
  p.frmedit.visible = false;
}

void armEdit(Program& p, const char* function, int firstStep) {
  // Recounted here rather than taken from an earlier count.
  p.selCount = CountSelected(p);
  if (p.selCount == 0) {
    p.frmMain.entry.text = kNothingSelected;
  } else {
    // firstStep is 0 for most edits and 1 for Fillet and Concentric Copy.
    EnterFunction(p, function, firstStep);
    p.editActive = 1;
    ShowFunctionPrompt(p);
  }
  p.frmMain.Text3.text.clear();
  hidePalette(p);
}

}  // namespace

namespace frmedit {

void Command1_Click(Program& p) { armEdit(p, "Break", 0); }
void Command2_Click(Program& p) { armEdit(p, "Trim", 0); }
void Command3_Click(Program& p) { armEdit(p, "Stretch", 0); }
void Command4_Click(Program& p) { armEdit(p, "Copy", 0); }
void Command5_Click(Program& p) { armEdit(p, "Mirror Copy", 0); }
void Command6_Click(Program& p) { armEdit(p, "Radial Copy", 0); }
void Command7_Click(Program& p) { armEdit(p, "Rotate", 0); }
void Command8_Click(Program& p) { armEdit(p, "Move", 0); }
void Command9_Click(Program& p) { armEdit(p, "Scale", 0); }
void Command11_Click(Program& p) { armEdit(p, "Fillet", 1); }
void Command13_Click(Program& p) { armEdit(p, "Concentric Copy", 1); }

void Command12_Click(Program& p) {
  DeselectAll(p);
  // Repainted so the entities show again unselected.
  RedrawAll(p);
  hidePalette(p);
}

void Command14_Click(Program& p) {
  p.selCount = CountSelected(p);
  if (p.selCount == 0) {
    p.frmMain.entry.text = kNothingSelected;
    return;
  }
  // Nothing is appended, but each removal writes one journal record, so 12 selected entities ask
  // for 0 slots and 12 records.
  if (!RoomForAppends(p, 0, p.selCount)) {
    p.frmMain.entry.text = kOutOfMemoryMessage;
    return;
  }
  RestartFunction(p);
  // Delete never arms; editActive is cleared after the restart.
  p.editActive = 0;
  // Read once; RemoveOriginal appends no slots.
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::Sel) RemoveOriginal(p, i);
  // Closed after the loop so that all removals form one group.
  CloseJournalGroup(p);
  RedrawAll(p);
  UpdateMemoryGauge(p);
  hidePalette(p);
}

void Command15_Click(Program& p) { hidePalette(p); }

// The cancel flag is left untouched.
void Form_Unload(Program& p, int&) { Command15_Click(p); }

const EventTable& Events() {
  static const EventTable rows = {
      {"Form", Event::Unload, Form_Unload},
      {"Command1", Event::Click, Command1_Click},
      {"Command2", Event::Click, Command2_Click},
      {"Command3", Event::Click, Command3_Click},
      {"Command4", Event::Click, Command4_Click},
      {"Command5", Event::Click, Command5_Click},
      {"Command6", Event::Click, Command6_Click},
      {"Command7", Event::Click, Command7_Click},
      {"Command8", Event::Click, Command8_Click},
      {"Command9", Event::Click, Command9_Click},
      {"Command10", Event::Click, OpenChangeProperties},
      {"Command11", Event::Click, Command11_Click},
      {"Command12", Event::Click, Command12_Click},
      {"Command13", Event::Click, Command13_Click},
      {"Command14", Event::Click, Command14_Click},
      {"Command15", Event::Click, Command15_Click},
  };
  return rows;
}

}  // namespace frmedit

}  // namespace tav
