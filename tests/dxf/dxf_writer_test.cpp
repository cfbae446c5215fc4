#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/locale_guard.h"
#include "dxf/dxf_number.h"
#include "dxf_fixture.h"
#include "engine/geometry.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;

struct DxfWriterTest : ::testing::Test, test::DxfFixture {};

TEST(DxfNumberTest, ComputedRealsAreTheShortestTextOfTheirPrecision) {
  struct Case {
    float v;
    const char* text;
  };
  const Case floats[] = {
      {12.0f, "12"},
      {-24.0f, "-24"},
      {0.5f, "0.5"},
      {-0.25f, "-0.25"},
      {1.0f / 3, "0.3333333"},
      {48.0f / 18, "2.666667"},
      {-0.0f, "0"},
      {1.5e7f, "1.5E+07"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
  };
  for (const Case& c : floats) {
    std::string out;
    AppendDxfReal(out, c.v);
    EXPECT_EQ(out, c.text) << c.v;
  }
  std::string wide;
  AppendDxfReal(wide, 1.5707963 * kDegreesPerRadian);
  EXPECT_EQ(wide, "89.999999229614");
  wide.clear();
  AppendDxfReal(wide, 1.0 / 3);
  EXPECT_EQ(wide, "0.333333333333333");
}

TEST(DxfNumberTest, TheDecimalPointIsAPointUnderACommaLocale) {
  test::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale is installed";
  std::string out;
  AppendDxfReal(out, 10.5f);
  out += ' ';
  AppendDxfReal(out, -0.125);
  EXPECT_EQ(out, "10.5 -0.125");
}

TEST_F(DxfWriterTest, NothingSelectedGivesTheHeaderTablesAndAnEmptyEntitiesSection) {
  line(0, 0, 10, 10, Status::On);
  const std::string bytes = DxfFileOfSelection(p());
  const Lines lines = linesOf(bytes);
  ASSERT_EQ(lines.size(), 180u);
  // Every line ends with CR LF, and no line holds a bare CR or LF of its own.
  EXPECT_EQ(bytes.size(), [&] {
    std::size_t n = 0;
    for (const auto& l : lines) n += l.size() + 2;
    return n;
  }());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), (Lines{"  0", "SECTION", "  2", "HEADER"}));
  EXPECT_EQ(Lines(lines.end() - 8, lines.end()),
            (Lines{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
  for (std::size_t k = 0; k < lines.size(); k += 2) EXPECT_EQ(lines[k].size(), 3u) << "group code line " << k;
}

TEST_F(DxfWriterTest, ALineIsWrittenInInchesWithYUpward) {
  const int i = line(120, 240, -6, 12);
  p().entColour[i] = 0xFFFF00;  // "3:Aqua"
  const Lines expected = {"LINE", "  8", "0",    "  6", "CONTINUOUS", " 62", "     4", " 10", "10",  " 20",
                          "-20",  " 30", "0.0",  " 11", "-0.5",       " 21", "-1",     " 31", "0.0", "  0"};
  const Lines lines = exportLines();
  EXPECT_EQ(Lines(lines.end() - 3 - expected.size(), lines.end() - 3), expected);
}

TEST_F(DxfWriterTest, LineTypesAndColourNumbersFollowTheEntity) {
  struct Case {
    std::int16_t style;
    Rgb colour;
    const char* lineType;
    const char* number;
  };
  const Case cases[] = {
      // The standard colour index of each palette colour.
      {0, 0xFF0000, "CONTINUOUS", "     5"},  {1, 0x00FF00, "DASHED", "     3"},
      {2, 0xFFFF00, "DOT", "     4"},         {3, 0x0000FF, "DASHDOT", "     1"},
      {4, 0xFF00FF, "PHANTOM", "     6"},     {5, 0x0080FF, "CONTINUOUS", "    30"},
      {-1, 0x00FFFF, "CONTINUOUS", "     2"}, {0, 0xFFFFFF, "CONTINUOUS", "     7"},
      {0, 0xE0E0E0, "CONTINUOUS", "   254"},  // the light grey an import gives the greys
      {0, 0x000000, "CONTINUOUS", "     7"},  // black is in no row
      {0, 0x0080FE, "CONTINUOUS", "     7"},
  };
  for (const Case& c : cases) {
    const int i = line(0, 0, 12, 12);
    p().entStyle[i] = c.style;
    p().entColour[i] = c.colour;
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), std::size(cases));
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(test::ValueOf(records[k], "  6"), cases[k].lineType) << k;
    EXPECT_EQ(test::ValueOf(records[k], " 62"), cases[k].number) << k;
  }
}

