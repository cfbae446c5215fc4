/*
 * Checks Create Associate from two sides. MemberOf is tested kind by kind: it turns one drawing
 * entity into a member record whose type number is ten higher and whose points are offsets from a
 * reference point. The fixture then drives the whole function the way a user would: the menu, the
 * typed name and the reference click. It checks where the hidden members land, what happens to the
 * sources, the journal and the Selection List, and that an associate the entity table cannot hold
 * is refused as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/journal.h"
#include "libraries/associate_driver.h"
#include "libraries/associate_transform.h"
#include "mainwindow/undo_redo_menu.h"
#include "program/event_registry.h"

// Records are written with designated initializers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tav {
namespace {

using Names = std::vector<std::string>;

// What a member keeps of its source, kind by kind: the point pairs made relative to the
// reference point, and the fields copied unchanged (TextBox: a text's size, justification,
// underline and width factor). Everything else is empty.
enum Kept : unsigned {
  // Each value is a single bit, so one case can combine several with | and the test picks them
  // apart with &.
  Radius = 1, Arrows = 2, A1 = 4, A2 = 8, A3 = 16, TextBox = 32, Ratio = 64, Words = 128, Style = 256,
  LeaderX4 = 512,
};
struct MemberCase {
  std::int16_t type;
  std::vector<int> relative;
  unsigned kept;
};
// One row per source type 1 to 10. For example, type 3 turns points 1 to 4 into offsets and keeps
// radius, angle1, angle2 and style. Type 5 keeps only point 1 as an offset and copies nothing
// else.
const MemberCase kMemberCases[] = {
    {1, {1, 2}, Style},
    {2, {1}, Radius | Style},
    {3, {1, 2, 3, 4}, Radius | A1 | A2 | Style},
    {4, {1, 2}, Ratio | Style},
    {5, {1}, 0},
    {6, {1}, TextBox | A1 | Words},
    {7, {1, 2, 3, 4, 5}, Arrows | A1 | A2 | Words},
    {8, {1, 2, 3, 4, 5}, Arrows | A1 | A2 | Words},
    {9, {1, 2, 3, 5}, LeaderX4 | Arrows | A1 | A2 | Words},
    {10, {1, 2, 3, 4, 5}, Radius | Arrows | A1 | A2 | A3 | Words | Style},
};

// A source with a different value in every field.
EntityRecord FullSource(std::int16_t type) {
  // Every copied field differs from zero and from every other field, so a field that is wrongly
  // copied, or wrongly emptied, shows up as a mismatch.
  return {.x1 = 11, .y1 = 12, .x2 = 21, .y2 = 22, .x3 = 31, .y3 = 32, .x4 = 41, .y4 = 42, .x5 = 51, .y5 = 52,
          .termStyle = 3, .arrowSize = 4, .radius = 5, .angle1 = 0.5, .angle2 = 1.5, .angle3 = 300,
          .colour = 0x123456, .layer = 7, .style = 2, .type = EntityType(type), .text = "T", .font = "F"};
}

// With ref (1, 2) and source type 1, point 1 (11, 12) should become (10, 10) and point 2 (21, 22)
// should become (20, 20). Points 3 to 5 and every field outside Style should stay zero.
TEST(AssociateMember, EachKindKeepsItsPointsRelativeAndOnlyItsOwnFields) {
  const PointF ref{1, 2};
  for (const MemberCase& c : kMemberCases) {
    SCOPED_TRACE(c.type);
    const EntityRecord s = FullSource(c.type);
    const std::optional<EntityRecord> m = MemberOf(s, ref);
    ASSERT_TRUE(m);
    EXPECT_EQ(TypeNumber(m->type), c.type + 10);
    EXPECT_EQ(m->colour, s.colour);
    EXPECT_EQ(m->layer, 0);  // the caller puts it on the working layer

    // The five point pairs go into arrays so that the loop below can test them by index.
    const float sx[] = {s.x1, s.x2, s.x3, s.x4, s.x5}, sy[] = {s.y1, s.y2, s.y3, s.y4, s.y5};
    const float mx[] = {m->x1, m->x2, m->x3, m->x4, m->x5}, my[] = {m->y1, m->y2, m->y3, m->y4, m->y5};
    // An offset wins over a copied field. Only points 2 to 4 can be copied unchanged: text kinds
    // keep X2 and Y2, text and Ratio kinds keep X3 alone, and LeaderX4 keeps X4 alone.
    for (int k = 1; k <= 5; ++k) {
      const bool relative = std::find(c.relative.begin(), c.relative.end(), k) != c.relative.end();
      float ex = 0, ey = 0;
      if (relative) {
        ex = sx[k - 1] - ref.x, ey = sy[k - 1] - ref.y;
      } else if (k == 2 && (c.kept & TextBox)) {
        ex = s.x2, ey = s.y2;
      } else if (k == 3 && (c.kept & (TextBox | Ratio))) {
        ex = s.x3;
      } else if (k == 4 && (c.kept & LeaderX4)) {
        ex = s.x4;
      }
      EXPECT_EQ(mx[k - 1], ex) << "X" << k;
      EXPECT_EQ(my[k - 1], ey) << "Y" << k;
    }
    EXPECT_EQ(m->radius, c.kept & Radius ? s.radius : 0);
    // termStyle comes through both for arrowed kinds and for texts, so either bit keeps it.
    EXPECT_EQ(m->termStyle, c.kept & (Arrows | TextBox) ? s.termStyle : 0);
    EXPECT_EQ(m->arrowSize, c.kept & Arrows ? s.arrowSize : 0);
    EXPECT_EQ(m->angle1, c.kept & A1 ? s.angle1 : 0);
    EXPECT_EQ(m->angle2, c.kept & A2 ? s.angle2 : 0);
    EXPECT_EQ(m->angle3, c.kept & A3 ? s.angle3 : 0);
    EXPECT_EQ(m->text, c.kept & Words ? s.text : "");
    EXPECT_EQ(m->font, c.kept & Words ? s.font : "");
    EXPECT_EQ(m->style, c.kept & Style ? s.style : 0);
  }
  // Type 11 is already a member kind, and 30 is outside 1 to 10, so neither gives a member.
  EXPECT_FALSE(MemberOf(FullSource(11), ref));  // a member is never made of a member
  EXPECT_FALSE(MemberOf(FullSource(30), ref));
}

// The offset 3e38 - (-3e38) = 6e38 is more than a float can hold, so MemberOf returns nothing
// instead of an infinite coordinate.
TEST(AssociateMember, AnOffsetBeyondTheFloatRangeMakesNoMember) {
  EntityRecord far = FullSource(1);
  far.x1 = 3e38f;
  EXPECT_FALSE(MemberOf(far, {-3e38f, 0}));
}

// SetUp fills slots 1 to 4 (line, circle, text, angular), which leaves entCount at 5. Three of
// those entities are selected, and the working layer 3 differs from the line's layer 5.
struct CreateAssociateTest : ::testing::Test {
  test::AssociateDriver d;
  Program& p = d.pr;

  int line, circle, text, angular;
  void SetUp() override {
    p.workLayer = 3;
    line = d.put({.x1 = 100, .y1 = 50, .x2 = 140, .y2 = 60, .layer = 5, .style = 2, .type = EntityType::Line}, Status::Sel);
    circle = d.put({.x1 = 0, .y1 = 0, .radius = 10, .type = EntityType::Circle});  // not selected
    text = d.put({.x1 = 130, .y1 = 40, .x2 = 12, .y2 = 1, .angle1 = 30, .type = EntityType::Text, .text = "Door", .font = "F"},
                 Status::Sel);
    angular = d.put({.x1 = 110, .y1 = 70, .x2 = 150, .y2 = 70, .x3 = 110, .y3 = 30, .x4 = 130, .y4 = 70,
                     .x5 = 135, .y5 = 55, .termStyle = 48, .arrowSize = 48, .radius = 20, .angle1 = 0,
                     .angle2 = 1.5707963, .angle3 = 45, .style = 3, .type = EntityType::AngularDimension, .text = "90"},
                    Status::Sel);
  }
};

// Members are appended from slot 5 in the order of their source slots, so line, text and angular
// become types 11, 16 and 20.
TEST_F(CreateAssociateTest, SelectedEntitiesBecomeConsecutiveHiddenMembersOfTheNewNameOutOfTheJournal) {
  const EntityRecord lineBefore = d.record(line), textBefore = d.record(text);
  const int journalBefore = p.undoNext;
  d.create("Door", 100, 50);

  // 5 entities before the create plus 3 selected sources gives 8.
  ASSERT_EQ(p.entCount, 8);
  const int first = 5;
  const std::int16_t types[] = {11, 16, 20};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(TypeNumber(p.entType[first + k]), types[k]);
    EXPECT_EQ(p.entStatus[first + k], Status::Out);
    EXPECT_EQ(p.entAssoc[first + k], "Door");
    EXPECT_EQ(p.entLayer[first + k], 3);
  }
  EXPECT_EQ(p.layUsed[3], "Yes:");
  // The line starts on the reference point: its member starts on (0, 0).
  EXPECT_EQ(d.record(first).x1, 0);
  EXPECT_EQ(d.record(first).y1, 0);
  // Point 2 of the line: (140, 60) - (100, 50) = (40, 10).
  EXPECT_EQ(d.record(first).x2, 40);
  EXPECT_EQ(d.record(first).y2, 10);
  EXPECT_EQ(d.record(first + 1).angle1, 30);  // degrees, not turned
  EXPECT_EQ(d.record(first + 2).style, 3);    // the terminator style
  EXPECT_EQ(d.record(first + 2).angle2, 1.5707963);

  // The sources are shown again and otherwise as they were.
  for (int i : {line, text, angular}) EXPECT_EQ(p.entStatus[i], Status::On) << i;
  EXPECT_EQ(d.record(line).x2, lineBefore.x2);
  EXPECT_EQ(d.record(line).layer, lineBefore.layer);
  EXPECT_EQ(d.record(text).text, textBefore.text);

  // The journal gains no record, yet the drawing counts as changed. The undo that follows
  // therefore takes nothing back, and the members keep their name.
  EXPECT_EQ(p.undoNext, journalBefore);
  EXPECT_TRUE(DrawingChanged(p));
  frmMain::undu_Click(p);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.entAssoc[first + k], "Door");
  EXPECT_EQ(p.entCount, 8);

  // After the create, the program goes back to the function that ran before it, at step 0, with
  // the focus on the drawing surface.
  EXPECT_EQ(p.funcName, "Line");  // the last function
  EXPECT_EQ(p.stepNo, 0);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

// Window has two members but is listed only once. The new name comes after the older ones.
TEST_F(CreateAssociateTest, TheSelectionListOffersEveryAssociateOnceTheNewOneLastAndNoneIsChosen) {
  d.member("Window", {.x2 = 5, .type = EntityType::MemberLine});
  d.member("Window", {.radius = 5, .type = EntityType::MemberCircle});
  d.create("Door", 0, 0);
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Associate");
  EXPECT_EQ(p.frmMain.List1.items, (Names{"Window", "Door"}));
  EXPECT_EQ(p.assocCurrent, "??????");
}

// Until a name has been entered, a click neither reads a reference point nor ends the selection.
TEST_F(CreateAssociateTest, AClickBeforeTheNameStoresNothingAndHoldsTheStepAtOne) {
  RaiseEvent(p, "frmMain.ass7", Event::Click);
  for (float x : {10, 20}) {
    d.moveAndClick(x, 10);
    EXPECT_EQ(p.stepNo, 1);
  }
  EXPECT_EQ(p.entCount, 5);
  EXPECT_EQ(p.entStatus[line], Status::Sel);
}

// Stale values left in the slots the members will take. Each one must be gone after the create.
TEST_F(CreateAssociateTest, MembersTakeClearedSlotsWithNothingOfTheSlotsFormerEntity) {
  // Slots 5 to 7 held entities of an older drawing.
  for (int i = 5; i <= 7; ++i) {
    p.entX3[i] = p.entY3[i] = p.entX4[i] = p.entRadius[i] = 99;
    p.entText[i] = "old";
    p.entAngle3[i] = 9;
  }
  d.create("Door", 100, 50);
  const EntityRecord lineMember = d.record(5), textMember = d.record(6);
  EXPECT_EQ(lineMember.x3, 0);  // the line's pick point
  EXPECT_EQ(lineMember.radius, 0);
  EXPECT_EQ(lineMember.text, "");
  EXPECT_EQ(textMember.x4, 0);  // the text's anchor and width
  EXPECT_EQ(textMember.radius, 0);
  EXPECT_EQ(textMember.angle3, 0);
}

// Room is checked first: the associate is made whole or not at all.
TEST(CreateAssociate, AnAssociateTheTableCannotHoldIsRefusedWholeAndTheStepWaits) {
  // Three members are needed. Starting at kLastEntitySlot - 2 they fill the slots up to the last
  // one, while starting one slot later the last member would fall past it.
  struct Case {
    int entCount;
    bool made;
  } cases[] = {{kLastEntitySlot - 2, true}, {kLastEntitySlot - 1, false}};  // three members
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entCount);
    test::AssociateDriver fresh;
    Program& q = fresh.pr;
    // Slot 2 stays unselected, so exactly three sources are turned into members.
    for (int i : {1, 3, 4}) q.entStatus[i] = Status::Sel;
    q.entType[1] = EntityType::Line, q.entType[3] = EntityType::Text, q.entType[4] = EntityType::AngularDimension;
    q.entCount = c.entCount;
    fresh.create("Door", 0, 0);
    if (c.made) {
      EXPECT_EQ(q.entCount, kEntitySlots);
      // A finished create returns to the previous function. A refused create stays at step 1 with
      // its name held, so the user can try again.
      EXPECT_EQ(q.funcName, q.lastFunc);
    } else {
      EXPECT_EQ(q.entCount, c.entCount);
      EXPECT_EQ(q.frmMain.entry.text, "You are out of memory! Save and exit now.");
      EXPECT_EQ(q.entStatus[1], Status::Sel);
      EXPECT_EQ(q.funcName, "Create Associate");
      EXPECT_EQ(q.stepNo, 1);
      EXPECT_EQ(q.assocCurrent, "Door");
    }
  }
}

}  // namespace
}  // namespace tav
