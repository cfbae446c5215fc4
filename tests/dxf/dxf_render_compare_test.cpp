#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "database/text_width_factor.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The kinds of ezdxf_kinds.py whose samples Open DXF shows as ezdxf draws them.
const std::vector<std::string> kShownAsEzdxfDraws = {
    "3dface", "aligned_text", "attrib", "binary_r12", "binary_r2010", "dimension", "ellipse", "frozen_layer",
    "hatch_pattern", "hatch_solid", "insert", "insunits_mm", "leader", "lwpolyline", "mesh", "minsert", "mline",
    "mtext", "multileader", "point", "polyface", "polymesh", "solid", "spline_fit", "tilted", "trace",
};

// One line of text as render_compare.py compares it.
struct TextRow {
  bool within = false;
  std::string kind;  // TEXT, ATTRIB, ATTDEF or MTEXT
  bool mirrored = false;
  std::string row;
};

// What render_compare.py printed of each file: its coverage in per cent (-1 for a file it could
// not compare) and the whole row, the rows of its lines of text, and the rows of the bars of its
// MTEXT stacks, each whether it lies within the figures and the row.
struct FileComparison {
  double percent = -1;
  std::string row;
  std::vector<TextRow> texts;
  std::vector<std::pair<bool, std::string>> bars;
};

std::map<std::string, FileComparison> ReadComparisons(const fs::path& listing) {
  std::map<std::string, FileComparison> out;
  FileComparison* file = nullptr;
  std::ifstream in(listing);
  for (std::string row; std::getline(in, row);) {
    if (row.starts_with("  texts") || row.starts_with("  bars")) continue;
    if (row.starts_with("  bar\t")) {
      if (file) file->bars.push_back({row.starts_with("  bar\tok\t"), row});
      continue;
    }
    if (row.starts_with("  text\t")) {
      std::vector<std::string> fields;
      std::istringstream cells(row.substr(2));
      for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
      if (file && fields.size() >= 4) file->texts.push_back({fields[1] == "ok", fields[2], fields[3] == "1", row});
      continue;
    }
    std::istringstream fields(row);
    std::string figure, ink, count, result, name;
    fields >> figure;
    FileComparison c{-1, row, {}, {}};
    if (figure.size() > 1 && figure.back() == '%') {
      c.percent = std::stod(figure.substr(0, figure.size() - 1));
      fields >> ink >> count >> result >> name;
    } else {
      fields >> name;
    }
    file = &(out[name] = c);
  }
  return out;
}

// Runs render_compare.py on the files.
std::map<std::string, FileComparison> Compare(const std::vector<fs::path>& files) {
  const test::ScratchFile listing("render_compare.txt");
  std::string command = "/usr/bin/python3 '" + (fs::path(__FILE__).parent_path() / "render_compare.py").string() +
                        "' --texts --bars --dump '" + test::RenderDumpProgram().string() + "'";
  for (const fs::path& file : files) command += " '" + file.string() + "'";
  command += " >'" + listing.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadComparisons(listing.path());
}

// Each kind's sample, drawn by ezdxf and by what Open DXF leaves shown, 1000 pixels a side: at
// least 95 % of ezdxf's ink has ours within 2 pixels, and every line of text of ezdxf's has one
// of ours of its text within the figures. Texts on both sides are boxed in the face the program
// draws them in, ours where and as large as the program draws them.
TEST(DxfRenderCompareTest, OpenDxfShowsWhatEzdxfDrawsOfEachKindsSample) {
  SKIP_WITHOUT_THE_PROGRAMS_FONTS();
  const fs::path here = fs::path(__FILE__).parent_path();
  const test::ScratchFile folder("render_kinds");
  std::string kinds;
  std::vector<fs::path> files;
  for (const std::string& kind : kShownAsEzdxfDraws) {
    kinds += " " + kind;
    files.push_back(folder.path() / (kind + ".dxf"));
  }
  const std::string write =
      "/usr/bin/python3 '" + (here / "ezdxf_kinds.py").string() + "' '" + folder.string() + "'" + kinds;
  ASSERT_EQ(std::system(write.c_str()), 0) << write;
  const std::map<std::string, FileComparison> compared = Compare(files);
  for (const std::string& kind : kShownAsEzdxfDraws) {
    const auto c = compared.find(kind + ".dxf");
    ASSERT_NE(c, compared.end()) << kind;
    EXPECT_GE(c->second.percent, 95.0) << c->second.row;
    for (const TextRow& t : c->second.texts) EXPECT_TRUE(t.within) << kind << "\n" << t.row;
  }
}

