#include "engine/edited_text.h"

#include <string>

#include "database/entity_store.h"
#include "database/journal.h"
#include "engine/prompts.h"
#include "engine/typed_text.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// The entity under edit, when the pick left a live text or dimension there.
bool editsLiveEntity(const Program& p) {
  const int i = p.editIndex;
  if (i < 1 || i >= p.entCount || !validEntitySlot(i)) return false;
  const Status s = p.entStatus[i];
  return (s == Status::On || s == Status::Sel) && CarriesText(p.entType[i]);
}

// The text the keys change: the typed characters, or the whole loaded text where it is longer
// than the characters hold, so that such a text is never cut short by a key.
std::string editedText(const Program& p) {
  const std::string joined = JoinedTypedText(p);
  const std::string& loaded = p.frmMain.Text3.text;
  if (p.typedCount == kTypedCharsMax && loaded.size() > joined.size() && loaded.starts_with(joined)) return loaded;
  return joined;
}

// Writes the copy of the entity under edit at slot entCount, with the working text: a
// dimension or leader keeps its geometry, sizes, font, layer and colour; a text keeps its size,
// justification, underline, anchor, angle, width factor, font, layer and colour and takes the drawing
// position just computed for the new text (ptX1, ptY1) and the width of the new text.
void storeEditedCopy(Program& p) {
  const int from = p.editIndex, to = p.entCount;
  const EntityType type = p.entType[from];
  const std::string& text = p.frmMain.Text3.text;
  auto copyPoint = [&](auto& xs, auto& ys) { xs[to] = xs[from], ys[to] = ys[from]; };
  if (type == EntityType::Text) {
    p.entX1[to] = p.ptX[1], p.entY1[to] = p.ptY[1];
    copyPoint(p.entX2, p.entY2);
    p.entX3[to] = p.entX3[from];
    copyPoint(p.entX4, p.entY4);
    p.entTermStyle[to] = p.entTermStyle[from];  // the width factor
    StoreTextWidth(p, to, text, p.entFont[from], p.entX2[from], p.entX3[from] != 0);
  } else {
    copyPoint(p.entX1, p.entY1);
    copyPoint(p.entX2, p.entY2);
    copyPoint(p.entX3, p.entY3);
    if (type != EntityType::Leader) copyPoint(p.entX4, p.entY4);  // a leader has no fourth point
    copyPoint(p.entX5, p.entY5);
    p.entTermStyle[to] = p.entTermStyle[from];
    p.entArrowSize[to] = p.entArrowSize[from];
    p.entAngle2[to] = p.entAngle2[from];
  }
  p.entAngle1[to] = p.entAngle1[from];
  if (type == EntityType::AngularDimension) {
    // The angular dimension keeps its arc and, where the others have the terminator, its
    // line style field holds the terminator style.
    p.entAngle3[to] = p.entAngle3[from];
    p.entRadius[to] = p.entRadius[from];
    p.entStyle[to] = p.entStyle[from];
  } else {
    p.entStyle[to] = 0;
  }
  p.entFont[to] = p.entFont[from];
  p.entLayer[to] = p.entLayer[from];
  p.entColour[to] = p.entColour[from];
  p.entText[to] = text;
  p.entType[to] = type;
  p.entStatus[to] = Status::On;
  UpdateMemoryGauge(p);
}

void storeEditedText(Program& p, CommandProc text) {
  // The final text is drawn first, so a text's copy takes the position computed for it.
  p.canvas().restoreBackdrop();
  text(p);
  if (!AppendEntity(p, storeEditedCopy, GroupClose::KeepOpen)) return;  // table full: message shown
  p.entStatus[p.editIndex] = Status::Out;
  AppendJournalRecord(p, p.editIndex, Status::Out);
  CloseJournalGroup(p);
  RedrawAll(p);
  p.frmMain.Text3.text.clear();
  p.typedCount = 0;
  p.stepNo = 0;
  p.editIndex = -1;
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

}  // namespace

void TextEditKeyPress(Program& p, int& key) {
  const CommandProc text = p.commands.row(p.funcName).text;
  if (!text || !editsLiveEntity(p)) {
    SetFocus(p, "pic1");
    return;
  }
  if (key == kEnterKey) return storeEditedText(p, text);
  if (IsControlKey(key) && key != kBackspaceKey) return;
  ApplyTypedKey(p, editedText(p), key);
  ShowWorkingText(p, text);
}

void EditGoesOnAfterFontChange(Program& p, int copy) {
  if (copy >= 1) p.editIndex = copy;
  if (editsLiveEntity(p)) p.entStatus[p.editIndex] = Status::Sel;
}

void EndTextEdit(Program& p) {
  // The text picked for editing was selected only to keep it out of the backdrop: it is not
  // part of the selection the next function works on.
  const bool picked = editsLiveEntity(p) && p.entStatus[p.editIndex] == Status::Sel;
  if (picked) p.entStatus[p.editIndex] = Status::On;
  p.editIndex = -1;
  if (picked) RedrawAll(p);
}

}  // namespace tav
