#include "database/measure_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "database/units.h"
#include "locale_guard.h"
#include "support/test_program.h"

namespace tav {
namespace {

// One formatted value: the display unit and its settings, the value handed over and the text.
struct Case {
  float value;
  std::string expected;
  float tolerance = 0.125f;
  int comma = 0;
};

std::string format(float value, const std::string& style, float tolerance = 0.125f, int comma = 0,
                   const std::string& func = "Ortho Dimension") {
  test::TestProgram t;
  Program& p = t.p();
  p.funcName = func;
  p.numStyle = style;
  p.numTolerance = tolerance;
  p.decimalComma = std::int16_t(comma);
  p.measValue = value;
  FormatMeasurement(p);
  return p.frmMain.Text3.text;
}

// A length in centimetres as drawing units.
float cm(double centimetres) { return float(centimetres * kUnitsPerCm); }

const std::vector<Case> kFeetAndInches = {
    {1842, "12'-9 1/2\""},
    {720, "5'-0\""},
    {84, "7\""},
    {143.5f, "1'-0\""},  // less than half a step below a foot carries into it
    {0, "0"},
    {4.5f, "3/8\""},
    {88.5f, "7 3/8\""},
    {0.75f, "0"},       // exactly 1/16 inch: half of the step rounds to even, 0
    {2.25f, "1/4\""},   // 3/16 inch: 1.5 steps round to 2
    {11.5f, "1\""},     // within half a step below an inch carries into it
    {1727.5f, "12'-0\""},
    {3, "1/4\"", 0.25f},
    {1, "5/64\"", 0.015625f},
    {1842, "12'-9\"", 0.0f},  // a zero step leaves the fraction at 0
    // A fraction lying exactly halfway between two sixty-fourths shows the lower one.
    {0.09375f, "0", 0.0078125f},         // 1/128
    {0.1875f, "1/64\"", 0.0078125f},     // 2/128
    {0.28125f, "1/64\"", 0.0078125f},    // 3/128
    {0.375f, "1/32\"", 0.0078125f},      // 4/128
    {11.71875f, "31/32\"", 0.0078125f},  // 125/128
    {11.90625f, "63/64\"", 0.0078125f},  // 127/128: just under an inch
    {11.953125f, "63/64\"", 0.00390625f},  // 255/256: never 64/64
};

const std::vector<Case> kTwoPlaceFeet = {
    {1842, "12.79'"},
    {0, ".00'"},
    {72, ".50'"},
    {1842.48f, "12.79'"},  // 12.795 feet: a third decimal 5 is cut
    {1842.624f, "12.80'"},  // 12.796 feet: a third decimal 6 raises the second
    {1842.5952f, "12.80'"},  // 12.7958 feet: a 5 followed by a non-zero digit is above the half
    {1842.4801f, "12.80'"},  // 12.795001 feet: the non-zero digit lies beyond the seven shown
};

const std::vector<Case> kThreePlaceInches = {
    {1842, "153.500\""},
    {72, "6.000\""},
    {0, ".000\""},
    {14.81592f, "1.235\""},  // 1.23466 inches
    {14.81472f, "1.235\""},  // 1.23456 inches: a 5 followed by a 6 is above the half
    {64.47001f, "5.373\""},  // 5.372501 inches: a 5 followed by a non-zero digit raises
    {1.482f, ".123\""},      // 0.1235 inches: a 5 with nothing after it is cut
    {1.4820001f, ".124\""},  // 0.12350001 inches: the non-zero digit lies beyond the seven shown
};

const std::vector<Case> kMetric = {
    {472.4409f, "1m 0.000cm"},  // one metre with the exact inch
    {472.44f, "1m 0.000cm"},
    {472.44f, "1m 0,000cm", 0.125f, 1},
    {1842, "3m 89.890cm"},
    {1842, "3m 89,890cm", 0.125f, 1},
    {0, "0.000cm"},
    {0, "0,000cm", 0.125f, 1},
    {cm(350), "3m 50.000cm"},
    {cm(250), "2m 50.000cm"},
    {cm(45.679), "45.679cm"},
    {cm(299.997), "2m 99.997cm"},   // never "3m -0.003cm"
    {cm(199.9996), "2m 0.000cm"},  // never "1m 100.000cm"
    {1842, "3m 89.890cm", 0.125f, 2},  // only flag 1 writes the comma
};

void expectTable(const std::string& style, const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(format(c.value, style, c.tolerance, c.comma), c.expected)
        << style << " " << c.value << " tolerance " << c.tolerance << " comma " << c.comma;
}

TEST(FormatMeasurement, FeetAndInches) {
  expectTable("us", kFeetAndInches);
  EXPECT_EQ(format(1842, "xx"), "12'-9 1/2\"");  // an unknown unit formats as feet and inches
  EXPECT_EQ(format(1842, ""), "12'-9 1/2\"");
}

TEST(FormatMeasurement, TwoPlaceFeet) { expectTable("2f", kTwoPlaceFeet); }

TEST(FormatMeasurement, ThreePlaceInches) { expectTable("3i", kThreePlaceInches); }

TEST(FormatMeasurement, Metric) { expectTable("br", kMetric); }

TEST(FormatMeasurement, AreasInSquareFeetOrSquareMetres) {
  struct AreaCase {
    float value;  // square drawing units / 144
    std::string style;
    int comma;
    std::string expected;
  };
  const float square2400 = 2400.0f * 2400.0f / 144.0f;
  const std::vector<AreaCase> cases = {
      {square2400, "us", 0, "277.78'"}, {square2400, "2f", 0, "277.78'"}, {square2400, "3i", 0, "277.78'"},
      {square2400, "br", 0, "25.81m"},  {square2400, "br", 1, "25,81m"},  {2073.6f, "us", 0, "14.40'"},
      {2073.6f, "br", 0, "1.34m"},      {2073.6f, "br", 1, "1,34m"},      {0, "us", 0, ".00'"},
      {0, "br", 0, ".00m"},             {2073.6f, "us", 1, "14.40'"},
      {2074.3345f, "2f", 0, "14.41'"},  // 14.405101 square feet: above the half
  };
  for (const AreaCase& c : cases) {
    test::TestProgram t;
    t->numStyle = c.style;
    t->decimalComma = std::int16_t(c.comma);
    t->measValue = c.value;
    FormatAreaMeasurement(t.p());
    EXPECT_EQ(t->frmMain.Text3.text, c.expected) << "FormatAreaMeasurement " << c.style << " " << c.value;
  }
}

TEST(FormatMeasurement, SameTextUnderACommaLocale) {
  test::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
  expectTable("us", kFeetAndInches);
  expectTable("2f", kTwoPlaceFeet);
  expectTable("3i", kThreePlaceInches);
  expectTable("br", kMetric);
  test::TestProgram t;
  t->numStyle = "br";
  t->measValue = 2400.0f * 2400.0f / 144.0f;
  FormatAreaMeasurement(t.p());
  EXPECT_EQ(t->frmMain.Text3.text, "25.81m");
}

// The parts each branch leaves in the working fields, and the unit measValue is left in.
TEST(FormatMeasurement, PartsAndValueLeftBehind) {
  struct PartsCase {
    std::string style;
    void (*format)(Program&);
    float value;
    std::string dime1, dime2, dime3;
    float after;
  };
  const std::vector<PartsCase> cases = {
      {"us", FormatMeasurement, 1842, "12", "9", "1/2\"", 1842},
      {"us", FormatMeasurement, 84, "0", "7", "0", 84},
      {"br", FormatMeasurement, 1842, "3m ", "89.890cm", "0", float(1842 * kCmPerUnit)},
      {"br", FormatMeasurement, cm(45.679), "0", "45.679cm", "0", float(cm(45.679) * kCmPerUnit)},
      {"3i", FormatMeasurement, 14.81592f, "1.235\"", "6", "1.234", 14.81592f},
      {"3i", FormatMeasurement, 72, "6.000\"", "0", "0", 72},
      {"2f", FormatMeasurement, 1842, "12.79'", "1", "12.79", 1842.0f / 144.0f},
      {"br", FormatAreaMeasurement, 2073.6f, "1.34m", "7", "1.33", float((2073.6f / 144.0f) / kSquareFeetPerSquareMetre)},
  };
  for (const PartsCase& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    p.numStyle = c.style;
    p.measValue = c.value;
    p.frmMain.dime1.text = p.frmMain.dime2.text = p.frmMain.dime3.text = "stale";
    c.format(p);
    EXPECT_EQ(p.frmMain.dime1.text, c.dime1) << c.style << " " << c.value;
    EXPECT_EQ(p.frmMain.dime2.text, c.dime2) << c.style << " " << c.value;
    EXPECT_EQ(p.frmMain.dime3.text, c.dime3) << c.style << " " << c.value;
    EXPECT_EQ(p.measValue, c.after) << c.style << " " << c.value;
  }
}

TEST(FormatMeasurement, MeasureDistanceWritesTheEntryLine) {
  test::TestProgram t;
  Program& p = t.p();
  p.funcName = "Measure Distance";
  p.measValue = 1842;
  p.frmMain.entry.text = "old";
  FormatMeasurement(p);
  EXPECT_EQ(p.frmMain.entry.text, "Distance = 12'-9 1/2\"");

  p.funcName = "Ortho Dimension";
  p.frmMain.entry.text = "old";
  FormatMeasurement(p);
  EXPECT_EQ(p.frmMain.entry.text, "old");
}

TEST(FormatMeasurement, ValueThatIsNoNumberLeavesAnEmptyText) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    for (const char* style : {"us", "2f", "3i", "br"}) {
      test::TestProgram t;
      Program& p = t.p();
      p.numStyle = style;
      p.frmMain.Text3.text = "stale";
      p.measValue = bad;
      FormatMeasurement(p);
      EXPECT_EQ(p.frmMain.Text3.text, "") << style;
      EXPECT_EQ(p.frmMain.dime1.text, "0") << style;
    }
  }
}

}  // namespace
}  // namespace tav
