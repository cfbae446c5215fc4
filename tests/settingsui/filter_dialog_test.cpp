/*
 * Tests the shared filter dialog under both of its captions: Filter Settings, opened from the main
 * window, and Change Properties, opened from the Edits palette over a selection. The FilterDialog
 * fixture clicks named controls and reads back the read-outs and the program's filtLayer,
 * filtType, filtColour and filtStyle criteria. A parameterised suite pairs each way of changing
 * the layer rows with each caption. WindowSelectFiltered places entities inside a window and runs
 * Window Select Filtered to check which criteria take effect.
 */
#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/surface_events.h"
#include "settings_fixture.h"
#include "settingsui/filter_form.h"

namespace tav {
namespace {

struct FilterDialog : test::SettingsFixture {
  FilterForm& f = p.frmfilter;
  // The ASSERT fails the test when no such control answers the click, but it returns only from
  // this helper, so the test body runs on.
  void raise(const char* control) { ASSERT_TRUE(RaiseEvent(p, std::string("frmfilter.") + control, Event::Click)); }
  void chooseLayer(int row) {
    // The row is set before the click, as a user's pick would set it, because the List1 handler
    // reads listIndex.
    f.List1.listIndex = row;
    raise("List1");
  }
  // The Edits palette's Change.
  void openChange() {
    // The palette is shown before its button is clicked; ChangeOpensOnlyOverASelection checks that
    // opening the dialog hides it again.
    p.frmedit.visible = true;
    ASSERT_TRUE(RaiseEvent(p, "frmedit.Command10", Event::Click));
  }
};

TEST_F(FilterDialog, OpensOnTheLayerListAndKeepsEarlierChoices) {
  add(1, 2);
  click("flt1");
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.caption, "Filter Settings");
  ASSERT_EQ(f.List1.items.size(), 16u);
  EXPECT_EQ(f.List1.items[1], "No :Wk :1");
  EXPECT_EQ(f.focus, "List1");
  EXPECT_EQ(f.Text1.text, "All");

  // The control numbers are not the values they set: ob11 gives type 7 and st6 gives style 1, as
  // the vector check below shows.
  chooseLayer(3);
  raise("ob11");
  raise("cu8");
  raise("st6");
  EXPECT_EQ(f.Text1.text, "Layer:3");
  EXPECT_EQ(f.Text5.text, "3");
  EXPECT_EQ(f.Text2.text, "Dimension");
  EXPECT_EQ(f.Text3.text, "4:Red");
  EXPECT_EQ(f.Text3.foreColour, makeRgb(255, 0, 0));
  EXPECT_EQ(f.Text4.text, "Dash");
  EXPECT_EQ((std::vector<int>{p.filtLayer, p.filtType, p.filtColour, p.filtStyle}),
            (std::vector<int>{3, 7, makeRgb(255, 0, 0), 1}));

  // Accept also moves focus to the drawing, unlike Reset and Cancel in the next test.
  raise("Command1");  // Accept keeps the criteria
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.frmMain.focus, "pic1");
  click("flt1");
  EXPECT_EQ(f.Text1.text, "Layer:3");
  EXPECT_EQ(p.filtType, 7);
}

// A read-out clicked shows "All" and its criterion goes back to its any-value; the others stay.
TEST_F(FilterDialog, AClickInAReadOutShowsAllAndDropsItsCriterion) {
  click("flt1");
  chooseLayer(3);
  raise("ob5");
  raise("cu5");
  raise("st6");
  f.focus = "Text1";
  // The focus is moved to Text1 first so that the click can be seen to send it back to List1.
  raise("Text1");
  EXPECT_EQ(f.Text1.text, "All");
  EXPECT_EQ(p.filtLayer, -1);
  EXPECT_EQ(f.focus, "List1");
  raise("Text3");
  EXPECT_EQ(f.Text3.text, "All");
  EXPECT_EQ(f.Text3.foreColour, kFilterTextColour);
  // The colour's any-value is the drawing surface's back colour, not -1 like the other criteria.
  EXPECT_EQ(p.filtColour, p.frmMain.pic1.backColour);
  EXPECT_EQ(p.filtType, 1) << "the object criterion stays";
  EXPECT_EQ(p.filtStyle, 1) << "the style criterion stays";
  raise("Text2");
  raise("Text4");
  EXPECT_EQ((std::vector<int>{p.filtType, p.filtStyle}), (std::vector<int>{-1, -1}));
}

