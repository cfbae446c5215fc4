#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "caret_code_texts.h"
#include "dxf_fixture.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "layered_selection.h"

namespace tav {
namespace {

// What an entity must bring back from a trip through a DXF file.
struct Kept {
  EntityType type;
  std::vector<float> points;  // x1, y1 .. as the type has them
  float radius, size;
  double angle1, angle2;
  Rgb colour;
  std::int16_t style;
  std::string text;
  float justification;
};

struct DxfRoundTripTest : ::testing::Test, test::DxfFixture {
  Kept keep(int i) {
    Program& pr = p();
    Kept k{pr.entType[i],   {},
           pr.entRadius[i], pr.entX2[i],
           pr.entAngle1[i], pr.entAngle2[i],
           pr.entColour[i], pr.entStyle[i],
           pr.entText[i],   pr.entY2[i]};
    const int points = k.type == EntityType::Line     ? 2
                       : k.type == EntityType::Circle ? 1
                       : k.type == EntityType::Arc    ? 4
                                                      : 0;
    for (int n = 1; n <= points; ++n) k.points.insert(k.points.end(), {pt(i, n).x, pt(i, n).y});
    if (k.type == EntityType::Text) k.points = {pt(i, 1).x, pt(i, 1).y, pt(i, 4).x, pt(i, 4).y};  // draw position, anchor
    return k;
  }
  // Writes the selection as plan.dxf and opens it again.
  void trip() {
    ASSERT_EQ(WriteDxfFile(p(), path("plan.dxf")), FileResult::Done);
    ASSERT_EQ(ReadDxfFile(p(), path("plan.dxf")), FileResult::Done);
  }
  std::vector<int> shown() {
    std::vector<int> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entStatus[i] == Status::On && p().entType[i] != EntityType::LayerName) out.push_back(i);
    return out;
  }
};

TEST_F(DxfRoundTripTest, LinesCirclesArcsAndTextsComeBackInEveryColourAndStyle) {
  Program& pr = p();
  const Rgb colours[] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x0080FF, 0x00FFFF, 0xFFFFFF, 0xE0E0E0};
  int n = 0;
  for (const Rgb colour : colours) {
    for (std::int16_t style = 0; style < 5; ++style, ++n) {
      const float x = 37.5f * n, y = -20.25f * (n % 7);
      const int i = add(1 + n % 3, {x, y, x + 100.5f, y + 48});
      pr.entColour[i] = colour;
      pr.entStyle[i] = style;
      pr.entRadius[i] = 18.25f + n;
      if (pr.entType[i] == EntityType::Arc) {
        pr.entAngle1[i] = 0.25 * (n % 20);
        pr.entAngle2[i] = 0.3 + 0.2 * (n % 25);
        const PointF c{x, y};
        pr.entX2[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], pr.entAngle1[i]).x;
        pr.entY2[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], pr.entAngle1[i]).y;
        pr.entX3[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], pr.entAngle2[i]).x;
        pr.entY3[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], pr.entAngle2[i]).y;
        pr.entX4[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], ArcMidAngle(pr.entAngle1[i], pr.entAngle2[i])).x;
        pr.entY4[i] = ComputePointAtAngle(c.x, c.y, pr.entRadius[i], ArcMidAngle(pr.entAngle1[i], pr.entAngle2[i])).y;
      }
    }
    // Texts of every justification at several angles and sizes, placed as Place Text places them:
    // the anchor at the clicked point, the text drawn back from it by 0.825 (right) or 0.375
    // (centre) of its width.
    for (const float just : {0.0f, 1.0f, 2.0f}) {
      const float size = 24 + 6 * just, x = 50.0f * n, y = 30;
      const double angle = 15.0 * n;
      const std::string text = "Caf\xC3\xA9 " + std::to_string(n);
      const double back = (just == 1   ? 0.825
                           : just == 2 ? 0.375
                                       : 0) *
                          metrics.textWidth(text, "Garamond", size, false);
      const PointF draw = ComputePointAtAngle(x, y, -back, angle * kRadiansPerDegree);
      const int i = add(6, {draw.x, draw.y, size, just, 0, 0, x, y});
      pr.entText[i] = text;
      pr.entAngle1[i] = angle;
      pr.entColour[i] = colour;
      pr.entFont[i] = "Garamond";
      ++n;
    }
  }
  std::vector<Kept> before;
  for (int i = 1; i < pr.entCount; ++i) before.push_back(keep(i));
  trip();
  const std::vector<int> after = shown();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    const Kept& b = before[k];
    const Kept a = keep(after[k]);
    SCOPED_TRACE("entity " + std::to_string(k) + " of type " + std::to_string(TypeNumber(b.type)));
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.colour, b.colour);
    ASSERT_EQ(a.points.size(), b.points.size());
    // Within 1e-4 of the value's size: the file holds 32-bit values of a twelfth of it.
    for (std::size_t c = 0; c < a.points.size(); ++c)
      EXPECT_NEAR(a.points[c], b.points[c], 1e-4 * std::max(1.0f, std::fabs(b.points[c]))) << c;
    if (b.type == EntityType::Circle || b.type == EntityType::Arc) {
      EXPECT_NEAR(a.radius, b.radius, 1e-4);
    }
    if (b.type == EntityType::Arc) {
      // Degrees out in 15 digits and radians back, both by pi / 180 itself.
      EXPECT_NEAR(a.angle1, b.angle1, 1e-13);
      EXPECT_NEAR(a.angle2, b.angle2, 1e-13);
    }
    if (b.type == EntityType::Text) {
      EXPECT_NEAR(a.size, b.size, 1e-4);
      EXPECT_EQ(a.text, b.text);
      EXPECT_EQ(a.angle1, b.angle1);
      EXPECT_EQ(a.justification, b.justification);
    } else {
      EXPECT_EQ(a.style, b.style);
    }
  }
}

