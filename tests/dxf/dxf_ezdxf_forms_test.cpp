#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "caret_code_texts.h"
#include "dxf/format/colour_index.h"
#include "dxf/format/text_height.h"
#include "drawn_text.h"
#include "dxf_fixture.h"
#include "ezdxf_support.h"
#include "files/drawing_writer.h"
#include "layered_selection.h"
#include "settingsui/colours.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

using test::HexOfUtf8;

// The import held against what ezdxf makes of the same file.
struct DxfEzdxfFormsTest : ::testing::Test, test::DxfFixture {
  void SetUp() override {
    if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  }

  // Runs tests/dxf/ezdxf_forms.py in `mode` on the scratch file (then the `second` file, if
  // any); its output, a row of fields a line.
  std::vector<std::vector<std::string>> run(const std::string& mode, const fs::path& second = {}) {
    const fs::path script = fs::path(__FILE__).parent_path() / "ezdxf_forms.py";
    const std::string more = second.empty() ? "" : " '" + second.string() + "'";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' " + mode + " '" + file.string() + "'" +
                                more + " >'" + listing.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(listing.path());
    for (std::string row; std::getline(in, row);) {
      std::vector<std::string> fields;
      std::istringstream cells(row);
      for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
      rows.push_back(fields);
    }
    return rows;
  }

  // The first slot of a type and status from `from` on, or 0.
  int slotOf(int type, Status status, int from = 1) {
    for (int i = from; i < p().entCount; ++i)
      if (TypeNumber(p().entType[i]) == type && p().entStatus[i] == status) return i;
    return 0;
  }

  // A drawing point back in the file's units, held against ezdxf's world point.
  static void expectWorld(PointF drawing, const std::string& x, const std::string& y, double tolerance = 1e-4) {
    EXPECT_NEAR(drawing.x / 12.0, std::stod(x), tolerance) << drawing;
    EXPECT_NEAR(drawing.y / -12.0, std::stod(y), tolerance) << drawing;
  }

  const test::ScratchFile file{"ezdxf_form.dxf"}, binaryFile{"ezdxf_form_binary.dxf"}, listing{"ezdxf_form.txt"};
};

TEST_F(DxfEzdxfFormsTest, EntitiesOfTheMirroredPlaneLandWhereEzdxfPutsThemInTheWorld) {
  const auto rows = run("mirrored");
  ASSERT_EQ(rows.size(), 5u);
  ASSERT_EQ(import(test::ReadBytes(file.path())), FileResult::Done);

  // The second arc has a radius of a million inches: its ends within a tenth of an inch, about
  // what the 32-bit points hold at that size.
  int arc = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    arc = slotOf(3, Status::On, arc + 1);
    ASSERT_NE(arc, 0);
    const auto& row = rows[k];
    ASSERT_EQ(row[0], "ARC");
    const double tolerance = k == 0 ? 1e-4 : 0.1;
    expectWorld(pt(arc, 1), row[1], row[2]);
    EXPECT_NEAR(p().entRadius[arc] / 12, std::stod(row[3]), 1e-4);
    expectWorld(pt(arc, 2), row[4], row[5], tolerance);  // the start, counter-clockwise to the end
    expectWorld(pt(arc, 3), row[6], row[7], tolerance);
  }

  const int circle = slotOf(2, Status::On);
  ASSERT_EQ(rows[2][0], "CIRCLE");
  expectWorld(pt(circle, 1), rows[2][1], rows[2][2]);

  // The text reads forwards at -30 degrees, right-justified: the end of its baseline as it is
  // drawn lies at the world's insertion point.
  const int text = slotOf(6, Status::On);
  ASSERT_EQ(rows[3][0], "TEXT");
  EXPECT_EQ(p().entAngle1[text], 330);
  EXPECT_EQ(p().entY2[text], 1);
  const float size = p().entX2[text];
  EXPECT_NEAR(size, std::stod(rows[3][3]) * kDxfSizePerFileHeight, 1e-4);
  const test::BoxPoint end = test::DrawnTextOf(p(), text).at(1);
  expectWorld(PointF{float(end.x * 12), float(end.y * -12)}, rows[3][1], rows[3][2]);

  // The insert's copy of its block's line.
  const int copy = slotOf(1, Status::On);
  ASSERT_EQ(rows[4][0], "INSERT");
  expectWorld(pt(copy, 1), rows[4][1], rows[4][2]);
  expectWorld(pt(copy, 2), rows[4][3], rows[4][4]);
}

