#pragma once
#include "dxf_fixture.h"

namespace tav::test {

// A small drawing with an entity of each drawn type (line to angular dimension) in several colours
// and line styles, all selected, and around them what the writer must pass over: an entity that is
// only shown and a selected layer-name record.
inline void AddGoldenDrawing(DxfFixture& t) {
  Program& p = t.p();
  auto style = [&](int i, std::int16_t s, Rgb c) {
    p.entStyle[i] = s;
    p.entColour[i] = c;
    return i;
  };
  style(t.line(0, 0, 120, -60), 0, 0xFFFF00);
  style(t.line(-24, 36, 240, 36), 1, 0x0000FF);
  t.line(0, 0, 999, 999, Status::On);
  const int circle = style(t.add(2, {60, -30}), 2, 0xFF0000);
  p.entRadius[circle] = 18;
  const int arc = style(t.add(3, {120, 0}), 3, 0xFF00FF);
  p.entRadius[arc] = 30;
  p.entAngle1[arc] = 0.5;
  p.entAngle2[arc] = 4.712389;
  style(t.add(4, {200, -40, 160, -40, 0.5f}), 4, 0x0080FF);
  style(t.add(5, {10, 10}), 1, 0x00FFFF);
  for (const float just : {0.0f, 1.0f, 2.0f}) {
    const int text = style(t.add(6, {20, 60 + 30 * just, 24, just, 0, 0, 80, 60 + 30 * just}), 0, 0xFFFFFF);
    p.entText[text] = just == 1 ? "Caf\xC3\xA9 right" : "Plan";
    p.entAngle1[text] = 30 * just;
  }
  p.entColour[t.add(25, {3})] = 0xFFFFFF;
  const int ortho = style(t.add(7, {0, 120, 96, 120, 96, 96, 0, 96, 40, 90}), 0, 0xE0E0E0);
  p.entTermStyle[ortho] = 1;
  p.entArrowSize[ortho] = 12;
  p.entText[ortho] = "8'";
  const int radial = style(t.add(8, {60, -30, 90, -60, 120, -60, 60, -12, 95, -66}), 0, 0x00FF00);
  p.entTermStyle[radial] = 2;
  p.entArrowSize[radial] = 12;
  p.entText[radial] = "R1'-6\"";
  const int leader = style(t.add(9, {10, 10, 40, -20, 80, -20, 0, 0, 84, -26}), 0, 0xFF0000);
  p.entTermStyle[leader] = 3;
  p.entArrowSize[leader] = 12;
  p.entText[leader] = "Note";
  const int angular = style(t.add(10, {0, 200, 100, 200, 0, 100, 0, 0, 50, 150}), 1, 0x0000FF);
  p.entTermStyle[angular] = 12;
  p.entArrowSize[angular] = 12;
  p.entRadius[angular] = 60;
  p.entAngle2[angular] = 1.5707963;
  p.entAngle3[angular] = 45;
  p.entText[angular] = "90.000";
}

}  // namespace tav::test
