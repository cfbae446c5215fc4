#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "dxf/format/code_page.h"
#include "dxf/format/pairs.h"
#include "dxf/import/import.h"
#include "dxf/import/text_layout.h"
#include "dxf/kinds/mtext.h"
#include "ezdxf_support.h"
#include "support/fakes.h"
#include "text_box.h"

namespace tav {
namespace {

using ParagraphTexts = std::vector<std::string>;

// The groups of every MTEXT of a DXF file, in file order (views into `bytes`).
std::vector<std::vector<DxfPair>> MTextRecords(std::string_view bytes) {
  std::vector<std::vector<DxfPair>> records;
  DxfPairs pairs(bytes);
  DxfPair pair;
  bool inside = false;
  while (pairs.next(pair) == DxfPairs::State::Pair) {
    if (pair.code == 0) {
      inside = pair.value == "MTEXT";
      if (inside) records.emplace_back();
    } else if (inside) {
      records.back().push_back(pair);
    }
  }
  return records;
}

// An MTEXT of ezdxf_mtexts.py's input.
struct MTextCase {
  std::string text;
  int attachment = 1;
  double height = 1, width = 0, spacing = 1, rotation = 0;
  double x = 0, y = 0;
};

std::string MTextCaseJson(const MTextCase& s) {
  std::string text;
  for (const char c : s.text) {
    if (c == '\\' || c == '"') text += '\\';
    text += c;
  }
  return "{\"text\": \"" + text + "\", \"attachment\": " + std::to_string(s.attachment) +
         ", \"height\": " + std::to_string(s.height) + ", \"width\": " + std::to_string(s.width) +
         ", \"spacing\": " + std::to_string(s.spacing) + ", \"rotation\": " + std::to_string(s.rotation) +
         ", \"insert\": [" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]}\n";
}

// What ezdxf wrote and read of the MTEXTs `cases`.
struct EzdxfMTexts {
  std::string file;                        // the DXF file ezdxf wrote
  std::vector<ParagraphTexts> exact, fast;     // plain_text(split=True), fast=False and fast=True
};

std::optional<EzdxfMTexts> WrittenByEzdxf(const std::vector<MTextCase>& cases) {
  std::string input;
  for (const MTextCase& s : cases) input += MTextCaseJson(s);
  const test::ScratchFile out("mtexts.dxf");
  const auto lines = test::EzdxfScriptLines("ezdxf_mtexts.py", input, "'" + out.string() + "'");
  if (!lines) return std::nullopt;
  EzdxfMTexts e;
  e.file = test::ReadBytes(out.path());
  for (const std::string& line : *lines) {
    ParagraphTexts fields;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));
    const std::string mode = fields.front();
    fields.erase(fields.begin());
    (mode == "A" ? e.exact : e.fast).push_back(fields);
  }
  return e;
}

TEST(DxfMTextTest, TheTextIsWhatEzdxfReadsInTheFileItWrote) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  std::string longText;
  for (int k = 0; k < 60; ++k) longText += "Chunk " + std::to_string(k) + " ";
  // Only "/" stacks: ezdxf reads a caret, the divider of a "^" stack, as a caret code first.
  const std::vector<MTextCase> cases = {
      {"Plain text"},
      {"First\\PSecond\\P\\PFourth"},
      {"Ends with a break\\P"},
      {"Other column\\Nstarts a line"},
      {"Line^Jfeed"},
      {"{\\fArial|b1|i0|c0|p34;Bold} and {\\H2.5x;big}, \\C1;red, \\c255;blue, \\H0.5;small"},
      {"\\LUnder\\l \\OOver\\o \\KStrike\\k \\A1;middle \\Q15;slanted \\W0.8;narrow \\T1.1;spaced"},
      {"\\pxqc;Centred, \\pi-1,l2;indented"},
      {"Rise 1\\S1/2; inch, \\S\\;a/b\\/c; escaped"},
      {"Escapes \\\\ \\{ \\} and an unknown \\a"},
      {"Angle 45%%d, %%p0.5, %%c10, 50% off"},
      {"Unicode \\U+00B0 \\U+2300 Größe €"},
      {"Non\\~breaking"},
      {"Colour {\\C3;green\\Pnext} line"},
      {longText},
  };
  const auto ezdxf = WrittenByEzdxf(cases);
  ASSERT_TRUE(ezdxf);
  const auto records = MTextRecords(ezdxf->file);
  ASSERT_EQ(records.size(), cases.size());
  ASSERT_EQ(ezdxf->exact.size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].text);
    const auto m = ReadDxfMText(records[k]);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->content, cases[k].text);
    const ParagraphTexts ours = MTextParagraphs(m->content);
    // ezdxf's exact reading; its fast one, where it agrees (the fast one takes "\N" for a blank
    // and "\~" for the start of a code that runs to the next ";").
    EXPECT_EQ(ours, ezdxf->exact[k]);
    if (ezdxf->fast[k] == ezdxf->exact[k]) {
      EXPECT_EQ(ours, ezdxf->fast[k]);
    }
  }
}

