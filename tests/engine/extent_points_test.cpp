#include "engine/extent_points.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "support/test_program.h"

namespace tav {
namespace {

// The three fits share one point table and part only on the types below: each stored point n
// of the entity lies at (10 n, 10 n + 1), so the points returned name themselves.
TEST(ExtentPointsTest, EachRuleCountsThePointsOfItsOwnForTheTypesWhereTheyDiffer) {
  struct Case {
    int type;
    ExtentRule rule;
    std::vector<int> points;
  };
  const Case cases[] = {
      {3, ExtentRule::View, {2, 3, 4}},           {3, ExtentRule::OpenedDrawing, {2, 3, 4}},
      {3, ExtentRule::Print, {2, 3}},             // its sweep passes no axis
      {7, ExtentRule::View, {1, 2, 3, 5}},        {7, ExtentRule::OpenedDrawing, {1, 2, 3, 5}},
      {7, ExtentRule::Print, {1, 2, 3, 4, 5}},    {8, ExtentRule::View, {1, 5}},
      {8, ExtentRule::Print, {1, 2, 5}},          {9, ExtentRule::View, {1, 3}},
      {9, ExtentRule::Print, {1, 2, 3}},          {10, ExtentRule::View, {5, 1, 2, 3}},
      {10, ExtentRule::OpenedDrawing, {5, 4, 3}}, {10, ExtentRule::Print, {5, 1, 2, 3}},
      {25, ExtentRule::Print, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", rule " << int(c.rule));
    test::TestProgram t;
    Program& p = t.p();
    const int i = 1;
    p.entType[i] = EntityType(c.type);
    p.entRadius[i] = 5;
    p.entAngle1[i] = 0.1, p.entAngle2[i] = 0.2;
    ZeroedColumn<float>* xs[] = {&p.entX1, &p.entX2, &p.entX3, &p.entX4, &p.entX5};
    ZeroedColumn<float>* ys[] = {&p.entY1, &p.entY2, &p.entY3, &p.entY4, &p.entY5};
    for (int n = 1; n <= 5; ++n) (*xs[n - 1])[i] = 10.0f * n, (*ys[n - 1])[i] = 10.0f * n + 1;

    const ExtentPoints e = EntityExtentPoints(p, i, c.rule);
    std::vector<int> got;
    for (int k = 0; k < e.count; ++k) {
      EXPECT_EQ(e.y[k], e.x[k] + 1);
      got.push_back(int(e.x[k] / 10));
    }
    EXPECT_EQ(got, c.points);
  }
}

// A text's baseline ends 0.95 of its width from its draw point. A width the caller measured
// already stands for the text's own only where it was measured as the rule wants it.
TEST(ExtentPointsTest, AWidthMeasuredAlreadyIsTakenOnlyWhereItStandsForTheText) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<float> measured;  // by slot
    bool underlined;
    float width;  // expected
  };
  // The test metrics make "Plan" at size 10 20 units wide.
  const Case cases[] = {
      {"measured already", {kNone, 40}, false, 40},
      {"not measured: NaN", {kNone, kNone}, false, 20},
      {"not measured: beyond the end", {kNone}, false, 20},
      {"measured without underline, wanted with it", {kNone, 40}, true, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram t;
    Program& p = t.p();
    const int i = 1;
    p.entType[i] = EntityType::Text;
    p.entText[i] = "Plan";
    p.entX2[i] = 10;
    p.entX3[i] = c.underlined ? 1.0f : 0.0f;
    const ExtentPoints e = EntityExtentPoints(p, i, ExtentRule::View, c.measured);
    ASSERT_EQ(e.count, 3);
    EXPECT_FLOAT_EQ(float(e.x[1]), 0.95f * c.width);
  }
}

}  // namespace
}  // namespace tav
