// An MTEXT's paragraph codes ("\p...;"): where each line stands in the MTEXT's box by its
// paragraph's alignment and indents, and how far its lines wrap; checked in exact widths, and
// against ezdxf's layout of the same file in the widths of the program's face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/kinds/mtext.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"
#include "text_box.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

using test::WidthByCharacters;

// A line or part of one as laid out: its text, where it stands along the MTEXT's x axis and the
// justification it hangs from there (0 left, 1 centre, 2 right).
struct Placed {
  std::string text;
  double along;
  int justification;
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{\"" << p.text << "\", " << p.along << ", " << p.justification << "}";
}

// The MTEXT's lines laid out in WidthByCharacters, each place rounded to 1e-9.
std::vector<Placed> PlacedLines(const DxfMText& m) {
  std::vector<Placed> out;
  for (const DxfMTextLine& line : LayOutMText(m, WidthByCharacters))
    out.push_back({line.text, std::round(line.along * 1e9) / 1e9, line.justification});
  return out;
}

TEST(DxfMTextParagraphTest, EachLineStandsInTheBoxAsItsParagraphsCodesSay) {
  // At height 1 each character 0.8 wide: "AB" 1.6, "ABCD" 3.2, "ABCDEFGH" 6.4. The box is the
  // reference width, left of, centred on or right of the point by the attachment's column; or
  // without one as wide as the widest line with its indents.
  struct Case {
    const char* what;
    const char* content;
    int attachment;
    double width;
    std::vector<Placed> lines;
    double height = 1;
  };
  const Case cases[] = {
      {"centred, box right of the point", "\\pxqc;AB\\PABCDEFGH", 1, 10, {{"AB", 5, 1}, {"ABCDEFGH", 5, 1}}},
      {"centred, the box the widest line", "\\pxqc;AB\\PABCDEFGH", 1, 0, {{"AB", 3.2, 1}, {"ABCDEFGH", 3.2, 1}}},
      {"right, box centred on the point", "\\pxqr;AB", 2, 10, {{"AB", 5, 2}}},
      {"left, box left of the point", "\\pxql;AB\\PABCD", 9, 10, {{"AB", -10, 0}, {"ABCD", -10, 0}}},
      {"left, no width", "\\pxql;AB\\PABCD", 3, 0, {{"AB", -3.2, 0}, {"ABCD", -3.2, 0}}},
      {"justified and distributed as left", "\\pxqj;AB\\P\\pxqd;CD", 3, 10, {{"AB", -10, 0}, {"CD", -10, 0}}},
      {"the default follows the attachment", "\\pxqc;AB\\P\\pxq*;CD\\P\\pq;EF", 3, 10,
       {{"AB", -5, 1}, {"CD", 0, 2}, {"EF", 0, 2}}},
      // Indents, in multiples of the MTEXT's height, narrow the box on their sides.
      {"left indent, centred", "\\pxl2,qc;AB", 1, 10, {{"AB", 6, 1}}},
      {"right indent, right", "\\pxr2,qr;AB", 1, 10, {{"AB", 8, 2}}},
      {"indents at height 2", "\\pxl1,r2,qc;AB", 1, 10, {{"AB", 4, 1}}, 2},
      {"an indent without alignment", "\\pxl2;AB", 2, 10, {{"AB", 1, 1}}},
      {"first-line indent", "\\pi3,l1;AB\\PCD", 1, 10, {{"AB", 4, 0}, {"CD", 4, 0}}},
      {"reset by \"l*\"", "\\pl2;AB\\P\\pl*;CD", 1, 10, {{"AB", 2, 0}, {"CD", 0, 0}}},
      {"the widest line with its indents", "\\pxl2,qr;AB\\PABCD", 1, 0, {{"AB", 5.2, 2}, {"ABCD", 5.2, 2}}},
      // Which paragraph a code governs: a paragraph takes the properties in force at its end, and
      // a code in braces holds to their end.
      {"in the second paragraph only", "AB\\P\\pxqr;CD\\PEF", 1, 10, {{"AB", 0, 0}, {"CD", 10, 2}, {"EF", 10, 2}}},
      {"in braces", "{\\pxqc;AB}\\PCD", 1, 10, {{"AB", 0, 0}, {"CD", 0, 0}}},
      {"in braces across a paragraph", "{\\pxqc;AB\\PCD}\\PEF", 1, 10, {{"AB", 5, 1}, {"CD", 0, 0}, {"EF", 0, 0}}},
      {"in the middle of a paragraph", "AB\\pxqc;CD\\PEF", 1, 10, {{"ABCD", 5, 1}, {"EF", 5, 1}}},
      {"after a line feed", "AB^JCD\\pxqc;EF", 1, 10, {{"AB", 0, 0}, {"CDEF", 5, 1}}},
      // Tab stops, "x", an unknown option and an indent no 32-bit number holds change nothing.
      {"tab stops", "\\pxqc;AB\\pxt4,r8,c12;CD", 1, 10, {{"ABCD", 5, 1}}},
      {"unknown options", "\\pxz9,,qr;AB", 1, 10, {{"AB", 10, 2}}},
      {"an indent too large", "\\pxl2;\\pl1e39,qc;AB", 1, 10, {{"AB", 6, 1}}},
      // A line of several heights stands as a whole: "a{\H2x;b}c" is 3.2 long.
      {"parts of a centred line", "\\pxqc;a{\\H2x;b}c", 1, 10, {{"a", 3.4, 0}, {"b", 4.2, 0}, {"c", 5.8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DxfMText m;
    m.height = c.height;
    m.width = c.width;
    m.attachment = c.attachment;
    m.content = c.content;
    EXPECT_EQ(PlacedLines(m), c.lines);
  }
}

TEST(DxfMTextParagraphTest, AParagraphWrapsInTheWidthItsIndentsLeave) {
  // At height 1 and a width of 8: "ab cd" is 4 long, "ab cd ef" 6.4. The first line wraps in the
  // width less the left, first-line and right indents, the others less the left and right ones.
  struct Case {
    const char* content;
    std::vector<Placed> lines;
  };
  const Case cases[] = {
      {"ab cd ef gh", {{"ab cd ef", 0, 0}, {"gh", 0, 0}}},
      {"\\pl2;ab cd ef gh", {{"ab cd", 2, 0}, {"ef gh", 2, 0}}},
      {"\\pr3;ab cd ef gh", {{"ab cd", 0, 0}, {"ef gh", 0, 0}}},
      {"\\pi-2,l2;ab cd ef gh ij", {{"ab cd ef", 0, 0}, {"gh ij", 2, 0}}},
      {"\\pi2;ab cd ef gh ij kl", {{"ab cd", 2, 0}, {"ef gh ij", 0, 0}, {"kl", 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    DxfMText m;
    m.height = 1;
    m.width = 8;
    m.content = c.content;
    EXPECT_EQ(PlacedLines(m), c.lines);
  }
}

// An MTEXT of height 1 at (0, y), `width` its reference width (none for 0).
std::string MTextAt(double y, const std::string& content, int attachment, double width) {
  std::string out = test::DxfText({"  0", "MTEXT", "100", "AcDbEntity", "  8", "0", "100", "AcDbMText", " 10", "0",
                                   " 20", std::to_string(y), " 30", "0", " 40", "1", " 71",
                                   std::to_string(attachment), "  1", content});
  if (width > 0) out += test::DxfText({" 41", std::to_string(width)});
  return out;
}

// A line of text along the x axis: its text without blanks, and where its baseline starts and
// ends and its height.
struct DrawnLine {
  std::string key;
  double left, right, y;
};

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' '; });
  return text;
}

// The lines ezdxf lays out of the file (ezdxf_face_text_lines.py), in the program's face.
std::vector<DrawnLine> EzdxfLinesOf(const std::string& file) {
  const auto rows = test::EzdxfScriptLines("ezdxf_face_text_lines.py", file,
                                           "'" + test::RenderDumpProgram().string() + "'");
  EXPECT_TRUE(rows);
  std::vector<DrawnLine> out;
  for (const std::string& row : rows.value_or(std::vector<std::string>{})) {
    std::istringstream cells(row);
    double x0 = 0, y0 = 0, x1 = 0;
    cells >> x0 >> y0 >> x1;
    out.push_back({WithoutBlanks(row.substr(row.rfind('\t') + 1)), x0, x1, y0});
  }
  return out;
}

// The lines the program shows of the file, as the dump program prints them.
std::vector<DrawnLine> OurLinesOf(const std::string& file) {
  const test::ScratchFile dxf("paragraphs.dxf"), listing("paragraphs.txt");
  std::ofstream(dxf.path(), std::ios::binary) << file;
  const std::string command = "'" + test::RenderDumpProgram().string() + "' '" + dxf.string() + "' >'" +
                              listing.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<DrawnLine> out;
  std::ifstream in(listing.path());
  for (std::string row; std::getline(in, row);) {
    std::istringstream cells(row);
    std::string kind, hex;
    double x = 0, y = 0, degrees = 0, capitals = 0, length = 0;
    int characters = 0;
    cells >> kind >> x >> y >> degrees >> capitals >> characters >> length >> hex;
    if (kind != "T") continue;
    std::string text;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) text += char(std::stoi(hex.substr(k, 2), nullptr, 16));
    out.push_back({WithoutBlanks(text), x, x + length, y});
  }
  return out;
}

TEST(DxfMTextParagraphTest, EachLineStandsWhereEzdxfSetsItInTheBox) {
  SKIP_WITHOUT_THE_PROGRAMS_FONTS();
  // Each MTEXT at its own height, 40 apart, so that its lines are known by where they stand.
  // `sides` holds where each line stands in the box ("l", "c" or "r"), or one for every line:
  // each is compared at its left end, its middle or its right end, within 2 % of the box's width
  // (the reference width, or the widest line of ezdxf's).
  struct Case {
    std::string content;
    int attachment;
    double width;
    std::string sides;
  };
  std::vector<Case> cases;
  for (const char side : {'l', 'c', 'r'})
    for (const int attachment : {1, 2, 3, 7, 9})
      for (const double width : {10.0, 0.0})
        cases.push_back({"\\pxq" + std::string(1, side) + ";AB CD\\PABCDEFGH", attachment, width, std::string(1, side)});
  // Paragraphs that wrap into lines of two or three words.
  const std::string words = "ALPHA BETA GAMMA DELTA EPSILON ZETA ETA THETA";
  const std::vector<Case> more = {
      {"\\pxr1,ql;FIRST NOTE\\PSECOND NOTE OF MORE WORDS\\PTHIRD", 3, 20, "l"},
      {"AB\\P\\pxqr;CD\\PEF", 1, 10, "lrr"},
      {"{\\pxqc;AB}\\PCD", 2, 10, "cc"},
      {"{\\pxqc;AB}\\PCD", 1, 10, "ll"},
      {"{\\pxqc;AB\\PCD}\\PEF", 1, 10, "cll"},
      {"AB\\pxqc;CD\\PEF", 1, 10, "cc"},
      {"\\pxl2,qc;" + words, 1, 20, "c"},
      {"\\pxr2,qr;" + words, 1, 20, "r"},
      {"\\pi-2,l2;" + words, 1, 20, "l"},
      {"\\pxqc;AB\\P\\pxq*;CD", 3, 10, "cr"},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  constexpr double kApart = 40;
  std::string entities;
  for (std::size_t k = 0; k < cases.size(); ++k)
    entities += MTextAt(-kApart * double(k), cases[k].content, cases[k].attachment, cases[k].width);
  const std::string file = test::DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  0",
                                          "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) +
                           entities + test::DxfText({"  0", "ENDSEC", "  0", "EOF"});
  std::vector<std::vector<DrawnLine>> theirs(cases.size()), ours(cases.size());
  const auto sort = [&](const std::vector<DrawnLine>& lines, std::vector<std::vector<DrawnLine>>& into) {
    for (const DrawnLine& line : lines) {
      const long k = std::lround(-line.y / kApart);
      ASSERT_TRUE(k >= 0 && std::size_t(k) < cases.size()) << line.key << " at " << line.y;
      into[std::size_t(k)].push_back(line);
    }
  };
  sort(EzdxfLinesOf(file), theirs);
  sort(OurLinesOf(file), ours);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.content + ", attachment " + std::to_string(c.attachment) + ", width " + std::to_string(c.width));
    ASSERT_FALSE(theirs[k].empty());
    ASSERT_EQ(ours[k].size(), theirs[k].size());
    double box = c.width;
    for (const DrawnLine& line : theirs[k]) box = std::max(box, line.right - line.left);
    for (std::size_t j = 0; j < ours[k].size(); ++j) {
      const DrawnLine &our = ours[k][j], &their = theirs[k][j];
      SCOPED_TRACE(their.key);
      EXPECT_EQ(our.key, their.key);
      const char side = c.sides.size() == 1 ? c.sides[0] : c.sides.at(j);
      const auto end = [side](const DrawnLine& l) {
        return side == 'l' ? l.left : side == 'c' ? (l.left + l.right) / 2 : l.right;
      };
      EXPECT_NEAR(end(our), end(their), 0.02 * box) << "the " << side << " end of the line";
    }
  }
}

}  // namespace
}  // namespace tav
