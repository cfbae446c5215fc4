// A text mirrored by Mirror Copy or by Scale with one negative factor: drawn from the image of
// its far end, and standing on the anchor from which the placing rule gives back that start, so
// that Text Edit, a trip through a DXF file and a second mirror image in the same line leave it
// where it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/text_width_factor.h"
#include "dxf/import/import.h"
#include "dxf/write/writer.h"
#include "edits/edit_driver.h"
#include "mainwindow/palette.h"
#include "settingsui/layers.h"

namespace tav {
namespace {

constexpr float kSize = 48;
constexpr float kMirrorX = 500;  // the mirror line; Scale mirrors about (500, 0)
const std::string kText = "Mirror";

// Mirror Copy in the line x = 500, or Scale about (500, 0) by (f, -f) with f below 0: a mirror
// image in that line, f times as large.
struct Edit {
  bool mirrorCopy;
  float f;

  PointD image(PointD pt) const { return {kMirrorX + f * (pt.x - kMirrorX), -f * pt.y}; }
};
constexpr Edit kMirrorCopy{true, -1}, kScaleMinusOne{false, -1}, kScaleMinusTwo{false, -2};

struct Case {
  Edit edit;
  int justification;  // 0 left, 1 right, 2 centred
  double degrees;
  float factor;  // the text's width factor
};

std::string Name(const Case& c) {
  return (c.edit.mirrorCopy ? std::string("Mirror Copy") : "Scale " + std::to_string(int(c.edit.f))) +
         ", justification " + std::to_string(c.justification) + ", " + std::to_string(int(c.degrees)) +
         " degrees, width factor " + std::to_string(c.factor);
}

// Every justification and angle the placing rule tells apart, through each edit, of a text at
// its face's width and of one half as wide; Scale -2, 2 gives the copy another size.
std::vector<Case> Cases(std::initializer_list<Edit> edits) {
  std::vector<Case> cases;
  for (Edit edit : edits)
    for (int justification : {0, 1, 2})
      for (double degrees : {0.0, 30.0})
        for (float factor : {1.0f, 0.5f}) cases.push_back({edit, justification, degrees, factor});
  return cases;
}

// The width the tests' metrics give a text: 0.5 of its size a character, times its width factor.
double WidthOf(const std::string& text, float size, float factor) { return 0.5 * size * double(text.size()) * factor; }

// How far a text starts back from its anchor, in measured widths.
double BackOffset(float justification) { return justification == 0 ? 0 : justification == 2 ? 0.375 : 0.825; }

// The direction along a text of `degrees`, y downward.
PointD Along(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {std::cos(a), -std::sin(a)};
}

PointF Start(const Program& p, int i) { return {p.entX1[i], p.entY1[i]}; }
PointF Anchor(const Program& p, int i) { return {p.entX4[i], p.entY4[i]}; }

void ExpectNear(PointF got, PointD want, double tolerance, const char* what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

// Angles compared modulo a turn.
void ExpectSameAngle(double got, double want) {
  EXPECT_NEAR(std::remainder(got - want, 360.0), 0, 1e-3) << got << " and " << want;
}

// The text at slot i starts where the placing rule puts it for its anchor, justification and
// angle, within 1e-3 of its size.
void ExpectOnTheRule(const Program& p, int i) {
  const double back = BackOffset(p.entY2[i]) * WidthOf(p.entText[i], p.entX2[i], TextWidthFactor(p, i));
  const PointD along = Along(p.entAngle1[i]);
  ExpectNear(Start(p, i), {p.entX4[i] - back * along.x, p.entY4[i] - back * along.y}, 1e-3 * p.entX2[i],
             "the start on the placing rule");
}

// A drawing of one text, through the edits.
struct MirroredText {
  test::EditDriver d;
  Program& p = d.p();

  MirroredText() { ResetLayerRows(p, 16); }

  // kText of size 48 placed at (100, 200) as Place Text places it; selected.
  int place(const Case& c) {
    const double back = BackOffset(float(c.justification)) * WidthOf(kText, kSize, c.factor);
    const PointD along = Along(c.degrees);
    const PointF anchor{100, 200};
    const PointF start{float(anchor.x - back * along.x), float(anchor.y - back * along.y)};
    const int i = d.add(6, {start.x, start.y, kSize, float(c.justification), 0, 0, anchor.x, anchor.y});
    p.entText[i] = kText;
    p.entFont[i] = "Arial";
    p.entTermStyle[i] = StoredTextWidthFactor(c.factor);
    p.entRadius[i] = float(1.2 * WidthOf(kText, kSize, c.factor));
    p.entAngle1[i] = c.degrees;
    return i;
  }

  // The edit on the selection; returns the new text's slot.
  int mirror(Edit edit) {
    if (edit.mirrorCopy) {
      d.palette("Command5");
      d.click(kMirrorX, 0);
      d.moveAndClick(kMirrorX, 100);
    } else {
      d.palette("Command9");
      d.click(kMirrorX, 0);
      d.typeFactors(edit.f, -edit.f);
    }
    return p.entCount - 1;
  }

  // Text Edit of the text at slot i: `keys` typed after its text, then Enter; the new text's slot.
  int textEdit(int i, const std::string& keys) {
    frmMain::Command16_Click(p);  // "TE"
    d.click(p.entX1[i], p.entY1[i]);
    EXPECT_EQ(p.entStatus[i], Status::Sel) << "picked";
    d.type(keys);
    d.key(test::TypingDriver::kEnter);
    return p.entCount - 1;
  }

  // Save DXF of the text at slot i alone, then Open DXF; the slot of the text read back.
  int dxfTrip(int i) {
    for (int k = 1; k < p.entCount; ++k)
      if (p.entStatus[k] == Status::Sel) p.entStatus[k] = Status::On;
    p.entStatus[i] = Status::Sel;
    EXPECT_EQ(WriteDxfFile(p, "/home/user/dxf/mirrored.dxf"), FileResult::Done);
    EXPECT_EQ(ReadDxfFile(p, "/home/user/dxf/mirrored.dxf"), FileResult::Done);
    for (int k = 1; k < p.entCount; ++k)
      if (p.entType[k] == EntityType::Text) return k;
    ADD_FAILURE() << "no text read back";
    return i;
  }
};

// With the tests' metrics "Mirror" of size 48 is 144 wide: a left one from (100, 200) mirrored
// in x = 500 is drawn from 1000 - (100 + 0.85 x 144) = 777.6, and now stands on 777.6 too.
TEST(MirroredText, ACopyDrawnFromItsFarEndsImageStaysThroughTextEditAndADxfFile) {
  for (const Case& c : Cases({kMirrorCopy, kScaleMinusOne, kScaleMinusTwo})) {
    SCOPED_TRACE(Name(c));
    MirroredText t;
    Program& p = t.p;
    const int source = t.place(c);
    const int copy = t.mirror(c.edit);
    ASSERT_EQ(p.entType[copy], EntityType::Text);
    const float size = -c.edit.f * kSize;

    // Drawn where it always was: from the image of the far end of its baseline, 0.85 (Mirror
    // Copy) or 0.8 (Scale) of its width along, reading back towards the image of its start.
    const double k = c.edit.mirrorCopy ? 0.85 : 0.8;
    const PointD along = Along(c.degrees);
    const PointF s = Start(p, source);
    const double w = WidthOf(kText, kSize, c.factor);
    const PointD end{s.x + k * w * along.x, s.y + k * w * along.y};
    ExpectNear(Start(p, copy), c.edit.image(end), 1e-3 * size, "drawn where it was drawn");
    EXPECT_EQ(TextWidthFactor(p, copy), c.factor);
    ExpectSameAngle(p.entAngle1[copy], -c.degrees);
    EXPECT_EQ(p.entY2[copy], float(c.justification));
    EXPECT_NEAR(p.entX2[copy], size, 1e-3 * size);
    ExpectOnTheRule(p, copy);

    // Text Edit to a longer, then to a shorter text: the anchor and justification stay, the
    // start follows the rule.
    const PointF anchor = Anchor(p, copy);
    const int longer = t.textEdit(copy, "ed");
    ASSERT_EQ(p.entText[longer], "Mirrored");
    EXPECT_EQ(Anchor(p, longer), anchor);
    EXPECT_EQ(p.entY2[longer], float(c.justification));
    ExpectOnTheRule(p, longer);
    if (c.justification == 0) ExpectNear(Start(p, longer), {anchor.x, anchor.y}, 0, "a left text stays put");
    const int shorter = t.textEdit(longer, "\b\b\b\b\b");
    ASSERT_EQ(p.entText[shorter], "Mir");
    EXPECT_EQ(Anchor(p, shorter), anchor);
    ExpectOnTheRule(p, shorter);

    // Written to a DXF file and read back: the same anchor, justification and angle, and the
    // start still on the rule.
    const double angle = p.entAngle1[shorter];
    const int read = t.dxfTrip(shorter);
    ExpectNear(Anchor(p, read), {anchor.x, anchor.y}, 1e-3 * size, "the anchor after the file");
    EXPECT_EQ(p.entY2[read], float(c.justification));
    EXPECT_NEAR(p.entX2[read], size, 1e-3 * size);
    EXPECT_NEAR(TextWidthFactor(p, read), c.factor, 1e-6);
    ExpectSameAngle(p.entAngle1[read], angle);
    ExpectOnTheRule(p, read);
  }
}

// Mirrored again in the same line, the copy gives back the source: its start, anchor,
// justification and angle.
TEST(MirroredText, ASecondImageInTheSameLineGivesBackTheSource) {
  for (const Case& c : Cases({kMirrorCopy, kScaleMinusOne})) {
    SCOPED_TRACE(Name(c));
    MirroredText t;
    Program& p = t.p;
    const int source = t.place(c);
    const int copy = t.mirror(c.edit);
    ASSERT_EQ(p.entStatus[source], c.edit.mirrorCopy ? Status::On : Status::Out);
    p.entStatus[copy] = Status::Sel;  // only the copy is mirrored again
    const int back = t.mirror(c.edit);
    ASSERT_EQ(p.entType[back], EntityType::Text);
    ExpectNear(Start(p, back), {p.entX1[source], p.entY1[source]}, 1e-3 * kSize, "the source's start");
    ExpectNear(Anchor(p, back), {p.entX4[source], p.entY4[source]}, 1e-3 * kSize, "the source's anchor");
    EXPECT_EQ(p.entY2[back], p.entY2[source]);
    ExpectSameAngle(p.entAngle1[back], p.entAngle1[source]);
  }
}

}  // namespace
}  // namespace tav
