/*
 * Checks Place Associate. Choosing an associate from the Selection List arms the function. A click
 * then copies every member of that name as an ordinary entity: on the working layer, offset by the
 * click and turned by assocRotation. Under Reverse (menu ass5) the x offsets are mirrored, and the
 * kinds that cannot be mirrored are left out. Each placement forms one undo group. The tests also
 * cover the click rhythm, the angle arithmetic, slot clearing, and refusal when there is no
 * associate or no room.
 */
#include <gtest/gtest.h>

#include <vector>

#include "database/journal.h"
#include "engine/geometry.h"
#include "libraries/associate_driver.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/event_registry.h"
#include "support/form_events.h"

// Records are written with designated initializers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tav {
namespace {

// Tolerance for coordinates that have passed through a sine and a cosine.
constexpr float kNear = 1e-4f;

// The user clicks into the rotation box and types the degrees.
void RotateBy(Program& p, const std::string& degrees) {
  // The click puts the focus in the box, and the typed Enter makes the degrees take effect.
  RaiseEvent(p, "frmMain.assrot", Event::Click);
  test::TypeKeys(p, "frmMain.assrot", degrees + "\r");
}

struct PlaceAssociateTest : ::testing::Test {
  test::AssociateDriver d;
  Program& p = d.pr;

