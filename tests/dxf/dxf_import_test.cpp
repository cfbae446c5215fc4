#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/text_width_factor.h"
#include "dxf/format/text_height.h"
#include "dxf_fixture.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "mainwindow/main_events.h"
#include "program/event_registry.h"

namespace tav {
namespace {

struct DxfImportTest : ::testing::Test, test::DxfFixture {
  // Imports the records as the ENTITIES section of a file and gives the slots that are not
  // layer-name records.
  std::vector<int> importEntities(std::initializer_list<std::string_view> records, const std::string& before = "") {
    const std::string file = before + test::DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) +
                             test::DxfText(records) + test::DxfText({"ENDSEC", "  0", "EOF"});
    EXPECT_EQ(import(file), FileResult::Done);
    std::vector<int> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] != EntityType::LayerName) out.push_back(i);
    return out;
  }
  void expectNear(PointF got, PointF expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, expected.x, tolerance) << got;
    EXPECT_NEAR(got.y, expected.y, tolerance) << got;
  }
};

TEST_F(DxfImportTest, AnArcGetsItsPointsInDrawingUnits) {
  const auto slots = importEntities({"ARC", " 10", "0", " 20", "0", " 40", "1", " 50", "0",   " 51", "90", "  0",
                                     "ARC", " 10", "1", " 20", "1", " 40", "1", " 50", "270", " 51", "90", "  0"});
  ASSERT_EQ(slots.size(), 2u);
  const int a = slots[0];
  EXPECT_EQ(p().entRadius[a], 12);
  EXPECT_EQ(pt(a, 2), (PointF{12, 0}));
  EXPECT_EQ(pt(a, 3), (PointF{0, -12}));  // 90 degrees is the drawing's own axis direction
  expectNear(pt(a, 4), {8.485281f, -8.485281f});
  // From 270 to 90 degrees the sweep passes 0: the middle is a hair past a full turn, brought
  // back to about 0.
  const int b = slots[1];
  expectNear(pt(b, 1), {12, -12});
  expectNear(pt(b, 4), {24, -12});
}

TEST_F(DxfImportTest, AnArcOfAMillionInchesEndsWithinATenthOfWhereTheFileEndsIt) {
  // Centred on the origin, in the drawing's plane or in the plane seen from below (extrusion
  // (0, 0, -1), whose x axis is the world's -x: the world's arc runs from the file's end to its
  // start). The ends are where the file's degrees put them, worked out without any conversion;
  // a tenth of an inch is about what the 32-bit points hold at this size.
  const double r = 1e6, c30 = r * std::sqrt(3.0) / 2;
  struct Case {
    const char* start;
    const char* end;
    bool mirrored;
    double x2, y2, x3, y3;  // the start and end in the file's units, y upward
  };
  const Case cases[] = {
      {"90", "180", false, 0, r, -r, 0},
      {"30", "210", false, c30, r / 2, -c30, -r / 2},
      {"90", "180", true, r, 0, 0, r},
      {"30", "210", true, c30, -r / 2, -c30, r / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.end + (c.mirrored ? ", mirrored" : ""));
    p().entCount = 1;
    const auto slots = importEntities({"ARC", " 10", "0", " 20", "0", " 40", "1000000", " 50", c.start, " 51", c.end,
                                       "230", c.mirrored ? "-1" : "1", "  0"});
    ASSERT_EQ(slots.size(), 1u);
    const int i = slots[0];
    EXPECT_NEAR(pt(i, 2).x / 12.0, c.x2, 0.1);
    EXPECT_NEAR(pt(i, 2).y / -12.0, c.y2, 0.1);
    EXPECT_NEAR(pt(i, 3).x / 12.0, c.x3, 0.1);
    EXPECT_NEAR(pt(i, 3).y / -12.0, c.y3, 0.1);
  }
}

