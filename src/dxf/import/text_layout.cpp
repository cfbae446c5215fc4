#include "dxf/import/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "database/text_length.h"
#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

namespace {

// Place Text puts the anchor of a right-justified line 0.75 x 1.1 of its measured width (times its
// width factor) past its draw position, that of a centred one 0.75 / 2 of it, as Open works the
// anchor out again.
constexpr double kRightAnchor = 0.825, kCentreAnchor = 0.375;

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

// How long a text is drawn whose metrics give it `measured` at its size, at width factor f.
double drawnLength(double measured, double f) { return std::isfinite(measured) ? DrawnTextLength(measured, f) : 0; }

// How an aligned or fitted text stands between its two points: its size, the width the metrics
// give it at that size, its width factor, its angle in degrees and where its baseline starts.
struct SpannedText {
  float size, measured, widthFactor;
  double degrees;
  PointD start;
};

// A fitted text keeps its size and takes the width factor at which it is drawn as long as the
// distance between its two points; an aligned one keeps its width factor and takes the size at
// which it is. Either runs from the first point towards the second, whatever its own angle,
// centred between them when no factor or size can make it span them (a factor beyond the ones a
// text keeps, a size beyond the float range, a text that measures nothing). The metrics' widths
// grow in proportion to the size, so the width at the new size is the measured one scaled. None
// when the points coincide.
std::optional<SpannedText> spanBetween(PointD first, PointD second, bool aligned, float size, float measured, float f) {
  const double dx = second.x - first.x, dy = second.y - first.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return std::nullopt;
  SpannedText s{size, measured, f, std::atan2(-dy, dx) * 180 / std::numbers::pi, first};
  if (s.degrees < 0) s.degrees += 360;
  const double natural = drawnLength(measured, f);
  if (size > 0 && natural > 0 && std::isfinite(natural)) {
    const double scale = length / natural;
    if (aligned) {
      const float scaled = float(size * scale);
      if (std::isfinite(scaled) && scaled > 0) s.size = scaled, s.measured = float(measured * scale);
    } else {
      s.widthFactor = TextWidthFactorOf(float(f * scale));
    }
  }
  const double t = (length - drawnLength(s.measured, s.widthFactor)) / 2 / length;
  s.start = {first.x + t * dx, first.y + t * dy};
  return s;
}

}  // namespace

float LayOutDxfText(Program& p, int i, const DxfEntity& e, PointD first, PointD second) {
  float size = float(e.x2 * kDxfSizePerFileHeight);
  float f = TextWidthFactorOf(float(e.widthFactor));
  // Measured in the font the reader gave it.
  float measured = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], size, false);
  const double group72 = e.y2;
  std::optional<SpannedText> span;
  if (group72 == 3 || group72 == 5) span = spanBetween(first, second, group72 == 3, size, measured, f);
  if (span) {
    size = span->size, measured = span->measured, f = span->widthFactor;
    p.entAngle1[i] = span->degrees;
  }
  const double width = std::isfinite(measured) ? measured : 0.0, drawn = drawnLength(width, f);
  const double a = p.entAngle1[i] * kRadiansPerDegree;  // along the baseline
  double up = a + kHalfPi;                              // from the baseline to the top of the letters
  if (up > kTwoPi) up -= kTwoPi;
  // A text aligned by the height of its letters is placed from its alignment point alone: the
  // first point is where its writer worked out the baseline to start, or the alignment point
  // itself. The draw position, the top of the text, lies kTextAscentPerSize sizes above the
  // baseline, in every face.
  const double above = baselineAbove(group72, e.vertical);
  const double rise = size * (kTextAscentPerSize + above);  // from the alignment point to the top of the cell

  PointD draw, anchor;
  std::int16_t justification = 0;
  if (group72 == 1 || group72 == 4 || group72 == 2) {
    // Drawn half or all of its length back from the file's point; its anchor where Place Text
    // would have put it for that draw position.
    const bool right = group72 == 2;
    const PointD at = ComputePointAtAngleD(second.x, second.y, rise, up);
    draw = ComputePointAtAngleD(at.x, at.y, -(right ? 1 : 0.5) * drawn, a);
    anchor = ComputePointAtAngleD(draw.x, draw.y, (right ? kRightAnchor : kCentreAnchor) * f * width, a);
    justification = right ? 1 : 2;
  } else if (group72 == 5 || group72 == 3) {
    // Two points that coincide leave the text at its first point.
    const PointD start = span ? span->start : first;
    draw = anchor = ComputePointAtAngleD(start.x, start.y, size * kTextAscentPerSize, up);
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
  p.entTermStyle[i] = StoredTextWidthFactor(f);
  p.entRadius[i] = float(kTextWidthAllowance * width * f);
  return measured;
}

DxfTextMeasure ImportedTextMeasure(const TextMetrics& metrics, std::string font) {
  return [&metrics, font = std::move(font)](std::string_view text, double height) {
    const float size = float(height * kDxfSizePerFileHeight);
    return DrawnTextLength(metrics.textWidth(std::string(text), font, size, false), 1) / 12;
  };
}

}  // namespace tav