  // Type numbers of the entities from `first` up to the end of the table, in slot order.
  std::vector<std::int16_t> typesFrom(int first) {
    std::vector<std::int16_t> types;
    for (int i = first; i < p.entCount; ++i) types.push_back(TypeNumber(p.entType[i]));
    return types;
  }
};

void expectNear(PointF got, PointF want) {
  EXPECT_NEAR(got.x, want.x, kNear);
  EXPECT_NEAR(got.y, want.y, kNear);
}

TEST_F(PlaceAssociateTest, ALineMemberLandsAtTheClickOnTheWorkingLayerInAGroupOfItsOwn) {
  struct Case {
    bool reverse;
    PointF start, end;
  } cases[] = {{false, {110, 105}, {120, 105}}, {true, {90, 105}, {80, 105}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reverse);
    test::AssociateDriver fresh;
    Program& q = fresh.pr;
    fresh.member("Door", {.x1 = 10, .y1 = 5, .x2 = 20, .y2 = 5, .colour = 0x0000FF, .layer = 9, .style = 2,
                          .type = EntityType::MemberLine});
    q.workLayer = 4;
    fresh.reverse(c.reverse);
    fresh.arm("Door");
    // The group number is read after arming, so the placement is expected to use exactly this
    // group and then count one past it.
    const int group = q.undoGroupNo;
    fresh.moveAndClick(100, 100);

    ASSERT_EQ(q.entCount, 3);
    const EntityRecord placed = fresh.record(2);
    EXPECT_EQ(placed.type, EntityType::Line);
    expectNear({placed.x1, placed.y1}, c.start);
    expectNear({placed.x2, placed.y2}, c.end);
    EXPECT_EQ(placed.layer, 4);
    EXPECT_EQ(placed.style, 2);
    EXPECT_EQ(placed.colour, 0x0000FFu);
    EXPECT_EQ(q.entStatus[2], Status::On);
    EXPECT_EQ(q.entAssoc[2], "??????");  // a placed entity belongs to no associate
    EXPECT_EQ(q.layUsed[4], "Yes:");
    // The placed slot is the first undo entry, filed under the group, and the group is listed
    // once.
    EXPECT_EQ(q.undoEnt[0], 2);
    EXPECT_EQ(q.undoGroup[0], group);
    EXPECT_EQ(q.undoGroupNo, group + 1);
    EXPECT_EQ(q.undoGroups, std::deque<std::int32_t>{group});
    // The member stays for the next placement.
    EXPECT_EQ(q.entStatus[1], Status::Out);
    EXPECT_EQ(q.entAssoc[1], "Door");
    EXPECT_EQ(q.stepNo, 0);
    EXPECT_EQ(q.funcName, "Place Associate");
    EXPECT_NE(q.frmMain.caption.find("(Select associate from list:)"), std::string::npos);
  }
}

TEST_F(PlaceAssociateTest, AnglesTurnWithTheRotationAndMirrorUnderReverse) {
  struct Case {
    const char* what;
    EntityRecord member;
    const char* boxDegrees;  // typed into the rotation box; empty: assocRotation as given
    double rotation;
    bool reverse;
    double angle1, angle2;
  } cases[] = {
      {"reversed arc", {.radius = 10, .angle1 = 0.5, .angle2 = 1.0, .type = EntityType::MemberArc}, "", 0, true, 2.1415926, 2.6415926},
      {"turned arc", {.radius = 10, .angle1 = 5.0, .angle2 = 6.0, .type = EntityType::MemberArc}, "", 2.0, false, 0.7168147,
       8.0 - 6.2831853},
      {"text", {.x2 = 10, .angle1 = 300, .type = EntityType::MemberText, .text = "A"}, "90", 0, false, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::AssociateDriver fresh;
    Program& q = fresh.pr;
    fresh.member("Door", c.member);
    if (*c.boxDegrees)
      RotateBy(q, c.boxDegrees);
    else
      q.assocRotation = c.rotation;
    fresh.reverse(c.reverse);
    fresh.arm("Door");
    fresh.moveAndClick(100, 100);
    ASSERT_EQ(q.entCount, 3);
    EXPECT_NEAR(q.entAngle1[2], c.angle1, 1e-6);
    EXPECT_NEAR(q.entAngle2[2], c.angle2, 1e-6);
  }
}

// The offset (10, 0) turned by 90 degrees lands 10 above the click, at (100, 90), because y grows
// downwards on the surface.
TEST_F(PlaceAssociateTest, TheBoxAt90TurnsAnOffsetToTheRightUpwardsAndTheReferencePointStaysOnTheClick) {
  d.member("Door", {.x1 = 0, .y1 = 0, .x2 = 10, .y2 = 0, .type = EntityType::MemberLine});
  RotateBy(p, "90");
  d.arm("Door");
  d.moveAndClick(100, 100);
  const EntityRecord placed = d.record(2);
  EXPECT_EQ((PointF{placed.x1, placed.y1}), (PointF{100, 100}));
  expectNear({placed.x2, placed.y2}, {100, 90});
}

// Slots 1 to 10 hold Door's members of types 11 to 20, and slot 11 holds Window's, so Door is
// placed from slot 12 onwards. Window's member must not show up there.
TEST_F(PlaceAssociateTest, EveryKindIsPlacedInSlotOrderAndReverseLeavesTextsDimensionsAndLeadersOut) {
  for (std::int16_t type = 11; type <= 20; ++type)
    d.member("Door", {.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .radius = 5, .type = EntityType(type), .text = "T"});
  d.member("Window", {.x2 = 5, .type = EntityType::MemberLine});

  d.arm("Door");
  d.moveAndClick(100, 100);
  EXPECT_EQ(typesFrom(12), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  const int next = p.entCount;
  d.reverse(true);
  // After a placement the step is back at 0, so this click only arms again and the next one
  // places. Reversed, only kinds 1 to 5 are placed.
  d.moveAndClick(200, 100);  // re-arms
  d.moveAndClick(200, 100);
  EXPECT_EQ(typesFrom(next), (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
}

TEST_F(PlaceAssociateTest, AReversedArcStartsAtTheImageOfItsEndAndKeepsItsPointsOnItsAngles) {
  // A quarter arc from (10, 0) counter-clockwise to (0, -10) about the reference point.
  d.member("Door", {.x1 = 0, .y1 = 0, .x2 = 10, .y2 = 0, .x3 = 0, .y3 = -10, .x4 = 7.071068f, .y4 = -7.071068f,
                    .radius = 10, .angle1 = 0, .angle2 = 1.5707963, .type = EntityType::MemberArc});
  d.reverse(true);
  d.arm("Door");
  d.moveAndClick(100, 100);
  const EntityRecord arc = d.record(2);
  // Mirroring the angles 0 and pi/2 gives pi - pi/2 = pi/2 and pi - 0 = pi. The old end (0, -10)
  // becomes the new start (100, 90), and the old start (10, 0) becomes the end (90, 100).
  EXPECT_EQ(arc.angle1, 1.5707963);
  EXPECT_EQ(arc.angle2, 3.1415927);
  expectNear({arc.x2, arc.y2}, {100, 90});   // the start, at angle1
  expectNear({arc.x3, arc.y3}, {90, 100});   // the end, at angle2
  expectNear({arc.x4, arc.y4}, {100 - 7.071068f, 100 - 7.071068f});
}

TEST_F(PlaceAssociateTest, APlacedTextIsAnchoredByItsJustification) {
  struct Case {
    float justification;
    float anchorX;
  } cases[] = {{1, 116.5f}, {2, 107.5f}, {0, 100}};  // "ABCD" at size 10 is 20 wide: 0.825 and 0.375 of it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.justification);
    test::AssociateDriver fresh;
    fresh.member("Door", {.x2 = 10, .y2 = c.justification, .x3 = 1, .type = EntityType::MemberText, .text = "ABCD", .font = "Arial"});
    fresh.arm("Door");
    fresh.moveAndClick(100, 100);
    const EntityRecord text = fresh.record(2);
    EXPECT_EQ((PointF{text.x4, text.y4}), (PointF{c.anchorX, 100}));
    EXPECT_EQ(text.text, "ABCD");
    EXPECT_EQ(text.font, "Arial");
    EXPECT_EQ(text.x2, 10);
    EXPECT_EQ(text.y2, c.justification);
    EXPECT_EQ(text.x3, 1);
    // The font of the next text the user types stays the current one.
    EXPECT_EQ(fresh.pr.frmMain.pic1.fontName, "Garamond");
  }
}

TEST_F(PlaceAssociateTest, TheFirstClickAfterArmingPlacesThenEverySecondClick) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.arm("Door");
  // From 100 onwards, the first click places, the second arms again, the third places, and so on.
  // The count grows by one because Door has one member.
  const int expected[] = {3, 3, 4, 4, 5};  // entCount after each click
  float x = 100;
  for (int count : expected) {
    d.moveAndClick(x, 100);
    x += 50;
    EXPECT_EQ(p.entCount, count) << x;
  }
}

TEST_F(PlaceAssociateTest, WithNoAssociateChosenAClickChangesOnlyTheStepAndSaysSo) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.arm("Door");
  p.assocCurrent = "??????";  // as a Create Associate made meanwhile leaves it
  const int group = p.undoGroupNo, next = p.undoNext;
  const std::string caption = p.frmMain.caption;
  d.moveAndClick(100, 100);
  // The step moves to 2 without placing anything. No entity, group or journal record is made, and
  // the caption keeps its prompt.
  EXPECT_EQ(p.stepNo, 2);
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoGroupNo, group);
  EXPECT_EQ(p.undoNext, next);
  EXPECT_EQ(p.frmMain.caption, caption);
  EXPECT_EQ(p.frmMain.entry.text, "Select an associate first!");
}

TEST_F(PlaceAssociateTest, OneUndoTakesBackOnePlacementAndNothingElse) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.member("Door", {.radius = 4, .type = EntityType::MemberCircle});
  d.arm("Door");
  d.moveAndClick(100, 100);  // slots 3 and 4
  d.moveAndClick(150, 100);
  d.moveAndClick(200, 100);  // slots 5 and 6
  ASSERT_EQ(p.entCount, 7);
  frmMain::undu_Click(p);
  // Slots 1 and 2 are the members, 3 and 4 the first placement, 5 and 6 the second. One undo hides
  // only 5 and 6.
  const Status expected[] = {Status::Out, Status::Out, Status::On, Status::On, Status::Out, Status::Out};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.entStatus[i], expected[i - 1]) << i;
  EXPECT_EQ(p.entAssoc[1], "Door");
}

