/*
 * Tests how entities are stored: each store routine writing its own fields into a slot still
 * holding another entity's values, text width measured through a recording metrics object, the
 * memory gauge, and AppendEntity's journalling, grouping, layer marking and refusals. Each test
 * first calls prepareRegisters, which gives every register and setting a distinct non-zero value,
 * so a field written from the wrong register shows up when the slot's non-zero fields are compared
 * as a map. fillWithOldEntity then puts 99s in the slot, so a field the routine does not write
 * also shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "database/entity_store.h"
#include "support/test_program.h"

namespace tav {
namespace {

using Fields = std::map<std::string, double>;

// Each register gets its own coordinates: register 3 gives (30.25, 30.5). The fractions keep X and
// Y apart and keep register 0 non-zero.
float px(int reg) { return 10.0f * reg + 0.25f; }
float py(int reg) { return 10.0f * reg + 0.5f; }
constexpr float kBaseX = 500.25f, kBaseY = 500.5f;

// Point field `field` of the slot holding point register `reg`.
Fields pt(int field, int reg) {
  // pt(2, 3) gives {X2: 30.25, Y2: 30.5}, which is what a routine writes when it puts register 3
  // in point field 2.
  const std::string n = std::to_string(field);
  return {{"X" + n, px(reg)}, {"Y" + n, py(reg)}};
}
// std::map::insert does not overwrite, so on a duplicate name the left operand's value stays.
Fields operator+(Fields a, const Fields& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Every numeric field of slot i that is not zero, by name.
Fields numericFields(const Program& p, int i) {
  // Fields equal to zero are dropped below, so an expected map lists only non-zero values, and a
  // field a routine clears matches its absence.
  const Fields all = {{"X1", p.entX1[i]},           {"Y1", p.entY1[i]},           {"X2", p.entX2[i]},
                      {"Y2", p.entY2[i]},           {"X3", p.entX3[i]},           {"Y3", p.entY3[i]},
                      {"X4", p.entX4[i]},           {"Y4", p.entY4[i]},           {"X5", p.entX5[i]},
                      {"Y5", p.entY5[i]},           {"termStyle", p.entTermStyle[i]},
                      {"arrowSize", p.entArrowSize[i]}, {"radius", p.entRadius[i]},
                      {"angle1", p.entAngle1[i]},   {"angle2", p.entAngle2[i]},   {"angle3", p.entAngle3[i]},
                      {"style", p.entStyle[i]}};
  Fields set;
  for (const auto& [name, v] : all)
    if (v != 0) set[name] = v;
  return set;
}

// Fills slot i with an old entity's values, so a field the new entity does not write shows.
void fillWithOldEntity(Program& p, int i) {
  // 99 is a value prepareRegisters never sets, so a leftover from the old entity cannot pass as a
  // written value.
  for (auto* f : {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entX3, &p.entY3, &p.entX4, &p.entY4,
                  &p.entX5, &p.entY5, &p.entTermStyle, &p.entArrowSize, &p.entRadius})
    (*f)[i] = 99.0f;
  p.entAngle1[i] = p.entAngle2[i] = p.entAngle3[i] = 99.0;
  p.entStyle[i] = 4;
  p.entText[i] = p.entFont[i] = "old";
  p.entAssoc[i] = "Door";
  p.entBlock[i] = "Block1";
}

// The registers and settings a command leaves before it stores, all distinct and non-zero.
void prepareRegisters(Program& p) {
  // Registers 1 to 8 are the ones the expected point fields refer to.
  for (int r = 1; r <= 8; ++r) {
    p.ptX[r] = px(r);
    p.ptY[r] = py(r);
  }
  p.ptBaseX = kBaseX;
  p.ptBaseY = kBaseY;
  p.workLayer = 4;
  p.curColour = makeRgb(255, 0, 0);
  p.curStyle = kDash;
  p.dimStyle = 3;
  p.arrowSize = 30.0f;
  p.textSize = 20.0f;
  p.textJust = 2;
  p.textAngle = 45.0;
  p.workRadius = 7.5f;
  p.arcStart = 0.5;
  p.arcEnd = 2.5;
  p.workAngleA = 33.0;
  p.frmMain.Text3.text = "AB";
  p.leaderNote = "AB";  // a leader stores its own note, not Text3
  p.frmMain.pic1.fontName = "Arial";
}

// type is the number TypeNumber gives; hasText selects whether the text and font must come back as
// "AB" and "Arial" or empty.
struct StoreCase {
  const char* name;
  void (*store)(Program&);
  int type;
  Fields fields;
  bool hasText;
};

TEST(StoreRoutines, EachTypeWritesItsFieldsAndNothingOfTheOldEntityRemains) {
  // Fields shared by the dimension and leader cases; each case adds its own points.
  const Fields dim = {{"termStyle", 3}, {"arrowSize", 30}, {"angle2", 30}};
  const StoreCase cases[] = {
      {"line", StoreLineEntity, 1, pt(1, 1) + pt(2, 2) + Fields{{"style", kDash}}, false},
      {"circle", StoreCircleEntity, 2, pt(1, 6) + Fields{{"radius", 7.5}, {"style", kDash}}, false},
      {"arc", StoreArcEntity, 3,
       pt(1, 1) + pt(2, 2) + pt(3, 3) + pt(4, 4) +
           Fields{{"radius", 7.5}, {"angle1", 0.5}, {"angle2", 2.5}, {"style", kDash}},
       false},
      {"ellipse", StoreEllipseEntity, 4, pt(1, 2) + pt(2, 3) + Fields{{"X3", px(6)}, {"style", kDash}}, false},
      {"point", StorePointEntity, 5, pt(1, 1) + Fields{{"style", kDash}}, false},
      // Fake metrics: 0.5 x size per character, so "AB" at size 20 is 20 wide.
      {"text", StoreTextEntity, 6,
       pt(1, 1) + Fields{{"X2", 20}, {"Y2", 2}, {"X4", kBaseX}, {"Y4", kBaseY}, {"radius", 24}, {"angle1", 45}},
       true},
      {"ortho dimension", StoreOrthoDimensionEntity, 7,
       pt(1, 5) + pt(2, 6) + pt(3, 7) + pt(4, 8) + pt(5, 1) + dim + Fields{{"angle1", 33}}, true},
      {"radial dimension", StoreRadialDimensionEntity, 8, pt(1, 1) + pt(2, 2) + pt(3, 5) + pt(4, 3) + pt(5, 4) + dim,
       true},
      {"leader", StoreLeaderEntity, 9, pt(1, 1) + pt(2, 2) + pt(3, 3) + pt(5, 4) + dim, true},
      // Type 10: the arrow size in entTermStyle and the terminator style in entStyle.
      {"angular dimension", StoreAngularDimensionEntity, 10,
       pt(1, 1) + pt(2, 7) + pt(3, 8) + pt(4, 3) + pt(5, 2) +
           Fields{{"termStyle", 30}, {"arrowSize", 30}, {"radius", 7.5}, {"angle1", 0.5}, {"angle2", 2.5},
                  {"angle3", 33}, {"style", 3}},
       true},
  };
  // Each case gets a fresh program, so one routine's writes cannot leak into the next case.
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    prepareRegisters(p);
    fillWithOldEntity(p, 1);

    ASSERT_TRUE(AppendEntity(p, c.store));

    // The whole map is compared, so a stale 99, a missing field or an extra non-zero field each
    // fails.
    EXPECT_EQ(numericFields(p, 1), c.fields);
    EXPECT_EQ(TypeNumber(p.entType[1]), c.type);
    EXPECT_EQ(p.entStatus[1], Status::On);
    EXPECT_EQ(p.entLayer[1], 4);
    EXPECT_EQ(p.entColour[1], makeRgb(255, 0, 0));
    EXPECT_EQ(p.entText[1], c.hasText ? "AB" : "");
    EXPECT_EQ(p.entFont[1], c.hasText ? "Arial" : "");
    // The association is reset rather than kept from the old "Door".
    EXPECT_EQ(p.entAssoc[1], "??????");
    EXPECT_EQ(p.entBlock[1], "");
  }
}

// Answers a fixed width and remembers what it was asked.
struct RecordingMetrics : TextMetrics {
  // Returned unchanged, so a case can feed NaN to the store routine.
  float width = 0;
  // mutable because textWidth is const but records its arguments.
  mutable std::string text, font;
  mutable float size = 0;
  mutable bool underline = false;
  float textWidth(const std::string& t, const std::string& f, float s, bool u) const override {
    text = t;
    font = f;
    size = s;
    underline = u;
    return width;
  }
};

TEST(StoreRoutines, TextMeasuresItsWidthInThePictureFontAndSetsTheUnderlineFlag) {
  struct Case {
    bool underline;
    float width;
    float x3, radius;
  };
  // With a NaN width the radius stays 0, and the underline flag still sets X3 to 1.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{false, 12.5f, 0.0f, 15.0f}, Case{true, 12.5f, 1.0f, 15.0f},
                        Case{true, nan, 1.0f, 0.0f} /* unmeasurable: radius stays as cleared */}) {
    SCOPED_TRACE(c.underline);
    test::TestProgram t;
    RecordingMetrics metrics;
    metrics.width = c.width;
    // The same platform pieces as the test program, but with the recording metrics in place of its
    // own.
    Program p(Platform{t.canvas, metrics, t.settings, t.printer, t.files, t.desktop});
    prepareRegisters(p);
    // The checked state of menu item "tk12" is what reaches textWidth as its underline argument,
    // and what sets X3.
    p.frmMain.menu("tk12").checked = c.underline;

    ASSERT_TRUE(AppendEntity(p, StoreTextEntity));

    EXPECT_EQ(metrics.text, "AB");
    EXPECT_EQ(metrics.font, "Arial");
    EXPECT_EQ(metrics.size, 20.0f);
    EXPECT_EQ(metrics.underline, c.underline);
    EXPECT_EQ(p.entX3[1], c.x3);
    EXPECT_EQ(p.entRadius[1], c.radius);
  }
}

