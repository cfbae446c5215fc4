/*
 * Checks PlaceAssociatePreview. While Place Associate waits for its click, the preview draws the
 * chosen associate's members at the pointer, turned and mirrored the way the click will place
 * them, using the pen that is already set. Tests compare the canvas operation log, made
 * independent of order, against the redraw after a real placement. They also pin down text
 * escapement, underline and reverse filtering, exact name matching, and the backdrop that is
 * restored when there is nothing to draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "libraries/associate_driver.h"
#include "libraries/associate_place.h"

// Records are written with designated initializers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tav {
namespace {

using test::CanvasOp;

// What an operation puts on the surface, whatever the pen: its kind, figures, text and font.
// A segment counts the same drawn either way round.
using Shape = std::tuple<int, float, float, float, float, float, std::string, int, int, bool>;
// Turns the operations into comparable tuples that leave out pen colour and style. This lets a
// preview drawn with the dotted pen equal the redraw drawn with each entity's own pen.
std::vector<Shape> ShapesOf(const std::vector<CanvasOp>& ops) {
  std::vector<Shape> shapes;
  for (const CanvasOp& op : ops) {
    float a = op.a, b = op.b, c = op.c, d = op.d;
    // A line is stored with its lexically smaller end first, so (5, 0)-(0, 0) and (0, 0)-(5, 0)
    // give the same tuple.
    if (op.kind == CanvasOp::Line && std::tie(c, d) < std::tie(a, b)) std::swap(a, c), std::swap(b, d);
    shapes.emplace_back(op.kind, a, b, c, d, op.e, op.text, op.font.height, op.font.escapement, op.font.underline);
  }
  // The sort makes drawing order irrelevant.
  std::sort(shapes.begin(), shapes.end());
  return shapes;
}

struct PlaceAssociatePreviewTest : ::testing::Test {
  test::AssociateDriver d;
  Program& p = d.pr;

  // A pen no entity uses, so the test can see that the preview draws with it and leaves it set.
  void SetUp() override { d.canvas.setPen(kWhite, kDot); }
};

TEST_F(PlaceAssociatePreviewTest, DrawsNothingAndKeepsTheSurfaceAtOtherStepsOrWithNoAssociate) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  struct Case {
    int step;
    const char* name;
  } cases[] = {{0, "Door"}, {2, "Door"}, {1, "??????"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    d.arm("Door");
    p.assocCurrent = c.name;
    p.stepNo = std::int16_t(c.step);
    d.canvas.reset();
    PlaceAssociatePreview(p);
    EXPECT_TRUE(d.canvas.log.empty());
  }
}

// One member of every kind, turned by 30 degrees at a zoom of two pixels a unit: the preview
// draws exactly what the full redraw draws of the entities the click then places. The ortho
// dimension's own terminator style (slash) is not the current setting (closed arrows).
TEST_F(PlaceAssociatePreviewTest, EveryKindIsShownWhereTheClickPlacesIt) {
  // A view 400 units wide gives the zoom of two pixels a unit, and dimStyle 1 is the current
  // setting the ortho dimension must not take.
  d.setView(0, 0, 400, 300);
  p.dimStyle = 1;
  p.assocRotation = 30 / 57.29578;
  const EntityRecord members[] = {
      {.x1 = -20, .y1 = -10, .x2 = 30, .y2 = -10, .type = EntityType::MemberLine},
      {.x1 = 10, .y1 = 20, .radius = 8, .type = EntityType::MemberCircle},
      {.x1 = -30, .y1 = 20, .x2 = -18.53596f, .y2 = 16.45376f, .radius = 12, .angle1 = 0.3, .angle2 = 2.0,
       .type = EntityType::MemberArc},
      {.x1 = 40, .y1 = 30, .x2 = 25, .y2 = 30, .x3 = 0.5f, .type = EntityType::MemberEllipse},
      {.x1 = 5, .y1 = -25, .type = EntityType::MemberPoint},
      {.x1 = -40, .y1 = -40, .x2 = 12, .angle1 = 10, .type = EntityType::MemberText, .text = "Door", .font = "Arial"},
      {.x1 = -50, .y1 = 40, .x2 = 50, .y2 = 40, .x3 = -50, .y3 = 55, .x4 = 50, .y4 = 55, .x5 = 0, .y5 = 50,
       .termStyle = 3, .arrowSize = 6, .angle2 = 6, .type = EntityType::MemberOrthoDimension, .text = "8'-4\"", .font = "Arial"},
      {.x1 = 0, .y1 = 0, .x2 = 20, .y2 = -20, .x3 = 35, .y3 = -20, .x4 = 7, .y4 = -7, .x5 = 36, .y5 = -25,
       .termStyle = 1, .arrowSize = 5, .angle2 = 5, .type = EntityType::MemberRadialDimension, .text = "R10", .font = "Arial"},
      {.x1 = -10, .y1 = 10, .x2 = -25, .y2 = 25, .x3 = -40, .y3 = 25, .x5 = -45, .y5 = 20, .termStyle = 2,
       .arrowSize = 5, .angle2 = 5, .type = EntityType::MemberLeader, .text = "Note", .font = "Arial"},
      {.x1 = 0, .y1 = 0, .x2 = 40, .y2 = 0, .x3 = 0, .y3 = -40, .x4 = 20, .y4 = 0, .x5 = 15, .y5 = -15,
       .termStyle = 5, .arrowSize = 5, .radius = 20, .angle1 = 0, .angle2 = 1.5707963, .angle3 = 45, .style = 1,
       .type = EntityType::MemberAngularDimension, .text = "90", .font = "Arial"},
  };
  for (const EntityRecord& m : members) d.member("Door", m);
  d.arm("Door");

  d.move(200, 150);
  const std::vector<CanvasOp> preview = d.canvas.ops;
  EXPECT_EQ(d.canvas.penColour(), kWhite);
  EXPECT_EQ(d.canvas.penStyle(), kDot);
  std::vector<int> kinds;
  for (const CanvasOp& op : preview) kinds.push_back(op.kind);
  for (int kind : {CanvasOp::Line, CanvasOp::Circle, CanvasOp::Arc, CanvasOp::Pixel, CanvasOp::Text})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;

  d.click(200, 150);
  // 1 + 10 members + 10 placed entities = 21. The redraw after the click is compared with the
  // preview taken before it.
  ASSERT_EQ(p.entCount, 21);
  EXPECT_EQ(ShapesOf(preview), ShapesOf(d.canvas.ops));
}

TEST_F(PlaceAssociatePreviewTest, TextAnglesReachTheFontInWholeDegreesHalvesToEven) {
  struct Case {
    double memberDegrees, rotationDegrees;
    int escapement;  // tenths of a degree
  } cases[] = {{350, 20, 100}, {10.5, 0, 100}, {11.5, 0, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memberDegrees);
    test::AssociateDriver fresh;
    fresh.member("Door", {.x2 = 12, .angle1 = c.memberDegrees, .type = EntityType::MemberText, .text = "Door"});
    fresh.pr.assocRotation = c.rotationDegrees / 57.29578;
    fresh.arm("Door");
    fresh.move(100, 100);
    const std::vector<CanvasOp> texts = fresh.canvas.opsOfKind(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.escapement, c.escapement);
  }
}

TEST_F(PlaceAssociatePreviewTest, DimensionTextsAreNeverUnderlinedTextsFollowTheUnderlineMark) {
  // Checks the underline mark. The text member, drawn first in slot order, is underlined, and the
  // dimension text is not.
  p.frmMain.menu("tk12").checked = true;
  d.member("Door", {.x2 = 12, .type = EntityType::MemberText, .text = "Door"});
  d.member("Door", {.x3 = 10, .x4 = 20, .termStyle = 1, .arrowSize = 5, .type = EntityType::MemberOrthoDimension, .text = "10"});
  d.arm("Door");
  d.move(100, 100);
  const std::vector<CanvasOp> texts = d.canvas.opsOfKind(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].font.underline);
  EXPECT_FALSE(texts[1].font.underline);
}

TEST_F(PlaceAssociatePreviewTest, ReverseHidesTextsAndDimensionsAndMirrorsLines) {
  d.member("Door", {.x1 = 10, .y1 = 5, .x2 = 20, .y2 = 5, .type = EntityType::MemberLine});
  d.member("Door", {.x2 = 12, .type = EntityType::MemberText, .text = "Door"});
  d.member("Door", {.x3 = 10, .x4 = 20, .termStyle = 1, .arrowSize = 5, .type = EntityType::MemberOrthoDimension, .text = "10"});
  d.reverse(true);
  d.arm("Door");
  d.move(100, 100);
  // Reversed, the text and the dimension are not drawn. The line (10, 5)-(20, 5) is mirrored to
  // (90, 105)-(80, 105).
  ASSERT_EQ(d.canvas.ops.size(), 1u);
  const CanvasOp& line = d.canvas.ops[0];
  EXPECT_EQ(line.kind, CanvasOp::Line);
  EXPECT_NEAR(line.a, 90, 1e-4);
  EXPECT_NEAR(line.b, 105, 1e-4);
  EXPECT_NEAR(line.c, 80, 1e-4);
  EXPECT_NEAR(line.d, 105, 1e-4);
}

// Names are compared case-sensitively, so "door" and "DOOR" are not members of Door.
TEST_F(PlaceAssociatePreviewTest, OnlyTheMembersOfTheExactNameAreShown) {
  d.member("door", {.radius = 5, .type = EntityType::MemberCircle});
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.member("DOOR", {.radius = 5, .type = EntityType::MemberCircle});
  d.arm("Door");
  d.move(100, 100);
  ASSERT_EQ(d.canvas.ops.size(), 1u);
  EXPECT_EQ(d.canvas.ops[0].kind, CanvasOp::Line);
}

TEST_F(PlaceAssociatePreviewTest, AnAssociateWithoutMembersShowsTheBareBackdrop) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.arm("Door");
  d.remove("Door");  // the list leaves Place Associate waiting for the location
  d.canvas.line(1, 2, 3, 4);
  d.canvas.takeBackdrop();
  d.canvas.line(5, 6, 7, 8);  // the last frame of the preview
  d.move(100, 100);
  ASSERT_EQ(d.canvas.ops.size(), 1u);
  EXPECT_EQ(d.canvas.ops[0].a, 1);
}

}  // namespace
}  // namespace tav