// A drawing that ezdxf writes as text and as binary DXF is stored alike from both: the same
// slots, layers and entry line. A binary file cut inside a pair is damaged and leaves the drawing.
TEST_F(DxfEzdxfFormsTest, ABinaryFileIsStoredAsItsTextTwin) {
  for (const char* version : {"R12", "R2010"}) {
    SCOPED_TRACE(version);
    run(std::string("twins ") + version, binaryFile.path());
    ASSERT_EQ(import(test::ReadBytes(file.path())), FileResult::Done);
    const std::string drawing = EncodeDrawing(p(), DrawingSaveMode::Whole);
    const std::string said = p().frmMain.entry.text;
    const std::vector<std::string> layers(p().layState.begin(), p().layState.begin() + p().layCount);
    // Lines, a circle, an arc, a text, the polyline's three segments, the insert's two lines.
    int stored = 0;
    for (int i = 1; i < p().entCount; ++i) stored += p().entStatus[i] == Status::On;
    EXPECT_GE(stored, 9);

    const std::string binary = test::ReadBytes(binaryFile.path());
    ASSERT_EQ(import(binary), FileResult::Done);
    EXPECT_EQ(EncodeDrawing(p(), DrawingSaveMode::Whole), drawing);
    EXPECT_EQ(p().frmMain.entry.text, said);
    EXPECT_EQ(std::vector<std::string>(p().layState.begin(), p().layState.begin() + p().layCount), layers);

    const std::size_t cut = binary.find("HCBOX") + 2;
    EXPECT_EQ(import(binary.substr(0, cut)), FileResult::Damaged);
    EXPECT_EQ(EncodeDrawing(p(), DrawingSaveMode::Whole), drawing);
  }
}

TEST_F(DxfEzdxfFormsTest, OurColourIndexIsEzdxfs) {
  const auto rows = run("index");
  ASSERT_EQ(rows.size(), kDxfColourIndexRgb.size());
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(std::stol(rows[k][0]), kDxfColourIndexRgb[k]) << k;
}

TEST_F(DxfEzdxfFormsTest, PaletteColoursShowInEzdxfAsOursAndComeBackAsThemselves) {
  std::vector<Rgb> colours;
  for (const ColourRow& row : kColourTable) colours.push_back(row.value);
  colours.push_back(kLightGrey);
  for (const Rgb colour : colours) p().entColour[line(0, 0, 12, 12)] = colour;
  const std::string bytes = DxfFileOfSelection(p());
  std::ofstream(file.path(), std::ios::binary) << bytes;
  const auto rows = run("colours");
  ASSERT_EQ(rows.size(), colours.size());
  for (std::size_t k = 0; k < kColourTable.size(); ++k) {
    SCOPED_TRACE(kColourTable[k].name);
    EXPECT_NEAR(std::stoi(rows[k][1]), redOf(colours[k]), 16);
    EXPECT_NEAR(std::stoi(rows[k][2]), greenOf(colours[k]), 16);
    EXPECT_NEAR(std::stoi(rows[k][3]), blueOf(colours[k]), 16);
  }
  ASSERT_EQ(import(bytes), FileResult::Done);
  for (std::size_t k = 0; k < colours.size(); ++k) EXPECT_EQ(p().entColour[int(k) + 1], colours[k]) << k;
}

