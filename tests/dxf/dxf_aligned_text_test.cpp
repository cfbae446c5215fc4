#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/text_width_factor.h"
#include "dxf/format/text_height.h"
#include "drawn_text.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"
#include "text_box.h"

namespace tav {
namespace {

using test::BoxPoint;

// An aligned (group 72 = 3) or fitted (5) TEXT of the file.
struct Spanned {
  const char* what;
  const char* group72;
  const char* text;
  double height;
  BoxPoint first, second;
  const char* rotation;  // group 50, which such a text does not take
  bool mirrored;         // extrusion (0, 0, -1)
  const char* factor = "";  // group 41, none when empty
};

std::string SpannedTextRecord(const Spanned& t) {
  auto number = [](double v) { return std::to_string(v); };
  std::string r = test::DxfText({"TEXT", " 10", number(t.first.x), " 20", number(t.first.y), " 40", number(t.height),
                                 " 50", t.rotation, "  1", t.text, " 72", t.group72, " 11", number(t.second.x), " 21",
                                 number(t.second.y)});
  if (t.mirrored) r += test::DxfText({"210", "0", "220", "0", "230", "-1"});
  if (*t.factor) r += test::DxfText({" 41", t.factor});
  return r + test::DxfText({"  0"});
}

struct DxfAlignedTextTest : ::testing::Test, test::DxfFixture {};

TEST_F(DxfAlignedTextTest, AlignedAndFittedTextsSpanTheirTwoPoints) {
  // The test metrics make a text of size s 0.5 x s per character wide, and an imported text is
  // drawn k = kDrawnLengthPerMeasured of that times its width factor: "Plan" is 2 s k long. A
  // file height of 1 is a size of kDxfSizePerFileHeight; the draw position lies the face's
  // ascent (a sizes) above the baseline.
  const double s = kDxfSizePerFileHeight, k = kDrawnLengthPerMeasured, a = kTextAscentPerSize;
  struct Case {
    Spanned text;
    double size, widthFactor;
    BoxPoint start;      // of the baseline, in drawing units
    double degrees;
  };
  const Case cases[] = {
      // Aligned: 120 units between the points, at the size that makes it as long.
      {{"aligned", "3", "Plan", 1, {0, 0}, {10, 0}, "0", false}, 120 / (2 * k), 1, {0, 0}, 0},
      // At its own width factor of 0.5, twice as tall.
      {{"aligned, half as wide", "3", "Plan", 1, {0, 0}, {10, 0}, "0", false, "0.5"}, 120 / k, 0.5, {0, 0}, 0},
      // Up and to the left, 5 inches (60 units), at the direction of the points, not 30.
      {{"aligned, turned", "3", "Plan", 1, {0, 0}, {-3, 4}, "30", false}, 60 / (2 * k), 1, {0, 0}, 126.86989764584402},
      // Fitted: its own size, as wide as spans the points, whatever its own factor.
      {{"fitted, short", "5", "Plan", 1, {0, 0}, {10, 0}, "0", false, "0.26"}, s, 120 / (2 * s * k), {0, 0}, 0},
      {{"fitted, long", "5", "Plan view", 1, {0, 0}, {3, 0}, "0", false}, s, 36 / (4.5 * s * k), {0, 0}, 0},
      // Points that coincide leave the text at its own size, factor and angle, from the first
      // point.
      {{"aligned on one point", "3", "Plan", 1, {0, 0}, {0, 0}, "90", false, "2"}, s, 2, {0, 0}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.what);
    ASSERT_EQ(import(test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + SpannedTextRecord(c.text) +
                     test::DxfText({"ENDSEC", "  0", "EOF"})),
              FileResult::Done);
    const int i = 1;
    ASSERT_EQ(p().entType[i], EntityType::Text);
    EXPECT_NEAR(p().entX2[i], c.size, 1e-4);
    EXPECT_NEAR(TextWidthFactor(p(), i), c.widthFactor, 1e-6);
    EXPECT_NEAR(p().entAngle1[i], c.degrees, 1e-9);
    EXPECT_EQ(p().entY2[i], 0);
    // Drawn from the top of its cell: the baseline's start lies the ascent below it.
    const double up = (c.degrees + 90) * std::numbers::pi / 180, rise = a * p().entX2[i];
    const BoxPoint draw{c.start.x + rise * std::cos(up), c.start.y - rise * std::sin(up)};
    EXPECT_NEAR(p().entX1[i], draw.x, 1e-3);
    EXPECT_NEAR(p().entY1[i], draw.y, 1e-3);
    EXPECT_EQ(pt(i, 4), pt(i, 1));
  }
}

TEST_F(DxfAlignedTextTest, EzdxfDrawsAlignedAndFittedTextsInTheBoxesTheImportGivesThem) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  // Metrics by which a line of cap height h is drawn 0.8 x characters x h long, as ezdxf is told
  // to measure it: an aligned text then fills ezdxf's box, and so does a fitted one, stretched
  // from point to point at its own height.
  metrics.advance = float(0.8 * kDxfCapHeight / kDrawnLengthPerMeasured);
  const Spanned texts[] = {
      {"aligned", "3", "Plan", 0.5, {1, 2}, {7, 2}, "0", false},
      {"aligned, turned, its own rotation 77", "3", "Section A", 0.25, {1, 2}, {-2, 6}, "77", false},
      {"aligned, mirrored", "3", "Plan", 0.5, {1, 2}, {4, 6}, "0", true},
      {"aligned, downward", "3", "North wall", 2, {0, 0}, {1, -4}, "0", false},
      {"fitted, longer than the distance", "5", "Survey line", 1, {0, 0}, {3, 0}, "0", false},
      {"fitted, shorter than the distance", "5", "Plan", 0.25, {0, 0}, {6, 0}, "0", false},
      {"fitted, turned and longer, its own rotation 200", "5", "Survey line", 1, {2, 1}, {0, 3}, "200", false},
      {"fitted, mirrored and shorter", "5", "Plan", 0.25, {2, 1}, {8, 4}, "0", true},
  };
  std::string file = test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"});
  for (const Spanned& t : texts) file += SpannedTextRecord(t);
  file += test::DxfText({"ENDSEC", "  0", "EOF"});
  const auto lines = test::EzdxfScriptLines("ezdxf_text_boxes.py", file, "0.8");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), std::size(texts));

  ASSERT_EQ(import(file), FileResult::Done);
  for (std::size_t k = 0; k < std::size(texts); ++k) {
    SCOPED_TRACE(texts[k].what);
    const test::EzdxfBoxRow row = test::ReadEzdxfBoxRow((*lines)[k]);
    ASSERT_EQ(row.entity, k);
    test::ExpectSameBox(test::DrawnTextOf(p(), int(k) + 1).box(), row.box, 1e-4);
  }
}

}  // namespace
}  // namespace tav
