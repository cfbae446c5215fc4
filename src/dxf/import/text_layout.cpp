#include "dxf/import/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "engine/geometry.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {

// Place Text draws a right-justified line from 0.75 x 1.1 of its measured width back from its
// anchor, a centred one from 0.75 / 2 of it.
constexpr double kRightOffset = 0.825, kCentreOffset = 0.375;

// Below the baseline a text's letters reach down by a third of its height.
constexpr double kDescent = kDxfCapHeight / 3;

// How far a left-, centre- or right-justified text's baseline lies above its alignment point, in
// sizes, by its vertical alignment (1 bottom of the letters, 2 middle of the capitals, 3 their
// top); a middle text (group 72 = 4) hangs from the middle of its letters with their descent. 0
// for a text that stands on its baseline.
double baselineAbove(double group72, int group73) {
  if (group72 == 4) return -(kDxfCapHeight - kDescent) / 2;
  if (group72 != 0 && group72 != 1 && group72 != 2) return 0;
  switch (group73) {
    case 1: return kDescent;
    case 2: return -kDxfCapHeight / 2;
    case 3: return -kDxfCapHeight;
    default: return 0;
  }
}

// An imported text is taken to be this share of the width the text metrics give it.
constexpr double kTextLength = 0.8;

// How an aligned or fitted text stands between its two points: its size, the width the metrics
// give it at that size, its angle in degrees and where its baseline starts.
struct SpannedText {
  float size, measured;
  double degrees;
  PointD start;
};

// An aligned text takes the size at which it is as long as the distance between its two points,
// a fitted one the smaller of that size and its own; either runs from the first point towards
// the second, centred between them, whatever its own angle. The metrics' widths grow in
// proportion to the size, so the width at the new size is the measured one scaled. None when the
// points coincide, and the size stays when the text measures nothing or the new size leaves the
// float range.
std::optional<SpannedText> spanBetween(PointD first, PointD second, bool aligned, float size, float measured) {
  const double dx = second.x - first.x, dy = second.y - first.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return std::nullopt;
  SpannedText s{size, measured, std::atan2(-dy, dx) * 180 / std::numbers::pi, first};
  if (s.degrees < 0) s.degrees += 360;
  const double natural = kTextLength * measured;
  if (size > 0 && natural > 0 && std::isfinite(natural)) {
    const double scale = aligned ? length / natural : std::min(1.0, length / natural);
    const float scaled = float(size * scale);
    if (std::isfinite(scaled) && scaled > 0) s.size = scaled, s.measured = float(measured * scale);
  }
  const double taken = std::isfinite(s.measured) ? kTextLength * s.measured : 0.0;
  const double t = (length / 2 - taken / 2) / length;
  s.start = {first.x + t * dx, first.y + t * dy};
  return s;
}

}  // namespace

float LayOutDxfText(Program& p, int i, const DxfEntity& e, PointD first, PointD second) {
  float size = float(e.x2 * kDxfSizePerFileHeight);
  // Measured in the font the reader gave it.
  float measured = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], size, false);
  const double group72 = e.y2;
  std::optional<SpannedText> span;
  if (group72 == 3 || group72 == 5) span = spanBetween(first, second, group72 == 3, size, measured);
  if (span) {
    size = span->size, measured = span->measured;
    p.entAngle1[i] = span->degrees;
  }
  const double width = std::isfinite(measured) ? measured : 0.0;
  const double a = p.entAngle1[i] * kRadiansPerDegree;  // along the baseline
  double up = a + kHalfPi;                              // from the baseline to the top of the letters
  if (up > kTwoPi) up -= kTwoPi;
  // A text aligned by the height of its letters is placed from its alignment point alone: the
  // first point is where its writer worked out the baseline to start, or the alignment point
  // itself.
  const double above = baselineAbove(group72, e.vertical);
  const double rise = size * (1 + above);  // from the alignment point to the top of the letters

  PointD draw, anchor;
  std::int16_t justification = 0;
  if (group72 == 1 || group72 == 4 || group72 == 2) {
    const bool right = group72 == 2;
    anchor = ComputePointAtAngleD(second.x, second.y, rise, up);
    draw = ComputePointAtAngleD(anchor.x, anchor.y, -(right ? kRightOffset : kCentreOffset) * width, a);
    justification = right ? 1 : 2;
  } else if (group72 == 5 || group72 == 3) {
    // Two points that coincide leave the text at its first point.
    const PointD start = span ? span->start : first;
    draw = anchor = ComputePointAtAngleD(start.x, start.y, size, up);
  } else {
    const PointD from = above != 0 ? second : first;
    draw = anchor = ComputePointAtAngleD(from.x, from.y, rise, up);
  }
  p.entX1[i] = float(draw.x), p.entY1[i] = float(draw.y);
  p.entX4[i] = float(anchor.x), p.entY4[i] = float(anchor.y);
  p.entY3[i] = float(second.y);
  p.entX2[i] = size;
  p.entY2[i] = justification;
  p.entX3[i] = 0.0f;
  p.entRadius[i] = float(kTextLength * width);
  return measured;
}

DxfTextMeasure ImportedTextMeasure(const TextMetrics& metrics, std::string font) {
  return [&metrics, font = std::move(font)](std::string_view text, double height) {
    const float size = float(height * kDxfSizePerFileHeight);
    return kTextLength * metrics.textWidth(std::string(text), font, size, false) / 12;
  };
}

}  // namespace tav
