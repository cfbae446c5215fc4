#include <gtest/gtest.h>

#include <string>

#include "database/entity_table.h"
#include "database/string_column.h"

namespace tav {
namespace {

// A column of 2,500 slots spans two whole chunks and a part of a third.
constexpr int kSlots = 2500;

TEST(StringColumnTest, UntouchedSlotsReadBlankAndWrittenOnesKeepTheirText) {
  StringColumn names(kSlots, "??????");
  const StringColumn& view = names;
  EXPECT_EQ(view[0], "??????");
  EXPECT_EQ(view[kSlots - 1], "??????");
  names[kSlots - 1] = "last";  // the short last chunk
  names[1500] = "door";
  EXPECT_EQ(view[kSlots - 1], "last");
  EXPECT_EQ(view[1500], "door");
  EXPECT_EQ(view[1499], "??????");  // built with the door, still blank
  EXPECT_EQ(names[10], "??????");   // read through the writable side
  EXPECT_EQ(names.size(), std::size_t(kSlots));
}

TEST(StringColumnTest, ColumnsCompareByWhatEverySlotReads) {
  StringColumn fresh(kSlots, "");
  StringColumn built(kSlots, "");
  built[2000].clear();  // builds a chunk, every slot still ""
  EXPECT_TRUE(fresh == built);
  EXPECT_TRUE(built == fresh);
  built[2001] = "x";
  EXPECT_FALSE(fresh == built);
  StringColumn copy = built;
  EXPECT_TRUE(copy == built);
  copy[2001] = "y";
  EXPECT_EQ(built[2001], "x");  // a copy owns its own slots
  EXPECT_FALSE(StringColumn(kSlots - 1, "") == fresh);
}

TEST(StringColumnTest, SearchesTheHeldRangeAcrossBuiltAndUnbuiltChunks) {
  StringColumn names(kSlots, "??????");
  names[1023] = "stair";  // last slot of the first chunk
  names[2400] = "";
  struct Case {
    int first, end;
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {0, 1024, "stair", true},     {0, 1023, "stair", false},  {1024, kSlots, "stair", false},
      {1024, 2048, "??????", true},  // an unbuilt chunk reads blank
      {2400, 2401, "??????", false}, {2400, 2401, "", true},     {-5, 0, "??????", false},
      {2000, 1000, "??????", false},  // an end before the first is an empty range
      {kSlots - 1, kSlots + 100, "??????", true}, {kSlots + 10, kSlots + 20, "??????", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names.anyIs(c.first, c.end, c.text), c.found) << c.first << ".." << c.end << " " << c.text;
}

TEST(StringColumnTest, BlankSlotsResetsOnlyItsRange) {
  StringColumn names(kSlots, "??????");
  for (int i : {5, 6, 1800, 2499}) names[i] = "wall";
  names.blankSlots(6, 1801);
  EXPECT_EQ(names[5], "wall");
  EXPECT_EQ(names[6], "??????");
  EXPECT_EQ(names[1800], "??????");
  EXPECT_EQ(names[2499], "wall");
  names.blankSlots(-3, kSlots + 3);
  EXPECT_TRUE(names == StringColumn(kSlots, "??????"));
}

// A new table's slots are in the empty state although its number columns were never written:
// each equals a slot that clearSlot emptied after it held an entity.
TEST(EntityTableTest, ANewTableHoldsEmptySlotsEverywhere) {
  EntityTable fresh;
  EntityTable used;
  for (int i : {0, 1, 30000, kLastEntitySlot}) {
    used.entX1[i] = used.entRadius[i] = 7.5f;
    used.entAngle3[i] = 1.25;
    used.entColour[i] = 0xff;
    used.entLayer[i] = 3;
    used.entType[i] = EntityType::Arc;
    used.entStatus[i] = Status::Sel;
    used.entText[i] = used.entFont[i] = used.entAssoc[i] = used.entBlock[i] = "t";
    used.clearSlot(i);
  }
  for (int i : {0, 1, 30000, kLastEntitySlot}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fresh.entX1[i], 0.0f);
    EXPECT_EQ(fresh.entAngle3[i], 0.0);
    EXPECT_EQ(fresh.entType[i], EntityType::Empty);
    EXPECT_EQ(fresh.entStatus[i], Status::Empty);
    EXPECT_EQ(fresh.entAssoc[i], "??????");
    EXPECT_EQ(fresh.entText[i], "");
  }
  EXPECT_TRUE(fresh.entX1 == used.entX1 && fresh.entRadius == used.entRadius && fresh.entAngle3 == used.entAngle3);
  EXPECT_TRUE(fresh.entColour == used.entColour && fresh.entLayer == used.entLayer);
  EXPECT_TRUE(fresh.entType == used.entType && fresh.entStatus == used.entStatus);
  EXPECT_TRUE(fresh.entText == used.entText && fresh.entFont == used.entFont && fresh.entAssoc == used.entAssoc &&
              fresh.entBlock == used.entBlock);
}

// Making slots writable ahead of their writes keeps what the slots already hold, however far
// ahead it reaches: in the first pages, across the table's growth steps and at its last slot.
TEST(EntityTableTest, PreparingSlotsAheadKeepsWhatTheyHold) {
  EntityTable table;
  const int held[] = {0, 2047, 2048, 4095, 4096, 30000, kLastEntitySlot};
  for (int i : held) {
    table.entX1[i] = float(i) + 0.5f;
    table.entAngle3[i] = -double(i);
    table.entLayer[i] = 7;
    table.entType[i] = EntityType::Line;
  }
  table.clearSlot(1);  // an empty slot among them: only it is cleared
  table.prepareSlots(3000);
  table.prepareSlots(kEntitySlots);
  for (int i : held) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.entX1[i], float(i) + 0.5f);
    EXPECT_EQ(table.entAngle3[i], -double(i));
    EXPECT_EQ(table.entLayer[i], 7);
    EXPECT_EQ(table.entType[i], EntityType::Line);
  }
  EXPECT_EQ(table.entType[1], EntityType::Empty);
}

}  // namespace
}  // namespace tav
