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

struct HelpTest : ::testing::Test {
  test::TestProgram t;
  HelpTest() {
    frmMain::Form_Load(t.p());
    t->screenHeight = 11520;  // 768 pixels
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
  EXPECT_EQ(h.geo.height, 11520 - 1000);
  EXPECT_EQ(h.Text1.geo.height, 11520 - 1700);
  EXPECT_EQ(h.geo.width, 6900);
  EXPECT_EQ(h.Text1.geo.width, 6615);
  EXPECT_EQ(h.Text1.fontSize, 8);
  EXPECT_EQ(t->frmMain.entry.text, "");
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

}  // namespace
}  // namespace tav
