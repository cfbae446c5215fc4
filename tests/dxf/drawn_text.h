#pragma once
#include <cmath>
#include <numbers>

#include "database/text_width_factor.h"
#include "dxf/format/text_height.h"
#include "platform/text_metrics.h"
#include "program/program.h"
#include "text_box.h"

namespace tav::test {

// How the text of slot i is drawn, in the world's file units (y upward): the start of its
// baseline (the face's ascent below its draw position, the top-left corner of its cell), the
// unit directions along its baseline and up its letters, its drawn length (what the metrics give
// it, times kDrawnLengthPerMeasured and its width factor) and the height of its capitals.
struct DrawnText {
  BoxPoint start, along, up;
  double length = 0, capitals = 0;

  // The point of its baseline a share t of its length from its start: 0 where a left-justified
  // text's alignment point lies, 0.5 a centred one's, 1 a right-justified one's.
  BoxPoint at(double t) const { return start + (t * length) * along; }
  // Where its justification (the slot's: 0 left, 2 centre, 1 right) puts its alignment point.
  BoxPoint alignment(float justification) const { return at(justification == 2 ? 0.5 : justification == 1 ? 1 : 0); }
  TextBox box() const { return BoxAlong(start, along, up, length, capitals); }
};

inline DrawnText DrawnTextOf(const Program& p, int i) {
  const double a = p.entAngle1[i] * std::numbers::pi / 180, size = p.entX2[i] / 12.0;
  DrawnText t;
  t.along = {std::cos(a), std::sin(a)};
  t.up = {-std::sin(a), std::cos(a)};
  t.start = BoxPoint{p.entX1[i] / 12.0, p.entY1[i] / -12.0} - (kTextAscentPerSize * size) * t.up;
  t.length = DrawnTextLength(p.platform.metrics.textWidth(p.entText[i], p.entFont[i], p.entX2[i], false),
                             TextWidthFactor(p, i)) /
             12;
  t.capitals = kDxfCapHeight * size;
  return t;
}

}  // namespace tav::test
