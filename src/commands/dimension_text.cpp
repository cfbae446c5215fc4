/*
 * Writes and measures the text of dimensions and leaders at the arrow size through the command
 * text kit. WriteDimensionText is the common path: the device transform, the font and the angle
 * are set in that order before drawing. DrawNewDimensionText wraps it with pen changes, and the
 * shoulder helpers turn a shoulder point into the position passed to it.
 */
#include "commands/dimension_text.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/text_metrics.h"
#include "program/program.h"
#include "render/text_kit.h"
#include "render/text_renderers.h"

namespace tav {

void SetupDimensionTextFont(Program& p) { SetSurfaceTextFont(p, p.textFont, p.arrowSize); }

void WriteDimensionText(Program& p, const std::string& text, float x, float y, double angleDegrees) {
  TextKit& kit = p.kits.command;
  kit.SetupDeviceTransform(p.canvas());
  SetupDimensionTextFont(p);
  kit.SetTextEscapement(TextAngleDegrees(angleDegrees));
  kit.DrawRotatedText(p, text, x, y, {.entity = -1, .dimensionText = true});
}

void DrawNewDimensionText(Program& p, const std::string& text, float x, float y, double angleDegrees) {
  Canvas& surface = p.canvas();
  surface.setPen(surface.penColour(), kSolid);
  WriteDimensionText(p, text, x, y, angleDegrees);
  surface.setPen(surface.penColour(), kDot);
}

float DimensionTextLength(const Program& p, const std::string& text) {
  return DimensionTextLength(p, text, p.textFont, p.arrowSize);
}

float DimensionTextLength(const Program& p, const std::string& text, const std::string& font, float height) {
  return 0.75f * p.platform.metrics.textWidth(text, font, height, false);
}

// Any digit 1 to 9 counts: "0.000" gives false, while "0.010" gives true because of its '1'.
bool ShowsNonZeroValue(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

DrawPt ShoulderEnd(DrawPt shoulder, float arrow) { return {float(shoulder.x + double(arrow)), shoulder.y}; }

DrawPt ShoulderTextPosition(DrawPt shoulder, float arrow) {
  // With an arrow size of 8 the text sits at (x + 9.6, y - 5), since 1.2 × 8 = 9.6 and 8 / 1.6 =
  // 5.
  return {float(shoulder.x + 1.2 * arrow), float(shoulder.y - arrow / 1.6)};
}

void WriteShoulderText(Program& p, DrawPt shoulder, const std::string& text) {
  const DrawPt at = ShoulderTextPosition(shoulder, p.arrowSize);
  WriteDimensionText(p, text, at.x, at.y, 0);
}

}  // namespace tav
