#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/text_width_factor.h"
#include "files/drawing_offset.h"
#include "files/drawing_reader.h"
#include "files/drawing_records.h"
#include "files/drawing_writer.h"
#include "files/file_fixture.h"
#include "files/records.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

constexpr char kPath[] = "/home/user/d.zkd";
using test::DrawingFileOf;
using test::DrawingHeader;

EntityRecord Line(float x1, float y1, float x2, float y2, int layer = 1) {
  EntityRecord r;
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.layer = std::int16_t(layer), r.type = EntityType::Line;
  return r;
}
EntityRecord LayerName(int row, const std::string& name) {
  EntityRecord r;
  r.x1 = float(row + 2), r.type = EntityType::LayerName, r.text = name;
  return r;
}

struct DrawingReaderTest : test::FilesTest {
  FileResult open(const std::vector<EntityRecord>& records) {
    fs.contents[kPath] = DrawingFileOf(records);
    return ReadDrawingFile(p, kPath, DrawingReadMode::Open);
  }
};

TEST_F(DrawingReaderTest, TheSettingsGoThroughTheHeaderAndBack) {
  p.dimStyle = 2, p.numStyle = "br", p.decimalComma = 1, p.textJust = 2, p.angleFormat = 1;
  p.numTolerance = 0.0625f, p.textSize = 60, p.arrowSize = 30, p.textFont = "Arial", p.curStyle = 3;
  p.curColour = makeRgb(255, 0, 0);
  ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
  frmMain::Form_Load(p);
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);
  EXPECT_EQ(p.dimStyle, 2);
  EXPECT_EQ(p.numStyle, "br");
  EXPECT_EQ(p.decimalComma, 1);
  EXPECT_EQ(p.textJust, 2);
  EXPECT_EQ(p.angleFormat, 1);
  EXPECT_EQ(p.numTolerance, 0.0625f);
  EXPECT_EQ(p.textSize, 60.0f);
  EXPECT_EQ(p.arrowSize, 30.0f);
  EXPECT_EQ(p.textFont, "Arial");
  EXPECT_EQ(p.frmMain.pic1.fontName, "Arial");
  EXPECT_EQ(p.curColour, makeRgb(255, 0, 0));
  EXPECT_EQ(p.frmMain.setts.foreColour, makeRgb(255, 0, 0));
  EXPECT_EQ(p.frmMain.setts.text, "Dash-Dot");
  for (const char* checked : {"dim4", "num5", "tk8", "ang2", "dtol4"})
    EXPECT_TRUE(p.frmMain.menus.at(checked).checked) << checked;
  for (const char* unchecked : {"dim5", "num1", "num4", "tk7", "ang1", "dtol3"})
    EXPECT_FALSE(p.frmMain.menus.at(unchecked).checked) << unchecked;
  EXPECT_EQ(p.frmMain.menus.at("dim4").caption, "Open Arrow Style");
  EXPECT_EQ(p.frmMain.menus.at("num5").caption, "Comma Metric");
}

TEST_F(DrawingReaderTest, AnOpenedDrawingIsShownUnselectedOnEveryLayerAndLightGreyTurnsWhite) {
  EntityRecord grey = Line(0, 0, 10, 0, 2);
  grey.colour = 0xE0E0E0;
  EntityRecord red = Line(0, 5, 10, 5, 3);
  red.colour = makeRgb(255, 0, 0);
  ASSERT_EQ(open({DrawingHeader(), grey, red}), FileResult::Done);
  EXPECT_EQ(p.entCount, 3);
  EXPECT_FALSE(DrawingChanged(p));
  EXPECT_EQ(p.entColour[1], kWhite);
  EXPECT_EQ(p.entColour[2], makeRgb(255, 0, 0));
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.entX3[1], 5.0f);  // the line's midpoint is worked out again
  EXPECT_EQ(p.frmMain.List1.items,
            (std::vector<std::string>{"No :On :0", "No :Wk :1", "Yes:On :2", "Yes:On :3"}));
  EXPECT_EQ(p.layCount, 4);
  EXPECT_EQ(p.frmMain.Combo3.text, "No :Wk :1");
  EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Line).size(), 2u);
}