TEST_F(FilterDialog, ResetAndCancelReturnEveryCriterionToAnyValue) {
  // Both closing controls clear the criteria alike; only the window's visibility differs.
  for (const char* closing : {"rst1", "Command2"}) {
    SCOPED_TRACE(closing);
    click("flt1");
    chooseLayer(2);
    raise("ob5");
    raise("cu6");
    raise("st9");
    // Focus is parked on the entry box so that the check below shows neither control moves it.
    p.frmMain.focus = "entry";
    raise(closing);
    EXPECT_EQ((std::vector<int>{p.filtLayer, p.filtType, p.filtColour, p.filtStyle}),
              (std::vector<int>{-1, -1, p.frmMain.pic1.backColour, -1}));
    for (const TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) EXPECT_EQ(box->text, "All");
    EXPECT_EQ(f.Text3.foreColour, kFilterTextColour);
    EXPECT_EQ(f.visible, std::string(closing) == "rst1") << "Reset leaves the window open";
    EXPECT_EQ(p.frmMain.focus, "entry");
  }
}

TEST_F(FilterDialog, TheReadOutsTakeNoTyping) {
  for (const TextBox* box : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) EXPECT_TRUE(box->locked);
  EXPECT_FALSE(f.Text5.visible);
  // The read-outs are locked, so a paste is refused and the read-out still shows "All".
  EXPECT_FALSE(PasteText(p, "frmfilter.Text1", "Layer:999"));
  EXPECT_EQ(f.Text1.text, "All");
}

TEST_F(FilterDialog, AMouseDownOnTheDrawingHidesIt) {
  click("flt1");
  frmMain::pic1_MouseDown(p, 1, 0, 10, 10);
  EXPECT_FALSE(f.visible);
}

// The layer rows changed while the dialog shows, under either caption, with row 3 chosen in
// it: the list shows the rows as they now are, and the criterion stays only while row 3 bears
// the name it was chosen by.
struct LayerRowsChange {
  const char* name;
  std::function<void(FilterDialog&)> before;  // before the dialog opens and row 3 is chosen
  std::function<void(FilterDialog&)> change;
  const char* row3;     // the list's line for row 3 afterwards
  std::size_t rows;     // the list's lines afterwards
  const char* readOut;  // the layer read-out afterwards
};
// The bool picks the caption: true opens Change Properties over a selected line, false opens
// Filter Settings.
struct FilterFollowsLayerRows : FilterDialog, testing::WithParamInterface<std::tuple<LayerRowsChange, bool>> {};

void NameRow3(FilterDialog& d, const std::string& name) {
  d.click("ly9");
  d.choose(3);
  // The carriage return ends the typing so that the name is committed to the row.
  d.typeInLayerBox(name + "\r");
}
// Used as `before` when the dialog can open on the rows as they stand.
void Nothing(FilterDialog&) {}

const LayerRowsChange kLayerRowsChanges[] = {
    {"named anew", Nothing, [](FilterDialog& d) { NameRow3(d, "doors"); }, "No :On :doors", 16, "All"},
    {"named as it was", Nothing, [](FilterDialog& d) { NameRow3(d, "3"); }, "No :On :3", 16, "Layer:3"},
    {"un-named", [](FilterDialog& d) { NameRow3(d, "doors"); },
     [](FilterDialog& d) {
       // Row 3 was chosen while it bore "doors"; going back to "3" changes its name again, so the
       // criterion goes even though the row now reads as it did at first.
       d.click("ly9a");
       d.choose(3);
     },
     "No :On :3", 16, "All"},
    {"hidden", Nothing,
     [](FilterDialog& d) {
       d.click("ly7");
       d.choose(3);
     },
     "No :Off:3", 16, "Layer:3"},
    // The Selection List keeps the hatch list it shows; the filter's list still follows.
    {"every other row hidden", Nothing,
     [](FilterDialog& d) {
       d.p.frmMain.Label3.caption = "Select Hatch";
       d.click("ly5");
     },
     "No :Off:3", 16, "Layer:3"},
    {"a layer added", Nothing,
     [](FilterDialog& d) {
       d.click("ly11");
       d.typeInLayerBox("new\r");
     },
     "No :On :3", 17, "Layer:3"},
    {"a new drawing whose row 3 bears the same name", Nothing, [](FilterDialog& d) { d.click("fil5"); },
     "No :On :3", 16, "Layer:3"},
    {"a new drawing after row 3 was named", [](FilterDialog& d) { NameRow3(d, "doors"); },
     [](FilterDialog& d) {
       // Marked saved so that the new drawing starts without a save prompt between.
       MarkDrawingSaved(d.p);
       d.click("fil5");
     },
     "No :On :3", 16, "All"},
};

