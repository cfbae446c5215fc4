#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;

struct DxfDimensionTest : ::testing::Test, test::DxfFixture {
  // An ortho dimension with arrow size 12 (one inch in the file) whose dimension line runs from
  // (0, 24) to (length, 24), its text at (0, 48).
  int ortho(float style, float length) {
    const int i = add(7, {0, 0, length, 0, length, 24, 0, 24, 0, 48});
    p().entTermStyle[i] = style;
    p().entArrowSize[i] = 12;
    return i;
  }
  // Centre (0, 0), elbow (48, 0), shoulder (72, 0), a point of the radius 24 away.
  int radial(float style) {
    const int i = add(8, {0, 0, 48, 0, 72, 0, 0, 24, 72, 0});
    p().entTermStyle[i] = style;
    p().entArrowSize[i] = 12;
    return i;
  }
  int leader(float style) {
    const int i = add(9, {0, 0, 48, -48, 96, -48, 0, 0, 96, -48});
    p().entTermStyle[i] = style;
    p().entArrowSize[i] = 12;
    return i;
  }
  int angular(std::int16_t style) {
    const int i = add(10, {0, 0, 96, 0, 0, -96, 0, 0, 60, -60});
    p().entStyle[i] = style;
    p().entTermStyle[i] = 12;
    p().entArrowSize[i] = 12;
    p().entRadius[i] = 48;
    p().entAngle2[i] = 1.5707963;
    p().entAngle3[i] = 45;
    return i;
  }

  // The names of the records written, in order.
  Lines recordNames() {
    Lines names;
    for (const auto& r : exportRecords()) names.push_back(r[0]);
    return names;
  }
};

