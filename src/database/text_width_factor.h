#pragma once
#include <cmath>

#include "database/entity_table.h"

namespace tav {

// A text's width factor: how wide its letters are drawn against their height, so that the text
// is that many times as long as the face draws it. It narrows or widens the letters along the
// baseline only; the height stays.
//
// A text keeps it in its entTermStyle column, which a text has no other use for. 0 there means
// 1: the program's own texts leave it 0, and so did every text of a drawing written before texts
// had a factor, which therefore opens and saves unchanged.
inline constexpr float kLeastTextWidthFactor = 0.01f, kMostTextWidthFactor = 100.0f;

// The factor a stored column value stands for: 1 for 0, and for a value that is not a number or
// not above 0 (a damaged file); otherwise the value held within kLeast..kMostTextWidthFactor.
inline float TextWidthFactorOf(float stored) {
  if (!(stored > 0) || !std::isfinite(stored)) return 1.0f;
  return std::fmin(std::fmax(stored, kLeastTextWidthFactor), kMostTextWidthFactor);
}

// The column value that stores factor f: 0 for 1 (and for what TextWidthFactorOf reads as 1),
// otherwise f held within kLeast..kMostTextWidthFactor.
inline float StoredTextWidthFactor(double f) {
  const float factor = TextWidthFactorOf(float(f));
  return factor == 1.0f ? 0.0f : factor;
}

// The width factor of the text (or associate member text) at slot i; 1 for every other type.
inline float TextWidthFactor(const EntityTable& t, int i) {
  if (!validEntitySlot(i)) return 1.0f;
  const EntityType type = t.entType[i];
  if (type != EntityType::Text && type != EntityType::MemberText) return 1.0f;
  return TextWidthFactorOf(t.entTermStyle[i]);
}

}  // namespace tav
