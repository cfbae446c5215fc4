// MTEXT stacks ("\S"): how a stack reads into its two parts, where the parts and the bar stand on
// the line, and what a drawing holds of them once opened. ezdxf's renderer lays them out in
// dxf_render_compare_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "database/text_width_factor.h"
#include "dxf/import/text_layout.h"
#include "dxf/kinds/mtext.h"
#include "dxf/write/writer.h"
#include "dxf_fixture.h"
#include "text_box.h"

namespace tav {
namespace {

using test::WidthByCharacters;

// A paragraph's stretches written out: text as it is, a stack as "[upper|divider|lower]".
std::string StackedForm(std::string_view content) {
  std::string out;
  for (const DxfMTextParagraph& p : MTextFormattedParagraphs(content, 1, 1)) {
    if (!out.empty()) out += '\n';
    for (std::size_t k = 0; k < p.formats.size(); ++k) {
      const DxfMTextFormat& f = p.formats[k];
      if (f.stack < 0) {
        out.append(p.text, f.from, (k + 1 < p.formats.size() ? p.formats[k + 1].from : p.text.size()) - f.from);
        continue;
      }
      const DxfMTextStack& s = p.stacks.at(std::size_t(f.stack));
      const char* divider = s.stacking == DxfMTextStacking::Bar ? "/" : s.stacking == DxfMTextStacking::Over ? "^" : "#";
      out += "[" + s.upper + "|" + divider + "|" + s.lower + "]";
    }
  }
  return out;
}

TEST(DxfMTextStackTest, AStackReadsAsItsTwoPartsAndItsDivider) {
  struct Case {
    const char* content;
    const char* stacked;
  };
  const Case cases[] = {
      {"\\S1/2;", "[1|/|2]"},
      {"\\S3#4;", "[3|#|4]"},
      // A tolerance, with or without the blank after its caret: that one blank belongs to the
      // divider, every other blank to its part.
      {"\\S+0.1^-0.2;", "[+0.1|^|-0.2]"},
      {"\\S+0.1^ -0.2;", "[+0.1|^|-0.2]"},
      {"\\S1 ^  2;", "[1 |^| 2]"},
      {"\\S 1 / 2 ;", "[ 1 |/| 2 ]"},
      // One part empty: a subscript, a superscript.
      {"I\\S^ 1;", "I[|^|1]"},
      {"x\\S2^;", "x[2|^|]"},
      // The first divider divides; an escaped one, and any after it, are characters of a part.
      {"\\S1/2/3#4^5;", "[1|/|2/3#4^5]"},
      {"\\S\\/a\\#b\\^c/d\\;e;", "[/a#b^c|/|d;e]"},
      // A caret code is no divider; a line break in a part, a line feed or a carriage return, is
      // a blank.
      {"\\Sa^Jb/c;", "[a b|/|c]"},
      {"\\Sa^Mb/c^M^Jd;", "[a b|/|c  d]"},
      // The codes any text takes, in a part: "\U+" and a MIF code keep their backslash.
      {"\\S\\U+00B1%%d/\\M+1844C;", "[\u00B1\u00B0|/|\u041B]"},
      // Text around it, a stack without its ";" up to the end, one without a divider as its text.
      {"50{\\S+0.1^-0.2;}mm", "50[+0.1|^|-0.2]mm"},
      {"a\\S1/2 and more", "a[1|/|2 and more]"},
      {"x\\S12;y", "x12y"},
      {"\\S1/2;\\P\\S3/4;", "[1|/|2]\n[3|/|4]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(StackedForm(c.content), c.stacked);
  }
}

// A text as laid out, rounded to 1e-9: its text, where its baseline starts, its height and width
// factor.
struct PartAt {
  std::string text;
  double along, up, height, factor = 1;
  bool operator==(const PartAt&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PartAt& p) {
  return out << "{\"" << p.text << "\", " << p.along << ", " << p.up << ", " << p.height << ", " << p.factor << "}";
}

// A bar or slanted line, rounded to 1e-9.
struct BarAt {
  double along0, up0, along1, up1;
  bool operator==(const BarAt&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BarAt& b) {
  return out << "{" << b.along0 << ", " << b.up0 << ", " << b.along1 << ", " << b.up1 << "}";
}

double Rounded(double v) { return std::round(v * 1e9) / 1e9 + 0.0; }

// The MTEXT of height 1 laid out in WidthByCharacters (each character 0.8 of its height long):
// its texts, each left-justified, and its bars.
std::pair<std::vector<PartAt>, std::vector<BarAt>> StackedLayout(const std::string& content, int attachment,
                                                                 double width) {
  DxfMText m;
  m.height = 1;
  m.attachment = attachment;
  m.width = width;
  m.content = content;
  std::vector<DxfMTextBar> bars;
  std::pair<std::vector<PartAt>, std::vector<BarAt>> out;
  for (const DxfMTextLine& line : LayOutMText(m, WidthByCharacters, &bars)) {
    EXPECT_EQ(line.justification, 0) << line.text;
    out.first.push_back({line.text, Rounded(line.along), Rounded(line.up), line.height, line.widthFactor});
  }
  for (const DxfMTextBar& b : bars)
    out.second.push_back({Rounded(b.along0), Rounded(b.up0), Rounded(b.along1), Rounded(b.up1)});
  return out;
}

TEST(DxfMTextStackTest, EachPartAndBarStandsInItsCellOnTheLine) {
  // At height 1 a stack one over the other is 2.4 tall: from the top its line's baseline lies
  // 2.4 down, its upper part's baseline 1.4 above that and its bar 1.2 above. A slanted one is 2
  // tall, its upper part 1 up.
  struct Case {
    const char* what;
    const char* content;
    int attachment;
    std::vector<PartAt> parts;
    std::vector<BarAt> bars;
  };
  const Case cases[] = {
      {"a tolerance after text", "50\\S+0.1^-0.2;", 1, {{"50", 0, -2.4, 1}, {"+0.1", 1.6, -1, 1}, {"-0.2", 1.6, -2.4, 1}}, {}},
      {"a fraction between texts", "1\\S1/2;\"", 1,
       {{"1", 0, -2.4, 1}, {"1", 0.8, -1, 1}, {"2", 0.8, -2.4, 1}, {"\"", 1.6, -2.4, 1}}, {{0.8, -1.2, 1.6, -1.2}}},
      // Each part centred in the cell, a blank counting in its part.
      {"parts of two lengths", "\\S12/3;", 1, {{"12", 0, -1, 1}, {"3", 0.4, -2.4, 1}}, {{0, -1.2, 1.6, -1.2}}},
      {"a blank in a part", "\\S1 /2;", 1, {{"1 ", 0, -1, 1}, {"2", 0.4, -2.4, 1}}, {{0, -1.2, 1.6, -1.2}}},
      // An empty part keeps its slot.
      {"a subscript", "I\\S^ 1;", 1, {{"I", 0, -2.4, 1}, {"1", 0.8, -2.4, 1}}, {}},
      {"a superscript", "x\\S2^;y", 1, {{"x", 0, -2.4, 1}, {"2", 0.8, -1, 1}, {"y", 1.6, -2.4, 1}}, {}},
      {"an empty stack", "\\S/;x", 1, {{"x", 0, -2.4, 1}}, {}},
      // Side by side, a line from (0.8, -1.8) to (2.4, -0.2) through the corner at (1.6, -1).
      {"a slanted fraction", "a\\S3#4;b", 1,
       {{"a", 0, -2, 1}, {"3", 0.8, -1, 1}, {"4", 1.6, -2, 1}, {"b", 2.4, -2, 1}}, {{0.8, -1.8, 2.4, -0.2}}},
      // At the height in force: 0.7 in the braces, a cell 0.56 wide and 1.68 tall.
      {"smaller in braces", "{\\H0.7x;\\S1/2;} in", 1,
       {{"1", 0, -0.7, 0.7}, {"2", 0, -1.68, 0.7}, {" in", 0.56, -1.68, 1}}, {{0, -0.84, 0.56, -0.84}}},
      {"narrower", "\\W0.5;\\S12/3;", 1, {{"12", 0, -1, 1, 0.5}, {"3", 0.2, -2.4, 1, 0.5}}, {{0, -1.2, 0.8, -1.2}}},
      // A taller text than the cell sets the line.
      {"under a taller text", "\\H3;A{\\H1;\\S1/2;}", 1, {{"A", 0, -3, 3}, {"1", 2.4, -1.6, 1}, {"2", 2.4, -3, 1}},
       {{2.4, -1.8, 3.2, -1.8}}},
      // The next line's top lies 5/3 of the cell's height below this one's.
      {"the next line", "\\S1/2;\\Pb", 1, {{"1", 0, -1, 1}, {"2", 0, -2.4, 1}, {"b", 0, -5, 1}}, {{0, -1.2, 0.8, -1.2}}},
      // The line stands as a whole by the attachment's column: "ab" and the cell, 2.4 long.
      {"centred", "ab\\S1/2;", 2, {{"ab", -1.2, -2.4, 1}, {"1", 0.4, -1, 1}, {"2", 0.4, -2.4, 1}},
       {{0.4, -1.2, 1.2, -1.2}}},
      // From the middle, the point halfway between the baseline and the top of the upper part's
      // small letters, 1.4 + 2/3 above it; from the bottom, the baseline a third of the parts'
      // height above the point.
      {"middle", "\\S1/2;", 5, {{"1", -0.4, 1.4 - 31 / 30.0, 1}, {"2", -0.4, -31 / 30.0, 1}},
       {{-0.4, 1.2 - 31 / 30.0, 0.4, 1.2 - 31 / 30.0}}},
      {"bottom", "\\S1/2;", 9, {{"1", -0.8, 1.4 + 1 / 3.0, 1}, {"2", -0.8, 1 / 3.0, 1}},
       {{-0.8, 1.2 + 1 / 3.0, 0, 1.2 + 1 / 3.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PartAt> parts = c.parts;
    for (PartAt& p : parts) p.along = Rounded(p.along), p.up = Rounded(p.up);
    std::vector<BarAt> bars = c.bars;
    for (BarAt& b : bars) b = {Rounded(b.along0), Rounded(b.up0), Rounded(b.along1), Rounded(b.up1)};
    const auto laid = StackedLayout(c.content, c.attachment, 0);
    EXPECT_EQ(laid.first, parts);
    EXPECT_EQ(laid.second, bars);
  }
}

TEST(DxfMTextStackTest, AStackWrapsWithTheCharactersItTouches) {
  // At height 1 and a width of 4: "ab" is 1.6 long, "cd", the stack and "ef" 4. Lines break at
  // blanks only: a stack goes with the characters either side of it, and a blank in a part
  // breaks nothing.
  struct Case {
    const char* content;
    std::vector<PartAt> parts;
  };
  const Case cases[] = {
      {"ab cd\\S1/2;ef gh",
       {{"ab", 0, -1, 1}, {"cd", 0, -5 / 3.0 - 2.4, 1}, {"1", 1.6, -5 / 3.0 - 1, 1}, {"2", 1.6, -5 / 3.0 - 2.4, 1},
        {"ef", 2.4, -5 / 3.0 - 2.4, 1}, {"gh", 0, -5 / 3.0 - 4 - 1, 1}}},
      {"ab \\S12 34/5;", {{"ab", 0, -1, 1}, {"12 34", 0, -5 / 3.0 - 1, 1}, {"5", 1.6, -5 / 3.0 - 2.4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::vector<PartAt> parts = c.parts;
    for (PartAt& p : parts) p.along = Rounded(p.along), p.up = Rounded(p.up);
    EXPECT_EQ(StackedLayout(c.content, 1, 4).first, parts);
  }
}

struct DxfMTextStackDrawingTest : ::testing::Test, test::DxfFixture {
  // The shown texts and lines of the drawing, in slot order.
  std::vector<int> shown(EntityType type) {
    std::vector<int> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] == type && (p().entStatus[i] == Status::On || p().entStatus[i] == Status::Sel)) out.push_back(i);
    return out;
  }
};

// An MTEXT of height 1 at (2, 3), turned a quarter turn, on the layer NOTES in red and DASHED:
// "50" and the stack, whose parts and bar are its texts and a line of the drawing.
std::string StackedMTextFile() {
  return test::Entities({"MTEXT", "  8", "NOTES", "  6", "DASHED", " 62", "1", " 10", "2", " 20", "3", " 40", "1",
                         " 50", "90", "  1", "50{\\S1/2;}", "  0"});
}

TEST_F(DxfMTextStackDrawingTest, AStacksPartsAreTextsAndItsBarALineOfTheMTextsThatSaveDxfKeeps) {
  ASSERT_EQ(import(StackedMTextFile()), FileResult::Done);
  const std::vector<int> texts = shown(EntityType::Text), lines = shown(EntityType::Line);
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_EQ(lines.size(), 1u);
  std::vector<std::string> written;
  for (const int i : texts) written.push_back(p().entText[i]);
  EXPECT_EQ(written, (std::vector<std::string>{"50", "1", "2"}));
  const int bar = lines.front();
  for (const int i : {texts[0], texts[1], texts[2], bar}) {
    EXPECT_EQ(p().layName[std::size_t(p().entLayer[i])], "NOTES");
    EXPECT_EQ(p().entColour[i], p().entColour[texts[0]]);
    if (i != bar) {
      EXPECT_EQ(p().entAngle1[i], 90);
    }
  }
  EXPECT_EQ(p().entStyle[bar], 0) << "a bar is drawn solid, as the letters are";
  // Turned a quarter turn, the MTEXT's x axis runs up the file's y axis and its y axis to the
  // file's -x: the bar, 1.2 above the baseline, which lies 2.4 below the insertion point, stands
  // 1.2 right of it, and runs up from the end of "50" as far as the cell is wide (in drawing
  // units: 12 a file unit, y downward).
  const DxfTextMeasure measure = ImportedTextMeasure(p().platform.metrics, "Garamond");
  const double start = 3 + measure("50", 1), end = start + measure("1", 1);
  const PointF a = pt(bar, 1), b = pt(bar, 2);
  EXPECT_NEAR(a.x, (2 + 1.2) * 12, 1e-3);
  EXPECT_NEAR(b.x, (2 + 1.2) * 12, 1e-3);
  EXPECT_NEAR(std::min(a.y, b.y), -12 * end, 1e-3);
  EXPECT_NEAR(std::max(a.y, b.y), -12 * start, 1e-3);

  // Save DXF writes them as any texts and line, and Open DXF brings them back where they were.
  struct Kept {
    std::string text;
    PointF draw;
  };
  std::vector<Kept> before;
  for (const int i : texts) before.push_back({p().entText[i], pt(i, 1)});
  for (int i = 1; i < p().entCount; ++i)
    if (p().entStatus[i] == Status::On) p().entStatus[i] = Status::Sel;
  ASSERT_EQ(import(DxfFileOfSelection(p())), FileResult::Done);
  const std::vector<int> again = shown(EntityType::Text), barAgain = shown(EntityType::Line);
  ASSERT_EQ(again.size(), before.size());
  for (std::size_t k = 0; k < again.size(); ++k) {
    SCOPED_TRACE(before[k].text);
    EXPECT_EQ(p().entText[again[k]], before[k].text);
    EXPECT_NEAR(pt(again[k], 1).x, before[k].draw.x, 1e-3);
    EXPECT_NEAR(pt(again[k], 1).y, before[k].draw.y, 1e-3);
  }
  ASSERT_EQ(barAgain.size(), 1u);
  EXPECT_NEAR(pt(barAgain[0], 1).x, a.x, 1e-3);
  EXPECT_NEAR(pt(barAgain[0], 1).y, a.y, 1e-3);
  EXPECT_NEAR(pt(barAgain[0], 2).y, b.y, 1e-3);
}

}  // namespace
}  // namespace tav
