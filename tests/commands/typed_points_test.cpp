// Distances typed into the entry line, key by key and Enter: the functions that take one place
// their next point with it; the entry line refuses the ones that would move no point or leave
// the range of coordinates; the functions that take none move no point and advance no step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/shape_driver.h"
#include "mainwindow/palette.h"
#include "mainwindow/value_boxes.h"

namespace tav {
namespace {

void expectBackOnSurface(const Program& p) {
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST(TypedPoints, ATypedDistancePlacesTheNextPointFromTheBasePoint) {
  struct Case {
    const char* what;
    void (*button)(Program&);
    std::vector<std::string> typedFirst;  // before the first click
    std::vector<PointF> clicks;
    PointF cursor;
    const char* typed;
    void (*check)(const Program&);
    bool ortho = false;
    const char* units = "us";
  };
  const Case cases[] = {
      // Typed with the mouse still on the centre: along the ortho direction, as no cursor gives one.
      {"2pt. Circle radius in feet", frmMain::Command2_Click, {}, {{120, 60}}, {120, 60}, "2'",
       [](const Program& p) { EXPECT_EQ(p.entRadius[1], 288); }, true},
      {"2pt. Circle radius in centimetres", frmMain::Command2_Click, {}, {{120, 60}}, {150, 100}, "254",
       [](const Program& p) { EXPECT_FLOAT_EQ(p.entRadius[1], 1200); }, false, "br"},
      // The side count before the centre, the corner's distance after it, straight up the
      // ortho direction nearest the cursor.
      {"Polygon corner", frmMain::Command9_Click, {"4"}, {{100, 100}}, {90, 0}, "2",
       [](const Program& p) {
         EXPECT_EQ(p.entCount, 5);
         EXPECT_EQ((PointF{p.entX1[1], p.entY1[1]}), (PointF{100, 76}));
       },
       true},
      {"2pt. Arc radius", frmMain::Command4_Click, {}, {{0, 0}}, {30, 0}, "1",
       [](const Program& p) {
         EXPECT_EQ(p.stepNo, 2);
         EXPECT_EQ(p.workRadius, 12);
       }},
      // Ortho is forced along the first axis: the typed distance is the second semi-axis.
      {"Ellipse second semi-axis", frmMain::Command7_Click, {}, {{0, 0}, {100, 0}}, {52, -40}, "2",
       [](const Program& p) { EXPECT_FLOAT_EQ(p.entX3[1], 0.48f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ShapeDriver d;
    d.p().numStyle = c.units;
    if (c.ortho) frmMain::freecurs_Click(d.p());
    c.button(d.p());
    for (const std::string& keys : c.typedFirst) d.enter(keys);
    for (const PointF& k : c.clicks) d.moveAndClick(k.x, k.y);
    d.move(c.cursor.x, c.cursor.y);
    d.enter(c.typed);
    c.check(d.p());
    expectBackOnSurface(d.p());
  }
}

// A distance too short to make a figure, a cursor on the base point with ortho off (no
// direction), or a point beyond the range of coordinates: the figure stays as it was.
TEST(TypedPoints, TheEntryLineRefusesAPointOfNoLengthNoDirectionOrBeyondTheCoordinates) {
  struct Case {
    const char* what;
    void (*button)(Program&);
    PointF first, cursor;
    bool ortho;
    std::string typed;
  };
  const Case cases[] = {
      {"2pt. Circle, 0", frmMain::Command2_Click, {100, 100}, {150, 100}, false, "0"},
      {"2pt. Arc, under a thousandth of an inch back", frmMain::Command4_Click, {0, 0}, {30, 0}, true, "-.0009"},
      {"2pt. Circle, the cursor on the centre", frmMain::Command2_Click, {100, 100}, {100, 100}, false, "5"},
      {"Polygon, beyond the range", frmMain::Command9_Click, {3e38f, 0}, {3.1e38f, 0}, true,
       "2" + std::string(37, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ShapeDriver d;
    Program& p = d.p();
    if (c.ortho) frmMain::freecurs_Click(p);
    c.button(p);
    d.moveAndClick(c.first.x, c.first.y);
    d.move(c.cursor.x, c.cursor.y);
    const std::vector<float> points{p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY};
    d.enter(c.typed);
    EXPECT_EQ(p.stepNo, 1);
    EXPECT_EQ((std::vector<float>{p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY}), points);
    EXPECT_EQ(p.entCount, 1);
    expectBackOnSurface(p);
  }
}

// The same clicks with a distance typed before the last one give the same result as without.
TEST(TypedPoints, FunctionsThatTakeNoDistanceLeaveTheirPointsAndStepsAlone) {
  struct Case {
    void (*start)(Program&);
    std::vector<PointF> clicks;
  };
  const Case cases[] = {
      {frmMain::Command3_Click, {{0, 0}, {24, 0}, {0, 24}}},
      {frmMain::Command5_Click, {{0, 0}, {12, -12}, {24, 0}}},
      {frmMain::Command6_Click, {{0, 0}, {100, 0}, {200, 100}}},
      {frmMain::Command8_Click, {{10, 20}, {30, 40}}},
      {[](Program& p) {
         int key = 'm';
         ValueBoxKeyPress(p, "angle", key);
       },
       {{0, 0}, {100, -100}}},
      {[](Program& p) {
         int key = 'm';
         ValueBoxKeyPress(p, "textrot", key);
       },
       {{0, 0}, {100, -100}}},
  };
  struct Outcome {
    int entCount, stepNo;
    float x1, y1, radius;
    double orthoAngle, textAngle;
    bool operator==(const Outcome&) const = default;
  };
  for (const Case& c : cases) {
    Outcome outcome[2];
    for (const bool typing : {false, true}) {
      test::ShapeDriver d;
      Program& p = d.p();
      c.start(p);
      SCOPED_TRACE(p.funcName);
      for (std::size_t i = 0; i < c.clicks.size(); ++i) {
        if (typing && i + 1 == c.clicks.size()) {
          d.move(500, 500);
          d.enter("3");
          expectBackOnSurface(p);
        }
        d.moveAndClick(c.clicks[i].x, c.clicks[i].y);
      }
      const int last = p.entCount - 1;
      outcome[typing] = {p.entCount, p.stepNo, p.entX1[last], p.entY1[last], p.entRadius[last], p.orthoAngle,
                         p.textAngle};
    }
    EXPECT_TRUE(outcome[0] == outcome[1]) << c.clicks.size() << " clicks";
    EXPECT_TRUE(outcome[0].entCount > 1 || outcome[0].orthoAngle != 0 || outcome[0].textAngle != 0)
        << "the clicks did something";
  }
}

}  // namespace
}  // namespace tav