// MTEXT stacks of every kind (ezdxf_kinds.py's mtext_stacks) and the tolerances and limits of
// dimensions drawn by their blocks (dimension_tolerance), drawn by ezdxf's complex MTEXT renderer
// as other programs draw them, and by what Open DXF leaves shown: nearly all of ezdxf's ink has
// ours within 2 pixels, each of its lines of text (a stack's each part, and the words between
// stacks) has one of ours within the figures, and each bar and slanted line one of ours within 4 %
// of its length. No text the program shows holds a "/" or a "^", which no part of theirs holds.
TEST(DxfRenderCompareTest, OpenDxfDrawsEachStackWhereEzdxfsRendererPutsIt) {
  SKIP_WITHOUT_THE_PROGRAMS_FONTS();
  const fs::path here = fs::path(__FILE__).parent_path();
  const test::ScratchFile folder("render_stacks");
  struct Case {
    std::string kind;
    std::size_t texts, bars;
  };
  const Case cases[] = {{"mtext_stacks", 49, 10}, {"dimension_tolerance", 5, 0}};
  std::string kinds;
  std::vector<fs::path> files;
  for (const Case& c : cases) {
    kinds += " " + c.kind;
    files.push_back(folder.path() / (c.kind + ".dxf"));
  }
  const std::string write =
      "/usr/bin/python3 '" + (here / "ezdxf_kinds.py").string() + "' '" + folder.string() + "'" + kinds;
  ASSERT_EQ(std::system(write.c_str()), 0) << write;
  const std::map<std::string, FileComparison> compared = Compare(files);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto file = compared.find(c.kind + ".dxf");
    ASSERT_NE(file, compared.end());
    EXPECT_GE(file->second.percent, 99.5) << file->second.row;
    EXPECT_EQ(file->second.texts.size(), c.texts);
    for (const TextRow& t : file->second.texts) EXPECT_TRUE(t.within) << t.row;
    EXPECT_EQ(file->second.bars.size(), c.bars);
    for (const auto& [within, row] : file->second.bars) EXPECT_TRUE(within) << row;
    for (const DxfEntity& e : ParseDxf(test::ReadBytes(folder.path() / (c.kind + ".dxf"))).entities) {
      EXPECT_EQ(e.text.find_first_of("/^"), std::string::npos) << e.text;
    }
  }
}