TEST(DxfMTextTest, StacksOfEveryKindAndTheCodesATextTakes) {
  struct Case {
    const char* content;
    bool utf8;
    ParagraphTexts expected;
  };
  const Case cases[] = {
      // A diagonal ("#") and a tolerance ("^") stack show as the "/" one does; "^ " is the
      // caret, which divides too.
      {"\\S3#4; in, \\S+0.1^-0.2; and \\S+0.1^ -0.2;", true, {"3/4 in, +0.1/-0.2 and +0.1/-0.2"}},
      // A stack without its ";" runs to the end; one without a divider is its text.
      {"\\S1/2 and more", true, {"1/2 and more"}},
      {"\\S12;", true, {"12"}},
      // As in a TEXT: "%%%" a percent sign, "%%u" removed, "^I" a tab, "^ " a caret, "%%176".
      {"100%%% %%uunder%%u^Itab ^ caret %%176", true, {"100% under\ttab ^caret \u00B0"}},
      // A file before release 2007 is Windows-1252.
      {"Gr\xF6\xDF" "e \x80", false, {"Gr\u00F6\u00DF" "e \u20AC"}},
      // "^M^J", the line break this program's writer gives a text, ends a line.
      {"One^M^JTwo", true, {"One", "Two"}},
      // Paragraph codes are not shown, tab stops among them; one without its ";" is removed, the
      // text after it kept.
      {"\\pxt4,c8;Tabs\\P\\pxqc;centred", true, {"Tabs", "centred"}},
      {"Kept \\pxqc", true, {"Kept xqc"}},
      {"Kept\\p", true, {"Kept"}},
      // A backslash that ends the text is dropped; braces alone leave nothing.
      {"Tail \\", true, {"Tail "}},
      {"{}", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(MTextParagraphs(DxfCodePage(c.utf8, std::nullopt).characters(c.content)), c.expected);
  }
}

TEST(DxfMTextTest, ReadingTheGroups) {
  auto read = [](std::vector<DxfPair> groups) { return ReadDxfMText(groups); };
  // Chunks in order, then the last group 1; an embedded object's groups stand in for missing
  // ones only.
  const auto m = read({{100, "AcDbMText"}, {10, "1"},  {20, "2"},  {30, "3"},  {40, "0.5"}, {41, "0"},
                       {71, "5"},          {3, "ab"},  {3, "cd"},  {1, "x"},   {1, "ef"},   {50, "30"},
                       {44, "9"},          {210, "0"}, {220, "0"}, {230, "0"}, {101, "Embedded Object"},
                       {10, "0"},          {20, "1"},  {11, "7"},  {21, "7"},  {40, "12"},  {1, "no"}});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->content, "abcdef");
  EXPECT_EQ(m->insert, (DxfVec{1, 2, 3}));
  EXPECT_EQ(m->xAxis, (DxfVec{0, 1, 0}));  // the embedded object's, the MTEXT giving none
  EXPECT_EQ(m->rotation, 30);
  EXPECT_EQ(m->extrusion, (DxfVec{0, 0, 1}));  // a null extrusion
  EXPECT_EQ(m->height, 0.5);
  EXPECT_EQ(m->width, 0);  // its own 41, not the embedded object's 40
  EXPECT_EQ(m->lineSpacing, 4);
  EXPECT_EQ(m->attachment, 5);

  const auto defaults = read({{40, "2"}, {11, "0"}, {21, "0"}, {71, "12"}, {44, "0"}, {41, "-3"}});
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->xAxis, std::nullopt);  // a null x axis leaves the rotation to count
  EXPECT_EQ(defaults->attachment, 1);
  EXPECT_EQ(defaults->lineSpacing, 0.25);
  EXPECT_EQ(defaults->width, 0);

  // A number group that holds no number, or no height to draw at.
  EXPECT_FALSE(read({{40, "1"}, {10, "nan"}}));
  EXPECT_FALSE(read({{40, "1"}, {21, "1e39"}}));
  EXPECT_FALSE(read({{40, "0"}, {1, "text"}}));
  EXPECT_FALSE(read({{1, "text"}}));
}

