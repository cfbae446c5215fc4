#include "commands/text_edit.h"

#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "engine/selection.h"
#include "engine/text_anchor.h"
#include "engine/typed_text.h"
#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "render/text_kit.h"
#include "render/text_renderers.h"

namespace tav {

namespace {

// The entity under edit, when it is a text, dimension or leader of the table.
int editedEntity(const Program& p) {
  const int i = p.editIndex;
  if (i < 1 || i >= p.entCount || !validEntitySlot(i)) return -1;
  return CarriesText(p.entType[i]) ? i : -1;
}

bool isAnnotation(const Program& p, int i) { return p.entType[i] >= EntityType::OrthoDimension; }

// Writes the working text at (x, y) with the font, size and angle of entity i.
void writeAsEntityText(Program& p, int i, float x, float y) {
  Canvas& surface = p.canvas();
  TextKit& kit = p.kits.command;
  kit.SetupDeviceTransform(surface);
  SetSurfaceTextFont(p, p.entFont[i], isAnnotation(p, i) ? p.entArrowSize[i] : p.entX2[i]);
  surface.setPen(surface.penColour(), kSolid);
  kit.SetTextEscapement(TextAngleDegrees(p.entType[i] == EntityType::AngularDimension ? p.entAngle3[i] : p.entAngle1[i]));
  kit.DrawRotatedText(p, p.frmMain.Text3.text, x, y,
                      {.entity = -1, .dimensionText = isAnnotation(p, i), .widthFactor = TextWidthFactor(p, i)});
  surface.setPen(surface.penColour(), kDot);
}

}  // namespace

void PositionStoredText(Program& p) {
  const int i = editedEntity(p);
  if (i < 0) return;
  if (isAnnotation(p, i)) {
    p.ptX[1] = p.entX5[i], p.ptY[1] = p.entY5[i];
    return;
  }
  const PointF at = StoredTextStart(p, i, p.frmMain.Text3.text);
  if (IsFinite(at)) SetPointRegister(p, 1, at);
}

void DrawEditedTextEntity(Program& p) {
  const int i = editedEntity(p);
  if (i < 0) return;
  PositionStoredText(p);
  writeAsEntityText(p, i, p.ptX[1], p.ptY[1]);
}

void TextEditStep(Program& p) {
  ShowFunctionPrompt(p);
  DeselectAll(p);
  RedrawAll(p);
  // The pick selects the entity found, so that the redraw leaves its text out of the backdrop.
  p.pickNearest(p);
  p.editIndex = p.pickIndex;
  const int i = editedEntity(p);
  if (i < 0) {
    p.editIndex = -1;
    p.stepNo = 0;
    ShowFunctionPrompt(p);
    SetFocus(p, "pic1");
    return;
  }
  LoadTypedText(p, p.entText[i]);
  // The text as it stands is shown where it was drawn, until a key changes it.
  if (isAnnotation(p, i))
    writeAsEntityText(p, i, p.entX5[i], p.entY5[i]);
  else
    writeAsEntityText(p, i, p.entX1[i], p.entY1[i]);
  SetFocus(p, "pic1");
}

}  // namespace tav
