#pragma once
#include <cmath>

#include "program/program.h"

namespace tav::test {

// A deterministic stream of numbers in [0, range), the same on every run.
struct NumberStream {
  unsigned seed = 2024;
  float operator()(float range) {
    seed = seed * 1664525u + 1013904223u;
    return float(seed >> 8) / float(1u << 24) * range;
  }
};

// The benchmarks' mix of entities: of every 20 slots, 12 lines, 3 circles and 3 arcs (with their
// end and middle points) at (x, y). Writes slot i, "on", when its kind is one of these and
// returns true; for the last two of every 20 it returns false and the caller fills the slot.
inline bool PutLineCircleOrArc(Program& p, int i, float x, float y, NumberStream& next) {
  const int kind = i % 20;
  if (kind >= 18) return false;
  p.entStatus[i] = Status::On;
  p.entX1[i] = x, p.entY1[i] = y;
  if (kind < 12) {
    p.entType[i] = EntityType::Line;
    p.entX2[i] = x + next(200) - 100, p.entY2[i] = y + next(200) - 100;
  } else if (kind < 15) {
    p.entType[i] = EntityType::Circle;
    p.entRadius[i] = 5 + next(60);
  } else {
    p.entType[i] = EntityType::Arc;
    const float r = 5 + next(60);
    const double a1 = next(6.28f), a2 = next(6.28f);
    p.entRadius[i] = r;
    p.entAngle1[i] = a1, p.entAngle2[i] = a2;
    p.entX2[i] = x + r * float(std::cos(a1)), p.entY2[i] = y - r * float(std::sin(a1));
    p.entX3[i] = x + r * float(std::cos(a2)), p.entY3[i] = y - r * float(std::sin(a2));
    p.entX4[i] = x, p.entY4[i] = y - r;
  }
  return true;
}

}  // namespace tav::test