TEST_F(DrawingReaderTest, TheLaterNameOfARowWinsAndANamedRowIsListed) {
  ASSERT_EQ(open({DrawingHeader(), LayerName(3, "A"), Line(0, 0, 1, 1), LayerName(3, "B"), LayerName(6, "Top")}),
            FileResult::Done);
  EXPECT_EQ(p.frmMain.List1.items[3], "No :On :B");
  EXPECT_EQ(p.frmMain.List1.items.size(), 7u);
  EXPECT_EQ(p.frmMain.List1.items[6], "No :On :Top");
}

TEST_F(DrawingReaderTest, AWorkingLayerAboveEveryUsedRowIsNotListed) {
  EntityRecord h = DrawingHeader();
  h.layer = 40;
  ASSERT_EQ(open({h, Line(0, 0, 1, 1, 2)}), FileResult::Done);
  EXPECT_EQ(p.workLayer, 40);
  EXPECT_EQ(p.layCount, 3);
  EXPECT_EQ(p.frmMain.Combo3.text, "");
}

TEST_F(DrawingReaderTest, TheViewFitsTheDrawingWithTheSurfacesProportionsAndAMargin) {
  d.canvas.resize(800, 400);
  ASSERT_EQ(open({DrawingHeader(), Line(0, 0, 100, 100)}), FileResult::Done);
  EXPECT_FLOAT_EQ(d.canvas.scaleWidth(), 210);
  EXPECT_FLOAT_EQ(d.canvas.scaleHeight(), 105);
  EXPECT_FLOAT_EQ(d.canvas.scaleLeft(), -5);
  EXPECT_FLOAT_EQ(d.canvas.scaleTop(), -2.5f);
  EXPECT_FLOAT_EQ(p.viewXMax, 205);
  EXPECT_FLOAT_EQ(p.viewYMax, 102.5f);
}

TEST_F(DrawingReaderTest, AViewThatWouldBeEmptyOrEndlessKeepsItsSize) {
  struct Case {
    EntityRecord entity;
    float left, top;
  };
  EntityRecord point;
  point.type = EntityType::Point, point.x1 = 30, point.y1 = 40;
  const float huge = std::numeric_limits<float>::max();
  const Case cases[] = {
      {point, 30, 40},                           // one point: the corner moves to it
      {Line(-huge, -huge, huge, huge), -huge, -huge},  // wider than a float: its corner only
  };
  for (const Case& c : cases) {
    d.setView(0, 0, 800, 600);
    ASSERT_EQ(open({DrawingHeader(), c.entity}), FileResult::Done);
    EXPECT_EQ(d.canvas.scaleWidth(), 800);
    EXPECT_EQ(d.canvas.scaleHeight(), 600);
    EXPECT_EQ(d.canvas.scaleLeft(), c.left);
    EXPECT_EQ(d.canvas.scaleTop(), c.top);
    EXPECT_TRUE(std::isfinite(p.viewXMax) && std::isfinite(p.viewYMax));
  }
}

