// A layer file loaded into a drawing: its texts stand where the same file opened puts them, with
// their width allowances, before anything is drawn; every other record stays as it was written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "files/drawing_offset.h"
#include "files/drawing_reader.h"
#include "files/drawing_records.h"
#include "files/drawing_writer.h"
#include "files/file_fixture.h"
#include "files/records.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

using test::DrawingFileOf;
using test::DrawingHeader;

constexpr int kRow = 7;  // the layer the file is loaded onto

// "TITLE BLOCK" of size 10 is 55 wide with the tests' metrics.
constexpr char kTitle[] = "TITLE BLOCK";
constexpr float kSize = 10, kWidth = 55;

// A text stored as the program once placed one from an associate: its anchor 0.9 (right) or 0.45
// (centred) of its drawn length past its start along its baseline, and no width allowance.
EntityRecord EarlierText(PointF start, float justification, float factor, double degrees) {
  EntityRecord r;
  r.type = EntityType::Text, r.layer = 1;
  r.x1 = start.x, r.y1 = start.y, r.x2 = kSize, r.y2 = justification;
  r.termStyle = StoredTextWidthFactor(factor);
  r.angle1 = degrees;
  const double past = (justification == 1 ? 0.9 : justification == 2 ? 0.45 : 0) * kWidth * factor;
  const double a = degrees * kRadiansPerDegree;
  r.x4 = float(start.x + past * std::cos(a)), r.y4 = float(start.y - past * std::sin(a));
  r.text = kTitle, r.font = "Arial";
  return r;
}

// A record of `type` whose text, measured at its X2 (100), is 200 long: far longer than its
// radius, 40, which no text rule may touch.
EntityRecord Annotation(EntityType type, PointF at) {
  EntityRecord r;
  r.type = type, r.layer = 3;
  r.x1 = at.x, r.y1 = at.y, r.x2 = 100, r.y2 = at.y + 20, r.x3 = at.x + 30, r.y3 = at.y + 30;
  r.x4 = at.x + 40, r.y4 = at.y + 40, r.x5 = at.x + 50, r.y5 = at.y + 50;
  r.termStyle = 1, r.arrowSize = 48, r.radius = 40;
  r.angle1 = 0.5, r.angle2 = 2.5, r.angle3 = 30;
  r.colour = 0x00FF00, r.style = 1;
  r.text = "NOTE", r.font = "Arial";
  return r;
}

// The header of a layer file saved from a drawing moved by (x, y).
EntityRecord HeaderMovedBy(double x, double y) {
  EntityRecord h = DrawingHeader();
  h.angle1 = x, h.angle2 = y, h.angle3 = kOffsetMarker;
  return h;
}

std::string SlotBytes(const Program& p, int slot) {
  EntityRecord r;
  LoadRecord(p, slot, r, kEntityLayout);
  return DrawingFileOf({r});
}

struct LoadedLayerTest : test::FilesTest {
  static constexpr char kPath[] = "/home/user/notes.zkd";

  LoadedLayerTest() { d.setView(0, 0, 2400, 1800); }

  // Loads the records onto kRow of the fresh drawing; the slot of the first one.
  int load(const std::vector<EntityRecord>& records) {
    fs.contents[kPath] = DrawingFileOf(records);
    const int first = p.entCount;
    EXPECT_EQ(ReadDrawingFile(p, kPath, DrawingReadMode::LoadLayer, kRow), FileResult::Done);
    EXPECT_EQ(p.entCount, first + int(records.size()) - 1) << "all but the header loaded";
    return first;
  }

  // Text Edit of the text at slot i with nothing typed; the new text's slot.
  int textEditUnchanged(int i) {
    frmMain::Command16_Click(p);  // "TE"
    d.click(p.entX1[i], p.entY1[i]);
    EXPECT_EQ(p.entStatus[i], Status::Sel) << "picked";
    int enter = 13;
    frmMain::pic1_KeyPress(p, enter);
    return p.entCount - 1;
  }
};

