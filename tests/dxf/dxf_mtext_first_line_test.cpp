// The first line of an MTEXT's paragraph wraps in the room its first-line indent leaves, which
// may be narrower or wider than the room of the lines after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_fixture.h"
#include "text_box.h"

namespace tav {
namespace {

// A line of an MTEXT as opened: its text and where it starts along the x axis.
struct OpenedLine {
  std::string text;
  double start;
  bool operator==(const OpenedLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const OpenedLine& l) { return out << "{\"" << l.text << "\", " << l.start << "}"; }

// At height 1, each character 0.8 wide, in a box 8 wide at x 0: "ab cd" is 4 long, "ab cd ef"
// 6.4. An indent of 2 leaves the first line 6 and the others 8; one of -2 after a left indent of
// 2 leaves the first line 8 and the others 6.
TEST(DxfMTextFirstLineTest, AParagraphLongerThanItsFirstLinesRoomWrapsThoughTheOtherLinesHoldIt) {
  struct Case {
    const char* content;
    std::vector<OpenedLine> lines;
  };
  const Case cases[] = {
      {"\\pi2;ab cd ef", {{"ab cd", 2}, {"ef", 0}}},
      {"\\pi-2,l2;ab cd ef", {{"ab cd ef", 0}}},
      {"\\pi-2,l2;ab cd ef gh", {{"ab cd ef", 0}, {"gh", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const DxfDrawing d = ParseDxf(test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0", "MTEXT", " 10", "0", " 20",
                                                 "0", " 40", "1", " 41", "8", " 71", "1", "  1", c.content, "  0",
                                                 "ENDSEC", "  0", "EOF"}),
                                  test::WidthByCharacters);
    std::vector<OpenedLine> lines;
    for (const DxfEntity& e : d.entities) lines.push_back({e.text, e.x1});
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace tav