TEST_F(DrawingReaderTest, APointWorkedOutBeyondTheFloatRangeKeepsTheOneReadAndTheDrawingOpensAgain) {
  const float huge = std::numeric_limits<float>::max();
  auto text = [](float x1, float size, float justification) {
    EntityRecord r;
    r.type = EntityType::Text, r.x1 = x1, r.y1 = 10, r.x2 = size, r.y2 = justification, r.text = "Plan", r.font = "Arial";
    r.x4 = 7, r.y4 = 8;  // the anchor as saved
    return r;
  };
  // "Plan" of size s is 2 s long with the fake metrics; a text whose allowance is shorter would
  // have it renewed on Open.
  auto withAllowance = [](EntityRecord r, float allowance) {
    r.radius = allowance;
    return r;
  };
  EntityRecord line = Line(huge, -huge, huge, -huge);
  line.x3 = 7, line.y3 = 8;  // the midpoint as saved
  EntityRecord circle;
  circle.type = EntityType::Circle, circle.x1 = -huge, circle.y1 = 10, circle.radius = huge;
  circle.x2 = 7, circle.y2 = 8;  // the quadrant point as saved
  struct Case {
    const char* what;
    EntityRecord entity;
  };
  const Case cases[] = {
      {"text wider than a float", text(10, huge, 2)},
      {"text anchor past the float range", withAllowance(text(huge, huge / 4, 1), 1.2f * (huge / 2))},
      {"midpoint of a line", line},
      {"quadrant point of a circle", circle},
  };
  for (const Case& c : cases) {
    std::string entity;
    EncodeRecord(entity, c.entity, kEntityLayout);
    auto slotOneHoldsTheEntityAsRead = [&] {
      EntityRecord r;
      LoadRecord(p, 1, r, kEntityLayout);
      std::string held;
      EncodeRecord(held, r, kEntityLayout);
      return held == entity;
    };
    ASSERT_EQ(open({DrawingHeader(), c.entity}), FileResult::Done) << c.what;
    EXPECT_TRUE(slotOneHoldsTheEntityAsRead()) << c.what;
    ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done) << c.what;
    EXPECT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done) << c.what;
    EXPECT_TRUE(slotOneHoldsTheEntityAsRead()) << c.what;
  }
}

// Open works out a text's anchor from its drawn length: its width (30 for "FACTOR" of size 10
// with the fake metrics) times its width factor, 0 stored meaning 1. Each file holds a left, a
// right and a centred text whose anchors lie where that rule puts them, so it opens and saves
// byte for byte as it was read.
TEST_F(DrawingReaderTest, ATextIsAnchoredAlongItsDrawnLengthAndTheFileSavesAsItWasRead) {
  struct Case {
    float stored;
    float left, right, centred;  // the anchors' x: 0, 0.825 and 0.375 of the drawn length on
  } cases[] = {
      {0, 100, 124.75f, 111.25f},
      {0.5f, 100, 112.375f, 105.625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::TestProgram maker;
    Program& m = maker.p();
    const float anchors[] = {c.left, c.right, c.centred};
    for (int justification = 0; justification < 3; ++justification) {
      const int i = m.entCount++;
      m.entType[i] = EntityType::Text, m.entStatus[i] = Status::On, m.entLayer[i] = 1;
      m.entX1[i] = 100, m.entY1[i] = 200, m.entX2[i] = 10, m.entY2[i] = float(justification);
      m.entX4[i] = anchors[justification], m.entY4[i] = 200;
      m.entTermStyle[i] = c.stored, m.entRadius[i] = 36 * TextWidthFactorOf(c.stored);
      m.entText[i] = "FACTOR", m.entFont[i] = "Arial";
    }
    StoreSettingsInHeader(m);
    const std::string file = EncodeDrawing(m, DrawingSaveMode::Whole);

    fs.contents[kPath] = file;
    ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);
    for (int i = 1; i < 4; ++i) EXPECT_EQ((PointF{p.entX4[i], p.entY4[i]}), (PointF{anchors[i - 1], 200})) << i;
    ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
    EXPECT_TRUE(fs.contents.at(kPath) == file) << "saved as read";
  }
}