TEST_F(DxfWriterTest, CirclesArcsAndPointsTakeTheirOwnLayouts) {
  const int circle = add(2, {24, 36});
  p().entRadius[circle] = 6;
  const int arc = add(3, {0, 0});
  p().entRadius[arc] = 12;
  p().entAngle2[arc] = 1.5707963;
  const int point = add(5, {12, 24});
  p().entStyle[point] = 3;
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (Lines{"CIRCLE", "  8", "0", "  6", "CONTINUOUS", " 62", "     4", " 10", "2", " 20", "-3",
                               " 30", "0.0", " 40", "0.5"}));
  EXPECT_EQ(records[1], (Lines{"ARC", "  8", "0", "  6", "CONTINUOUS", " 62", "     4", " 10", "0", " 20", "0",
                               " 30", "0.0", " 40", "1", " 50", "0", " 51", "90"}));
  // A point is a POINT, solid whatever its style.
  EXPECT_EQ(records[2], (Lines{"POINT", "  8", "0", "  6", "CONTINUOUS", " 62", "     4", " 10", "1", " 20", "-2",
                               " 30", "0.0"}));
}

TEST_F(DxfWriterTest, ArcAnglesAreWrittenInDegreesExactlyOnTheAxes) {
  // The drawing's own axis constants are whole degrees; every other angle is 180 / pi degrees a
  // radian, in 15 digits.
  struct Case {
    double start, end;
    const char* startDegrees;
    const char* endDegrees;
  };
  const Case cases[] = {
      {0, kPi, "0", "180"},
      {kHalfPi, kThreeHalfPi, "90", "270"},
      {kThreeHalfPi, kTwoPi, "270", "360"},
      {-kHalfPi, 0.5, "-90", "28.6478897565412"},
      {1, 1.5707964, "57.2957795130823", "90.0000041943435"},
  };
  for (const Case& c : cases) {
    const int i = add(3, {0, 0});
    p().entRadius[i] = 12;
    p().entAngle1[i] = c.start;
    p().entAngle2[i] = c.end;
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), std::size(cases));
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(test::ValueOf(records[k], " 50"), cases[k].startDegrees) << k;
    EXPECT_EQ(test::ValueOf(records[k], " 51"), cases[k].endDegrees) << k;
  }
}

TEST_F(DxfWriterTest, ATextMovesDownItsLettersByItsSize) {
  // Position (120, 240), anchor (150, 240), size 48: at 0 degrees both points move 48 down.
  const float just[] = {0, 1, 2, 7};
  const char* codes[] = {"     0", "     2", "     1", "     0"};
  for (float j : just) {
    const int i = add(6, {120, 240, 48, j, 0, 0, 150, 240});
    p().entText[i] = "Plan";
    p().entFont[i] = "Garamond";
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0],
            (Lines{"TEXT", "  8", "0",    "  6",  "CONTINUOUS", " 62", "     4", " 10", "10",    " 20",      "-24",
                   " 30",  "0.0", " 11",  "12.5", " 21",        "-24", " 31",    "0.0", " 40",   "2.666667", " 41",
                   "1.0",  " 50", "0",    "  1",  "Plan",       "  7", "Garamond", " 72", "     0"}));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(test::ValueOf(records[k], " 72"), codes[k]) << k;
}

TEST_F(DxfWriterTest, TextPointsAreExactOnTheAxesAndWideBetweenThem) {
  // Position (120, 240), size 12: the move is one inch in the file from (10, -20), to
  // (10 + sin A, -20 - cos A). Only 0 degrees falls exactly on an axis direction (down); every
  // other angle carries the error of the degree constant and is written in 15 digits.
  struct Case {
    double angle;
    bool exact;
  };
  const Case cases[] = {{0, true}, {90, false}, {180, false}, {270, false}, {45, false}, {-300, false}};
  for (const Case& c : cases) {
    const int i = add(6, {120, 240, 12});
    p().entAngle1[i] = c.angle;
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), std::size(cases));
  for (std::size_t k = 0; k < records.size(); ++k) {
    SCOPED_TRACE(cases[k].angle);
    const std::string x = test::ValueOf(records[k], " 10"), y = test::ValueOf(records[k], " 20");
    const double a = cases[k].angle * kRadiansPerDegree;
    EXPECT_NEAR(std::stod(x), 10 + std::sin(a), 1e-5);
    EXPECT_NEAR(std::stod(y), -20 - std::cos(a), 1e-5);
    if (cases[k].exact) {
      EXPECT_EQ(x + " " + y, "10 -21");
    } else {
      EXPECT_GT(x.size() + y.size(), 16u) << x << " " << y;  // more digits than a 32-bit value has
    }
  }
}

TEST_F(DxfWriterTest, TextIsWrittenInTheSingleByteCodePageWithLineBreaksAsCaretCodes) {
  const int i = add(6, {0, 0, 12});
  // café € 1 CR LF 2 CR 3 LF 4, a CJK character and one beyond U+FFFF
  p().entText[i] = "caf\xC3\xA9 \xE2\x82\xAC 1\r\n2\r3\n4 \xE4\xB8\xAD \xF0\x9F\x98\x80";
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(test::ValueOf(records[0], "  1"), "caf\xE9 \x80 1^M^J2^M3^J4 \\U+4E2D ?");
}