TEST_F(LoadedLayerTest, TextsStandAsOnOpenAndEveryOtherRecordStaysAsWritten) {
  std::vector<EntityRecord> records{DrawingHeader()};
  const EntityType others[] = {EntityType::OrthoDimension, EntityType::RadialDimension,
                               EntityType::AngularDimension, EntityType::Leader,
                               EntityType::MemberText, EntityType::MemberOrthoDimension,
                               EntityType::MemberRadialDimension, EntityType::MemberLeader,
                               EntityType::MemberAngularDimension, EntityType::Circle, EntityType::Arc};
  float x = 100;
  for (const EntityType type : others) records.push_back(Annotation(type, {x += 150, 1500}));
  // Texts of each justification, two factors and three angles, well apart so that a click on a
  // start picks that text.
  float y = 100;
  for (const float justification : {0.0f, 1.0f, 2.0f})
    for (const float factor : {0.5f, 2.0f})
      for (const double degrees : {0.0, 30.0, 60.0}) records.push_back(EarlierText({600, y += 70}, justification, factor, degrees));

  test::TestProgram opened;
  ASSERT_EQ(ReadDrawingBytes(opened.p(), DrawingFileOf(records), DrawingReadMode::Open), FileResult::Done);

  const int first = load(records);
  for (std::size_t k = 1; k < records.size(); ++k) {
    const int i = first + int(k) - 1;
    SCOPED_TRACE("record " + std::to_string(k));
    EntityRecord written = records[k];
    written.layer = kRow;
    if (written.type != EntityType::Text) {
      EXPECT_EQ(SlotBytes(p, i), DrawingFileOf({written})) << "every field as written";
      continue;
    }
    const int o = int(k);  // the same text in the opened drawing
    EXPECT_EQ((PointF{p.entX4[i], p.entY4[i]}), (PointF{opened->entX4[o], opened->entY4[o]})) << "Open's anchor";
    EXPECT_EQ(p.entRadius[i], opened->entRadius[o]);
    EXPECT_FLOAT_EQ(p.entRadius[i], float(1.2 * kWidth * TextWidthFactor(p, i)));
    p.entStatus[i] = Status::Sel;
  }

  // Save Selected of the loaded texts writes the anchors they now stand on.
  ASSERT_EQ(WriteDrawingFile(p, kPath, DrawingSaveMode::Selected), FileResult::Done);
  std::vector<EntityRecord> saved;
  ASSERT_EQ(ParseDrawing(fs.contents.at(kPath), DrawingReadMode::LoadLayer, kEntitySlots, saved), FileResult::Done);
  std::size_t n = 0;
  for (std::size_t k = 1; k < records.size(); ++k) {
    if (records[k].type != EntityType::Text) continue;
    ASSERT_LT(n, saved.size());
    const int o = int(k);
    EXPECT_EQ((PointF{saved[n].x4, saved[n].y4}), (PointF{opened->entX4[o], opened->entY4[o]})) << "saved, text " << k;
    ++n;
  }
  EXPECT_EQ(n, saved.size());

  for (std::size_t k = 1; k < records.size(); ++k) {
    if (records[k].type != EntityType::Text) continue;
    const int i = first + int(k) - 1;
    SCOPED_TRACE("text " + std::to_string(k) + ", justification " + std::to_string(records[k].y2) + ", " +
                 std::to_string(records[k].angle1) + " degrees");
    const PointF start{p.entX1[i], p.entY1[i]};
    const int edited = textEditUnchanged(i);
    ASSERT_NE(edited, i);
    EXPECT_EQ(p.entText[edited], kTitle);
    EXPECT_NEAR(p.entX1[edited], start.x, 1e-3);
    EXPECT_NEAR(p.entY1[edited], start.y, 1e-3);
  }
}

// Load Layer's own redraw, before any other, shows a loaded text whose allowance the file lacked
// while part of it is in view: its start left of the view, the point at 0.8 of its length in it.
TEST_F(LoadedLayerTest, ItsOwnRedrawShowsATextWhoseTailAloneIsInView) {
  float y = 0;
  for (const double degrees : {0.0, 30.0}) {
    SCOPED_TRACE(degrees);
    const EntityRecord text = EarlierText({100, y += 1000}, 1, 2, degrees);  // far below the last
    const double length = kWidth * 2, a = degrees * kRadiansPerDegree;
    d.setView(float(100 + 0.7 * length * std::cos(a)), y - 300, 800, 600);
    d.canvas.reset();
    load({DrawingHeader(), text});
    EXPECT_EQ(d.canvas.opsOfKind(test::CanvasOp::Text).size(), 1u);
  }
}

// A layer file of a drawing moved by another offset lands 7·10^7 from the drawing's origin,
// where a float steps by 8: every right and centred text stands on the anchor worked out where it
// landed, so a Text Edit that changes nothing leaves each one where it is drawn.
TEST_F(LoadedLayerTest, RightAndCentredTextsLoadedFarAwayKeepStillUnderATextEditThatChangesNothing) {
  std::vector<EntityRecord> records{HeaderMovedBy(7e7, -7e7)};  // the drawing is not moved
  const double angles[] = {0, 30, 60, 90, 135, 200, 315};
  const float factors[] = {0.5f, 1, 2};
  const float sizes[] = {10, 7.3f, 24};
  for (int k = 0; k < 400; ++k) {
    // A grid whose starts lie 150 apart, each a little off the whole numbers.
    EntityRecord r = EarlierText({float(150 * (k % 20) + 0.37 * k), float(150 * (k / 20) - 0.61 * k)},
                                 k % 2 ? 1.0f : 2.0f, factors[k % 3], angles[k % 7]);
    r.x2 = sizes[k / 3 % 3];
    records.push_back(r);
  }
  const int first = load(records);
  EXPECT_EQ(p.frmMain.entry.text, "Loaded far from the drawing: it may lose detail.");
  d.setView(7e7f - 200, -7e7f - 200, 3400, 3400);

  const int loaded = p.entCount;
  for (int i = first; i < loaded; ++i) {
    const PointF start{p.entX1[i], p.entY1[i]};
    ASSERT_GE(std::fabs(start.x), 7e7f);
    const int edited = textEditUnchanged(i);
    ASSERT_NE(edited, i);
    EXPECT_EQ((PointF{p.entX1[edited], p.entY1[edited]}), start)
        << "text " << i - first << ", justification " << p.entY2[i] << ", " << p.entAngle1[i] << " degrees";
  }
}

// The far warning judges a loaded text by where it stands once loaded, not by the anchor its file
// held: a text landing 9·10^6 from the drawing's origin is far, though its stored anchor lands on
// the origin.
TEST_F(LoadedLayerTest, ATextLandingFarIsSaidToBeFarWhateverAnchorItsFileHeld) {
  for (const float justification : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(justification);
    EntityRecord text = EarlierText({0, 0}, justification, 1, 0);
    text.x4 = -9e6f, text.y4 = 0;
    p.frmMain.entry.text.clear();
    const int first = load({HeaderMovedBy(9e6, 0), text});
    EXPECT_EQ((PointF{p.entX1[first], p.entY1[first]}), (PointF{9e6f, 0}));
    EXPECT_EQ(p.frmMain.entry.text, "Loaded far from the drawing: it may lose detail.");
  }
}

}  // namespace
}  // namespace tav
