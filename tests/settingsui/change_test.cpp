#include "database/entity_store.h"
#include "engine/geometry.h"
#include "mainwindow/undo_redo_menu.h"
#include "settings_fixture.h"
#include "settingsui/change_properties.h"
#include "settingsui/filter_form.h"

namespace tav {
namespace {

struct Change : test::SettingsFixture {
  FilterForm& f = p.frmfilter;
  void raise(const char* control) { ASSERT_TRUE(RaiseEvent(p, std::string("frmfilter.") + control, Event::Click)); }
  void openChange() {
    p.funcName = p.lastFunc = p.lastFuncSeen = "Window Select";
    OpenChangeProperties(p);
  }
  void accept() { raise("Command1"); }
};

TEST_F(Change, ANewColourReplacesEachSelectedEntityInOneGroupThatOneUndoTakesBack) {
  const int a = add(1, 1, Status::Sel), b = add(2, 3, Status::Sel), kept = add(3, 1);
  const int c = add(4, 1, Status::Sel);
  const int records = p.undoNext;
  openChange();
  raise("cu8");
  accept();

  ASSERT_EQ(p.entCount, 8);
  EXPECT_EQ(recordsSince(records), (std::vector<std::pair<int, Status>>{
                                       {5, Status::On}, {6, Status::On}, {7, Status::On},
                                       {a, Status::Out}, {b, Status::Out}, {c, Status::Out}}));
  for (int k = records; k < p.undoNext; ++k) EXPECT_EQ(p.undoGroup[k], p.undoGroup[records]);
  ASSERT_FALSE(p.undoGroups.empty());
  EXPECT_EQ(p.undoGroups.back(), p.undoGroupNo - 1);
  for (int n : {5, 6, 7}) EXPECT_EQ(p.entColour[n], makeRgb(255, 0, 0)) << n;
  EXPECT_EQ(p.entLayer[6], 3) << "the layer box reads All";
  EXPECT_EQ(p.entX1[5], p.entX1[a]);
  EXPECT_EQ(p.entY1[6], p.entY1[b]);
  EXPECT_EQ(p.entY2[6], 0) << "a circle has no second point";
  EXPECT_EQ(p.entStatus[kept], Status::On);
  EXPECT_EQ(p.funcName, "Window Select");
  EXPECT_EQ(p.editActive, 0);
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(f.Text3.text, "All");
  EXPECT_EQ(p.filtColour, p.frmMain.pic1.backColour);

  frmMain::undu_Click(p);
  EXPECT_EQ(statuses({a, b, c, 5, 6, 7}), (std::vector<Status>{Status::On, Status::On, Status::On, Status::Out,
                                                                Status::Out, Status::Out}));
}

// A style reaches lines, circles, arcs and ellipses; points, texts, ortho and radial dimensions
// and leaders always come out with style 0, and an angular dimension keeps its arrow style.
TEST_F(Change, AStyleReachesOnlyTheFirstFourTypes) {
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int type : types) add(type, 1, Status::Sel, 2);
  openChange();
  raise("st6");
  accept();
  std::vector<int> styles;
  for (int n = 11; n < p.entCount; ++n) styles.push_back(p.entStyle[n]);
  EXPECT_EQ(styles, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 2}));
}

// A copy moved to a hidden layer is hidden with it, and shows when the layer does.
TEST_F(Change, ALayerChoiceMovesTheCopiesAndMarksTheLayerUsed) {
  click("ly7");
  choose(4);  // hidden: the copy is hidden too
  const int i = add(1, 1, Status::Sel), shown = add(1, 1, Status::Sel);
  openChange();
  f.List1.listIndex = 4;
  raise("List1");
  accept();
  ASSERT_EQ(p.entCount, shown + 3);
  EXPECT_EQ(p.entLayer[shown + 1], 4);
  EXPECT_EQ(statuses({i, shown, shown + 1, shown + 2}),
            (std::vector<Status>{Status::Out, Status::Out, Status::Off, Status::Off}));
  EXPECT_EQ(p.layUsed[4], "Yes:");
  click("ly7");
  choose(4);
  EXPECT_EQ(statuses({shown + 1, shown + 2}), (std::vector<Status>{Status::On, Status::On}));
}