TEST(MemoryGauge, ShowsThePercentageUsedAndWarnsFrom59900On) {
  struct Case {
    int entCount;
    int decimalComma;
    const char* memy;
    bool warns;
  };
  // Entity count as a percentage of 60000, with three decimals: 30000 gives 050.000, 59899 gives
  // 99.8317 and so "099.832", and 1 gives 0.00167 rounded to "000.002". From 59900 on the warning
  // replaces the entry text. decimalComma 1 swaps the separator.
  for (const Case& c : {Case{1, 0, "000.002", false}, Case{30000, 0, "050.000", false},
                        Case{59899, 0, "099.832", false}, Case{59900, 0, "099.833", true},
                        Case{60000, 0, "100.000", true}, Case{1, 1, "000,002", false}}) {
    SCOPED_TRACE(c.entCount);
    test::TestProgram t;
    Program& p = t.p();
    p.entCount = c.entCount;
    p.decimalComma = c.decimalComma;
    // Preset so that the cases below 59900 can show the entry line left untouched.
    p.frmMain.entry.text = "12";

    UpdateMemoryGauge(p);

    EXPECT_EQ(p.frmMain.memy.text, c.memy);
    EXPECT_EQ(p.frmMain.entry.text, c.warns ? kOutOfMemoryMessage : "12");
  }
}

