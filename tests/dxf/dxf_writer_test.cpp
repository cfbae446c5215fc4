#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "database/locale_guard.h"
#include "dxf/format/text_height.h"
#include "dxf/format/reals.h"
#include "dxf/format/values.h"
#include "dxf_fixture.h"
#include "ellipse_stray.h"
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

// A number the drawing holds in 32 bits, worked out in 64, has the fewest digits from 7 that read
// back to the stored float, each try rounded from the number itself: held against the standard
// library's rounding of the same number, at every magnitude a file can give, with and without
// an offset.
TEST(DxfNumberTest, EachTryOfDigitsRoundsTheNumberItself) {
  const auto reference = [](double v, DxfReadBack back) {
    char buffer[40];
    for (int digits = 7; digits <= 17; ++digits) {
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits).ptr;
      std::string text(buffer, end);
      std::replace(text.begin(), text.end(), 'e', 'E');
      const std::optional<double> read = ReadDxfReal(text);
      if (digits == 17 || (read && back(*read) == back(v))) return text;
    }
    return std::string();
  };
  std::mt19937_64 random(70);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int exponent = -30; exponent <= 30; ++exponent) {
    for (int k = 0; k < 60; ++k) {
      const DxfReadBack back = k % 2 ? DxfReadBack{12, 0} : DxfReadBackY(-69840000);
      // Half the numbers are floats divided by 12, as Save DXF makes them.
      double v = mantissa(random) * std::pow(10.0, exponent) * (k % 3 ? 1 : -1);
      if (k % 4 < 2) v = double(float(v * 12)) / 12;
      if (!std::isfinite(back(v))) continue;
      std::string out;
      AppendDxfReal(out, v, back);
      EXPECT_EQ(out, reference(v, back)) << std::setprecision(17) << v;
    }
  }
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
  ASSERT_EQ(lines.size(), 188u);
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

TEST_F(DxfWriterTest, TheHeaderSaysTheFileIsInInches) {
  const Lines lines = exportLines();
  const auto end = std::find(lines.begin(), lines.end(), "ENDSEC");
  const Lines header(lines.begin(), end);
  for (const Lines& variable : {Lines{"$INSUNITS", " 70", "     1"}, Lines{"$MEASUREMENT", " 70", "     0"}})
    EXPECT_NE(std::search(header.begin(), header.end(), variable.begin(), variable.end()), header.end()) << variable[0];
}

// Each coordinate, with the drawing's offset added back, has the fewest digits from 7 on that read
// back to the float the drawing holds; 7 digits are those nearest to the coordinate itself, not to
// the float nearest to it.
TEST_F(DxfWriterTest, EachCoordinateHasTheDigitsThatBringItsFloatBack) {
  struct Case {
    const char* what;
    float x, y;  // the stored point
    DrawingOffset offset;
    const char* fileX;
    const char* fileY;
  };
  const float tenMetres = float(393.70078 * 12);  // 4724.40918
  const Case cases[] = {
      {"a tenth of an inch, which 7 digits hold", 1.2f, -1.2f, {}, "0.1", "0.1"},
      // 9791.808 / 12 is 815.98396810, whose nearest float 815.98394775 has the digits 815.9839.
      {"815.984 inches and 682.911 down", float(815.984 * 12), float(682.911 * 12), {}, "815.984", "-682.911"},
      {"-682.953 inches and 682.974 up", float(-682.953 * 12), float(-682.974 * 12), {}, "-682.953", "682.974"},
      {"a third of an inch: 0.3333333 x 12 rounds to 3.9999995", 4, -4, {}, "0.33333333", "0.33333333"},
      {"ten metres, held as 4724.40918", tenMetres, -tenMetres, {}, "393.70076", "393.70076"},
      {"half an inch off a survey corner", 6, -6, {3840000, -69840000}, "320000.5", "5820000.5"},
      {"the survey corner", 0, 0, {3840000, -69840000}, "320000", "5820000"},
      {"a corner at 10^7 inches and more, 7 digits in the exponent form", 0, 12, {1.44e8, 0}, "1.2E+07", "-1"},
      {"half an inch beyond it, which 7 and 8 digits round away", 6, 12, {1.44e8, 0}, "12000000.5", "-1"},
  };
  for (const Case& c : cases) add(5, {c.x, c.y});
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    p().drawingOffset = c.offset;
    const auto records = exportRecords();
    EXPECT_EQ(test::ValueOf(records[k], " 10"), c.fileX) << c.what;
    EXPECT_EQ(test::ValueOf(records[k], " 20"), c.fileY) << c.what;
  }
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

