// How tall a colour font's largest bitmaps stand, read from its CBLC or sbix table: the print
// paints a colour glyph at no less than that, so a short read would print emoji blurred.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "print/colour_bitmap_strikes.h"

namespace tav {
namespace {

std::string u32(unsigned v) { return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)}; }
std::string u16(unsigned v) { return {char(v >> 8 & 0xFF), char(v & 0xFF)}; }

// A CBLC table's header naming `claimed` strikes, then one 48-byte record per line metric pair.
std::string Cblc(unsigned claimed, std::initializer_list<std::pair<int, int>> ascenderDescender) {
  std::string t = u16(3) + u16(0) + u32(claimed);
  for (const auto& [ascender, descender] : ascenderDescender) {
    std::string record(48, '\0');
    record[16] = char(ascender);
    record[17] = char(descender);
    t += record;
  }
  return t;
}

// An sbix table whose strikes start at `offsets`, each strike's first two bytes its size to the em.
std::string Sbix(std::initializer_list<unsigned> offsets, std::initializer_list<unsigned> sizes) {
  std::string t = u16(1) + u16(1) + u32(unsigned(offsets.size()));
  for (unsigned at : offsets) t += u32(at);
  for (unsigned size : sizes) t += u16(size) + u16(72);
  return t;
}

TEST(ColourBitmapStrikesTest, TheTallestStrikeOfTheTableTheFontHas) {
  const struct Case {
    const char* what;
    std::string cblc, sbix;
    int line;
  } cases[] = {
      {"no colour bitmaps", "", "", 0},
      {"the taller of two strikes, its descender below the baseline", Cblc(2, {{60, -4}, {101, -27}}), "", 128},
      {"the taller of two strikes listed first", Cblc(2, {{101, -27}, {60, -4}}), "", 128},
      {"a count beyond the records held reads the records held", Cblc(9, {{50, -14}}), "", 64},
      {"a CBLC table shorter than its header is none", u16(3) + u16(0), Sbix({16, 20}, {64, 160}), 160},
      {"CBLC before sbix", Cblc(1, {{20, -12}}), Sbix({12}, {160}), 32},
      {"the largest size of sbix, in any order", "", Sbix({16, 20}, {160, 64}), 160},
      {"an sbix strike past the table's end is passed over", "", Sbix({16, 4000}, {64}), 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LargestColourBitmapLine(c.cblc, c.sbix), c.line);
  }
}

}  // namespace
}  // namespace tav