using test::WidthByCharacters;

TEST(DxfMTextTest, EachAttachmentHangsTheLinesWhereEzdxfDrawsThem) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  std::vector<MTextCase> cases;
  for (int attachment = 1; attachment <= 9; ++attachment)
    cases.push_back({"Ground floor\\PPlan\\P\\PNorth wing", attachment, 0.5, 0, 1, 0, 2, 1});
  cases.push_back({"One line", 5, 0.25, 0, 1, 0, -1, 4});
  cases.push_back({"Turned\\Pand spaced\\Pout", 8, 0.5, 0, 1.5, 30, 3, -2});
  cases.push_back({"alpha beta gamma delta epsilon zeta", 6, 0.5, 6, 1, 0, 0, 0});
  cases.push_back({"Größe {\\C1;über} Maß\\Pzwei", 3, 1, 0, 1, 0, 0, 0});
  const auto ezdxf = WrittenByEzdxf(cases);
  ASSERT_TRUE(ezdxf);
  const auto rows = test::EzdxfScriptLines("ezdxf_text_boxes.py", ezdxf->file, "0.8");
  ASSERT_TRUE(rows);
  std::vector<std::vector<test::EzdxfBoxRow>> theirs(cases.size());
  for (const std::string& row : *rows) {
    const test::EzdxfBoxRow r = test::ReadEzdxfBoxRow(row);
    ASSERT_LT(r.entity, cases.size());
    if (!r.text.empty()) theirs[r.entity].push_back(r);  // ezdxf draws an empty line as nothing
  }
  const auto records = MTextRecords(ezdxf->file);
  ASSERT_EQ(records.size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].text + ", attachment " + std::to_string(cases[k].attachment));
    const auto m = ReadDxfMText(records[k]);
    ASSERT_TRUE(m);
    const std::vector<DxfMTextLine> lines = LayOutMText(*m, WidthByCharacters);
    ASSERT_EQ(lines.size(), theirs[k].size());
    // ezdxf takes the letters' descent as 0.333 of the height and their small letters as 0.666
    // of it, not a third and two thirds.
    const double r = m->rotation * std::numbers::pi / 180;
    const test::BoxPoint along{std::cos(r), std::sin(r)}, up{-std::sin(r), std::cos(r)};
    const test::BoxPoint insert{m->insert.x, m->insert.y};
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const DxfMTextLine& line = lines[j];
      EXPECT_EQ(line.text, theirs[k][j].text);
      const double length = WidthByCharacters(line.text, m->height);
      const double start = line.along - length * (line.justification == 1 ? 0.5 : line.justification == 2 ? 1 : 0);
      test::ExpectSameBox(test::BoxAlong(insert + start * along + line.up * up, along, up, length, m->height),
                          theirs[k][j].box, 1e-3 * m->height);
    }
  }
}