// ezdxf reads the caret codes our writer makes of control characters and carets as the
// characters stored.
TEST_F(DxfEzdxfFormsTest, EzdxfReadsTheTextsOurWriterCodesAsStored) {
  const auto& texts = test::CaretCodeTexts();
  for (const test::CaretCodeText& t : texts) p().entText[add(6, {0, 0, 12})] = t.stored;
  std::ofstream(file.path(), std::ios::binary) << DxfFileOfSelection(p());
  const auto rows = run("texts");
  ASSERT_EQ(rows.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    ASSERT_EQ(rows[k].size(), 1u) << k;
    EXPECT_EQ(rows[k][0], HexOfUtf8(texts[k].stored)) << k;
  }
}

// What ezdxf makes of a selection on named layers: an audit without errors or fixes, every layer
// and text style defined, the texts as the program holds them, the point a POINT, the ellipse a
// closed polyline of arcs along it.
TEST_F(DxfEzdxfFormsTest, ASelectionOnNamedLayersReadsInEzdxfAsTheProgramHoldsIt) {
  const test::LayeredSelection s = test::AddLayeredSelection(*this);
  std::ofstream(file.path(), std::ios::binary) << DxfFileOfSelection(p());
  const auto rows = run("saved");
  ASSERT_GE(rows.size(), 1 + s.texts.size() + 2);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"AUDIT", "0", "0"}));
  for (std::size_t k = 1; k < rows.size(); ++k) {
    if (rows[k][0] == "PIECE") continue;
    ASSERT_GE(rows[k].size(), 3u) << k;
    EXPECT_EQ(rows[k][2], "1") << "layer " << rows[k][1] << " of row " << k << " is not defined";
  }
  for (std::size_t k = 0; k < s.texts.size(); ++k) {
    const auto& row = rows[1 + k];
    const std::string& stored = s.texts[k].text;
    SCOPED_TRACE(stored);
    ASSERT_GE(row.size(), 6u);  // the last, the plain text, is lost when empty
    EXPECT_EQ(row[0], "TEXT");
    EXPECT_EQ(row[1], s.texts[k].layer);
    EXPECT_EQ(row[3], k < 3 ? "Garamond" : "Courier New");
    EXPECT_EQ(row[4], "1") << "the style is not defined";
    EXPECT_EQ(row[5], HexOfUtf8(stored));
    // plain_text() drops a caret that ends a text.
    if (stored.back() != '^') {
      EXPECT_EQ(row.size() > 6 ? row[6] : "", HexOfUtf8(stored));
    }
  }
  const auto& point = rows[1 + s.texts.size()];
  ASSERT_EQ(point.size(), 5u);
  EXPECT_EQ(point[0], "POINT");
  EXPECT_EQ(point[1], s.pointLayer);
  EXPECT_EQ(std::stod(point[3]), 5);
  EXPECT_EQ(std::stod(point[4]), 3);

  // The ellipse: one closed POLYLINE whose arcs run once round it within 1/1000 of its
  // semi-major axis.
  ASSERT_GT(rows.size(), 3 + s.texts.size());
  const auto& polyline = rows[2 + s.texts.size()];
  EXPECT_EQ(polyline, (std::vector<std::string>{"POLYLINE", s.ellipseLayer, "1", "closed"}));
  const test::PlanEllipse& e = s.ellipseInFile;
  double stray = 0, swept = 0;
  for (std::size_t k = 3 + s.texts.size(); k < rows.size(); ++k) {
    const auto& piece = rows[k];
    ASSERT_EQ(piece.size(), 7u) << k;
    EXPECT_EQ(piece[1], "ARC") << k;
    const double cx = std::stod(piece[2]), cy = std::stod(piece[3]), r = std::stod(piece[4]);
    const double from = std::stod(piece[5]), to = std::stod(piece[6]) + (std::stod(piece[6]) < from ? 360 : 0);
    swept += to - from;
    for (int n = 0; n <= 32; ++n) {
      const double t = (from + (to - from) * n / 32) * kRadiansPerDegree;
      stray = std::max(stray, e.distance(cx + r * std::cos(t), cy + r * std::sin(t)));
    }
  }
  EXPECT_NEAR(swept, 360, 1e-6);
  EXPECT_LE(stray, e.semiMajor() / 1000 * (1 + 1e-6));
}

}  // namespace
}  // namespace tav