// Texts at other widths and heights than their font's own, as other programs write them
// (ezdxf_text_factors.py), and the two samples of texts of every justification, each line within
// the figures of ezdxf's: capitals and length within 4 %, the centre within 8 % of the length
// along the baseline and 1 % of the capitals across it (3 % for a text hung from the bottom of
// its letters or its middle, 10 % for an MTEXT's line). In the sample of ezdxf's text tests the
// TEXTs and ATTDEFs count, but those written backwards or upside down.
TEST(DxfRenderCompareTest, EveryTextStandsWhereEzdxfDrawsItAtItsWidthAndHeight) {
  SKIP_WITHOUT_THE_PROGRAMS_FONTS();
  const test::ScratchFile factors("text_factors.dxf");
  const std::string write = "/usr/bin/python3 '" + (fs::path(__FILE__).parent_path() / "ezdxf_text_factors.py").string() +
                            "' '" + factors.string() + "'";
  ASSERT_EQ(std::system(write.c_str()), 0) << write;
  const fs::path samples = fs::path(__FILE__).parent_path() / "samples";
  const std::map<std::string, FileComparison> compared =
      Compare({factors.path(), samples / "ez_text_alignments.dxf", samples / "ez_text.dxf"});
  struct Case {
    std::string file;
    std::size_t lines;  // that count
    bool all;           // every line counts, not only the TEXTs and ATTDEFs that read forwards
  };
  const Case cases[] = {
      // 14 TEXTs, a line for each of 3 MTEXTs, 2 ATTRIBs of 1 and 2 lines, an ATTDEF.
      {factors.path().filename().string(), 18, true},
      {"ez_text_alignments.dxf", 16, true},
      // 57 of its 66 TEXTs and ATTDEFs; 9 are written backwards or upside down.
      {"ez_text.dxf", 57, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto file = compared.find(c.file);
    ASSERT_NE(file, compared.end());
    std::size_t counted = 0;
    for (const TextRow& t : file->second.texts) {
      if (!c.all && (t.mirrored || (t.kind != "TEXT" && t.kind != "ATTDEF"))) continue;
      ++counted;
      EXPECT_TRUE(t.within) << t.row;
    }
    EXPECT_EQ(counted, c.lines);
  }
}

struct DxfTextRoundTripTest : ::testing::Test, test::DxfFixture {
  // What a text must bring back from Save DXF and Open DXF.
  struct Kept {
    std::string text;
    float factor, size;
    PointF draw;
    double angle;
  };
  std::vector<Kept> texts() {
    std::vector<Kept> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] == EntityType::Text && p().entStatus[i] == Status::On)
        out.push_back({p().entText[i], TextWidthFactor(p(), i), p().entX2[i], pt(i, 1), p().entAngle1[i]});
    return out;
  }
};

// Open DXF, Save DXF and Open DXF again keep every text's width factor and size within 1e-6 of
// themselves and its draw position within 1e-6 of its size; ezdxf draws the file Save DXF wrote
// where the program shows it, each line within the figures.
TEST_F(DxfTextRoundTripTest, SaveDxfWritesEachTextAsItWasOpened) {
  SKIP_WITHOUT_THE_PROGRAMS_FONTS();
  const test::ScratchFile factors("text_factors.dxf"), saved("text_factors_saved.dxf");
  const std::string write = "/usr/bin/python3 '" + (fs::path(__FILE__).parent_path() / "ezdxf_text_factors.py").string() +
                            "' '" + factors.string() + "'";
  ASSERT_EQ(std::system(write.c_str()), 0) << write;
  ASSERT_EQ(import(test::ReadBytes(factors.path())), FileResult::Done);
  const std::vector<Kept> before = texts();
  ASSERT_EQ(before.size(), 18u);
  for (int i = 1; i < p().entCount; ++i)
    if (p().entStatus[i] == Status::On) p().entStatus[i] = Status::Sel;
  const std::string file = DxfFileOfSelection(p());
  ASSERT_EQ(import(file), FileResult::Done);
  const std::vector<Kept> after = texts();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) {
    const Kept &b = before[k], &a = after[k];
    SCOPED_TRACE(b.text);
    EXPECT_EQ(a.text, b.text);
    EXPECT_NEAR(a.factor, b.factor, 1e-6 * b.factor);
    EXPECT_NEAR(a.size, b.size, 1e-6 * b.size);
    EXPECT_NEAR(a.draw.x, b.draw.x, 1e-6 * b.size);
    EXPECT_NEAR(a.draw.y, b.draw.y, 1e-6 * b.size);
    EXPECT_NEAR(a.angle, b.angle, 1e-9);
  }

  std::ofstream(saved.path(), std::ios::binary) << file;
  const std::map<std::string, FileComparison> compared = Compare({saved.path()});
  const auto c = compared.find(saved.path().filename().string());
  ASSERT_NE(c, compared.end());
  EXPECT_EQ(c->second.texts.size(), before.size());
  for (const TextRow& t : c->second.texts) EXPECT_TRUE(t.within) << t.row;
}

}  // namespace
}  // namespace tav
