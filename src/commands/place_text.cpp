/*
 * Places and draws the line being typed. PositionTypedText measures the width of Text3 in the
 * surface's font and size and justifies it about the base point, which gives the drawing position
 * in register 1. DrawTypedText sets the command text kit to the device, chooses the font,
 * positions the line and draws it solid at the text angle, then puts the dotted pen back. During
 * step 2, PlaceTextPreview moves the base point to the cursor and redraws the line over the
 * restored backdrop.
 */
#include "commands/place_text.h"

#include "engine/geometry.h"
#include "engine/point_registers.h"
#include "engine/prompts.h"
#include "engine/text_anchor.h"
#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/text_kit.h"
#include "render/text_renderers.h"

namespace tav {

void PositionTypedText(Program& p) {
  const float width = p.platform.metrics.textWidth(p.frmMain.Text3.text, p.frmMain.pic1.fontName, p.textSize,
                                                   p.frmMain.menuChecked("tk12"));
  const PointF at = JustifiedTextStart(BasePoint(p), p.textAngle, float(p.textJust), width);
  // A position beyond the range of coordinates leaves the last one.
  if (IsFinite(at)) SetPointRegister(p, 1, at);
}

void DrawTypedText(Program& p) {
  Canvas& surface = p.canvas();
  TextKit& kit = p.kits.command;
  kit.SetupDeviceTransform(surface);
  SetSurfaceTextFont(p, p.textFont, p.textSize);
  PositionTypedText(p);
  surface.setPen(surface.penColour(), kSolid);
  kit.SetTextEscapement(TextAngleDegrees(p.textAngle));
  kit.DrawRotatedText(p, p.frmMain.Text3.text, p.ptX[1], p.ptY[1], {});
  surface.setPen(surface.penColour(), kDot);
}

void PlaceTextStep(Program& p) {
  // The third click puts the moved anchor down where the last mouse move left it.
  if (p.stepNo > 2) p.stepNo = 1;
  ShowFunctionPrompt(p);
}

void PlaceTextPreview(Program& p) {
  if (p.stepNo != 2) return;
  // The cursor becomes the anchor, so the redraw below justifies the line about it.
  p.ptBaseX = p.ptCurX, p.ptBaseY = p.ptCurY;
  p.canvas().restoreBackdrop();
  DrawTypedText(p);
  // Focus goes back to pic1, so the keys keep reaching the drawing surface while the anchor moves.
  SetFocus(p, "pic1");
}

}  // namespace tav
