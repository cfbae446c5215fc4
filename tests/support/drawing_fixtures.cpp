/*
 * Builds drawings for tests directly in the program's entity columns, without going through any
 * command. The mixed drawing comes from a seeded number stream, so each run yields the same
 * entities. The other two helpers append one entity or set its coordinate fields from a flat list.
 */
#include "drawing_fixtures.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "mixed_drawing.h"
#include "program/program.h"

namespace tav::test {

void FillMixedDrawing(Program& p, int count, float width, float height) {
  // A fixed seed keeps the drawing the same from run to run, so benchmark and rendering results
  // stay comparable.
  NumberStream next{12345};
  const Rgb colours[] = {makeRgb(0, 0, 255), makeRgb(0, 255, 0), makeRgb(0, 255, 255), makeRgb(255, 0, 0)};
  for (int i = 1; i <= count; ++i) {
    const float x = next(width), y = next(height);
    p.entStatus[i] = Status::On;
    p.entColour[i] = colours[i % 4];
    p.entX1[i] = x, p.entY1[i] = y;
    // The type comes from i % 10: four in ten are lines, two circles, one arc, two texts and one
    // ortho dimension. For example, slot 13 gives 3, a line, and since 13 % 3 is 1 it is solid,
    // while slot 3 is dashed.
    switch (i % 10) {
      case 0: case 1: case 2: case 3:  // lines, some dashed
        p.entType[i] = EntityType::Line;
        p.entX2[i] = x + next(200) - 100, p.entY2[i] = y + next(200) - 100;
        p.entStyle[i] = std::int16_t(i % 3 == 0 ? kDash : kSolid);
        break;
      case 4: case 5:  // circles
        p.entType[i] = EntityType::Circle;
        p.entRadius[i] = 5 + next(60);
        break;
      case 6:  // arcs
        p.entType[i] = EntityType::Arc;
        p.entRadius[i] = 5 + next(60);
        p.entAngle1[i] = next(6.28f), p.entAngle2[i] = next(6.28f);
        // The second point is the arc's start on its circle; y is subtracted, so angles run with y
        // pointing down.
        p.entX2[i] = x + p.entRadius[i] * std::cos(float(p.entAngle1[i]));
        p.entY2[i] = y - p.entRadius[i] * std::sin(float(p.entAngle1[i]));
        break;
      case 7: case 8:  // texts
        p.entType[i] = EntityType::Text;
        p.entText[i] = "Text " + std::to_string(i % 100);
        p.entFont[i] = "DejaVu Sans";
        p.entX2[i] = 10 + next(10);
        // X2 holds the text size (10 to 20). The radius is 1.2 times 0.5 x size per byte, the
        // width formula of FakeTextMetrics: "Text 7" at size 12 gives 1.2 x 0.5 x 12 x 6 = 43.2.
        p.entRadius[i] = 1.2f * 0.5f * p.entX2[i] * float(p.entText[i].size());
        p.entAngle1[i] = (i % 4) * 30.0;
        break;
      default: {  // ortho dimensions
        p.entType[i] = EntityType::OrthoDimension;
        const float len = 20 + next(100);
        p.entX2[i] = x + len, p.entY2[i] = y;
        p.entX3[i] = x + len, p.entY3[i] = y - 20;
        p.entX4[i] = x, p.entY4[i] = y - 20;
        p.entX5[i] = x + len / 3, p.entY5[i] = y - 32;
        p.entTermStyle[i] = 1;
        p.entArrowSize[i] = 8;
        p.entText[i] = "1'-2\"";
        p.entFont[i] = "DejaVu Sans";
        break;
      }
    }
  }
  // Slot 0 is never filled, so one past the last slot is count + 1.
  p.entCount = count + 1;
}

int AddShownEntity(Program& p, int type, Rgb colour, std::initializer_list<float> points) {
  const int i = p.entCount++;
  p.entType[i] = EntityType(type);
  p.entStatus[i] = Status::On;
  p.entColour[i] = colour;
  p.entFont[i] = "DejaVu Sans";
  SetFieldPairs(p, i, points);
  return i;
}

void SetFieldPairs(Program& p, int slot, std::span<const float> values) {
  ZeroedColumn<float>* fields[] = {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entX3,
                                  &p.entY3, &p.entX4, &p.entY4, &p.entX5, &p.entY5};
  // Each k maps to one field in X1, Y1 ... Y5 order, and the bound of 10 stops extra values from
  // indexing past the array.
  for (std::size_t k = 0; k < values.size() && k < 10; ++k) (*fields[k])[slot] = values[k];
}

}  // namespace tav::test