TEST(DxfMTextTest, LinesHangFromTheAttachmentPoint) {
  // Height 1, baseline to baseline 5/3, three lines of which the middle one is empty: from the
  // top the baselines lie at -1, -8/3 and -13/3. From the middle the point lies halfway between
  // the top of the first line's small letters (-1/3) and the last baseline, at -7/3; from the
  // bottom the last baseline lies a third of the height above it.
  struct Case {
    int attachment;
    double a, b;  // the two lines' heights above the point
    int justification;
  };
  const Case cases[] = {
      {1, -1, -13 / 3.0, 0},
      {5, 4 / 3.0, -2, 1},
      {9, 11 / 3.0, 1 / 3.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attachment);
    DxfMText m;
    m.height = 1;
    m.attachment = c.attachment;
    m.content = "a\\P\\Pb";
    const std::vector<DxfMTextLine> lines = LayOutMText(m, WidthByCharacters);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "a");
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_NEAR(lines[0].up, c.a, 1e-12);
    EXPECT_NEAR(lines[1].up, c.b, 1e-12);
    for (const DxfMTextLine& line : lines) {
      EXPECT_EQ(line.along, 0);
      EXPECT_EQ(line.justification, c.justification);
    }
  }
}

TEST(DxfMTextTest, LinesOfTwoHeightsHangByTheFirstAndTheLastLinesOwnHeights) {
  // "\H3;A\P\H1;B": from the top, A's baseline lies 3 below the point and B's 5 + 1 below. From
  // the middle the point lies halfway between B's baseline and the top of A's small letters (2
  // above A's baseline); from the bottom, B's baseline lies a third of B's height above it, not a
  // third of A's.
  struct Row {
    int attachments[3];
    double first, last;  // the lines' baselines above the point
  };
  const Row rows[] = {
      {{1, 2, 3}, -3, -6},
      {{4, 5, 6}, 0.5, -2.5},
      {{7, 8, 9}, 10 / 3.0, 1 / 3.0},
  };
  for (const Row& row : rows) {
    for (const int attachment : row.attachments) {
      SCOPED_TRACE(attachment);
      DxfMText m;
      m.height = 1;
      m.attachment = attachment;
      m.content = "\\H3;A\\P\\H1;B";
      const std::vector<DxfMTextLine> lines = LayOutMText(m, WidthByCharacters);
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0].text, "A");
      EXPECT_EQ(lines[1].text, "B");
      EXPECT_NEAR(lines[0].up, row.first, 1e-12);
      EXPECT_NEAR(lines[1].up, row.last, 1e-12);
    }
  }
}

