#include "files/new_drawing.h"

#include <algorithm>

#include "database/journal.h"
#include "database/no_name.h"
#include "engine/prompts.h"
#include "mainwindow/start_up.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

void NewDrawing(Program& p) {
  p.canvas().clear();
  p.canvas().takeBackdrop();
  p.entCount = 1;
  EmptyJournal(p);
  MarkDrawingSaved(p);
  BuildStartLayers(p);
  std::fill(p.entAssoc.begin(), p.entAssoc.end(), kNoName);
  p.drawingName = "untitled.zkd";
  ShowFunctionPrompt(p);
}

}  // namespace tav