TEST_F(DxfWriterTest, AnEllipseIsThirtySixChordsFromTheEndOfItsAxisRoundAndBack) {
  // Centre (0, 0), axis end (24, 0), ratio 0.5: in the file, centre (0, 0) and end (2, 0).
  const int i = add(4, {24, 0, 0, 0, 0.5f});
  p().entStyle[i] = 1;
  p().entColour[i] = 0x0000FF;
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 36u);
  for (const auto& r : records) {
    EXPECT_EQ(r[0], "LINE");
    EXPECT_EQ(test::ValueOf(r, "  6"), "DASHED");
    EXPECT_EQ(test::ValueOf(r, " 62"), "     1");
  }
  // Each chord ends where the one before it starts; the first ends at the axis end.
  EXPECT_EQ(test::ValueOf(records[0], " 11"), "2");
  EXPECT_EQ(test::ValueOf(records[0], " 21"), "0");
  EXPECT_NEAR(std::stod(test::ValueOf(records[0], " 10")), 2 * std::cos(0.1745329), 1e-6);
  EXPECT_NEAR(std::stod(test::ValueOf(records[0], " 20")), -std::sin(0.1745329), 1e-6);
  for (std::size_t k = 1; k < records.size(); ++k) {
    EXPECT_EQ(test::ValueOf(records[k], " 11"), test::ValueOf(records[k - 1], " 10")) << k;
    EXPECT_EQ(test::ValueOf(records[k], " 21"), test::ValueOf(records[k - 1], " 20")) << k;
  }
  // Half way round the first half ends just short of the far end of the axis, and the last
  // chord starts just short of where the first ended.
  EXPECT_NEAR(std::stod(test::ValueOf(records[17], " 10")), -2, 1e-5);
  EXPECT_NEAR(std::stod(test::ValueOf(records[35], " 10")), 2, 1e-5);
  EXPECT_NEAR(std::stod(test::ValueOf(records[35], " 20")), 0, 1e-5);
}

TEST_F(DxfWriterTest, AnEllipseWithoutAxisGivesChordsOfNoLengthAtItsCentre) {
  add(4, {12, 12, 12, 12, 0.5f});
  for (const auto& r : exportRecords()) {
    EXPECT_EQ(test::ValueOf(r, " 10"), "1");
    EXPECT_EQ(test::ValueOf(r, " 21"), "-1");
  }
}

TEST_F(DxfWriterTest, OnlySelectedEntitiesOfTypesOneToTenAreWrittenAndTheSelectionEnds) {
  line(0, 0, 12, 0);
  line(0, 0, 24, 0, Status::On);
  line(0, 0, 36, 0, Status::Off);
  line(0, 0, 48, 0, Status::Out);
  const int name = add(25, {3});
  const int member = add(11, {0, 0, 60, 0});
  const int insert = add(35, {0, 0, 1, 1});
  line(0, 0, 72, 0);
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(test::ValueOf(records[0], " 11"), "1");
  EXPECT_EQ(test::ValueOf(records[1], " 11"), "6");

  const std::string expected = DxfFileOfSelection(p());
  ASSERT_EQ(WriteDxfFile(p(), path("plan.dxf")), FileResult::Done);
  EXPECT_EQ(files.contents.at(path("plan.dxf")), expected);
  for (int i = 1; i < p().entCount; ++i) EXPECT_NE(p().entStatus[i], Status::Sel) << i;
  EXPECT_EQ(p().entStatus[name], Status::On);
  EXPECT_EQ(p().entStatus[member], Status::On);
  EXPECT_EQ(p().entStatus[insert], Status::On);
  EXPECT_EQ(p().entStatus[4], Status::Out);
  EXPECT_EQ(p().frmMain.focus, "pic1");
  EXPECT_GT(canvas.clears, 0);
}

TEST_F(DxfWriterTest, AWriteThatFailsKeepsTheOldFileAndTheSelection) {
  const std::string file = path("plan.dxf");
  files.contents[file] = "old";
  const int i = line(0, 0, 12, 0);
  files.failWrites = true;
  EXPECT_EQ(WriteDxfFile(p(), path("plan.dxf")), FileResult::NotSaved);
  EXPECT_EQ(files.contents[file], "old");
  EXPECT_EQ(p().entStatus[i], Status::Sel);

  files.failWrites = false;
  EXPECT_EQ(WriteDxfFile(p(), path("plan.dxf")), FileResult::Done);
  EXPECT_NE(files.contents[file].find("LINE\r\n"), std::string::npos);
  EXPECT_EQ(p().entStatus[i], Status::On);
}

}  // namespace
}  // namespace tav
