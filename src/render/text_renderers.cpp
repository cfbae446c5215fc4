/*
 * Draws entity and dimension texts through a text kit, turning a height in drawing units into a
 * font size in surface pixels at the current zoom. DrawEntityText sets the kit's font and angle
 * and switches the surface dash to solid for the write, then to dotted. SetSurfaceTextFont keeps
 * the picture box's font and the command kit's the same.
 */
#include "render/text_renderers.h"

#include <cmath>

#include "platform/canvas.h"
#include "program/program.h"
#include "render/text_kit.h"

namespace tav {

void DrawEntityText(Program& p, TextKit& kit, int entity, float x, float y, float size, double angleDegrees,
                    bool dimensionText) {
  if (!validEntitySlot(entity)) return;
  Canvas& surface = p.canvas();
  kit.setFont(p.entFont[entity], SurfaceFontPoints(p, size));
  // Text is written solid; afterwards the dash becomes dotted whatever it was before.
  surface.setDashStyle(kSolid);
  kit.SetTextEscapement(TextAngleDegrees(angleDegrees));
  kit.DrawRotatedText(p, p.entText[entity], x, y, {entity, dimensionText});
  surface.setDashStyle(kDot);
}

float SurfaceFontPoints(const Program& p, float size) {
  const Canvas& surface = p.platform.canvas;
  // For example, size 2.5 in a view 100 units wide on 800 pixels gives 0.025 * 800 = 20. A view of
  // no width gives a non-finite value, which setFont refuses.
  const float sizeRatio = size / surface.scaleWidth();
  return float(surface.pixelWidth()) * sizeRatio;
}

void SetSurfaceTextFont(Program& p, const std::string& font, float size) {
  PictureBox& surface = p.frmMain.pic1;
  surface.fontName = font;
  const float points = SurfaceFontPoints(p, size);
  if (std::isfinite(points) && points > 0) surface.fontSize = points;
  // The kit reads back the box's values, so it keeps the old size whenever the box does.
  p.kits.command.setFont(surface.fontName, surface.fontSize);
}

void DrawDimensionText(Program& p, int entity, float x, float y, double angleDegrees) {
  if (!validEntitySlot(entity)) return;
  DrawEntityText(p, p.kits.redraw, entity, x, y, p.entArrowSize[entity], angleDegrees, true);
}

}  // namespace tav
