#pragma once
#include <string>
#include <vector>

#include "dxf_fixture.h"
#include "ellipse_stray.h"

namespace tav::test {

// A selection on three named layers, one named "../up", which a DXF file names ".._up": texts
// in two fonts holding carets, a tab and characters in and beyond Windows-1252, a point, and an
// ellipse of ratio 0.3 whose first axis runs at 30 degrees.
struct LayeredSelection {
  struct Text {
    int slot;
    std::string text, layer;  // the layer as the file names it
  };
  std::vector<Text> texts;
  int point = 0;
  int ellipse = 0;
  std::string pointLayer, ellipseLayer;
  std::vector<std::string> layers;  // the file's LAYER entries, in order
  // The ellipse in the file's axes: centre (10, -5), a first axis of 8 at 30 degrees.
  PlanEllipse ellipseInFile{10, -5, 8 * 0.8660254, 8 * 0.5, 0.3};
};

inline LayeredSelection AddLayeredSelection(DxfFixture& t) {
  Program& p = t.p();
  p.layName[2] = "Walls";
  p.layName[3] = "../up";
  p.layName[4] = "Doors";
  LayeredSelection s;
  s.layers = {"0", "Walls", ".._up", "Doors"};
  const char* texts[] = {"m^2", "^", "a^ b", "a\tb", "\xC3\xBC", "\xCE\xA9"};  // ..., ü, Ω
  float y = 0;
  for (const char* text : texts) {
    const bool walls = s.texts.size() % 2 == 0;
    const int i = t.add(6, {24, y, 24, 0, 0, 0, 24, y});
    p.entText[i] = text;
    p.entFont[i] = s.texts.size() < 3 ? "Garamond" : "Courier New";
    p.entLayer[i] = walls ? 2 : 3;
    s.texts.push_back({i, text, walls ? "Walls" : ".._up"});
    y += 36;
  }
  s.point = t.add(5, {60, -36});
  p.entLayer[s.point] = 4;
  s.pointLayer = "Doors";
  // Centre (120, 60) and the end of a first axis of 96 at 30 degrees, counter-clockwise on the
  // screen (y downward).
  s.ellipse = t.add(4, {120 + 96 * 0.8660254f, 60 - 96 * 0.5f, 120, 60, 0.3f});
  p.entLayer[s.ellipse] = 3;
  s.ellipseLayer = ".._up";
  return s;
}

}  // namespace tav::test
