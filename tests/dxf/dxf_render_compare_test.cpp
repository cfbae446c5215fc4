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
    "aligned_text", "attrib", "binary_r12", "binary_r2010", "dimension", "ellipse", "frozen_layer", "insert",
    "insunits_mm",  "lwpolyline", "minsert", "mtext", "point", "spline_fit", "tilted",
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
// least 95 % of ezdxf's ink has ours within 2 pixels.
TEST(DxfRenderCompareTest, OpenDxfShowsWhatEzdxfDrawsOfEachKindsSample) {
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
    EXPECT_GE(c->second.percent, 95.0) << c->second.row;
  }
  fs::remove_all(folder);
  fs::remove(listing);
}

}  // namespace
}  // namespace tav
