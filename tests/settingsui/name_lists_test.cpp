/*
 * Calls the three Selection List fillers directly on a TestProgram and checks the lines they list,
 * the mode caption they set, and that they leave the current name and stepNo as they found them.
 * They differ on an empty source: the hatch filler clears the list when every row is removed, the
 * associate filler keeps the old list when there is no member, and the multiple-line filler clears
 * the list and still sets its mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settingsui/name_lists.h"
#include "support/test_program.h"

namespace tav {
namespace {

using Names = std::vector<std::string>;

// A list only lists: the name current before it (here one the list does not hold) and the step
// of the function in progress stay as they were.
TEST(NameLists, EachRunOfRowsGivesOneLineAndTheCurrentNameStays) {
  test::TestProgram t;
  Program& p = t.p();
  const char* hatch[] = {"A", "A", "??????", "B", "B", "A", "", "C"};
  for (const char* name : hatch) p.htName[p.htCount++] = name;
  p.htCurrent = "H9";
  p.stepNo = 2;
  FillHatchNameList(p);
  EXPECT_EQ(p.frmMain.List1.items, (Names{"A", "B", "A", "", "C"}));
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Hatch");
  EXPECT_EQ(p.htCurrent, "H9");
  EXPECT_EQ(p.stepNo, 2);

  for (int row = 0; row < p.htCount; ++row) p.htName[row] = "??????";
  FillHatchNameList(p);
  EXPECT_TRUE(p.frmMain.List1.items.empty());
  EXPECT_EQ(p.htCurrent, "H9");
}

TEST(NameLists, AssociatesComeFromTheDrawingAndSkipUnnamedEntities) {
  test::TestProgram t;
  Program& p = t.p();
  p.frmMain.List1.items = {"old"};
  p.stepNo = 3;
  FillAssociateNameList(p);  // no member: nothing changes
  EXPECT_EQ(p.frmMain.List1.items, (Names{"old"}));
  EXPECT_EQ(p.stepNo, 3);

  // Types 11 to 14 all count as members, so the type-11 and type-12 rows named D form one run; the
  // type-1 rows are skipped, giving D, W, D.
  const std::pair<int, const char*> slots[] = {{11, "D"}, {12, "D"}, {1, ""}, {13, "W"}, {1, "??????"}, {14, "D"}};
  for (auto [type, name] : slots) {
    p.entType[p.entCount] = EntityType(type);
    p.entAssoc[p.entCount++] = name;
  }
  p.assocCurrent = "W";
  FillAssociateNameList(p);
  EXPECT_EQ(p.frmMain.List1.items, (Names{"D", "W", "D"}));
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Associate");
  EXPECT_EQ(p.assocCurrent, "W");
  EXPECT_EQ(p.stepNo, 3);
}

TEST(NameLists, MultipleLineStylesAreListedEvenWhenThereAreNoneAndKeepTheStep) {
  test::TestProgram t;
  Program& p = t.p();
  p.stepNo = 2;
  p.frmMain.List1.items = {"old"};
  FillMultiLineNameList(p);
  EXPECT_TRUE(p.frmMain.List1.items.empty());
  EXPECT_EQ(p.frmMain.Label3.caption, "Select Multiple Lines");
  EXPECT_EQ(p.mlCurrent, "??????");
  p.mlName[0] = "wall";
  p.mlName[1] = "wall";
  p.mlName[2] = "pipe";
  p.mlCount = 3;
  p.mlCurrent = "wall";
  FillMultiLineNameList(p);
  EXPECT_EQ(p.frmMain.List1.items, (Names{"wall", "pipe"}));
  EXPECT_EQ(p.mlCurrent, "wall");
  EXPECT_EQ(p.stepNo, 2);
}

}  // namespace
}  // namespace tav
