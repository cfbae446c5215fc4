// A save that cuts a text too long for the file says so in the entry line once the dialog has
// gone: a value the user typed there while the dialog was up is gone with it, and no key typed
// there brings it back over the message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/user_actions.h"

namespace tav {
namespace {

using test::Action;
using test::UserSession;

constexpr char kCutSaysMessage[] = "Saved; a text longer than the file holds was cut.";

// A DXF file of release 2018 holding one text of 10,000 Chinese characters: 70,000 bytes in a
// drawing file, past the 65,535 its field holds.
std::string FileOfALongText() {
  std::string text;
  for (int k = 0; k < 10000; ++k) text += "\xE4\xB8\xAD";
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
         "0\nTEXT\n10\n0\n20\n0\n40\n2\n1\n" + text + "\n0\nLINE\n10\n0\n20\n0\n11\n50\n21\n50\n0\nENDSEC\n0\nEOF\n";
}

TEST(SaveCutMessage, AValueTypedWhileTheSaveDialogWasUpIsGoneAfterASaveThatCutsAText) {
  struct Save {
    const char* what;
    std::vector<Action> actions;  // up to the dialog shown
  };
  // Line's second point is a distance typed in the entry line; a key typed on the drawing surface
  // starts it there.
  const Action lineStarted[] = {test::Palette("LI"), test::ClickAt(100, 100)};
  const Save saves[] = {
      {"Save Drawing", {lineStarted[0], lineStarted[1], test::Menu("File", "Save Drawing")}},
      {"Save Layer", {lineStarted[0], lineStarted[1], test::Menu("Layers", "Save"), test::Choose("Yes:Wk :0")}},
  };
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    UserSession s;
    s.files.contents["/home/user/Documents/long.dxf"] = FileOfALongText();
    std::vector<Action> actions = {test::Menu("Utilities", "Open DXF"), test::PickFile("long.dxf"),
                                   test::Dialog("Open")};
    actions.insert(actions.end(), save.actions.begin(), save.actions.end());
    actions.push_back(test::Type("12"));
    for (const Action& a : actions) {
      SCOPED_TRACE(a.what);
      a.run(s);
    }
    ASSERT_TRUE(s.p().frmfile.visible);
    ASSERT_EQ(s.p().frmMain.entry.text, "12");
    test::Dialog("Save").run(s);
    ASSERT_FALSE(s.p().frmfile.visible);
    ASSERT_EQ(s.p().frmMain.entry.text, kCutSaysMessage);
    test::TypeInto("frmMain.entry", "3").run(s);
    EXPECT_EQ(s.p().frmMain.entry.text.find_first_of("12"), std::string::npos) << s.p().frmMain.entry.text;
  }
}

}  // namespace
}  // namespace tav
