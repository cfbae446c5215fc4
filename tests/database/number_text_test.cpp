/*
 * Tests the number-to-text helpers and the text-to-number reader parseNumber. Each formatting case
 * pairs a label, a deferred call and the text it must give. The whole table runs once under the
 * current locale and again under a comma-decimal locale installed by CommaLocale, so any output
 * that shifted with the global locale would fail the second run. Further tests cover halves
 * rounding to even, reading with a point or a comma, and formatFloatExact and formatFloat7 texts
 * reading back as the same float.
 */
#include "database/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "locale_guard.h"

namespace tav {
namespace {

// make is a std::function, so the formatting call runs only when expectAllTexts calls it, under
// whatever locale is active at that moment.
struct TextCase {
  const char* what;
  std::function<std::string()> make;
  std::string expected;
};

const std::vector<TextCase>& textCases() {
  // Some traced cases: -5.25 gives "-005.250", with the sign before the three-digit zero padding;
  // -0.0001 rounds to zero and loses its sign; 123456789 in formatFloat7 gives "123456800", seven
  // significant digits with no exponent; formatWhole(2.5) gives 2.
  static const std::vector<TextCase> cases = {
      {"box 0", [] { return formatBox000(0); }, "000.000"},
      {"box 25", [] { return formatBox000(25); }, "025.000"},
      {"box 123.456", [] { return formatBox000(123.456); }, "123.456"},
      {"box 1234.5", [] { return formatBox000(1234.5); }, "1234.500"},
      {"box -5.25", [] { return formatBox000(-5.25); }, "-005.250"},
      {"box rounds to zero, no sign", [] { return formatBox000(-0.0001); }, "000.000"},
      {"box comma", [] { return formatBox000(25, 1); }, "025,000"},
      {"box flag 2 keeps point", [] { return formatBox000(25, 2); }, "025.000"},
      {"box rounds", [] { return formatBox000(45.00049); }, "045.000"},
      {"box rounds up", [] { return formatBox000(359.9996); }, "360.000"},
      {"hash00 half", [] { return formatHash00(0.5); }, ".50"},
      {"hash00 zero", [] { return formatHash00(0); }, ".00"},
      {"hash00 12.8", [] { return formatHash00(12.8); }, "12.80"},
      {"hash00 negative", [] { return formatHash00(-0.25); }, "-.25"},
      {"hash00 carries", [] { return formatHash00(0.999); }, "1.00"},
      {"hash000 half", [] { return formatHash000(0.5); }, ".500"},
      {"hash000 153.5", [] { return formatHash000(153.5); }, "153.500"},
      {"zero000 half", [] { return formatZero000(0.5); }, "0.500"},
      {"zero000 zero", [] { return formatZero000(0); }, "0.000"},
      {"zero000 89.89", [] { return formatZero000(89.89); }, "89.890"},
      {"float7 whole", [] { return formatFloat7(48.0f); }, "48"},
      {"float7 eighth", [] { return formatFloat7(0.125f); }, "0.125"},
      {"float7 zero", [] { return formatFloat7(0.0f); }, "0"},
      {"float7 negative", [] { return formatFloat7(-12.5f); }, "-12.5"},
      {"float7 seven digits", [] { return formatFloat7(1842.0f / 144.0f); }, "12.79167"},
      {"float7 tenth", [] { return formatFloat7(0.1f); }, "0.1"},
      {"float7 small, no exponent", [] { return formatFloat7(0.00001234f); }, "0.00001234"},
      {"float7 large, no exponent", [] { return formatFloat7(123456789.0f); }, "123456800"},
      {"float7 rounds to seven", [] { return formatFloat7(2.0f / 3.0f); }, "0.6666667"},
      {"exact whole", [] { return formatFloatExact(48.0f); }, "48"},
      {"exact eighth", [] { return formatFloatExact(0.125f); }, "0.125"},
      {"exact beyond seven digits", [] { return formatFloatExact(123.45678f); }, "123.45678"},
      {"exact negative", [] { return formatFloatExact(-12.5f); }, "-12.5"},
      {"exact large, no exponent", [] { return formatFloatExact(1e20f); }, "100000000000000000000"},
      {"exact small, no exponent", [] { return formatFloatExact(0.00001234f); }, "0.00001234"},
      {"integer", [] { return formatInteger(-32768); }, "-32768"},
      {"whole half to even", [] { return formatWhole(2.5); }, "2"},
      {"whole large", [] { return formatWhole(1e12); }, "1000000000000"},
  };
  return cases;
}

// Runs every case and labels any failure with its what text.
void expectAllTexts() {
  for (const TextCase& c : textCases()) EXPECT_EQ(c.make(), c.expected) << c.what;
}

TEST(NumberText, FormatsEachPattern) { expectAllTexts(); }

TEST(NumberText, SameTextUnderACommaLocale) {
  test::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
  // std::to_string follows the C locale, so a comma here proves the locale switch took effect and
  // the run below is not a plain repeat of the first test.
  ASSERT_NE(std::to_string(0.5).find(','), std::string::npos) << "the comma locale is not in effect";
  expectAllTexts();
  // parseNumber must still read a point while the comma locale is active.
  double v = 0;
  EXPECT_TRUE(parseNumber("0.125", v));
  EXPECT_EQ(v, 0.125);
}

TEST(NumberText, RoundsHalfToEven) {
  // Only exact halves go to the even neighbour: 2.5→2, 3.5→4, -2.5→-2; 2.5001→3 rounds normally.
  // -0.4 may give -0.0, which EXPECT_EQ treats as equal to 0.
  const std::vector<std::pair<double, double>> cases = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}};
  for (auto [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
  EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
}

TEST(NumberText, ParsesPointOrComma) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const std::vector<Case> cases = {
      {"0.125", true, 0.125}, {"0,125", true, 0.125}, {"48", true, 48},   {" 48 ", true, 48},
      {"-2.5", true, -2.5},   {"+3", true, 3},        {"1e3", true, 1000}, {".5", true, 0.5},
      {"", false, 0},         {"  ", false, 0},       {"abc", false, 0},  {"12abc", false, 0},
      {"1,234.5", false, 0},  {"1.2.3", false, 0},    {"+-3", false, 0},  {"inf", false, 0},
      {"nan", false, 0},      {"1e999", false, 0},
  };
  for (const Case& c : cases) {
    // The -99 sentinel shows whether a failed read wrote to v.
    double v = -99;
    EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text;  // a failed read leaves the target alone
  }
}

// Seven digits are not always enough to name a float; the exact text always is.
TEST(NumberText, ExactTextReadsBackAsTheSameFloat) {
  // The list takes in the largest finite float, the smallest normal float and the subnormal 7e-45,
  // so the exact text must carry however many digits each one needs.
  for (float v : {123.45678f, 0.1f, 1.0f / 3.0f, 16777215.0f, 3.4028235e38f, 1.17549435e-38f, 7e-45f}) {
    double back = 0;
    ASSERT_TRUE(parseNumber(formatFloatExact(v), back)) << v;
    EXPECT_EQ(float(back), v);
  }
}

TEST(NumberText, Float7TextReadsBackAsTheSameFloat) {
  // These values all have short decimal forms, so seven significant digits are enough to name each
  // float.
  for (float v : {48.0f, 0.125f, 0.015625f, 72.5f, 3.25f, 1234567.0f, 0.001f}) {
    double back = 0;
    ASSERT_TRUE(parseNumber(formatFloat7(v), back)) << v;
    EXPECT_EQ(float(back), v);
  }
}

}  // namespace
}  // namespace tav
