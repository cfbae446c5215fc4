#pragma once
#include <array>
#include <charconv>
#include <initializer_list>
#include <string>

#include "commands/shape_driver.h"
#include "engine/geometry.h"
#include "mainwindow/palette.h"
#include "program/event_registry.h"
#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/form_events.h"

namespace tav::test {

// Every field of one entity, to compare a result with what its original and the edit say.
struct Fields {
  EntityType type = EntityType::Empty;
  std::int16_t layer = 0, style = 0;
  Rgb colour = 0;
  std::array<PointF, 5> pt{};
  float termStyle = 0, arrowSize = 0, radius = 0;
  double angle1 = 0, angle2 = 0, angle3 = 0;
  std::string text, font, assoc;
  Status status = Status::Empty;
};

inline Fields FieldsOf(const Program& p, int i) {
  return {p.entType[i],
          p.entLayer[i],
          p.entStyle[i],
          p.entColour[i],
          {{{p.entX1[i], p.entY1[i]},
            {p.entX2[i], p.entY2[i]},
            {p.entX3[i], p.entY3[i]},
            {p.entX4[i], p.entY4[i]},
            {p.entX5[i], p.entY5[i]}}},
          p.entTermStyle[i],
          p.entArrowSize[i],
          p.entRadius[i],
          p.entAngle1[i],
          p.entAngle2[i],
          p.entAngle3[i],
          p.entText[i],
          p.entFont[i],
          p.entAssoc[i],
          p.entStatus[i]};
}

// A line's two ends, x1, y1, x2, y2.
inline std::array<float, 4> LineOf(const Program& p, int i) { return {p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i]}; }

// The drawing surface driven through the Edits palette, with ortho off. Entities are written
// straight into the table (selected unless said otherwise); `palette` ends Object Select with a
// right click, as the user does, and presses an Edits-palette button.
struct EditDriver : ShapeDriver {
  EditDriver() { canvas.reset(); }

  // An entity of `type` with the field pairs given (x1, y1, x2, y2, ...), on layer 1 in red.
  int add(int type, std::initializer_list<float> pairs, Status status = Status::Sel) {
    Program& q = p();
    const int i = q.entCount++;
    q.clearSlot(i);
    q.entType[i] = EntityType(type);
    q.entStatus[i] = status;
    q.entLayer[i] = 1;
    q.entColour[i] = makeRgb(255, 0, 0);
    setPairs(i, pairs);
    return i;
  }
  // Writes the field pairs x1, y1, x2, y2, ... of entity i.
  void setPairs(int i, std::span<const float> pairs) { test::SetFieldPairs(p(), i, pairs); }
  int line(float x1, float y1, float x2, float y2, Status s = Status::Sel) { return add(1, {x1, y1, x2, y2}, s); }
  int circle(float cx, float cy, float r, Status s = Status::Sel) {
    const int i = add(2, {cx, cy}, s);
    p().entRadius[i] = r;
    return i;
  }
  // An arc as the arc commands store it: centre, start, end and middle points on the circle.
  int arc(float cx, float cy, float r, double a1, double a2, Status s = Status::Sel) {
    const PointF st = ComputePointAtAngle(cx, cy, r, a1), en = ComputePointAtAngle(cx, cy, r, a2),
                 mid = ComputePointAtAngle(cx, cy, r, ArcMidAngle(a1, a2));
    const int i = add(3, {cx, cy, st.x, st.y, en.x, en.y, mid.x, mid.y}, s);
    p().entRadius[i] = r;
    p().entAngle1[i] = a1;
    p().entAngle2[i] = a2;
    return i;
  }
  // A text of `size` at `angle` degrees; the fake metrics make it 0.5 x size wide per character.
  int text(float x, float y, float size, double angle, const std::string& t, Status s = Status::Sel) {
    const int i = add(6, {x, y, size, 0, 0, 0, x + 1, y + 2}, s);
    p().entText[i] = t;
    p().entFont[i] = "Arial";
    p().entRadius[i] = 1.2f * 0.5f * size * float(t.size());
    p().entAngle1[i] = angle;
    return i;
  }

  // One entity of each drawn type, line to angular dimension, all selected, each with every field
  // its type uses.
  void everyType() {
    line(10, 10, 30, 10);
    p().entX5[1] = 20, p().entY5[1] = 10;  // a pick point: no edit carries it
    circle(50, 50, 10);
    arc(100, 100, 20, 0, kHalfPi);
    const int e = add(4, {160, 50, 140, 50, 0.5f});
    p().entStyle[e] = 2;
    add(5, {200, 20});
    text(10, 200, 10, 0, "Text");
    dimension(7, {100, 300, 200, 300, 200, 250, 100, 250, 140, 230});
    dimension(8, {300, 300, 320, 280, 340, 280, 310, 290, 345, 270});
    dimension(9, {400, 300, 420, 280, 440, 280, 7, 7, 445, 270});
    for (int i = 6; i <= 9; ++i) p().entStyle[i] = 3;  // a style the store routines never give them
    const int a = dimension(10, {500, 300, 560, 300, 500, 240, 530, 300, 520, 270});
    p().entRadius[a] = 30;
    p().entAngle1[a] = 0;
    p().entAngle2[a] = kHalfPi;
    p().entAngle3[a] = 0;
    p().entTermStyle[a] = 6;
    p().entStyle[a] = 1;
  }
  int dimension(int type, std::initializer_list<float> pairs) {
    const int i = add(type, pairs);
    p().entTermStyle[i] = 1;
    p().entArrowSize[i] = 8;
    p().entAngle1[i] = 0;
    p().entAngle2[i] = 8;
    p().entText[i] = "8'-4\"";
    p().entFont[i] = "Arial";
    return i;
  }

  // The drawing as the selection left it on the surface, Object Select ended by a right click
  // (the palette shows), then `button` of the palette.
  void palette(const std::string& button) {
    RedrawAll(p());
    frmMain::Command20_Click(p());  // "OS"
    rightClick();
    press(button);
  }
  bool press(const std::string& button) { return RaiseEvent(p(), "frmedit." + button, Event::Click); }

  // Values typed into the entry line, key by key, and Enter.
  void typeEntry(const std::string& text) { TypeKeys(p(), "frmMain.entry", text + "\r"); }
  void typeDegrees(double degrees) { typeEntry(numberText(degrees)); }
  void typeCopies(int n) { typeEntry(std::to_string(n)); }
  void typeFactors(float sx, float sy) {
    typeEntry(numberText(sx));
    typeEntry(numberText(sy));
  }
  // The shortest decimal text that reads back as v.
  template <typename T>
  static std::string numberText(T v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
  }

  // The journal records from `first` on: (entity, state) in order.
  std::vector<std::pair<int, Status>> records(int first = 0) const {
    std::vector<std::pair<int, Status>> out;
    for (int k = first; k < program->undoNext; ++k) out.emplace_back(program->undoEnt[k], program->undoState[k]);
    return out;
  }
};

}  // namespace tav::test
