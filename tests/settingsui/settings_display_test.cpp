/*
 * Checks that SyncSettingsDisplay copies the program's settings onto the main form. The line
 * style's name and the colour go into the settings box, and the text font goes into both the box
 * and the drawing surface. Each menu group ends up with exactly one check mark, or none when the
 * setting picks no entry of that group.
 */
#include "settingsui/settings_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_program.h"

namespace tav {
namespace {

// The entries of a menu group that carry a check mark.
std::vector<std::string> Checked(Program& p, std::initializer_list<const char*> group) {
  std::vector<std::string> out;
  // The group's own order is kept, so the result can be compared element by element with an
  // expected list.
  for (const char* name : group)
    if (p.frmMain.menu(name).checked) out.push_back(name);
  return out;
}

using Names = std::vector<std::string>;

TEST(SettingsDisplayTest, TheSettingsBoxAndTheCheckMarksFollowTheSettings) {
  test::TestProgram t;
  Program& p = t.p();
  p.curColour = 0x0000FF;
  p.curStyle = 1;
  p.textFont = "Arial";
  p.numStyle = "br";
  p.decimalComma = 1;
  p.dimStyle = 0;  // outside its group
  p.numTolerance = 0.015625f;
  p.angleFormat = 1;
  p.textJust = 2;
  p.entCount = 601;
  // These entries start checked to show that syncing clears stale marks. num1, dtol3, ang1 and tk7
  // each lose theirs, and dim5 is cleared because dimStyle 0 selects nothing in its group.
  for (const char* name : {"num1", "dim5", "dtol3", "ang1", "tk7"}) p.frmMain.menu(name).checked = true;
  SyncSettingsDisplay(p);

  const MainForm& f = p.frmMain;
  EXPECT_EQ(f.setts.text, "Dash");
  EXPECT_EQ(f.setts.foreColour, 0x0000FF);
  EXPECT_EQ(f.setts.fontName, "Arial");
  EXPECT_EQ(f.pic1.fontName, "Arial");
  EXPECT_EQ(Checked(p, {"num1", "num2", "num3", "num4", "num5"}), Names{"num5"});
  EXPECT_EQ(Checked(p, {"dim3", "dim4", "dim5"}), Names{});
  EXPECT_EQ(Checked(p, {"dtol2", "dtol3", "dtol4", "dtol5", "dtol6"}), Names{"dtol6"});
  EXPECT_EQ(Checked(p, {"ang1", "ang2"}), Names{"ang2"});
  EXPECT_EQ(Checked(p, {"tk7", "tk8", "tk9"}), Names{"tk8"});
  EXPECT_EQ(f.memy.text, "001,002");
}

// A style with no name in the table leaves whatever text the box already had, while the colour is
// applied whatever its value.
TEST(SettingsDisplayTest, AStyleOutsideTheTableLeavesTheTextAndAnyColourIsShown) {
  test::TestProgram t;
  Program& p = t.p();
  p.frmMain.setts.text = "Dot";
  p.curStyle = 7;
  p.curColour = 0xE0E0E0;
  SyncSettingsDisplay(p);
  EXPECT_EQ(p.frmMain.setts.text, "Dot");
  EXPECT_EQ(p.frmMain.setts.foreColour, 0xE0E0E0);
}

}  // namespace
}  // namespace tav