TEST_F(DxfRoundTripTest, EllipsesAndDimensionsComeBackAsTheirArcsLinesAndTexts) {
  add(4, {48, 0, 0, 0, 0.5f});
  const int ortho = add(7, {0, 0, 36, 0, 36, 24, 0, 24, 0, 48});
  p().entTermStyle[ortho] = 1;
  p().entArrowSize[ortho] = 12;
  p().entText[ortho] = "3'";
  const int angular = add(10, {0, 0, 96, 0, 0, -96, 0, 0, 60, -60});
  p().entStyle[angular] = 3;
  p().entArrowSize[angular] = 12;
  p().entRadius[angular] = 48;
  p().entAngle2[angular] = 1.5707963;
  p().entAngle3[angular] = 45;
  const auto records = exportRecords();
  const auto arcs = std::count_if(records.begin(), records.end(), [](const auto& r) { return r[0] == "VERTEX"; });
  ASSERT_GT(arcs, 2);
  trip();
  std::map<int, int> types;
  for (int i : shown()) ++types[TypeNumber(p().entType[i])];
  // The ellipse's arcs, 9 lines and a text, 4 lines, an arc and a text.
  EXPECT_EQ(types, (std::map<int, int>{{1, 9 + 4}, {3, int(arcs) + 1}, {6, 2}}));
  const auto slots = shown();
  EXPECT_EQ(p().entText[slots[arcs + 9]], "3'");
  EXPECT_EQ(p().entAngle1[slots.back()], 45);
}