TEST_F(DxfImportTest, TextsKeepTheirSizeAndTheirAlignmentPoint) {
  // A file height of 1 gives the size s at which the capitals are 1 high (12 units), its draw
  // position the face's ascent a above the baseline; the test metrics make "Plan" at that size
  // w = 2 s wide, drawn d long. A centred or right-justified text is drawn half or all of d back
  // from its alignment point, its anchor where Place Text puts it for that draw position.
  const float s = kDxfSizePerFileHeight, w = 2 * s;
  const float a = float(kTextAscentPerSize * s), d = float(kDrawnLengthPerMeasured * w);
  struct Case {
    const char* what;
    const char* group72;
    bool second;          // the record has 11/21 at (10, 0)
    PointF draw, anchor;  // expected
    float justification, factor;
  };
  const Case cases[] = {
      {"left", "0", true, {0, -a}, {0, -a}, 0, 1},
      {"right: drawn back from its alignment point", "2", true, {120 - d, -a}, {120 - d + 0.825f * w, -a}, 1, 1},
      {"centre", "1", true, {120 - d / 2, -a}, {120 - d / 2 + 0.375f * w, -a}, 2, 1},
      // Middle: centred, its baseline a third of the file's height (4 units) below the point.
      {"middle", "4", true, {120 - d / 2, 4 - a}, {120 - d / 2 + 0.375f * w, 4 - a}, 2, 1},
      {"right without its own alignment point", "2", false, {-d, -a}, {-d + 0.825f * w, -a}, 1, 1},
      // Fitted: from point to point at its own size, as wide as that takes.
      {"fit", "5", true, {0, -a}, {0, -a}, 0, 120 / d},
      {"other values as left", "7", true, {0, -a}, {0, -a}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    const auto slots =
        c.second ? importEntities({"TEXT", " 10", "0", " 20", "0", " 40", "1", "  1", "Plan", " 72", c.group72, " 11",
                                   "10", " 21", "0", "  0"})
                 : importEntities({"TEXT", " 10", "0", " 20", "0", " 40", "1", "  1", "Plan", " 72", c.group72, "  0"});
    ASSERT_EQ(slots.size(), 1u);
    const int i = slots[0];
    EXPECT_EQ(p().entX2[i], s);
    expectNear(pt(i, 1), c.draw);
    expectNear(pt(i, 4), c.anchor);
    EXPECT_EQ(p().entY2[i], c.justification);
    EXPECT_EQ(p().entX3[i], 0);
    EXPECT_FLOAT_EQ(TextWidthFactor(p(), i), c.factor);
    // The width allowance the redraw's cull keeps a text by, as storing a text gives it.
    EXPECT_FLOAT_EQ(p().entRadius[i], 1.2f * w * c.factor);
    EXPECT_EQ(p().entFont[i], "Garamond");
    EXPECT_EQ(p().entText[i], "Plan");
  }
}

TEST_F(DxfImportTest, AMirroredTextWhoseJustificationNamesNoneIsReadAsOtherValuesAre) {
  // A text on a plane seen from below, its justification one that names none: far past what an
  // int holds either way, or 7. Each is read as the same text.
  struct Read {
    PointF draw, anchor;
    float justification;
    double angle;
  };
  auto read = [&](const char* group72) {
    p().entCount = 1;
    const auto slots = importEntities({"TEXT", " 10", "5", " 20", "0", " 40", "1", "  1", "Plan", " 50", "30", " 72",
                                       group72, " 11", "10", " 21", "0", "210", "0", "220", "0", "230", "-1", "  0"});
    EXPECT_EQ(slots.size(), 1u);
    const int i = slots.empty() ? 0 : slots[0];
    return Read{pt(i, 1), pt(i, 4), p().entY2[i], p().entAngle1[i]};
  };
  const Read other = read("7");
  for (const char* group72 : {"8.88889e+27", "-8.88889e+27"}) {
    SCOPED_TRACE(group72);
    const Read r = read(group72);
    expectNear(r.draw, other.draw);
    expectNear(r.anchor, other.anchor);
    EXPECT_EQ(r.justification, other.justification);
    EXPECT_EQ(r.angle, other.angle);
  }
}

TEST_F(DxfImportTest, EachTextIsMeasuredOnceAndTheFitReachesTheEndOfItsBaseline) {
  // "Plan" (2 sizes wide at its size s, kDxfSizePerFileHeight) at the origin and "Section" (3.5
  // s wide) at x = 120: the extents run from 0 to the end of the second text's baseline, 120 +
  // 0.95 x 3.5 s = 167.78, rounded to 168, and the view is 1.05 of that from 0.025 of it left of
  // 0.
  importEntities({"TEXT", " 10", "0",  " 20", "0", " 40", "1", "  1", "Plan",    "  0",
                  "TEXT", " 10", "10", " 20", "0", " 40", "1", "  1", "Section", "  0"});
  EXPECT_EQ(metrics.measured, 2);
  EXPECT_FLOAT_EQ(p().viewXMin, -4.2f);
  EXPECT_FLOAT_EQ(p().viewXMax - p().viewXMin, 176.4f);
}

TEST_F(DxfImportTest, ATurnedTextRisesAlongItsOwnUpDirection) {
  const auto slots = importEntities({"TEXT", " 10", "1", " 20", "0", " 40", "1", " 50", "90", "  1", "Up", "  0"});
  ASSERT_EQ(slots.size(), 1u);
  expectNear(pt(slots[0], 1), {float(12 - kTextAscentPerSize * kDxfSizePerFileHeight), 0});
  EXPECT_EQ(p().entAngle1[slots[0]], 90);
}

TEST_F(DxfImportTest, ABulgeTurnsASegmentIntoAnArcThroughItsSagitta) {
  // A bulge of 1 is a half circle: counter-clockwise in the file from start to end, below the
  // chord on the screen; -1 runs the other way, above it.
  const auto polyline = [&](const char* bulge, const char* x2) {
    p().entCount = 1;
    return importEntities({"POLYLINE", "  0", "VERTEX", " 10", "0", " 20", "0", " 42", bulge, "  0", "VERTEX", " 10",
                           x2, " 20", "0", "  0", "SEQEND", "  0"});
  };
  auto slots = polyline("1", "2");
  ASSERT_EQ(slots.size(), 1u);
  int i = slots[0];
  EXPECT_EQ(p().entType[i], EntityType::Arc);
  expectNear(pt(i, 1), {12, 0});
  EXPECT_NEAR(p().entRadius[i], 12, 1e-4);
  EXPECT_NEAR(p().entAngle1[i], 3.1415927, 1e-6);
  EXPECT_NEAR(p().entAngle2[i], 0, 1e-6);
  expectNear(pt(i, 2), {0, 0});
  expectNear(pt(i, 3), {24, 0});
  expectNear(pt(i, 4), {12, 12});

  slots = polyline("-1", "2");
  i = slots[0];
  EXPECT_EQ(p().entType[i], EntityType::Arc);
  expectNear(pt(i, 2), {24, 0});
  expectNear(pt(i, 3), {0, 0});
  expectNear(pt(i, 4), {12, -12});

  // No arc passes through points that coincide or lie on one line: the segment is a line.
  for (const auto& [bulge, x2] : {std::pair{"1", "0"}, std::pair{"1e-30", "2"}}) {
    slots = polyline(bulge, x2);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(p().entType[slots[0]], EntityType::Line) << bulge;
    EXPECT_EQ(pt(slots[0], 2), (PointF{std::stof(x2) * 12, 0}));
    EXPECT_EQ(p().entX3[slots[0]], 0);
  }
}

// A block HCX of one line from (0, 0) to (1, 0), dashed and of colour index 4 (aqua) on layer
// WALLS.
const std::string kBlock = test::DxfText(
    {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE",  "  2", "LAYER",  "  0", "LAYER",   "  2", "0",
     "  0", "LAYER",   "  2", "WALLS",  "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS",
     "  0", "BLOCK",   "  2", "HCX",    "  0", "LINE",   "  8", "WALLS",  "  6", "DASHED",  " 62", "4",
     " 10", "0",       " 20", "0",      " 11", "1",      " 21", "0",      "  0", "ENDBLK",  "  0", "ENDSEC"});

TEST_F(DxfImportTest, AnInsertCopiesItsBlocksLinesScaledThenTurnedAboutItsPoint) {
  const auto slots = importEntities({"INSERT", "  2",    "HCX", " 10", "10",  " 20", "0",   " 41", "2",   " 50", "90",
                                     "  0",    "INSERT", "  2", "HCX", " 10", "0",   " 20", "1",   " 42", "3",   "  0"},
                                    kBlock);
  ASSERT_EQ(slots.size(), 2u);  // the two copies: neither the block nor an insert takes a slot
  const int first = slots[0], second = slots[1];
  // Turned by a quarter turn exactly.
  EXPECT_EQ(pt(first, 1), (PointF{120, 0}));
  EXPECT_EQ(pt(first, 2), (PointF{120, -24}));
  EXPECT_EQ(pt(second, 1), (PointF{0, -12}));
  EXPECT_EQ(pt(second, 2), (PointF{12, -12}));
  for (int i : {first, second}) {
    EXPECT_EQ(p().entType[i], EntityType::Line);
    EXPECT_EQ(p().entStatus[i], Status::On);
    EXPECT_EQ(p().entBlock[i], "??????");
    EXPECT_EQ(p().entLayer[i], 1);
    EXPECT_EQ(p().entStyle[i], 1);
    EXPECT_EQ(p().entColour[i], 0xFFFF00);
  }
}

TEST_F(DxfImportTest, AnInsertWithoutABlockNameOrOfAnUnknownBlockCopiesNothing) {
  const auto slots =
      importEntities({"LINE", " 11", "1", "  0", "INSERT", " 10", "5", "  0", "INSERT", "  2", "HCY", "  0"}, kBlock);
  // Both inserts are passed over: the drawing's own line remains.
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(p().entStatus[slots[0]], Status::On);
  EXPECT_EQ(p().frmMain.entry.text, "Passed over 2 entities: INSERT 2");
}

TEST_F(DxfImportTest, TheLastEntityGivesTheCurrentSettingsAndTheLastTextTheTextSettings) {
  importEntities({"TEXT", " 40", "2", " 72", "2",    "  1", "A",      "  0", "TEXT", " 40",
                  "1",    "  1", "B", "  0", "LINE", "  6", "DASHED", " 62", "4",    "  0"});
  EXPECT_EQ(p().curColour, 0xFFFF00);
  EXPECT_EQ(p().curStyle, 1);
  EXPECT_EQ(p().textSize, kDxfSizePerFileHeight);
  EXPECT_EQ(p().arrowSize, kDxfSizePerFileHeight);
  EXPECT_EQ(p().textJust, 0);
  EXPECT_EQ(p().textFont, "Garamond");
  // The settings box shows them.
  EXPECT_EQ(p().frmMain.setts.text, "Dash");
  EXPECT_EQ(p().frmMain.setts.foreColour, 0xFFFF00);
  EXPECT_TRUE(p().frmMain.menu("tk7").checked);

  // An import without entities leaves the settings as they were.
  p().curColour = 0xFF00FF;
  p().textSize = 30;
  importEntities({});
  EXPECT_EQ(p().curColour, 0xFF00FF);
  EXPECT_EQ(p().textSize, 30);
}

TEST_F(DxfImportTest, TheImportIsSavedFittedAndNamedInTheCaption) {
  p().entCount = 1;
  line(0, 0, 10, 10, Status::On);  // an unsaved drawing before
  importEntities({"LINE", " 10", "0", " 20", "0", " 11", "100", " 21", "50", "  0"}, "");
  EXPECT_FALSE(DrawingChanged(p()));
  EXPECT_NE(p().frmMain.caption.find("plan.zkd"), std::string::npos) << p().frmMain.caption;
  // The 800 x 600 surface shows the line from (0, 0) to (1200, -600) with the margins.
  EXPECT_FLOAT_EQ(p().viewXMin, -30);
  EXPECT_FLOAT_EQ(p().viewXMax - p().viewXMin, 1260);
  EXPECT_EQ(canvas.opsOfKind(test::CanvasOp::Line).size(), 1u);
}

// A text's width factor is held to 100: a file's TEXT of a wider factor is stored at 100, prints
// as long as one of 100, and keeps 100 through Save and Open and through Save DXF and Open DXF.
// (A factor of 3e38, unbounded, is a length no float holds: missing from the print, and dropped
// by the next Save.)
// The slot of the drawing's one text entity; 0 when it has none or more.
int TheText(const Program& p) {
  int found = 0;
  for (int i = 1; i < p.entCount; ++i)
    if (p.entType[i] == EntityType::Text) found = found ? -1 : i;
  EXPECT_GT(found, 0) << "one text";
  return std::max(found, 0);
}

TEST(DxfWidthFactorBound, ATextWiderThan100IsHeldTo100OnPaperAndThroughEveryFile) {
  struct Printed {
    std::vector<std::string> log;
    std::vector<float> widthFactors;
  };
  // Opens a file of "FACTOR" at group 41 = `factor` with Open DXF, checks the factor stored and
  // prints the text at the fitted scale.
  auto openAndPrint = [](const char* factor) {
    test::DxfFixture d;
    Program& p = d.p();
    frmMain::Form_Load(p);
    EXPECT_EQ(d.import(test::Entities({"TEXT", " 10", "0", " 20", "0", " 40", "1", "  1", "FACTOR", " 41", factor, "  0"})),
              FileResult::Done);
    int text = TheText(p);
    EXPECT_EQ(p.entTermStyle[text], 100);
    p.entStatus[text] = Status::Sel;
    EXPECT_TRUE(ClickControl(p, "picset"));
    RaiseEvent(p, "frmprintset.Command1", Event::Click);
    Printed printed{d.printer.log, {}};
    for (const auto& t : d.printer.texts)
      if (t.text == "FACTOR") printed.widthFactors.push_back(t.font.widthFactor);
    EXPECT_EQ(printed.widthFactors, std::vector<float>{100}) << ::testing::PrintToString(printed.log);

    const std::string drawing = std::string(test::DxfFixture::kFolder) + "/plan.zkd";
    EXPECT_EQ(WriteDrawingFile(p, drawing, DrawingSaveMode::Whole), FileResult::Done);
    EXPECT_EQ(ReadDrawingFile(p, drawing, DrawingReadMode::Open), FileResult::Done);
    text = TheText(p);
    EXPECT_EQ(p.entTermStyle[text], 100) << "through Save and Open";
    p.entStatus[text] = Status::Sel;
    EXPECT_EQ(WriteDxfFile(p, test::DxfFixture::path("again.dxf")), FileResult::Done);
    EXPECT_EQ(ReadDxfFile(p, test::DxfFixture::path("again.dxf")), FileResult::Done);
    EXPECT_EQ(p.entTermStyle[TheText(p)], 100) << "through Save DXF and Open DXF";
    return printed;
  };
  const Printed at100 = openAndPrint("100");
  for (const char* factor : {"150", "1000", "3e38"}) {
    SCOPED_TRACE(factor);
    const Printed printed = openAndPrint(factor);
    EXPECT_EQ(printed.log, at100.log);
    EXPECT_EQ(printed.widthFactors, at100.widthFactors);
  }
}

}  // namespace
}  // namespace tav