TEST_P(FilterFollowsLayerRows, TheListShowsTheRowsAndTheCriterionKeepsOnlyItsName) {
  const auto& [c, changing] = GetParam();
  c.before(*this);
  if (changing) {
    add(1, 1, Status::Sel);
    openChange();
  } else {
    click("flt1");
  }
  chooseLayer(3);
  c.change(*this);
  EXPECT_TRUE(f.visible);
  ASSERT_EQ(f.List1.items.size(), c.rows);
  EXPECT_EQ(f.List1.items[3], c.row3);
  // Whatever the change, the list's highlight is cleared and only the read-out keeps the choice.
  EXPECT_EQ(f.List1.listIndex, -1);
  EXPECT_EQ(f.Text1.text, c.readOut);
  // The criterion is -1 exactly when the read-out fell back to "All", and otherwise still row 3.
  EXPECT_EQ(p.filtLayer, std::string(c.readOut) == "All" ? -1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Changes, FilterFollowsLayerRows,
                         testing::Combine(testing::ValuesIn(kLayerRowsChanges), testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           // Test names may hold only letters, digits and underscores, so
                           // "un-named" becomes "unnamed_ChangeProperties" or
                           // "unnamed_FilterSettings".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name + (std::get<1>(info.param) ? "_ChangeProperties" : "_FilterSettings");
                         });

// A criterion whose row is renamed while the dialog is hidden goes all the same; the colour and
// style criteria stay.
TEST_F(FilterDialog, ACriterionWhoseRowIsRenamedWhileHiddenGoes) {
  click("flt1");
  chooseLayer(3);
  raise("cu8");
  raise("st6");
  raise("Command1");
  NameRow3(*this, "doors");
  // The dialog was closed by Accept before the rename, yet the read-out and criterion still drop.
  EXPECT_EQ(f.Text1.text, "All");
  EXPECT_EQ(p.filtLayer, -1);
  EXPECT_EQ(f.Text3.text, "4:Red");
  EXPECT_EQ(p.filtStyle, 1);
}

struct WindowSelectFiltered : FilterDialog {
  // An entity of `type` whose every point lies within 100..110.
  int inWindow(int type, int layer = 1, Rgb colour = makeRgb(0, 255, 255)) {
    const int i = add(type, layer);
    for (auto* c : {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entY3, &p.entX4, &p.entY4, &p.entX5, &p.entY5})
      (*c)[i] = 100 + float(i % 10);
    // An ellipse's third x field gets 0.5 rather than a coordinate; every other type gets 105.
    p.entX3[i] = p.entType[i] == EntityType::Ellipse ? 0.5f : 105;
    p.entRadius[i] = 2;
    p.entColour[i] = colour;
    return i;
  }
  // Window Select Filtered over 0..200 by 0..200.
  void selectFiltered() {
    click("Command18");
    // The first mouse down gives one corner of the window and the second gives the opposite
    // corner, which completes the selection.
    frmMain::pic1_MouseDown(p, 1, 0, 0, 0);
    frmMain::pic1_MouseDown(p, 1, 0, 200, 200);
  }
  std::vector<int> selected() const {
    std::vector<int> out;
    // Slot 0 is skipped, so only entities from index 1 count; each is reported by its type number.
    for (int i = 1; i < p.entCount; ++i)
      if (p.entStatus[i] == Status::Sel) out.push_back(TypeNumber(p.entType[i]));
    return out;
  }
};

TEST_F(WindowSelectFiltered, DimensionTakesEveryDimensionTypeAndLeader) {
  for (int type = 1; type <= 10; ++type) inWindow(type);
  click("flt1");
  raise("ob11");
  raise("Command1");
  selectFiltered();
  // The Dimension choice (ob11) keeps the three dimension types and the leader, and leaves types 1
  // to 6 unselected.
  EXPECT_EQ(selected(), (std::vector<int>{7, 8, 9, 10}));
}

// A layer chosen, then its read-out clicked to show "All": no layer is filtered any more.
TEST_F(WindowSelectFiltered, ALayerShownAsAllNoLongerFilters) {
  const int onTwo = inWindow(1, 2), onThree = inWindow(1, 3);
  click("flt1");
  chooseLayer(2);
  // Clicking the read-out after the layer choice drops the criterion before Accept, so both layers
  // pass.
  raise("Text1");
  raise("Command1");
  EXPECT_EQ(f.Text1.text, "All");
  selectFiltered();
  EXPECT_EQ(statuses({onTwo, onThree}), (std::vector<Status>{Status::Sel, Status::Sel}));
}

// Only shown entities are tested: one selected before stays selected, whatever its colour.
TEST_F(WindowSelectFiltered, AColourTakesOnlyShownEntitiesOfThatColour) {
  const int red = inWindow(1, 1, makeRgb(255, 0, 0)), blue = inWindow(1, 1, makeRgb(0, 0, 255));
  const int blueSelected = inWindow(1, 1, makeRgb(0, 0, 255));
  p.entStatus[blueSelected] = Status::Sel;
  click("flt1");
  raise("cu8");
  raise("Command1");
  selectFiltered();
  EXPECT_EQ(statuses({red, blue, blueSelected}), (std::vector<Status>{Status::Sel, Status::On, Status::Sel}));

  // After a change every criterion holds its any-value again.
  openChange();
  // Cancel in Change Properties resets every criterion, so blue now passes too; red is set back to
  // On first so that it can be selected again.
  raise("Command2");
  p.entStatus[red] = Status::On;
  selectFiltered();
  EXPECT_EQ(statuses({red, blue}), (std::vector<Status>{Status::Sel, Status::Sel}));
}

TEST_F(FilterDialog, ChangeOpensOnlyOverASelection) {
  add(1, 1);
  openChange();
  EXPECT_EQ(p.frmMain.entry.text, "Nothing selected!");
  EXPECT_FALSE(f.visible);
  EXPECT_FALSE(p.frmedit.visible);

  const int i = add(1, 1, Status::Sel);
  p.funcName = p.lastFunc = p.lastFuncSeen = "Window Select";
  // Opening Change must clear a half-given window, which is why winCount is seen back at 0.
  p.winCount = 1;  // a first corner given before the palette was used
  openChange();
  EXPECT_EQ(p.winCount, 0);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.caption, "Change Properties");
  EXPECT_EQ(f.List1.items.size(), 16u);
  // The running function becomes "Change" while lastFunc keeps the command to return to
  // afterwards.
  EXPECT_EQ(p.funcName, "Change");
  EXPECT_EQ(p.lastFunc, "Window Select");
  EXPECT_EQ(p.editActive, 1);
  EXPECT_EQ(p.entStatus[i], Status::Sel);
  EXPECT_FALSE(p.frmedit.visible);
}

TEST_F(FilterDialog, CancelInChangePropertiesDropsTheSelectionAndWritesNothing) {
  const int a = add(1, 1, Status::Sel), b = add(2, 1, Status::Sel);
  p.funcName = p.lastFunc = p.lastFuncSeen = "Window Select";
  openChange();
  raise("cu8");
  const int count = p.entCount, records = p.undoNext, group = p.undoGroupNo;
  // The counters read after the colour pick show that Cancel adds no entity, record or undo group.
  raise("Command2");
  EXPECT_EQ(p.entCount, count);
  EXPECT_EQ(p.undoNext, records);
  EXPECT_EQ(p.undoGroupNo, group);
  EXPECT_EQ(statuses({a, b}), (std::vector<Status>{Status::On, Status::On}));
  EXPECT_EQ(p.filtColour, p.frmMain.pic1.backColour);
  EXPECT_EQ(p.funcName, "Window Select");
  EXPECT_EQ(p.editActive, 0);
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

}  // namespace
}  // namespace tav