// Each copy carries the fields its type holds, and nothing of what its slot held before.
TEST_F(Change, CopiesCarryTheirTypesFieldsIntoACleanSlot) {
  const int text = add(6, 1, Status::Sel), angular = add(10, 1, Status::Sel, 3);
  p.entX3[text] = 1;
  p.entX4[text] = 4;
  p.entRadius[text] = 55;
  p.entAngle1[text] = 30;
  p.entText[text] = "NOTE";
  p.entFont[text] = "Courier";
  p.entAngle2[text] = 9;  // not a field of a text
  p.entX5[angular] = 12;
  p.entTermStyle[angular] = 48;
  p.entAngle3[angular] = 45;
  p.entRadius[angular] = 99;
  const int n = p.entCount;
  p.entBlock[n] = "stale";
  openChange();
  accept();
  EXPECT_EQ(p.entType[n], EntityType::Text);
  EXPECT_EQ(p.entX3[n], 1);
  EXPECT_EQ(p.entX4[n], 4);
  EXPECT_EQ(p.entRadius[n], 55);
  EXPECT_EQ(p.entAngle1[n], 30);
  EXPECT_EQ(p.entText[n], "NOTE");
  EXPECT_EQ(p.entFont[n], "Courier");
  EXPECT_EQ(p.entAngle2[n], 0);
  EXPECT_EQ(p.entBlock[n], "");
  EXPECT_EQ(p.entType[n + 1], EntityType::AngularDimension);
  EXPECT_EQ(p.entX5[n + 1], 12);
  EXPECT_EQ(p.entTermStyle[n + 1], 48);
  EXPECT_EQ(p.entAngle3[n + 1], 45);
  EXPECT_EQ(p.entRadius[n + 1], 99);
  EXPECT_EQ(p.entStyle[n + 1], 3);
}