TEST_F(PlaceAssociateTest, AnAssociateWithoutMembersPlacesNothingButStillAdvancesTheGroupAndRepaints) {
  d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
  d.arm("Door");
  d.remove("Door");  // the list leaves Place Associate waiting for the location
  const int group = p.undoGroupNo, clears = d.canvas.clears;
  d.moveAndClick(100, 100);
  // Nothing is placed, yet the group number advances and the surface is cleared once for a redraw.
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoGroupNo, group + 1);
  EXPECT_EQ(d.canvas.clears, clears + 1);
  EXPECT_EQ(p.frmMain.entry.text, "Select an associate first!");
}

// Placed entities take cleared slots: what the placement does not write is empty.
TEST_F(PlaceAssociateTest, FieldsAPlacementLeavesUnwrittenAreEmptyNotLeftOver) {
  // The members take slots 1 to 3, so the placement writes slots 4 to 6, which are filled with
  // stale values first.
  d.member("Door", {.radius = 4, .type = EntityType::MemberCircle});
  d.member("Door", {.x2 = 10, .type = EntityType::MemberText, .text = "T"});
  d.member("Door", {.x4 = 7, .type = EntityType::MemberLeader});
  for (int i = 4; i <= 6; ++i) {
    p.entX2[i] = p.entY2[i] = p.entX4[i] = p.entY4[i] = p.entRadius[i] = 99;
    p.entAssoc[i] = "Old";
    p.entBlock[i] = "B";
  }
  d.arm("Door");
  d.moveAndClick(100, 100);
  ASSERT_EQ(p.entCount, 7);
  EXPECT_EQ((PointF{p.entX2[4], p.entY2[4]}), (PointF{0, 0}));  // the circle
  EXPECT_EQ(p.entRadius[5], 6);                                   // the text's width allowance, 1.2 x 5
  EXPECT_EQ((PointF{p.entX4[6], p.entY4[6]}), (PointF{0, 0}));  // the leader
  for (int i = 4; i <= 6; ++i) {
    EXPECT_EQ(p.entAssoc[i], "??????") << i;
    EXPECT_EQ(p.entBlock[i], "") << i;
  }
}

