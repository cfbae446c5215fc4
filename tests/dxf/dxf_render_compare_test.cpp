#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// The kinds whose samples' texts stand where the program's own placing rules put them rather than
// where ezdxf puts them, so that less of ezdxf's ink has ours within 2 pixels: the least share
// each keeps, a little under what it shows, and why. Open DXF takes a text to be 0.8 of its
// measured width long, while it is drawn about 1 / 1.164 of that width (the face's em over its
// cell), and hangs it from a point its size above its baseline, while the face's ascent is 1.063
// sizes.
struct TextPlacing {
  double least;
  const char* why;
};
const std::map<std::string, TextPlacing> kTextsPlacedByTheirRules = {
    {"aligned_text", {45, "an aligned text is sized so that 0.8 of its measured width spans its points: drawn, it "
                          "runs about 7 % past them and stands as much taller and lower"}},
    {"attrib", {85, "its centred ATTRIB stands right of its point, its right-justified one past it"}},
    {"binary_r12", {78, "its texts stand lower by 7.6 % of their capitals, its centred one right of its point"}},
    {"binary_r2010", {78, "its texts stand lower by 7.6 % of their capitals, its centred one right of its point"}},
    {"insunits_mm", {88, "its texts stand lower by 7.6 % of their capitals"}},
    {"mtext", {91, "its centred lines stand right of their point, its right-justified ones past it"}},
};

// What render_compare.py printed of each file: its coverage in per cent (-1 for a file it could
// not compare) and the whole row.
struct KindCoverage {
  double percent = -1;
  std::string row;
};

std::map<std::string, KindCoverage> ReadKindCoverage(const fs::path& listing) {
  std::map<std::string, KindCoverage> out;
  std::ifstream in(listing);
  for (std::string row; std::getline(in, row);) {
    std::istringstream fields(row);
    std::string figure, ink, count, result, name;
    fields >> figure;
    KindCoverage c{-1, row};
    if (figure.size() > 1 && figure.back() == '%') {
      c.percent = std::stod(figure.substr(0, figure.size() - 1));
      fields >> ink >> count >> result >> name;
    } else {
      fields >> name;
    }
    out[name] = c;
  }
  return out;
}

// The dump program is built beside the test programs.
fs::path RenderDumpProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "dxf_render_dump"; }

// Each kind's sample, drawn by ezdxf and by what Open DXF leaves shown, 1000 pixels a side: at
// least 95 % of ezdxf's ink has ours within 2 pixels. Texts on both sides are boxed in the face
// the program draws them in, ours where and as large as the program draws them.
TEST(DxfRenderCompareTest, OpenDxfShowsWhatEzdxfDrawsOfEachKindsSample) {
#ifdef TAVOLIN_SANITIZED
  GTEST_SKIP() << "the dump measures texts in the program's fonts, which the sanitized build has not";
#endif
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  const fs::path here = fs::path(__FILE__).parent_path();
  const fs::path folder = test::ScratchPath("render_kinds");
  const fs::path listing = test::ScratchPath("render_kinds.txt");
  std::string kinds, files;
  for (const std::string& kind : kShownAsEzdxfDraws) {
    kinds += " " + kind;
    files += " '" + (folder / (kind + ".dxf")).string() + "'";
  }
  const std::string write =
      "/usr/bin/python3 '" + (here / "ezdxf_kinds.py").string() + "' '" + folder.string() + "'" + kinds;
  ASSERT_EQ(std::system(write.c_str()), 0) << write;
  const std::string compare = "/usr/bin/python3 '" + (here / "render_compare.py").string() + "' --dump '" +
                              RenderDumpProgram().string() + "'" + files + " >'" + listing.string() + "'";
  ASSERT_EQ(std::system(compare.c_str()), 0) << compare;

  const std::map<std::string, KindCoverage> coverage = ReadKindCoverage(listing);
  for (const std::string& kind : kShownAsEzdxfDraws) {
    const auto c = coverage.find(kind + ".dxf");
    ASSERT_NE(c, coverage.end()) << kind;
    const auto placed = kTextsPlacedByTheirRules.find(kind);
    if (placed == kTextsPlacedByTheirRules.end())
      EXPECT_GE(c->second.percent, 95.0) << c->second.row;
    else
      EXPECT_GE(c->second.percent, placed->second.least) << c->second.row << "\n  (" << placed->second.why << ")";
  }
  fs::remove_all(folder);
  fs::remove(listing);
}

}  // namespace
}  // namespace tav