Lines Names(int lines, std::initializer_list<const char*> after = {}, std::initializer_list<const char*> before = {}) {
  Lines out(before.begin(), before.end());
  out.insert(out.end(), std::size_t(lines), "LINE");
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

TEST_F(DxfDimensionTest, EachKindAndStyleWritesItsLinesThenItsText) {
  struct Case {
    const char* what;
    std::function<void(DxfDimensionTest&)> make;
    Lines names;
  };
  const Case cases[] = {
      {"ortho 1, arrows inside (3h = L)", [](auto& t) { t.ortho(1, 36); }, Names(9, {"TEXT"})},
      {"ortho 1, arrows outside", [](auto& t) { t.ortho(1, 30); }, Names(10, {"TEXT"})},
      {"ortho 2 inside", [](auto& t) { t.ortho(2, 36); }, Names(7, {"TEXT"})},
      {"ortho 2 outside", [](auto& t) { t.ortho(2, 30); }, Names(8, {"TEXT"})},
      {"ortho 3 inside", [](auto& t) { t.ortho(3, 36); }, Names(5, {"TEXT"})},
      {"ortho 3 outside", [](auto& t) { t.ortho(3, 30); }, Names(5, {"TEXT"})},
      {"ortho, no style", [](auto& t) { t.ortho(0, 36); }, Names(2, {"TEXT"})},
      {"radial 1", [](auto& t) { t.radial(1); }, Names(10, {"TEXT"})},
      {"radial 2", [](auto& t) { t.radial(2); }, Names(8, {"TEXT"})},
      {"radial 3", [](auto& t) { t.radial(3); }, Names(7, {"TEXT"})},
      {"radial, no style", [](auto& t) { t.radial(4); }, Names(0, {"TEXT"})},
      {"leader 1", [](auto& t) { t.leader(1); }, Names(5, {}, {"TEXT"})},
      {"leader 2", [](auto& t) { t.leader(2); }, Names(4, {}, {"TEXT"})},
      {"leader 3", [](auto& t) { t.leader(3); }, Names(4, {}, {"TEXT"})},
      {"leader, no style", [](auto& t) { t.leader(0); }, Names(0, {}, {"TEXT"})},
      {"angular 1", [](auto& t) { t.angular(1); }, Names(8, {"ARC", "TEXT"})},
      {"angular 2", [](auto& t) { t.angular(2); }, Names(6, {"ARC", "TEXT"})},
      {"angular 3", [](auto& t) { t.angular(3); }, Names(4, {"ARC", "TEXT"})},
      {"angular, no style", [](auto& t) { t.angular(5); }, Names(0, {"ARC", "TEXT"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    c.make(*this);
    EXPECT_EQ(recordNames(), c.names);
  }
}

TEST_F(DxfDimensionTest, DimensionTextIsLeftJustifiedAtItsTextPointAndAngle) {
  const int i = angular(1);
  p().entY2[i] = 1;  // a point field, not a justification
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 10u);
  const Lines& arc = records[8];
  EXPECT_EQ(test::ValueOf(arc, " 40"), "4");
  EXPECT_EQ(test::ValueOf(arc, " 50"), "0");
  EXPECT_EQ(test::ValueOf(arc, " 51"), "90");
  const Lines& text = records[9];
  EXPECT_EQ(test::ValueOf(text, " 72"), "     0");
  EXPECT_EQ(test::ValueOf(text, " 50"), "45");
  EXPECT_EQ(test::ValueOf(text, " 40"), "0.8350112");  // 12 / 14.371065, its capitals: 7 digits bring back 12
  EXPECT_EQ(test::ValueOf(text, " 10"), test::ValueOf(text, " 11"));
  EXPECT_EQ(test::ValueOf(text, " 20"), test::ValueOf(text, " 21"));
}

// The records' points as "x1 y1 x2 y2" in the file's text.
Lines Segments(const std::vector<Lines>& records) {
  Lines out;
  for (const auto& r : records)
    if (r[0] == "LINE")
      out.push_back(test::ValueOf(r, " 10") + " " + test::ValueOf(r, " 20") + " " + test::ValueOf(r, " 11") + " " +
                    test::ValueOf(r, " 21"));
  return out;
}

TEST_F(DxfDimensionTest, AnOrthoDimensionsSlashCrossesItsEndsDownToTheRight) {
  // In the file the dimension line runs from P4 (0, -2) to P3 (3, -2): e = (1, 0), m = (0, -1).
  ortho(3, 36);
  EXPECT_EQ(Segments(exportRecords()), (Lines{"3 -0.666 3 -2.666", "0 -0.666 0 -2.666", "3 -2 0 -2",
                                              "3.25 -2.25 2.75 -1.75", "0.25 -2.25 -0.25 -1.75"}));
}

TEST_F(DxfDimensionTest, ClosedArrowsSitInsideOrOutsideWithTails) {
  ortho(1, 30);
  const Lines outside = Segments(exportRecords());
  // Arrows outside: A = P3 + h e = (3.5, -2), B = P4 - h e = (-1, -2); no line from P3 to P4.
  EXPECT_EQ(Lines(outside.begin() + 2, outside.end()),
            (Lines{"3.5 -2 4.5 -2", "3.5 -2.25 2.5 -2", "3.5 -1.75 2.5 -2", "3.5 -2.25 3.5 -1.75", "-1 -2 -2 -2",
                   "-1 -2.25 0 -2", "-1 -1.75 0 -2", "-1 -2.25 -1 -1.75"}));
}

TEST_F(DxfDimensionTest, ALeaderOfStyleThreeHasTheOpenArrowAndATipOnItsElbowCollapses) {
  leader(2);
  const Lines open = Segments(exportRecords());
  p().entCount = 1;
  leader(3);
  EXPECT_EQ(Segments(exportRecords()), open);

  p().entCount = 1;
  const int i = leader(1);
  p().entX2[i] = 0, p().entY2[i] = 0;
  EXPECT_EQ(Segments(exportRecords()), (Lines{"0 0 0 0", "0 0 8 4", "0 0 0 0", "0 0 0 0", "0 0 0 0"}));
}

TEST_F(DxfDimensionTest, ARadialDimensionEndsWithItsShoulderAndCentreCross) {
  radial(2);
  // C (0, 0), E (4, 0), r 2, h 1: the line from C + h e to E, the open arrow at Q = (2, 0) with
  // its base R = (3, 0), the shoulder and the cross.
  EXPECT_EQ(Segments(exportRecords()),
            (Lines{"1 0 4 0", "3 0.25 2 0", "3 -0.25 2 0", "4 0 6 0", "0 0 1 0", "0 0 -1 0", "0 0 0 1", "0 0 0 -1"}));
}

}  // namespace
}  // namespace tav