// Open and Load Layer give a text whose width allowance is shorter than its length (30 for
// "FACTOR" of size 10 with the fake metrics) 1.2 times that length, the allowance every stored
// text has, so that the redraw keeps it while part of it is in view; an allowance at least as
// long stays, and such a drawing saves byte for byte as it was read.
TEST_F(DrawingReaderTest, ATextWhoseAllowanceIsShorterThanItsLengthHasItRenewedOnOpenAndLoadLayer) {
  struct Case {
    float stored, held;
  } cases[] = {{0, 36}, {29.9f, 36}, {30, 30}, {33, 33}, {36, 36}};
  for (const DrawingReadMode mode : {DrawingReadMode::Open, DrawingReadMode::LoadLayer})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(mode == DrawingReadMode::Open ? "Open, " : "Load Layer, ") + std::to_string(c.stored));
      test::TestProgram maker;
      Program& m = maker.p();
      const int i = m.entCount++;
      m.entType[i] = EntityType::Text, m.entStatus[i] = Status::On, m.entLayer[i] = 1;
      m.entX1[i] = m.entX4[i] = 100, m.entY1[i] = m.entY4[i] = 200, m.entX2[i] = 10;  // left: the anchor is the start
      m.entRadius[i] = c.stored;
      m.entText[i] = "FACTOR", m.entFont[i] = "Arial";
      StoreSettingsInHeader(m);
      const std::string file = EncodeDrawing(m, DrawingSaveMode::Whole);

      fs.contents[kPath] = file;
      p.entCount = 1;
      ASSERT_EQ(ReadDrawingFile(p, kPath, mode, 1), FileResult::Done);  // a row the drawing lists
      ASSERT_EQ(p.entCount, 2);
      EXPECT_EQ(p.entRadius[1], c.held);
      if (mode == DrawingReadMode::Open) {
        ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
        EXPECT_EQ(fs.contents.at(kPath) == file, c.held == c.stored) << "saved as read when nothing was mended";
      }
    }
}

// A text whose allowance, 1.2 times its length, would pass the float range keeps the allowance it
// was read with: the drawing saves and opens again, the text in it.
TEST_F(DrawingReaderTest, AnAllowanceBeyondTheFloatRangeIsNeverWritten) {
  EntityRecord text;
  text.type = EntityType::Text, text.layer = 1, text.x1 = 10, text.y1 = 10, text.x4 = 10, text.y4 = 10;
  text.x2 = std::numeric_limits<float>::max() / 2.2f;  // "Plan" is 2 sizes long: 0.91 of the range
  text.text = "Plan", text.font = "Arial";
  ASSERT_EQ(open({DrawingHeader(), text}), FileResult::Done);
  EXPECT_EQ(p.entRadius[1], 0);
  ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entText[1], "Plan");
  EXPECT_EQ(p.entRadius[1], 0);
}

TEST_F(DrawingReaderTest, NothingCanBeUndoneAfterAnOpen) {
  drawLine(10, 10, 100, 10);
  ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
  drawLine(10, 50, 100, 50);
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);
  ASSERT_EQ(p.entCount, 2);
  frmMain::undu_Click(p);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_FALSE(DrawingChanged(p));
}

TEST_F(DrawingReaderTest, ALayerFileGoesOntoTheChosenRowAloneAndCountsAsAChange) {
  EntityRecord h = DrawingHeader();
  h.x1 = 99;  // a text size the load must not take
  fs.contents[kPath] = DrawingFileOf({h, Line(0, 0, 5, 5, 2), LayerName(7, "Walls"), Line(1, 1, 6, 6, 900)});
  put(1);
  MarkDrawingSaved(p);
  p.entAssoc[3] = "door";  // left in a slot past the drawing by an associate that has gone
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::LoadLayer, 7), FileResult::Done);
  EXPECT_EQ(p.entAssoc[3], "??????");
  EXPECT_EQ(p.entCount, 4);
  EXPECT_EQ(p.entLayer[2], 7);
  EXPECT_EQ(p.entLayer[3], 7);
  EXPECT_EQ(p.entX2[3], 6.0f);
  EXPECT_EQ(p.textSize, 48.0f);
  EXPECT_EQ(p.frmMain.List1.items[7], "Yes:On :7");
  EXPECT_TRUE(DrawingChanged(p));

  fs.contents[kPath] = DrawingFileOf({h});
  p.layUsed[8] = "No :";
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::LoadLayer, 8), FileResult::Done);
  EXPECT_EQ(p.entCount, 4);
  EXPECT_EQ(p.layUsed[8], "Yes:");
}

