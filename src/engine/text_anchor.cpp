#include "engine/text_anchor.h"

#include <cmath>

#include "database/text_length.h"
#include "database/text_width_factor.h"
#include "program/program.h"

namespace tav {

namespace {

// How far a text of measured width `width` starts back from its anchor along its direction:
// 0.75 of the width, halved for centred text and times 1.1 for right text; a left text starts on
// its anchor.
float justifiedOffset(float justification, float width) {
  const float w = float(width * 0.75);
  switch (ReadJustification(justification)) {
    case Justification::Left: return 0;
    case Justification::Right: return float(w * 1.1);
    case Justification::Centre: return w / 2;
  }
  return 0;
}

}  // namespace

Justification ReadJustification(float justification) {
  if (justification == 1) return Justification::Right;
  if (justification == 2) return Justification::Centre;
  return Justification::Left;
}

PointF JustifiedTextStart(PointF anchor, double degrees, float justification, float width) {
  if (ReadJustification(justification) == Justification::Left) return anchor;
  return PointBackAlongText(anchor, degrees, justifiedOffset(justification, width));
}

PointF JustifiedTextAnchor(PointF start, double degrees, float justification, float width) {
  if (ReadJustification(justification) == Justification::Left) return start;
  return PointBackAlongText(start, degrees, -double(justifiedOffset(justification, width)));
}

float PlacedTextWidth(const Program& p, int i, const std::string& text, float size) {
  return MeasuredTextLength(p.platform.metrics, text, p.entFont[i], size, p.entX3[i] != 0, TextWidthFactor(p, i));
}

PointF StoredTextStart(const Program& p, int i, const std::string& text) {
  return JustifiedTextStart({p.entX4[i], p.entY4[i]}, p.entAngle1[i], p.entY2[i],
                            PlacedTextWidth(p, i, text, p.entX2[i]));
}

PointF TextAnchorOfStart(const Program& p, int i, PointF start, double angleDegrees, float size) {
  return JustifiedTextAnchor(start, angleDegrees, p.entY2[i], PlacedTextWidth(p, i, p.entText[i], size));
}

// Not JustifiedTextAnchor: drawings on file hold the anchors this arithmetic gave them, and
// reading one must give them back to the bit, so it keeps its own steps: the factor 1.1 as a
// float where the rule above works 1.1 in double, the direction by cos and sin of the angle in
// radians where the rule takes TextDirection, and the length measured without the underline where
// the rule measures it as the text is. The two agree to a float step on a text whose underline
// leaves its measure as it is; both read its justification through ReadJustification.
void RecomputeTextAnchor(Program& p, int i) {
  if (!validEntitySlot(i) || p.entType[i] != EntityType::Text) return;
  float d = 0.75f * StoredTextLength(p, i, false);
  switch (ReadJustification(p.entY2[i])) {
    case Justification::Left: d = 0; break;
    case Justification::Right: d = 1.1f * d; break;
    case Justification::Centre: d = d / 2; break;
  }
  const double a = p.entAngle1[i] * kRadiansPerDegree;
  const PointF anchor{float(p.entX1[i] + d * std::cos(a)), float(p.entY1[i] - d * std::sin(a))};
  if (IsFinite(anchor)) p.entX4[i] = anchor.x, p.entY4[i] = anchor.y;
}

}  // namespace tav