TEST(DxfMTextTest, LinesWrapAtWordsToTheReferenceWidth) {
  // The test metrics make a byte of a line 0.5 of its size wide, and an imported text is drawn
  // kDrawnLengthPerMeasured of that at a size of kDxfSizePerFileHeight times its height: widths
  // below are in such bytes at height 1, so that 8.5 of them hold 8 bytes.
  const double byte = kDrawnLengthPerMeasured * 0.5 * kDxfSizePerFileHeight / 12;
  const test::FakeTextMetrics metrics;
  const DxfTextMeasure measure = ImportedTextMeasure(metrics, "Garamond");
  struct Case {
    const char* content;
    double height, width;
    ParagraphTexts lines;
  };
  const Case cases[] = {
      // A word wider than the width stands alone.
      {"ab cd ef ghijklmnopq rs", 1, 8.5, {"ab cd ef", "ghijklmnopq", "rs"}},
      {"ghijklmnopq", 1, 8.5, {"ghijklmnopq"}},
      // Each paragraph wraps on its own; blanks inside a line and an indent stay, blanks at a
      // break and at a line's end go.
      {"ab cd ef gh\\Pij", 1, 8.5, {"ab cd ef", "gh", "ij"}},
      {"  ab  cd ef   ", 1, 8.5, {"  ab  cd", "ef"}},
      // The height the lines are measured at.
      {"ab cd ef", 2, 8.5, {"ab", "cd", "ef"}},
      // No reference width: no wrapping.
      {"ab cd ef ghijklmnopq rs", 1, 0, {"ab cd ef ghijklmnopq rs"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    DxfMText m;
    m.height = c.height;
    m.width = c.width * byte;
    m.content = c.content;
    ParagraphTexts got;
    for (const DxfMTextLine& line : LayOutMText(m, measure)) got.push_back(line.text);
    EXPECT_EQ(got, c.lines);
  }
}

// A paragraph as its stretches: each one's text, height and width factor.
struct Stretch {
  std::string text;
  double height, factor;
  bool operator==(const Stretch&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Stretch& s) {
  return out << "{\"" << s.text << "\", " << s.height << ", " << s.factor << "}";
}
std::vector<std::vector<Stretch>> StretchesOf(const std::vector<DxfMTextParagraph>& paragraphs) {
  std::vector<std::vector<Stretch>> out;
  for (const DxfMTextParagraph& p : paragraphs) {
    std::vector<Stretch>& stretches = out.emplace_back();
    for (std::size_t k = 0; k < p.formats.size(); ++k) {
      const std::size_t end = k + 1 < p.formats.size() ? p.formats[k + 1].from : p.text.size();
      stretches.push_back({p.text.substr(p.formats[k].from, end - p.formats[k].from), p.formats[k].height,
                           p.formats[k].widthFactor});
    }
  }
  return out;
}

TEST(DxfMTextTest, InlineHeightsAndWidthFactorsHoldToTheEndOfTheirBraces) {
  // From a height of 1 and the style's width factor, 0.75 in the last rows.
  struct Case {
    const char* content;
    double factor;
    std::vector<std::vector<Stretch>> paragraphs;
  };
  const Case cases[] = {
      // A value replaces the height or the factor, a value with "x" multiplies it.
      {"\\H3;BIG", 1, {{{"BIG", 3, 1}}}},
      {"{\\H2x;TWICE}", 1, {{{"TWICE", 2, 1}}}},
      {"\\W0.5;SLIM", 1, {{{"SLIM", 1, 0.5}}}},
      {"\\H0.5x;\\H3x;a", 1, {{{"a", 1.5, 1}}}},
      // Up to the end of the braces they stand in, across paragraphs.
      {"a{\\H2x;b}c", 1, {{{"a", 1, 1}, {"b", 2, 1}, {"c", 1, 1}}}},
      {"{\\W2;a\\Pb}c", 1, {{{"a", 1, 2}}, {{"b", 1, 2}, {"c", 1, 1}}}},
      {"\\H2;a\\P\\Pb", 1, {{{"a", 2, 1}}, {{"", 2, 1}}, {{"b", 2, 1}}}},
      // A value is taken without its sign; one that gives nothing above 0, or a height no 32-bit
      // number holds, changes nothing; a factor is held within those a text keeps.
      {"\\H-2;a\\H0;b\\W0x;c\\H1e39;d", 1, {{{"abcd", 2, 1}}}},
      {"\\W200;a\\W0.001;b", 1, {{{"a", 1, 100}, {"b", 1, 0.01f}}}},
      // Braces that hold nothing, or a change back, start no stretch.
      {"a{\\H3;}b\\H2;\\H1;c", 1, {{{"abc", 1, 1}}}},
      // The style's factor is where a text starts and what "x" multiplies.
      {"a\\W0.5x;b{\\W2;c}", 0.75, {{{"a", 1, 0.75}, {"b", 1, 0.375}, {"c", 1, 2}}}},
      // A stack is a stretch of its own, in the height and factor in force.
      {"\\H2;a\\S1/2;", 0.75, {{{"a", 2, 0.75}, {std::string(1, kDxfMTextStackMark), 2, 0.75}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(StretchesOf(MTextFormattedParagraphs(c.content, 1, c.factor)), c.paragraphs);
  }
}

TEST(DxfMTextTest, AnMTextStartsFromItsTextStylesWidthFactor) {
  // The STYLE table: "Narrow" at 0.5, "Plain" without a factor, "Broken" at one that is none.
  const auto style = [](std::string_view name, std::initializer_list<std::string_view> more) {
    std::string entry = "  0\r\nSTYLE\r\n  2\r\n" + std::string(name) + "\r\n";
    for (std::string_view line : more) (entry += line) += "\r\n";
    return entry;
  };
  const std::string tables = "  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nSTYLE\r\n" +
                             style("Narrow", {" 41", "0.5"}) + style("Standard", {" 41", "0.75"}) +
                             style("Plain", {}) + style("Broken", {" 41", "-2"}) +
                             "  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n";
  struct Case {
    const char* style;  // group 7, none when empty
    const char* content;
    std::vector<double> factors;
  };
  const Case cases[] = {
      {"NARROW", "Text", {0.5}},
      {"", "Text", {0.75}},  // "Standard"
      {"Plain", "Text", {1}},
      {"Broken", "Text", {1}},
      {"Missing", "Text", {1}},
      {"Narrow", "a{\\W2x;b}", {0.5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + c.content);
    std::string mtext = "  0\r\nMTEXT\r\n 40\r\n1\r\n  1\r\n" + std::string(c.content) + "\r\n";
    if (*c.style) mtext += "  7\r\n" + std::string(c.style) + "\r\n";
    const DxfDrawing d =
        ParseDxf(tables + "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + mtext + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    std::vector<double> factors;
    for (const DxfEntity& e : d.entities) factors.push_back(e.widthFactor);
    EXPECT_EQ(factors, c.factors);
  }
}

TEST(DxfMTextTest, ALineOfSeveralHeightsOrFactorsIsATextOfEachSetOneAfterAnother) {
  // Lengths by 0.8 x characters x height, times the factor. "a{\H2x;b}c": 0.8, 1.6 and 0.8 long.
  struct Part {
    const char* text;
    double along, up, height, factor;
    int justification;
  };
  struct Case {
    const char* what;
    const char* content;
    int attachment;
    std::vector<Part> parts;
  };
  const Case cases[] = {
      // The line's baseline lies its tallest height below the top.
      {"left", "a{\\H2x;b}c", 1, {{"a", 0, -2, 1, 1, 0}, {"b", 0.8, -2, 2, 1, 0}, {"c", 2.4, -2, 1, 1, 0}}},
      {"centred", "a{\\H2x;b}c", 2, {{"a", -1.6, -2, 1, 1, 0}, {"b", -0.8, -2, 2, 1, 0}, {"c", 0.8, -2, 1, 1, 0}}},
      {"right", "a{\\W0.5;b}", 3, {{"a", -1.2, -1, 1, 1, 0}, {"b", -0.4, -1, 1, 0.5, 0}}},
      // One height and factor: one text justified as the attachment says, at its own height.
      {"one part", "\\H3;BIG", 2, {{"BIG", 0, -3, 3, 1, 1}}},
      // Each line's top lies 5/3 of its tallest height below the one before's.
      {"lines", "\\H2;A\\P\\H1;B\\PC", 1,
       {{"A", 0, -2, 2, 1, 0}, {"B", 0, -10 / 3.0 - 1, 1, 1, 0}, {"C", 0, -10 / 3.0 - 5 / 3.0 - 1, 1, 1, 0}}},
      // From the bottom the last baseline lies a third of its height above the point; a part of
      // blanks alone draws nothing but takes its room.
      {"bottom", "a{\\H3; }b", 7, {{"a", 0, 1, 1, 1, 0}, {"b", 3.2, 1, 1, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DxfMText m;
    m.height = 1;
    m.attachment = c.attachment;
    m.content = c.content;
    const std::vector<DxfMTextLine> lines = LayOutMText(m, WidthByCharacters);
    ASSERT_EQ(lines.size(), c.parts.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const Part& e = c.parts[k];
      SCOPED_TRACE(e.text);
      EXPECT_EQ(lines[k].text, e.text);
      EXPECT_NEAR(lines[k].along, e.along, 1e-12);
      EXPECT_NEAR(lines[k].up, e.up, 1e-12);
      EXPECT_EQ(lines[k].height, e.height);
      EXPECT_EQ(lines[k].widthFactor, e.factor);
      EXPECT_EQ(lines[k].justification, e.justification);
    }
  }
}

// The texts of laid-out lines, the parts of a line of several stretches joined (those of one
// baseline); a part of blanks alone, which gives no text, is missing from them.
ParagraphTexts JoinedLines(const std::vector<DxfMTextLine>& lines) {
  ParagraphTexts joined;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k == 0 || lines[k].up != lines[k - 1].up) joined.emplace_back();
    joined.back() += lines[k].text;
  }
  return joined;
}

TEST(DxfMTextTest, WrappingTakesEachStretchAtItsOwnHeightAndFactor) {
  // A reference width of 4.5: "ab cd ef" is 6.4 long at height 1 and factor 1, "ab cd" 4; at
  // height 0.5 "ab cd" is 2 and " ef" 2.4 at height 1.
  struct Case {
    const char* content;
    ParagraphTexts lines;
  };
  const Case cases[] = {
      {"ab cd ef", {"ab cd", "ef"}},
      {"\\W0.5;ab cd ef", {"ab cd ef"}},
      {"ab {\\H2;cd} ef", {"ab", "cd", "ef"}},
      {"{\\H0.5;ab cd} ef", {"ab cd ef"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    DxfMText m;
    m.height = 1;
    m.width = 4.5;
    m.content = c.content;
    EXPECT_EQ(JoinedLines(LayOutMText(m, WidthByCharacters)), c.lines);
  }
}

// How long a text is by a rule its words alone do not give: a byte is 1 long at height 1, and a
// blank after an "x" 0.3 shorter, after a "y" 0.3 longer. A line summed word by word (each with
// the blanks before it) is then longer than the whole line where an "x" ends a word, shorter
// where a "y" does.
double KernedAtBlanks(std::string_view text, double height) {
  double length = double(text.size());
  for (std::size_t k = 1; k < text.size(); ++k)
    if (text[k] == ' ') length += text[k - 1] == 'x' ? -0.3 : text[k - 1] == 'y' ? 0.3 : 0;
  return length * height;
}

// The lines of an MTEXT of height 1 wrapped to `width` by the plain rule, the line measured whole,
// stretch by stretch, for every word: each paragraph without its trailing blanks, a line taking
// each next word while the line up to its end is not longer than the width (its first word
// always), a line after a break starting at its first word.
ParagraphTexts WrappedMeasuringWholeLines(std::string_view content, double width, const DxfTextMeasure& measure) {
  ParagraphTexts lines;
  for (const DxfMTextParagraph& p : MTextFormattedParagraphs(content, 1, 1)) {
    const auto length = [&](std::size_t begin, std::size_t end) {
      double sum = 0;
      for (std::size_t f = 0; f < p.formats.size(); ++f) {
        const std::size_t from = std::max(begin, p.formats[f].from);
        const std::size_t to = std::min(end, f + 1 < p.formats.size() ? p.formats[f + 1].from : p.text.size());
        if (from < to) sum += measure(p.text.substr(from, to - from), p.formats[f].height) * p.formats[f].widthFactor;
      }
      return sum;
    };
    const std::string_view text = std::string_view(p.text).substr(0, p.text.find_last_not_of(' ') + 1);
    std::size_t begin = 0, end = 0;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t start = text.find_first_not_of(' ', at);
      const std::size_t stop = std::min(text.find(' ', start), text.size());
      if (end > begin && length(begin, stop) > width) {
        lines.emplace_back(text.substr(begin, end - begin));
        begin = start;
      }
      end = at = stop;
    }
    lines.emplace_back(text.substr(begin, end - begin));
  }
  return lines;
}

std::string Repeated(std::string_view word, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) (text += k > 0 ? " " : "") += word;
  return text;
}

TEST(DxfMTextTest, LinesBreakWhereTheWholeLineIsLongerThanTheWidth) {
  // Where the words summed one by one and the whole line lie on either side of the width, the
  // whole line decides. "ax ax ax" is 7.4 long, its words summed 8; "ay ay ay" is 8.6, summed 8.
  // A line exactly as long as the width is not longer: it takes its last word.
  struct Case {
    std::string content;
    double width;
    ParagraphTexts lines;
  };
  const Case cases[] = {
      {"ax ax ax ax", 7.5, {"ax ax ax", "ax"}},
      {"ax ax ax ax", KernedAtBlanks("ax ax ax", 1), {"ax ax ax", "ax"}},
      {"ay ay ay ay", 8.5, {"ay ay", "ay ay"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    DxfMText m;
    m.height = 1;
    m.width = c.width;
    m.content = c.content;
    EXPECT_EQ(JoinedLines(LayOutMText(m, KernedAtBlanks)), c.lines);
  }
  // At every width, the lines the plain rule gives: in long lines the sum and the whole part by
  // several words, and a word may hold a change of height or width factor.
  const std::string texts[] = {
      Repeated("ax", 40),
      Repeated("ay", 40),
      Repeated("ax ay ay", 15),
      "  ay ax  ay ay ax\\Pax ay   ax ay ay",
      "a{\\H2x;xy} ay a{\\H2x;y}y ax xa{\\W0.5;y x}y ay ay b{\\H0.5;x y}x xy",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    DxfMText m;
    m.height = 1;
    m.content = text;
    for (m.width = 0.5; m.width < 1.05 * double(text.size()); m.width += 0.1) {
      SCOPED_TRACE(m.width);
      ASSERT_EQ(JoinedLines(LayOutMText(m, KernedAtBlanks)),
                WrappedMeasuringWholeLines(text, m.width, KernedAtBlanks));
    }
  }
}

TEST(DxfMTextTest, WrappingMeasuresTheTextAboutOnceNotEachLineAgainForEachWord) {
  // Measured in bytes times the height. At a width that holds all but the last word, twice the
  // words are measured in about twice the bytes; measuring each line again from its start for
  // each word it takes would be four times. A paragraph that fits is measured once.
  struct Case {
    const char* word;     // "{\W0.5;a}b": each word two stretches, 1.5 long
    double wordAndBlank;  // how much longer a line grows by each word
    double width;         // the reference width, past that many times the words
    std::size_t lines;
  };
  const Case cases[] = {
      {"ab", 3, 0, 1},
      {"ab", 3, -2.5, 2},
      {"{\\W0.5;a}b", 2.5, -2.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " width " + std::to_string(c.width));
    std::size_t bytes[2] = {};
    for (const int twice : {0, 1}) {
      const int words = 1000 << twice;
      DxfMText m;
      m.height = 1;
      m.content = Repeated(c.word, words);
      m.width = c.wordAndBlank * words + c.width;
      const DxfTextMeasure counting = [&](std::string_view text, double height) {
        bytes[twice] += text.size();
        return double(text.size()) * height;
      };
      EXPECT_EQ(JoinedLines(LayOutMText(m, counting)).size(), c.lines);
      if (c.lines == 1) {
        EXPECT_EQ(bytes[twice], 3u * words - 1);
      }
    }
    EXPECT_NEAR(double(bytes[1]) / double(bytes[0]), 2, 0.2);
  }
}

TEST(DxfMTextTest, AParagraphOfManyLinesIsMeasuredAFewTimesOver) {
  // 2,000 words "ab", 5,999 bytes, wrapped into lines of 100 words (299 bytes long) and of 500
  // (1,499 bytes), measured in bytes times the height. Each line takes back at most its last word,
  // so the bytes measured stay a few times the paragraph's own, however many lines there are.
  constexpr int kWords = 2000;
  const std::string content = Repeated("ab", kWords);
  for (const int wordsPerLine : {100, 500}) {
    SCOPED_TRACE(std::to_string(wordsPerLine) + " words a line");
    std::size_t bytes = 0;
    const DxfTextMeasure counting = [&](std::string_view text, double height) {
      bytes += text.size();
      return double(text.size()) * height;
    };
    DxfMText m;
    m.height = 1;
    m.content = content;
    m.width = 3.0 * wordsPerLine;  // a line of that many words and the blank after it
    const ParagraphTexts lines = JoinedLines(LayOutMText(m, counting));
    ASSERT_EQ(lines.size(), std::size_t(kWords / wordsPerLine));
    EXPECT_EQ(lines.front(), Repeated("ab", wordsPerLine));
    EXPECT_LE(bytes, 6 * content.size());
  }
}

}  // namespace
}  // namespace tav