TEST_F(DrawingReaderTest, ADamagedFileChangesNothing) {
  const std::string good = DrawingFileOf({DrawingHeader(), Line(0, 0, 1, 1)});
  EntityRecord nan = Line(0, 0, 1, 1);
  nan.angle2 = std::numeric_limits<double>::quiet_NaN();
  EntityRecord badName = LayerName(0, "x");
  badName.x1 = 1001.5f;  // row 999.5 rounds to 1000
  struct Case {
    const char* what;
    std::string bytes;
    FileResult result;
  };
  const Case cases[] = {
      {"empty", "", FileResult::Damaged},
      {"header and 10 bytes", good.substr(0, 110), FileResult::Damaged},
      {"NaN", DrawingFileOf({DrawingHeader(), nan}), FileResult::Damaged},
      {"layer 1000", DrawingFileOf({DrawingHeader(), Line(0, 0, 1, 1, 1000)}), FileResult::Damaged},
      {"name of row 1000", DrawingFileOf({DrawingHeader(), badName}), FileResult::Damaged},
      {"working layer -1", DrawingFileOf({[] { auto h = DrawingHeader(); h.layer = -1; return h; }()}), FileResult::Damaged},
  };
  drawLine(10, 10, 100, 10);
  for (const Case& c : cases) {
    fs.contents[kPath] = c.bytes;
    EXPECT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), c.result) << c.what;
    EXPECT_EQ(p.entCount, 2) << c.what;
    EXPECT_EQ(p.entX2[1], 100.0f) << c.what;
    EXPECT_TRUE(DrawingChanged(p)) << c.what;
  }
  EXPECT_EQ(ReadDrawingFile(p, "/home/user/none.zkd", DrawingReadMode::Open), FileResult::NotRead);
}

TEST_F(DrawingReaderTest, MoreRecordsThanTheTableHoldsAreRefused) {
  std::string bytes;
  EncodeRecord(bytes, DrawingHeader(), kEntityLayout);
  std::string line;
  EncodeRecord(line, Line(0, 0, 1, 1), kEntityLayout);
  for (int i = 0; i < kLastEntitySlot; ++i) bytes += line;
  fs.contents[kPath] = bytes;
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);  // 60000 entities fit
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);

  frmMain::Form_Load(p);
  fs.contents[kPath] = bytes + line;
  EXPECT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::TooMany);
  EXPECT_EQ(p.entCount, 1);

  put(1);
  fs.contents[kPath] = bytes;
  EXPECT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::LoadLayer, 2), FileResult::TooMany);
  EXPECT_EQ(p.entCount, 2);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

EntityRecord MovedHeader(double x, double y, double marker = kOffsetMarker) {
  EntityRecord h = DrawingHeader();
  h.angle1 = x, h.angle2 = y, h.angle3 = marker;
  return h;
}

// Open takes the drawing's offset from the header only when it is marked as one and holds numbers
// an import could have given: anything else, an older file's bytes among them, is no offset.
TEST_F(DrawingReaderTest, TheOffsetComesOnlyFromAMarkedHeaderOfNumbersWithinReach) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EntityRecord notAHeader = MovedHeader(3840000, -69840000);
  notAHeader.type = EntityType::Line;
  struct Case {
    const char* what;
    EntityRecord first;
    DrawingOffset offset;
  };
  const Case cases[] = {
      {"marked", MovedHeader(3840000, -69840000), {3840000, -69840000}},
      {"as far as an import reaches", MovedHeader(-1.2e19, 1.2e19), {-1.2e19, 1.2e19}},
      {"no marker, as older files", MovedHeader(3840000, -69840000, 0), {}},
      {"an older header's angles", MovedHeader(1.5707963, 4.712389, 0.5), {}},
      {"a first record of another type", notAHeader, {}},
      {"not a number", MovedHeader(kNaN, 0), {}},
      {"infinite", MovedHeader(0, -kInfinity), {}},
      {"an unmarked header of no numbers", MovedHeader(kNaN, kInfinity, kNaN), {}},
      {"10^30", MovedHeader(1e30, 0), {}},
  };
  for (const Case& c : cases) {
    p.drawingOffset = {1, 1};
    ASSERT_EQ(open({c.first, Line(0, 0, 1, 1)}), FileResult::Done) << c.what;
    EXPECT_EQ(p.drawingOffset, c.offset) << c.what;
  }
}

