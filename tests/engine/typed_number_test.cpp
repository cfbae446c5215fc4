/*
 * Checks the readers for numbers typed into the entry line: distances in feet and inches or
 * metric, and plain numbers that must read in full and fit their type. A failure gives an empty
 * std::optional.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/typed_number.h"

namespace tav {
namespace {

TEST(TypedDistance, FeetInchesAndMetricTexts) {
  struct Case {
    const char* text;
    bool metric;
    float units;
  } cases[] = {
      {"5'6", false, 792},   {"5'-6", false, 792},  {"66", false, 792},       {"5'", false, 720},
      {"'6", false, 72},     {"5'6'7", false, 1524}, {"1-2", false, 144},      {"-5'6", false, -792},
      {"-2'", false, -288},  {"2.5", false, 30},     {"+5", false, 60},        {"0.5'", false, 72},
      {"254", true, 1200},   {"1'50", true, 708.6614f}, {"-1'", true, -472.44095f},
      // A part that does not read counts as 0.
      {".", false, 0},       {"+", false, 0},        {"5+'6", false, 72},      {"1..2'3", false, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<float> d = ReadTypedDistance(c.text, c.metric);
    // ASSERT stops the case before dereferencing an empty result.
    ASSERT_TRUE(d.has_value());
    EXPECT_FLOAT_EQ(*d, c.units);
  }
}

TEST(TypedDistance, APartOrResultBeyondTheFloatRangeGivesNoDistance) {
  EXPECT_FALSE(ReadTypedDistance("4e38", false));            // a part beyond a float
  EXPECT_FALSE(ReadTypedDistance("1e37'", false));           // fits a float, not once in inches
  // Each part fits a float, but the feet, once scaled to units, do not.
  EXPECT_FALSE(ReadTypedDistance("3e38'3e38", false));
  EXPECT_TRUE(ReadTypedDistance("1e30", false).has_value());
}

TEST(TypedNumbers, WholeNumbersRoundHalfToEvenAndMustFitTheirType) {
  EXPECT_EQ(ReadTypedInt32("2.5"), 2);
  EXPECT_EQ(ReadTypedInt32("3.5"), 4);
  EXPECT_EQ(ReadTypedInt32("-0.5"), 0);
  EXPECT_FALSE(ReadTypedInt32("3000000000"));
  EXPECT_EQ(ReadTypedInt16("32767"), 32767);
  EXPECT_FALSE(ReadTypedInt16("32768"));
  EXPECT_FALSE(ReadTypedFloat("1e39"));
  // Unlike a distance, where an unreadable part counts as 0, these texts give no value at all.
  for (const char* text : {"", ".", "+", "-", "1.2.3", "1/2", "--1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadTypedDouble(text));
  }
}

}  // namespace
}  // namespace tav