// A read-out that shows a choice changes its property only when the criterion behind it is
// one the dialog can give.
TEST_F(Change, OnlyValidCriteriaReachTheCopies) {
  struct Case {
    const char* name;
    const char *layerBox, *colourBox, *styleBox;
    int layer;
    Rgb colour;
    int style;
    int wantLayer;
    Rgb wantColour;
    int wantStyle;
  } cases[] = {
      {"all chosen", "Layer:5", "4:Red", "Dot", 5, makeRgb(255, 0, 0), 2, 5, makeRgb(255, 0, 0), 2},
      {"boxes read All", "All", "All", "All", 5, makeRgb(255, 0, 0), 2, 1, makeRgb(0, 255, 255), 3},
      {"any-values behind the boxes", "Layer:5", "4:Red", "Dot", -1, kBlack, -1, 1, makeRgb(0, 255, 255), 3},
      {"a row no longer in use", "Layer:20", "4:Red", "Dot", 20, 0x123456, 7, 1, makeRgb(0, 255, 255), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int i = add(1, 1, Status::Sel, 3);
    openChange();
    f.Text1.text = c.layerBox;
    f.Text3.text = c.colourBox;
    f.Text4.text = c.styleBox;
    p.filtLayer = std::int16_t(c.layer);
    p.filtColour = c.colour;
    p.filtStyle = std::int16_t(c.style);
    accept();
    const int n = p.entCount - 1;
    ASSERT_EQ(p.entStatus[i], Status::Out);
    EXPECT_EQ(p.entLayer[n], c.wantLayer);
    EXPECT_EQ(p.entColour[n], c.wantColour);
    EXPECT_EQ(p.entStyle[n], c.wantStyle);
  }
}

TEST_F(Change, ASelectedEntityOfAnotherTypeGetsNoCopyAndIsShownAgain) {
  const int line = add(1, 1, Status::Sel), insert = add(35, 1, Status::Sel);
  openChange();
  accept();
  EXPECT_EQ(p.entCount, insert + 2);
  EXPECT_EQ(statuses({line, insert}), (std::vector<Status>{Status::Out, Status::On}));
}

// Without room in the table for every copy, no copy is made and no entity removed: the change
// ends as a right click ends an edit. Copies that just fit are all made, also half the table's
// worth, whose copies and removals make the largest journal group an edit writes.
TEST_F(Change, WithoutRoomForEveryCopyNothingChanges) {
  struct Case {
    const char* name;
    int selected;
    int entCountBefore;
    bool changes;
  } cases[] = {
      {"table full after the copies", 2, kLastEntitySlot - 3, true},
      {"table one slot short", 3, kLastEntitySlot - 4, false},
      {"half the table, the most one change can copy", kLastEntitySlot / 2, 1, true},
      {"one more than half the table", kLastEntitySlot / 2 + 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram fresh;
    Program& q = fresh.p();
    frmMain::Form_Load(q);
    q.entCount = c.entCountBefore;
    const int first = q.entCount;
    for (int k = 0; k < c.selected; ++k) {
      const int i = q.entCount++;
      q.entType[i] = EntityType::Line;
      q.entStatus[i] = Status::Sel;
    }
    const int count = q.entCount, records = q.undoNext;
    q.funcName = q.lastFunc = q.lastFuncSeen = "Window Select";
    OpenChangeProperties(q);
    RaiseEvent(q, "frmfilter.cu8", Event::Click);
    RaiseEvent(q, "frmfilter.Command1", Event::Click);
    if (c.changes) {
      EXPECT_EQ(q.entCount, count + c.selected);
      EXPECT_EQ(q.undoNext, records + 2 * c.selected);
      EXPECT_EQ(q.entStatus[first], Status::Out);
    } else {
      EXPECT_EQ(q.entCount, count);
      EXPECT_EQ(q.undoNext, records);
      EXPECT_EQ(q.entStatus[first], Status::On);
      EXPECT_EQ(q.frmMain.entry.text, kOutOfMemoryMessage);
      EXPECT_EQ(q.funcName, "Window Select");
      EXPECT_FALSE(q.frmfilter.visible);
    }
  }
}

struct SelectFont : test::SettingsFixture {};

TEST_F(SelectFont, TextsGetCopiesInTheNewFontAndOtherEntitiesAreOnlyDeselected) {
  const int a = add(1, 1, Status::Sel), b = add(1, 1, Status::Sel), text = add(6, 2, Status::Sel);
  p.entFont[text] = "Garamond";
  p.entText[text] = "NOTE";
  t.desktop.fontAnswer = FontChoice{.face = "Courier"};
  const int records = p.undoNext;
  click("tk14");
  ASSERT_EQ(p.entCount, text + 2);
  const int n = text + 1;
  EXPECT_EQ(p.entFont[n], "Courier");
  EXPECT_EQ(p.entText[n], "NOTE");
  EXPECT_EQ(p.entLayer[n], 2);
  EXPECT_EQ(statuses({a, b, text, n}), (std::vector<Status>{Status::On, Status::On, Status::Out, Status::On}));
  EXPECT_EQ(recordsSince(records), (std::vector<std::pair<int, Status>>{{n, Status::On}, {text, Status::Out}}));
  ASSERT_FALSE(p.undoGroups.empty());
  EXPECT_EQ(p.undoGroups.back(), p.undoGroupNo - 1);
  EXPECT_EQ(p.textFont, "Garamond") << "the current text font stays";
}

TEST_F(SelectFont, DimensionsAndLeadersChangeFontAndTheAngularKeepsItsArrowStyle) {
  for (int type : {7, 8, 9, 10}) add(type, 1, Status::Sel, 3);
  t.desktop.fontAnswer = FontChoice{.face = "Courier"};
  click("tk14");
  // The records come in pairs, one pair per replaced entity.
  ASSERT_EQ(p.entCount, 9);
  for (int n = 5; n < 9; ++n) {
    EXPECT_EQ(p.entFont[n], "Courier") << n;
    EXPECT_EQ(p.entStyle[n], n == 8 ? 3 : 0) << n;
  }
  EXPECT_EQ(p.undoEnt[0], 5);
  EXPECT_EQ(p.undoEnt[1], 1);
  EXPECT_EQ(p.undoEnt[2], 6);
}

// A text in another font is allowed its width there, as a new text is, and a centred or right
// one starts where its anchor places it, as Text Edit would place it; a left text keeps its
// start, which no width moves. Here each text's allowance and start are stale: its anchor lies
// at (100, 50), and the tests' metrics make "NOTE" of size 10 20 wide in any face.
TEST_F(SelectFont, ATextIsAllowedItsWidthAndACentredOrRightOneIsPlacedFromItsAnchor) {
  struct Case {
    float justification;
    PointF start;
  } cases[] = {{0, {7, 8}}, {1, {100 - 0.825f * 20, 50}}, {2, {100 - 0.375f * 20, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.justification);
    const int i = add(6, 1, Status::Sel);
    p.entX1[i] = 7, p.entY1[i] = 8, p.entX2[i] = 10, p.entY2[i] = c.justification;
    p.entX4[i] = 100, p.entY4[i] = 50;
    p.entRadius[i] = 5;
    p.entText[i] = "NOTE";
    t.desktop.fontAnswer = FontChoice{.face = "Courier"};
    click("tk14");
    const int copy = p.entCount - 1;
    ASSERT_EQ(copy, i + 1);
    EXPECT_EQ(p.entRadius[copy], 24);
    EXPECT_NEAR(p.entX1[copy], c.start.x, 1e-4);
    EXPECT_NEAR(p.entY1[copy], c.start.y, 1e-4);
    EXPECT_EQ((PointF{p.entX4[copy], p.entY4[copy]}), (PointF{100, 50}));
  }
}

// No font chosen, or no text among the selection: no record, and the group stays open, so the
// next Undo still takes back the last command.
TEST_F(SelectFont, ARunThatStoresNoCopyLeavesTheJournalAlone) {
  struct Case {
    const char* name;
    int type;
    std::optional<FontChoice> answer;
  } cases[] = {
      {"dialog cancelled", 6, std::nullopt},
      {"empty font name", 6, FontChoice{}},
      {"no text selected", 1, FontChoice{.face = "Courier"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int i = add(c.type, 1, Status::Sel);
    const int count = p.entCount, records = p.undoNext, group = p.undoGroupNo;
    t.desktop.fontAnswer = c.answer;
    click("tk14");
    EXPECT_EQ(p.entCount, count);
    EXPECT_EQ(p.undoNext, records);
    EXPECT_EQ(p.undoGroupNo, group);
    EXPECT_EQ(p.entStatus[i], Status::On);
  }
}

TEST_F(SelectFont, NothingSelectedSaysSoWithoutADialog) {
  add(6, 1);
  t.desktop.fontAnswer = FontChoice{.face = "Courier"};
  click("tk14");
  EXPECT_EQ(p.frmMain.entry.text, "Nothing selected!");
  EXPECT_EQ(p.entCount, 2);
}

TEST_F(SelectFont, WithoutRoomForEveryCopyNothingChanges) {
  p.entCount = kLastEntitySlot - 1;
  const int a = add(6, 1, Status::Sel), b = add(6, 1, Status::Sel);  // the last two slots
  t.desktop.fontAnswer = FontChoice{.face = "Courier"};
  click("tk14");
  EXPECT_EQ(p.entCount, kLastEntitySlot + 1);
  EXPECT_EQ(statuses({a, b}), (std::vector<Status>{Status::Sel, Status::Sel}));
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
}

}  // namespace
}  // namespace tav