TEST_F(DrawingReaderTest, TheOffsetGoesThroughTheHeaderAndBack) {
  p.drawingOffset = {3840000.25, -69840000.5};
  ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Whole), FileResult::Done);
  p.drawingOffset = {};
  ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::Open), FileResult::Done);
  EXPECT_EQ(p.drawingOffset, (DrawingOffset{3840000.25, -69840000.5}));
}

// A layer file of a drawing moved by another offset lands where it lies in the world both came
// from, moved as Move moves each type; loaded too far from the drawing's origin it is loaded all
// the same, and the entry line says so. A layer file without a move (saved near the origin, or by
// an older version) lies where its numbers say.
TEST_F(DrawingReaderTest, ALayerOfAMovedDrawingLandsWhereItLiesInTheWorld) {
  EntityRecord circle = Line(60, -60, 0, 0);
  circle.type = EntityType::Circle, circle.radius = 12;
  EntityRecord text = Line(10, -20, 24, 0);
  text.type = EntityType::Text, text.x4 = 30, text.y4 = -20, text.text = "Gate", text.font = "Garamond";
  struct Case {
    const char* what;
    EntityRecord layerHeader;
    DrawingOffset drawing;
    float dx, dy;
    const char* said;
  };
  const EntityRecord moved = MovedHeader(3840000, -69840000);
  const Case cases[] = {
      {"the same offset", moved, {3840000, -69840000}, 0, 0, ""},
      {"a corner 10 feet left of and 20 feet above the layer's", moved, {3840120, -69840240}, -120, 240, ""},
      {"a drawing at the origin", moved, {}, 3840000, -69840000, "Loaded far from the drawing: it may lose detail."},
      {"a layer without a move in a moved drawing", DrawingHeader(), {3840000, -69840000}, -3840000, 69840000,
       "Loaded far from the drawing: it may lose detail."},
      {"a layer of an older version, whose header holds no marker", MovedHeader(3840000, -69840000, 0), {120, -240}, -120,
       240, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs.contents[kPath] = DrawingFileOf({c.layerHeader, Line(0, 0, 120, -120), circle, text});
    p.entCount = 1;
    p.frmMain.entry.text.clear();
    p.drawingOffset = c.drawing;
    ASSERT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::LoadLayer, 7), FileResult::Done);
    ASSERT_EQ(p.entCount, 4);
    EXPECT_EQ(p.drawingOffset, c.drawing);
    const PointF line[] = {{p.entX1[1], p.entY1[1]}, {p.entX2[1], p.entY2[1]}};
    EXPECT_EQ(line[0], (PointF{0 + c.dx, 0 + c.dy}));
    EXPECT_EQ(line[1], (PointF{120 + c.dx, -120 + c.dy}));
    EXPECT_EQ((PointF{p.entX1[2], p.entY1[2]}), (PointF{60 + c.dx, -60 + c.dy}));
    EXPECT_EQ(p.entRadius[2], 12);
    // A text's position moves, and its anchor is worked out again from there (a left text's is
    // its start, whatever the file held); its size and justification stay.
    EXPECT_EQ((PointF{p.entX1[3], p.entY1[3]}), (PointF{10 + c.dx, -20 + c.dy}));
    EXPECT_EQ((PointF{p.entX4[3], p.entY4[3]}), (PointF{10 + c.dx, -20 + c.dy}));
    EXPECT_EQ(p.entX2[3], 24);
    EXPECT_EQ(p.frmMain.entry.text, c.said);
  }
}

}  // namespace
}  // namespace tav