TEST_F(DxfWriterTest, ATextMovesDownItsLettersByTheFacesAscent) {
  // Position (120, 240), anchor (150, 240), size 48: at 0 degrees both points move the face's
  // ascent (48 x kTextAscentPerSize) down, to the baseline. The height is that of the capitals,
  // 48 / kDxfSizePerFileHeight (14.371065), and needs 8 digits to come back as 48 (3.340045 x
  // 14.371065 rounds to 48.0000038). A left-justified text's alignment point is its anchor; a
  // right-justified one's the end of the text as drawn, a centred one's its middle, from its
  // position (the test metrics make "Plan" 96 units wide at size 48).
  const double down = -(240 + 48 * kTextAscentPerSize) / 12, drawn = DrawnTextLength(96, 1) / 12;
  struct Case {
    float justification;
    const char* code;
    double alignmentX;
  };
  const Case cases[] = {{0, "     0", 12.5}, {1, "     2", 10 + drawn}, {2, "     1", 10 + drawn / 2}, {7, "     0", 12.5}};
  for (const Case& c : cases) {
    const int i = add(6, {120, 240, 48, c.justification, 0, 0, 150, 240});
    p().entText[i] = "Plan";
    p().entFont[i] = "Garamond";
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), std::size(cases));
  Lines first = records[0];
  ASSERT_EQ(first.size(), 31u);
  // 64-bit values, written with 15 digits at least.
  EXPECT_NEAR(std::stod(first[10]), down, 1e-12);
  EXPECT_NEAR(std::stod(first[16]), down, 1e-12);
  first[10] = first[16] = "";
  EXPECT_EQ(first, (Lines{"TEXT", "  8", "0",    "  6",  "CONTINUOUS", " 62", "     4", " 10", "10",    " 20",      "",
                          " 30",  "0.0", " 11",  "12.5", " 21",        "",    " 31",    "0.0", " 40",   "3.3400447", " 41",
                          "1.0",  " 50", "0",    "  1",  "Plan",       "  7", "Garamond", " 72", "     0"}));
  for (std::size_t k = 0; k < records.size(); ++k) {
    SCOPED_TRACE(cases[k].justification);
    EXPECT_EQ(test::ValueOf(records[k], " 72"), cases[k].code);
    EXPECT_NEAR(std::stod(test::ValueOf(records[k], " 11")), cases[k].alignmentX, 1e-12);
    EXPECT_NEAR(std::stod(test::ValueOf(records[k], " 21")), down, 1e-12);
  }
}

TEST_F(DxfWriterTest, TextPointsMoveExactlyAlongTheAxesInSixtyFourBits) {
  // Position (120, 240), size 12: the move is the face's ascent in inches, k, from (10, -20), to
  // (10 + k sin A, -20 - k cos A). At 0 degrees it runs straight down: x stays 10 exactly. Every
  // other angle carries the error of the degree constant; all are worked out in 64 bits and
  // written with 15 digits or more.
  const double k = kTextAscentPerSize;
  for (const double angle : {0.0, 90.0, 180.0, 270.0, 45.0, -300.0}) {
    const int i = add(6, {120, 240, 12});
    p().entAngle1[i] = angle;
  }
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 6u);
  for (std::size_t n = 0; n < records.size(); ++n) {
    const double angle = p().entAngle1[int(n) + 1];
    SCOPED_TRACE(angle);
    const std::string x = test::ValueOf(records[n], " 10"), y = test::ValueOf(records[n], " 20");
    const double a = angle * kRadiansPerDegree;
    EXPECT_NEAR(std::stod(x), 10 + k * std::sin(a), 1e-5);
    EXPECT_NEAR(std::stod(y), -20 - k * std::cos(a), 1e-5);
    if (angle == 0) {
      EXPECT_EQ(x, "10");
      EXPECT_NEAR(std::stod(y), -(240 + 12 * k) / 12, 1e-12);
    } else {
      EXPECT_GT(x.size() + y.size(), 16u) << x << " " << y;  // more digits than a 32-bit value has
    }
  }
}

TEST_F(DxfWriterTest, AnImportedTextsWidthFactorIsWrittenWithTheDigitsThatBringItBack) {
  // A text's factor is kept in its terminator column, 0 for 1; the program's own texts and a
  // dimension's value are written at 1.0 as always. A third needs 8 digits to come back.
  struct Case {
    float stored;
    const char* written;
  };
  const Case cases[] = {{0, "1.0"}, {0.5f, "0.5"}, {0.85f, "0.85"}, {1.5f, "1.5"}, {1.0f / 3, "0.33333334"}};
  for (const Case& c : cases) p().entTermStyle[add(6, {0, 0, 12})] = c.stored;
  const int dimension = add(7, {0, 0, 36, 0, 36, 24, 0, 24, 0, 48});
  p().entTermStyle[dimension] = 1;
  p().entArrowSize[dimension] = 12;
  std::vector<std::string> factors, expected;
  for (const auto& record : exportRecords())
    if (record[0] == "TEXT") factors.push_back(test::ValueOf(record, " 41"));
  for (const Case& c : cases) expected.push_back(c.written);
  expected.push_back("1.0");  // the dimension's value
  EXPECT_EQ(factors, expected);
}

TEST_F(DxfWriterTest, TextIsWrittenInTheSingleByteCodePageWithLineBreaksAsCaretCodes) {
  const int i = add(6, {0, 0, 12});
  // café € 1 CR LF 2 CR 3 LF 4, a CJK character and one beyond U+FFFF, written as its UTF-16 pair
  p().entText[i] = "caf\xC3\xA9 \xE2\x82\xAC 1\r\n2\r3\n4 \xE4\xB8\xAD \xF0\x9F\x98\x80";
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(test::ValueOf(records[0], "  1"), "caf\xE9 \x80 1^M^J2^M3^J4 \\U+4E2D \\U+D83D\\U+DE00");
}