// Room is checked first: a placement is made whole or not at all.
TEST(PlaceAssociate, APlacementTheTableCannotHoldIsRefusedWholeAndEndsAsAPlacementDoes) {
  struct Case {
    int entCount;
    bool placed;
  } cases[] = {{kLastEntitySlot - 1, true}, {kLastEntitySlot, false}};  // two members to place
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entCount);
    test::AssociateDriver d;
    Program& p = d.pr;
    d.member("Door", {.x2 = 10, .type = EntityType::MemberLine});
    d.member("Door", {.radius = 4, .type = EntityType::MemberCircle});
    p.entCount = c.entCount;
    d.arm("Door");
    const int group = p.undoGroupNo;
    d.moveAndClick(100, 100);
    EXPECT_EQ(p.stepNo, 0);
    if (c.placed) {
      EXPECT_EQ(p.entCount, kEntitySlots);
      EXPECT_EQ(p.undoNext, 2);
      EXPECT_EQ(p.undoGroupNo, group + 1);
    } else {
      EXPECT_EQ(p.entCount, c.entCount);
      EXPECT_EQ(p.undoNext, 0);
      EXPECT_EQ(p.undoGroupNo, group);
      EXPECT_EQ(p.frmMain.entry.text, "You are out of memory! Save and exit now.");
      EXPECT_NE(p.frmMain.caption.find("(Select associate from list:)"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tav
