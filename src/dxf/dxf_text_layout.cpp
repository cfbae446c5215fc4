#include "dxf/dxf_text_layout.h"

#include <cmath>
#include <cstdint>

#include "engine/geometry.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {

PointF textPointInDrawingUnits(float x, float y) { return {x * 12.0f, y * -12.0f}; }

// Place Text draws a right-justified line from 0.75 x 1.1 of its measured width back from its
// anchor, a centred one from 0.75 / 2 of it.
constexpr double kRightOffset = 0.825, kCentreOffset = 0.375;

// A text's height in the file (its capital letters) is two thirds of the size it is drawn at;
// below the baseline its letters reach down by a third of that height.
constexpr double kCapHeight = 2.0 / 3.0, kDescent = kCapHeight / 3;

// How far a left-, centre- or right-justified text's baseline lies above its alignment point, in
// sizes, by its vertical alignment (1 bottom of the letters, 2 middle of the capitals, 3 their
// top); a middle text (group 72 = 4) hangs from the middle of its letters with their descent. 0
// for a text that stands on its baseline.
double baselineAbove(float group72, int group73) {
  if (group72 == 4) return -(kCapHeight - kDescent) / 2;
  if (group72 != 0 && group72 != 1 && group72 != 2) return 0;
  switch (group73) {
    case 1: return kDescent;
    case 2: return -kCapHeight / 2;
    case 3: return -kCapHeight;
    default: return 0;
  }
}

}  // namespace

// The reader leaves the vertical alignment in `entX4`, which the anchor then takes.
float LayOutDxfText(Program& p, int i) {
  const PointF first = textPointInDrawingUnits(p.entX1[i], p.entY1[i]);
  const PointF second = textPointInDrawingUnits(p.entX3[i], p.entY3[i]);
  const float size = p.entX2[i] * 18.0f;
  // Measured in the font the reader gave it.
  const float measured = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], size, false);
  const double width = std::isfinite(measured) ? measured : 0.0;
  const double a = p.entAngle1[i] * kRadiansPerDegree;  // along the baseline
  double up = a + kHalfPi;                              // from the baseline to the top of the letters
  if (up > kTwoPi) up -= kTwoPi;
  const float group72 = p.entY2[i];
  // A text aligned by the height of its letters is placed from its alignment point alone: the
  // first point is where its writer worked out the baseline to start, or the alignment point
  // itself.
  const double above = baselineAbove(group72, int(p.entX4[i]));
  const double rise = size * (1 + above);  // from the alignment point to the top of the letters

  PointF draw, anchor;
  std::int16_t justification = 0;
  if (group72 == 1 || group72 == 4 || group72 == 2) {
    const bool right = group72 == 2;
    anchor = ComputePointAtAngle(second.x, second.y, rise, up);
    draw = ComputePointAtAngle(anchor.x, anchor.y, -(right ? kRightOffset : kCentreOffset) * width, a);
    justification = right ? 1 : 2;
  } else if (group72 == 5 || group72 == 3) {
    // Centred between the two points: moved from the first towards the second by half of what
    // the text leaves of the distance.
    PointF start = first;
    const double length = std::hypot(double(second.x) - first.x, double(second.y) - first.y);
    if (length > 0) {
      const double t = (length / 2 - 0.8 * width / 2) / length;
      start = {float(first.x + t * (double(second.x) - first.x)), float(first.y + t * (double(second.y) - first.y))};
    }
    draw = anchor = ComputePointAtAngle(start.x, start.y, size, up);
  } else {
    const PointF from = above != 0 ? second : first;
    draw = anchor = ComputePointAtAngle(from.x, from.y, rise, up);
  }
  p.entX1[i] = draw.x, p.entY1[i] = draw.y;
  p.entX4[i] = anchor.x, p.entY4[i] = anchor.y;
  p.entY3[i] = second.y;
  p.entX2[i] = size;
  p.entY2[i] = justification;
  p.entX3[i] = 0.0f;
  p.entRadius[i] = float(0.8 * width);
  return measured;
}

}  // namespace tav
