/*
 * Resets the drawing in memory to an empty, unnamed one. The function in progress ends before the
 * surface, slots, journal and saved state are cleared, and the start layers are rebuilt after
 * DrawingReplaced.
 */
#include "files/new_drawing.h"


#include "database/journal.h"
#include "engine/leave_function.h"
#include "engine/prompts.h"
#include "files/file_form.h"
#include "mainwindow/start_up.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

void NewDrawing(Program& p) {
  EndFunctionForNewDrawing(p);
  p.canvas().clear();
  p.canvas().takeBackdrop();
  p.unnameAllSlots();
  p.entCount = 1;
  EmptyJournal(p);
  MarkDrawingSaved(p);
  DrawingReplaced(p);
  BuildStartLayers(p);
  p.drawingName = "untitled.zkd";
  p.drawingFolder.clear();
  p.drawingOffset = {};
  ShowFunctionPrompt(p);
}

}  // namespace tav
