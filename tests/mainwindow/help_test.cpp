#include <gtest/gtest.h>

#include "mainwindow/help.h"
#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr const char* kHelpPath = "/opt/tavolin/tavolinhelp.txt";

TEST(HelpText, EveryLineEndsWithALineBreak) {
  struct Case {
    const char* file;
    const char* shown;
  } cases[] = {
      {"one\r\ntwo\r\nthree\r\n", "one\ntwo\nthree\n"},
      {"one\ntwo\nthree", "one\ntwo\nthree\n"},
      {"", ""},
      {"\r\n\r\n", "\n\n"},
      {"tab\there\r\n", "tab\there\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpText(c.file), c.shown) << c.file;
}

// The main window's client area is 12000 x 9000 twips: its drawing surface is 7240 twips high.
struct HelpTest : ::testing::Test {
  test::TestProgram t;
  HelpTest() {
    frmMain::Form_Load(t.p());
    resizeMain(12000, 9000);
  }
  void resizeMain(int width, int height) {
    t->frmMain.geo.width = width;
    t->frmMain.geo.height = height;
    RaiseEvent(t.p(), "frmMain.Form", Event::Resize);
  }
};

TEST_F(HelpTest, ShowsTheFileBesideTheProgram) {
  t.files.contents[kHelpPath] = "Lines\r\nCircles\r\nArcs\r\n";
  t.files.contents["/home/user/Documents/tavolinhelp.txt"] = "elsewhere";
  ASSERT_TRUE(ClickControl(t.p(), "hlp3"));
  const HelpForm& h = t->frmhelp;
  EXPECT_TRUE(h.visible);
  EXPECT_EQ(h.caption, "Tavolin 4.00 Help");
  EXPECT_EQ(h.Text1.text, "Lines\nCircles\nArcs\n");
  EXPECT_EQ(h.focus, "Text1");
  ASSERT_EQ(t->frmMain.pic1.geo.height, 7240);
  EXPECT_EQ(h.geo.height, 7240 - 1000);
  EXPECT_EQ(h.Text1.geo.height, 7240 - 1700);
  EXPECT_EQ(h.geo.width, 6900);
  EXPECT_EQ(h.Text1.geo.width, 6615);
  EXPECT_EQ(h.Text1.fontSize, 8);
  EXPECT_EQ(t->frmMain.entry.text, "");
}

// An installed program finds its help file in share/tavolin beside its bin folder, and one
// beside the program first.
TEST_F(HelpTest, AnInstalledProgramFindsItsHelpInShareTavolin) {
  t.files.contents["/opt/share/tavolin/tavolinhelp.txt"] = "installed\r\n";
  ASSERT_TRUE(ClickControl(t.p(), "hlp3"));
  EXPECT_EQ(t->frmhelp.Text1.text, "installed\n");
  t.files.contents[kHelpPath] = "beside\r\n";
  ASSERT_TRUE(ClickControl(t.p(), "hlp3"));
  EXPECT_EQ(t->frmhelp.Text1.text, "beside\n");
}

// Each display takes the heights afresh from the drawing surface, which leaves the menu bar and the
// entry line free whatever the size of the main window; the widths stay as designed.
TEST_F(HelpTest, IsAsHighAsTheDrawingSurfaceLessRoomForItsFrame) {
  t.files.contents[kHelpPath] = "Lines\r\n";
  const struct {
    int width, height;  // the main window's client area
    int surface;        // the drawing surface's height
  } cases[] = {
      {12000, 9000, 7240},
      {11580, 5600, 3840},  // the smallest the main window lays out
      {4000, 3000, 3840},  // laid out at that smallest size
      {28000, 16000, 14240},
  };
  for (const auto& c : cases) {
    resizeMain(c.width, c.height);
    ASSERT_EQ(t->frmMain.pic1.geo.height, c.surface) << c.width;
    ClickControl(t.p(), "hlp3");
    EXPECT_EQ(t->frmhelp.geo.height, c.surface - 1000) << c.width;
    EXPECT_EQ(t->frmhelp.Text1.geo.height, c.surface - 1700) << c.width;
    EXPECT_EQ(t->frmhelp.geo.width, 6900) << c.width;
  }
}

TEST_F(HelpTest, ReadsTheFileAfreshEachTime) {
  t.files.contents[kHelpPath] = "first\r\n";
  ClickControl(t.p(), "hlp3");
  t.files.contents[kHelpPath] = "edited\r\n";
  ClickControl(t.p(), "hlp3");
  EXPECT_EQ(t->frmhelp.Text1.text, "edited\n");
}

TEST_F(HelpTest, EmptyFileShowsAnEmptyWindow) {
  t.files.contents[kHelpPath] = "";
  ClickControl(t.p(), "hlp3");
  EXPECT_TRUE(t->frmhelp.visible);
  EXPECT_EQ(t->frmhelp.Text1.text, "");
}

TEST_F(HelpTest, MissingFileSaysSoAndShowsNoWindow) {
  ClickControl(t.p(), "hlp3");
  EXPECT_EQ(t->frmMain.entry.text, "Help file not found!");
  EXPECT_FALSE(t->frmhelp.visible);

  t.files.contents[kHelpPath] = "kept\r\n";
  ClickControl(t.p(), "hlp3");
  t->frmhelp.visible = false;
  t.files.contents.erase(kHelpPath);
  ClickControl(t.p(), "hlp3");
  EXPECT_FALSE(t->frmhelp.visible);
  EXPECT_EQ(t->frmhelp.Text1.text, "kept\n");
}

// A help file read makes "Help file not found!" untrue; what else the entry line says stays.
TEST_F(HelpTest, AFileReadTakesAwayOnlyTheNotFoundMessage) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"Help file not found!", ""},
      {"Nothing Selected!", "Nothing Selected!"},
      {"", ""},
  };
  t.files.contents[kHelpPath] = "Lines\r\n";
  for (const auto& c : cases) {
    t->frmMain.entry.text = c.before;
    ClickControl(t.p(), "hlp3");
    EXPECT_TRUE(t->frmhelp.visible);
    EXPECT_EQ(t->frmMain.entry.text, c.after) << c.before;
  }
}

}  // namespace
}  // namespace tav