struct AppendTest : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  void SetUp() override { prepareRegisters(p); }
};

TEST_F(AppendTest, StoresJournalsOnClosesTheGroupMarksTheLayerAndCounts) {
  // The used mark of the layer the entity goes on (workLayer 4) must change from "No :" to "Yes:".
  p.layUsed[4] = "No :";
  ASSERT_TRUE(AppendEntity(p, StoreLineEntity));

  // Slot 0 is not used, so the count starts at 1 and the first entity lands in slot 1.
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.undoNext, 1);
  EXPECT_EQ(p.undoEnt[0], 1);
  EXPECT_EQ(p.undoState[0], Status::On);
  EXPECT_EQ(p.undoGroup[0], 0);
  EXPECT_EQ(p.undoGroupNo, 1);
  EXPECT_EQ(p.undoGroups, std::deque<std::int32_t>{0});
  EXPECT_EQ(p.layUsed[4], "Yes:");
  // "000.002" is the gauge text for a count of 1 (see the gauge cases), not for 2.
  EXPECT_EQ(p.frmMain.memy.text, "000.002");
}

// An entity with a number beyond the float range could not be drawn, saved or read back: such a
// figure is not stored, journalled or counted, and its slot is left empty.
TEST_F(AppendTest, AFigureWithANumberThatIsNotFiniteIsNotStored) {
  for (const float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    // A bad X for the line's second point; the slot must stay empty and X2 zero, so nothing is
    // written in part.
    p.ptX[2] = bad;
    EXPECT_FALSE(AppendEntity(p, StoreLineEntity));
    EXPECT_EQ(p.entCount, 1);
    EXPECT_EQ(p.undoNext, 0);
    EXPECT_EQ(p.entStatus[1], Status::Empty);
    EXPECT_EQ(p.entX2[1], 0);
  }
  // After restoring register 2, an infinite radius is refused too, and a valid line is still
  // accepted.
  p.ptX[2] = 5;
  p.workRadius = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(AppendEntity(p, StoreCircleEntity));
  EXPECT_TRUE(AppendEntity(p, StoreLineEntity));
}