TEST_F(DxfWriterTest, AnEllipseIsOneClosedPolylineOfTangentArcsWithinAThousandthOfItsSemiMajorAxis) {
  // Centre (120, 60), a first axis of 96 at `degrees`, counter-clockwise on the screen.
  struct Case {
    float ratio;
    double degrees;
    std::size_t arcs;  // 0: as many as the tolerance takes
  };
  const Case cases[] = {{1, 0, 2}, {0.5f, 0, 0}, {0.3f, 30, 0}, {0.1f, 0, 0}, {0.01f, 90, 0}, {2, 45, 0}};
  for (const Case& c : cases) {
    const double a = c.degrees * kRadiansPerDegree;
    const int i = add(4, {float(120 + 96 * std::cos(a)), float(60 - 96 * std::sin(a)), 120, 60, c.ratio});
    p().entStyle[i] = 1;
    p().entColour[i] = 0x0000FF;
    p().entLayer[i] = 2;
  }
  const auto records = exportRecords();
  std::size_t r = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    ASSERT_LT(r, records.size());
    EXPECT_EQ(records[r++], (Lines{"POLYLINE", "  8", "2", "  6", "DASHED", " 62", "     1", " 66", "     1", " 10", "0.0",
                                   " 20", "0.0", " 30", "0.0", " 70", "     1"}));
    std::vector<std::array<double, 3>> vertices;  // x, y, bulge
    for (; r < records.size() && records[r][0] == "VERTEX"; ++r) {
      const Lines& v = records[r];
      ASSERT_EQ(v, (Lines{"VERTEX", "  8", "2", " 10", v[4], " 20", v[6], " 30", "0.0", " 42", v[10]}));
      vertices.push_back({std::stod(v[4]), std::stod(v[6]), std::stod(v[10])});
    }
    ASSERT_LT(r, records.size());
    EXPECT_EQ(records[r++], Lines{"SEQEND"});
    ASSERT_GE(vertices.size(), 2u);
    if (c.arcs != 0) {
      EXPECT_EQ(vertices.size(), c.arcs);
    }

    const double a = c.degrees * kRadiansPerDegree;
    const test::PlanEllipse e{10, -5, 8 * std::cos(a), 8 * std::sin(a), c.ratio};
    const double tolerance = e.semiMajor() / 1000;
    // The chain starts at the end of the first axis.
    EXPECT_NEAR(vertices[0][0], 10 + e.ax, 1e-5);
    EXPECT_NEAR(vertices[0][1], -5 + e.ay, 1e-5);
    double turned = 0, stray = 0;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      const auto& v = vertices[k];
      const auto& w = vertices[(k + 1) % vertices.size()];
      const auto& x = vertices[(k + 2) % vertices.size()];
      EXPECT_GT(v[2], 0) << "a counter-clockwise arc, vertex " << k;
      for (const auto& [px, py] : test::PiecePoints(v[0], v[1], w[0], w[1], v[2]))
        stray = std::max(stray, e.distance(px, py));
      // Each vertex further round the ellipse, the last back at the first.
      double t0 = 0, t1 = 0;
      e.distance(v[0], v[1], &t0);
      e.distance(w[0], w[1], &t1);
      const double step = std::remainder(t1 - t0 - kPi, 2 * kPi) + kPi;
      EXPECT_GT(step, 0) << k;
      turned += step;
      // Tangent where they meet: the arc leaves its chord at half its sweep.
      const double out = std::atan2(w[1] - v[1], w[0] - v[0]) + 2 * std::atan(v[2]);
      const double in = std::atan2(x[1] - w[1], x[0] - w[0]) - 2 * std::atan(w[2]);
      EXPECT_NEAR(std::remainder(out - in, 2 * kPi), 0, 1e-4) << "at vertex " << (k + 1) % vertices.size();
    }
    EXPECT_NEAR(turned, 2 * kPi, 1e-6);
    EXPECT_LE(stray, tolerance * 1.0001 + 1e-6);
  }
  EXPECT_EQ(r, records.size());
}

TEST_F(DxfWriterTest, AnEllipseOfRatioZeroIsALineAlongItsAxisAndOneWithoutAxisAPointAtItsCentre) {
  const int flat = add(4, {24, 0, 0, 0, 0});
  p().entStyle[flat] = 1;
  add(4, {12, 12, 12, 12, 0.5f});
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (Lines{"LINE", "  8", "0", "  6", "DASHED", " 62", "     4", " 10", "2", " 20", "0", " 30",
                               "0.0", " 11", "-2", " 21", "0", " 31", "0.0"}));
  EXPECT_EQ(records[1], (Lines{"POINT", "  8", "0", "  6", "CONTINUOUS", " 62", "     4", " 10", "1", " 20", "-1", " 30",
                               "0.0"}));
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