// Control characters leave as caret codes, carets as "^ " and characters the code page cannot
// hold as "\U+" codes, so that each text comes back byte for byte.
TEST_F(DxfRoundTripTest, TextsWithControlCharactersAndCaretsComeBackByteForByte) {
  const auto& texts = test::CaretCodeTexts();
  for (const test::CaretCodeText& t : texts) p().entText[add(6, {0, 0, 12})] = t.stored;
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(test::ValueOf(records[k], "  1"), texts[k].written) << k;

  trip();
  const std::vector<int> after = shown();
  ASSERT_EQ(after.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(p().entText[after[k]], texts[k].stored) << k;
}

TEST_F(DxfRoundTripTest, ASelectionOnNamedLayersComesBackOnLayersOfTheirNamesWithItsTextsAndPoint) {
  const test::LayeredSelection s = test::AddLayeredSelection(*this);
  trip();
  std::vector<std::string> layers(p().layName.begin(), p().layName.begin() + p().layCount);
  EXPECT_EQ(layers, s.layers);
  auto layerOf = [&](int i) { return p().layName[p().entLayer[i]]; };

  std::vector<int> texts, pieces, points;
  for (int i : shown()) {
    if (p().entType[i] == EntityType::Point) points.push_back(i);
    if (p().entType[i] == EntityType::Text) texts.push_back(i);
    if (p().entType[i] == EntityType::Line || p().entType[i] == EntityType::Arc) pieces.push_back(i);
  }
  ASSERT_EQ(texts.size(), s.texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(p().entText[texts[k]], s.texts[k].text) << k;
    EXPECT_EQ(layerOf(texts[k]), s.texts[k].layer) << k;
  }
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(pt(points[0], 1), (PointF{60, -36}));
  EXPECT_EQ(layerOf(points[0]), s.pointLayer);
  // The ellipse comes back as arcs once round it, within 1/1000 of its semi-major axis and the
  // 32-bit values the drawing holds.
  ASSERT_GT(pieces.size(), 2u);
  const test::PlanEllipse& e = s.ellipseInFile;
  double stray = 0, swept = 0;
  for (int i : pieces) {
    EXPECT_EQ(layerOf(i), s.ellipseLayer) << i;
    ASSERT_EQ(p().entType[i], EntityType::Arc) << i;
    const double a1 = p().entAngle1[i], a2 = p().entAngle2[i] + (p().entAngle2[i] < a1 ? 2 * kPi : 0);
    swept += a2 - a1;
    for (int k = 0; k <= 32; ++k) {
      const PointF at = ComputePointAtAngle(pt(i, 1).x, pt(i, 1).y, p().entRadius[i], a1 + (a2 - a1) * k / 32);
      stray = std::max(stray, e.distance(at.x / 12.0, at.y / -12.0));
    }
  }
  EXPECT_NEAR(swept, 2 * kPi, 1e-3);  // the arcs stored from 32-bit points and bulges
  EXPECT_LE(stray, e.semiMajor() / 1000 + 1e-4);
}

// A DXF file opened and saved as DXF, then saved as a drawing, opened and saved as DXF again:
// both files hold the same texts at the same heights and points, the heights of the first file,
// whatever a text's justification and angle, an MTEXT's lines and a dimension's value among them.
TEST_F(DxfRoundTripTest, HeightsAndPointsOfTextsSurviveDxfThenADrawingFileThenDxfAgain) {
  using test::DxfText;
  std::string entities;
  const char* heights[] = {"1", "0.125", "2.5", "0.3"};
  int n = 0;
  for (const char* height : heights) {
    for (const auto& [horizontal, vertical] : {std::pair{"0", "0"}, {"2", "1"}, {"1", "2"}, {"4", "0"}}) {
      const std::string x = std::to_string(3 * n), y = std::to_string(2 * (n % 5)), angle = std::to_string(15 * n);
      entities += DxfText({"  0", "TEXT", "  8", "0", " 10", x, " 20", y, " 40", height, "  1", "Plan " + x, " 50",
                           angle, " 72", horizontal, " 73", vertical, " 11", x, " 21", y});
      ++n;
    }
  }
  entities += DxfText({"  0", "MTEXT", "  8", "0", " 10", "4", " 20", "30", " 40", "0.5", " 71", "5", "  1",
                       "First line\\PSecond"});
  entities += DxfText({"  0", "DIMENSION", "  8", "0", "100", "AcDbDimension", " 10", "0", " 20", "40", " 70", "0",
                       "  1", "", "100", "AcDbAlignedDimension", " 13", "0", " 23", "36", " 14", "20", " 24", "36",
                       " 50", "0", "100", "AcDbRotatedDimension"});
  const std::string file = DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$DIMTXT", " 40", "0.25", "  0",
                                    "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) +
                           entities + DxfText({"  0", "ENDSEC", "  0", "EOF"});
  const auto selectAll = [&] {
    for (int i : shown()) p().entStatus[i] = Status::Sel;
  };
  ASSERT_EQ(import(file), FileResult::Done);
  selectAll();
  const std::string first = DxfFileOfSelection(p());
  const std::string drawing = EncodeDrawing(p(), DrawingSaveMode::Whole);
  ASSERT_EQ(ReadDrawingBytes(p(), drawing, DrawingReadMode::Open), FileResult::Done);
  selectAll();
  const std::string second = DxfFileOfSelection(p());

  // The TEXT records of a file: each its height, then its points as written.
  using Written = std::vector<std::string>;
  const auto texts = [&](const std::string& bytes) {
    std::vector<Written> out;
    const std::vector<std::string> lines = linesOf(bytes);
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k] != "TEXT") continue;
      std::vector<std::string> record;
      for (std::size_t j = k; j < lines.size() && lines[j] != "  0"; ++j) record.push_back(lines[j]);
      out.push_back({test::ValueOf(record, " 40"), test::ValueOf(record, " 10"), test::ValueOf(record, " 20"),
                     test::ValueOf(record, " 11"), test::ValueOf(record, " 21")});
    }
    return out;
  };
  const std::vector<Written> before = texts(first), after = texts(second);
  // 16 texts, the MTEXT's two lines and the dimension's value.
  ASSERT_EQ(before.size(), 16u + 2 + 1);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) {
    SCOPED_TRACE("text " + std::to_string(k));
    EXPECT_EQ(after[k][0], before[k][0]) << "its height";
    // Open works each anchor out again from its draw position: the same point, but for the
    // rounding of the drawing's 32-bit values.
    for (std::size_t c = 1; c < before[k].size(); ++c) {
      const double b = std::stod(before[k][c]);
      EXPECT_NEAR(std::stod(after[k][c]), b, 1e-6 * std::max(1.0, std::fabs(b))) << c;
    }
  }
  for (int k = 0; k < 16; ++k) EXPECT_EQ(before[std::size_t(k)][0], heights[k / 4]) << "text " << k;
  EXPECT_EQ(before[16][0], "0.5");
  EXPECT_EQ(before[18][0], "0.25") << "the dimension's value";
}

}  // namespace
}  // namespace tav