TEST_F(AppendTest, AnOpenGroupGathersEveryEntityUntilTheCommandClosesIt) {
  // KeepOpen appends do not advance the group number or list the group until the closing append.
  ASSERT_TRUE(AppendEntity(p, StoreLineEntity, GroupClose::KeepOpen));
  ASSERT_TRUE(AppendEntity(p, StoreCircleEntity, GroupClose::KeepOpen));
  EXPECT_EQ(p.undoGroupNo, 0);
  EXPECT_TRUE(p.undoGroups.empty());
  ASSERT_TRUE(AppendEntity(p, StoreArcEntity));

  EXPECT_EQ(p.entCount, 4);
  EXPECT_EQ(p.undoNext, 3);
  // Three records for slots 1 to 3, all in group 0.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.undoEnt[k], k + 1);
    EXPECT_EQ(p.undoGroup[k], 0);
  }
  EXPECT_EQ(p.undoGroups, std::deque<std::int32_t>{0});
}

TEST_F(AppendTest, TheLastSlotTakesAnEntityAndAFullTableRefusesTheNextWhole) {
  // The append goes into slot 60000, the last one, and the count reaches 60001.
  p.entCount = kLastEntitySlot;
  ASSERT_TRUE(AppendEntity(p, StoreLineEntity));
  EXPECT_EQ(p.entCount, 60001);
  EXPECT_EQ(p.entType[60000], EntityType::Line);
  EXPECT_EQ(p.undoNext, 1);

  p.frmMain.entry.text = "";
  // A new register 1 value, so any write into slot 60000 would show in entX1 below.
  p.ptX[1] = -5.0f;
  EXPECT_FALSE(AppendEntity(p, StoreCircleEntity));
  // A full table also refuses an append that would keep the group open.
  EXPECT_FALSE(AppendEntity(p, StoreLineEntity, GroupClose::KeepOpen));

  EXPECT_EQ(p.entCount, 60001);
  EXPECT_EQ(p.undoNext, 1);
  // Refused appends neither journal a record nor advance the group number.
  EXPECT_EQ(p.undoGroupNo, 1);
  EXPECT_EQ(p.entType[60000], EntityType::Line);
  EXPECT_EQ(p.entX1[60000], px(1));
  EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
}

TEST_F(AppendTest, AStoreRoutineCalledOnAFullTableWritesNothingAndStillWarns) {
  // The store routines are called directly, without AppendEntity, on a table that is already full.
  p.entCount = 60001;
  for (void (*store)(Program&) :
       {StoreLineEntity, StoreCircleEntity, StoreArcEntity, StoreEllipseEntity, StorePointEntity, StoreTextEntity,
        StoreOrthoDimensionEntity, StoreRadialDimensionEntity, StoreLeaderEntity, StoreAngularDimensionEntity}) {
    p.frmMain.entry.text = "";
    store(p);
    // 60001 of 60000 is 100.00167%, shown as "100.002".
    EXPECT_EQ(p.frmMain.memy.text, "100.002");
    EXPECT_EQ(p.frmMain.entry.text, kOutOfMemoryMessage);
  }
  // Slot 60000 was never filled in this test, and no routine wrote to it.
  EXPECT_EQ(p.entStatus[60000], Status::Empty);
}

}  // namespace
}  // namespace tav
