#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dxf/format/text_height.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"
#include "text_box.h"

namespace tav {
namespace {

using test::BoxAlong;
using test::BoxPoint;
using test::TextBox;

// An aligned (group 72 = 3) or fitted (5) TEXT of the file.
struct Spanned {
  const char* what;
  const char* group72;
  const char* text;
  double height;
  BoxPoint first, second;
  const char* rotation;  // group 50, which such a text does not take
  bool mirrored;         // extrusion (0, 0, -1)
};

std::string SpannedTextRecord(const Spanned& t) {
  auto number = [](double v) { return std::to_string(v); };
  std::string r = test::DxfText({"TEXT", " 10", number(t.first.x), " 20", number(t.first.y), " 40", number(t.height),
                                 " 50", t.rotation, "  1", t.text, " 72", t.group72, " 11", number(t.second.x), " 21",
                                 number(t.second.y)});
  if (t.mirrored) r += test::DxfText({"210", "0", "220", "0", "230", "-1"});
  return r + test::DxfText({"  0"});
}

struct DxfAlignedTextTest : ::testing::Test, test::DxfFixture {
  // The box of slot i's text by the rule the render comparison draws texts with: from the start
  // of its baseline (its size below its anchor, up its letters), its capitals kDxfCapHeight of
  // its size high and 0.8 x characters x that height long.
  TextBox box(int i) {
    const double a = p().entAngle1[i] * std::numbers::pi / 180, size = p().entX2[i] / 12.0;
    const BoxPoint along{std::cos(a), std::sin(a)}, up{-std::sin(a), std::cos(a)};
    const BoxPoint start = BoxPoint{p().entX4[i] / 12.0, p().entY4[i] / -12.0} - size * up;
    const double cap = size * kDxfCapHeight;
    return BoxAlong(start, along, up, 0.8 * double(p().entText[i].size()) * cap, cap);
  }
};

TEST_F(DxfAlignedTextTest, AlignedAndFittedTextsSpanTheirTwoPoints) {
  // The test metrics make a text of size s 0.5 x s per character wide, and an imported text is
  // taken as 0.8 of that: "Plan" is 1.6 s long. A file height of 1 is a size of
  // kDxfSizePerFileHeight.
  const float s = kDxfSizePerFileHeight;
  struct Case {
    Spanned text;
    float size;
    PointF draw;  // and anchor
    double degrees;
  };
  const Case cases[] = {
      // 120 units between the points: 120 / 1.6.
      {{"aligned", "3", "Plan", 1, {0, 0}, {10, 0}, "0", false}, 75, {0, -75}, 0},
      // Up and to the left, 5 inches (60 units): 37.5, at the direction of the points, not 30;
      // its letters' top lies 37.5 units up them, to the left and down on the screen.
      {{"aligned, turned", "3", "Plan", 1, {0, 0}, {-3, 4}, "30", false}, 37.5f, {-30, 22.5f}, 126.86989764584402},
      // Shorter than the distance: its own size, centred.
      {{"fitted, short", "5", "Plan", 1, {0, 0}, {10, 0}, "0", false}, s, {60 - 0.8f * s, -s}, 0},
      // Longer: "Plan view" is 3.6 s at its own size, 36 between the points: 36 / 3.6.
      {{"fitted, long", "5", "Plan view", 1, {0, 0}, {3, 0}, "0", false}, 10, {0, -10}, 0},
      // Points that coincide leave the text at its own size and angle, from the first point.
      {{"aligned on one point", "3", "Plan", 1, {0, 0}, {0, 0}, "90", false}, s, {-s, 0}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.what);
    ASSERT_EQ(import(test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + SpannedTextRecord(c.text) +
                     test::DxfText({"ENDSEC", "  0", "EOF"})),
              FileResult::Done);
    const int i = 1;
    ASSERT_EQ(p().entType[i], EntityType::Text);
    EXPECT_NEAR(p().entX2[i], c.size, 1e-4);
    EXPECT_NEAR(p().entX1[i], c.draw.x, 1e-3);
    EXPECT_NEAR(p().entY1[i], c.draw.y, 1e-3);
    EXPECT_NEAR(p().entX4[i], c.draw.x, 1e-3);
    EXPECT_NEAR(p().entY4[i], c.draw.y, 1e-3);
    EXPECT_NEAR(p().entAngle1[i], c.degrees, 1e-9);
    EXPECT_EQ(p().entY2[i], 0);
    // Its measured width, 0.8 of what the metrics give at its size.
    EXPECT_NEAR(p().entRadius[i], 0.8 * 0.5 * c.size * std::string(c.text.text).size(), 1e-3);
  }
}

TEST_F(DxfAlignedTextTest, EzdxfDrawsAlignedTextsInTheBoxesTheImportGivesThem) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  // Metrics by which a line of cap height h is 0.8 x characters x h long, as ezdxf is told to
  // measure it: an aligned text then fills ezdxf's box. A fitted one, which the program cannot
  // stretch, takes the smaller of its own height and the aligned one's, centred in the box.
  metrics.advance = float(kDxfCapHeight);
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
    const Spanned& t = texts[k];
    SCOPED_TRACE(t.what);
    const test::EzdxfBoxRow row = test::ReadEzdxfBoxRow((*lines)[k]);
    ASSERT_EQ(row.entity, k);
    const TextBox& theirs = row.box;
    TextBox expected = theirs;
    if (std::string(t.group72) == "5") {
      // ezdxf stretches the text from point to point at its own height.
      const double length = test::Distance(theirs[0], theirs[1]), height = test::Distance(theirs[0], theirs[3]);
      const BoxPoint along = (1 / length) * (theirs[1] - theirs[0]), up = (1 / height) * (theirs[3] - theirs[0]);
      const double characters = double(std::string(t.text).size());
      const double cap = std::min(height, length / (0.8 * characters));
      const double shown = 0.8 * characters * cap;
      expected = BoxAlong(theirs[0] + ((length - shown) / 2) * along, along, up, shown, cap);
    }
    test::ExpectSameBox(box(int(k) + 1), expected, 1e-4);
  }
}

}  // namespace
}  // namespace tav
