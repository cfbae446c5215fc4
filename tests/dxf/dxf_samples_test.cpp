/*
 * Runs an ezdxf script that writes a sample DXF file and lists its primitives as tab-separated
 * rows, then imports that file and checks each shown entity against the row at the same position.
 * ReadPrimitives turns the listing into Primitive records. The fixture's import fills the
 * program's entity arrays. drawing() maps file units to program points by scaling by 12 and
 * flipping y. The test is skipped when ezdxf is not available.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/format/colour_index.h"
#include "dxf/format/text_height.h"
#include "dxf/format/vocabulary.h"
#include "drawn_text.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// One primitive as ezdxf read it: its kind, layer, colour number, line type and the rest.
struct Primitive {
  std::string kind, layer, colour, lineType;
  std::vector<std::string> rest;
  // Parses the k-th extra field as a double; at() throws std::out_of_range past the end, and stod
  // throws on a non-numeric cell.
  double number(std::size_t k) const { return std::stod(rest.at(k)); }
};

std::vector<Primitive> ReadPrimitives(const fs::path& listing) {
  std::vector<Primitive> out;
  std::ifstream in(listing);
  for (std::string row; std::getline(in, row);) {
    std::vector<std::string> fields;
    std::istringstream cells(row);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    // Rows with fewer than four cells are dropped; the fifth cell onward goes into rest, which may
    // be empty.
    if (fields.size() < 4) continue;
    out.push_back({fields[0], fields[1], fields[2], fields[3], {fields.begin() + 4, fields.end()}});
  }
  return out;
}

struct DxfSamplesTest : ::testing::Test, test::DxfFixture {
  // A point of the file in drawing units.
  static PointF drawing(double x, double y) { return {float(x * 12), float(y * -12)}; }
  // Both coordinates must be within 2e-3 program units; on failure the point received is printed.
  void expectAt(PointF got, PointF expected) {
    EXPECT_NEAR(got.x, expected.x, 2e-3) << got;
    EXPECT_NEAR(got.y, expected.y, 2e-3) << got;
  }
};

TEST_F(DxfSamplesTest, AFileWrittenByEzdxfImportsAsEzdxfReadsIt) {
  if (!test::EzdxfAvailable())
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  const fs::path script = fs::path(__FILE__).parent_path() / "ezdxf_samples.py";
  const test::ScratchFile file("ezdxf_sample.dxf"), listing("ezdxf_sample.txt");
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + file.string() + "' >'" + listing.string() + "'";
  // A nonzero exit status, from the script or from a missing interpreter, stops the test before
  // the listing is read.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::vector<Primitive> expected = ReadPrimitives(listing.path());
  ASSERT_EQ(import(test::ReadBytes(file.path())), FileResult::Done);

  Program& pr = p();
  std::vector<int> shown;
  // Slot 0 is skipped; only entities that are On and are not layer names count, and their order
  // must match the listing's rows.
  for (int i = 1; i < pr.entCount; ++i)
    if (pr.entStatus[i] == Status::On && pr.entType[i] != EntityType::LayerName) shown.push_back(i);
  ASSERT_EQ(shown.size(), expected.size());
  // Counts of LINE, CIRCLE, ARC and TEXT in that order; the final loop requires each kind to
  // appear at least once.
  std::size_t kinds[4] = {};
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const Primitive& e = expected[k];
    const int i = shown[k];
    SCOPED_TRACE(std::to_string(k) + ": " + e.kind + " " + e.layer + " " + e.colour + " " + e.lineType);
    EXPECT_EQ(pr.layName[pr.entLayer[i]], e.layer);
    EXPECT_EQ(pr.entColour[i], ColourOfDxfIndex(std::stoi(e.colour)));
    if (e.kind == "LINE") {
      ++kinds[0];
      ASSERT_EQ(pr.entType[i], EntityType::Line);
      expectAt(pt(i, 1), drawing(e.number(0), e.number(1)));
      expectAt(pt(i, 2), drawing(e.number(2), e.number(3)));
    } else if (e.kind == "CIRCLE") {
      ++kinds[1];
      ASSERT_EQ(pr.entType[i], EntityType::Circle);
      expectAt(pt(i, 1), drawing(e.number(0), e.number(1)));
      // A radius is only scaled, not flipped: a file radius of 0.5 gives 6.
      EXPECT_NEAR(pr.entRadius[i], e.number(2) * 12, 1e-3);
    } else if (e.kind == "ARC") {
      ++kinds[2];
      ASSERT_EQ(pr.entType[i], EntityType::Arc);
      expectAt(pt(i, 1), drawing(e.number(0), e.number(1)));
      EXPECT_NEAR(pr.entRadius[i], e.number(2) * 12, 1e-3);
      expectAt(pt(i, 2), drawing(e.number(3), e.number(4)));
      expectAt(pt(i, 3), drawing(e.number(5), e.number(6)));
    } else if (e.kind == "TEXT") {
      ++kinds[3];
      ASSERT_EQ(pr.entType[i], EntityType::Text);
      // A TEXT row gives its justification in rest[0], two placement points in numbers 1–2 and
      // 3–4, then height, rotation and the text itself.
      const int halign = std::stoi(e.rest[0]);
      const float size = float(e.number(5) * kDxfSizePerFileHeight);
      EXPECT_NEAR(pr.entX2[i], size, 1e-4);
      EXPECT_EQ(pr.entAngle1[i], e.number(6));
      EXPECT_EQ(pr.entText[i], e.rest.at(7));
      // The justification is stored with 1 and 2 swapped: file 1 (centred) gives 2, file 2 (right)
      // gives 1, and anything else gives 0.
      EXPECT_EQ(pr.entY2[i], halign == 1 ? 2 : halign == 2 ? 1 : 0);
      // The point the file places the text by lies on its baseline as it is drawn: its start, or
      // the middle of a centred text, the end of a right-justified one.
      const bool left = halign == 0;
      const test::BoxPoint at = test::DrawnTextOf(pr, i).alignment(pr.entY2[i]);
      expectAt(drawing(at.x, at.y), left ? drawing(e.number(1), e.number(2)) : drawing(e.number(3), e.number(4)));
    } else {
      ADD_FAILURE() << "unexpected primitive";
    }
    // A line type with no known style must import as style 0.
    EXPECT_EQ(pr.entStyle[i], DxfLineTypeStyle(e.lineType).value_or(0));
  }
  for (std::size_t n : kinds) EXPECT_GT(n, 0u);
}

}  // namespace
}  // namespace tav
