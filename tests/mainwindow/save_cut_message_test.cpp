// A save that cuts a text too long for the file says so in the entry line once the dialog has
// gone: a value the user typed there while the dialog was up is gone with it, and no key brings it
// back over the message.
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

// A window drawn over the whole view: everything shown is selected.
Action SelectTheWholeView() {
  return {"window over the view", [](UserSession& s) {
            const Program& p = s.p();
            const float x0 = p.viewXMin, y0 = p.viewYMin, x1 = p.viewXMax, y1 = p.viewYMax;
            for (const Action& a : {test::Palette("WS"), test::ClickAt(x0 + (x1 - x0) / 100, y0 + (y1 - y0) / 100),
                                    test::ClickAt(x1 - (x1 - x0) / 100, y1 - (y1 - y0) / 100)})
              a.run(s);
          }};
}

TEST(SaveCutMessage, AValueTypedWhileTheSaveDialogWasUpIsGoneAfterASaveThatCutsAText) {
  struct Save {
    const char* what;
    std::vector<Action> actions;  // up to the dialog shown
  };
  const Save saves[] = {
      {"Save Drawing", {test::Menu("File", "Save Drawing")}},
      {"Save Selected", {SelectTheWholeView(), test::Menu("File", "Save Selected")}},
  };
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    UserSession s;
    s.files.contents["/home/user/Documents/long.dxf"] = FileOfALongText();
    std::vector<Action> actions = {test::Menu("Utilities", "Open DXF"), test::PickFile("long.dxf"), test::Dialog("Open")};
    actions.insert(actions.end(), save.actions.begin(), save.actions.end());
    actions.insert(actions.end(), {test::ClickOn("frmMain.entry"), test::TypeInto("frmMain.entry", "12"), test::Dialog("Save")});
    for (const Action& a : actions) {
      SCOPED_TRACE(a.what);
      a.run(s);
    }
    ASSERT_FALSE(s.p().frmfile.visible);
    EXPECT_EQ(s.p().frmMain.entry.text, kCutSaysMessage);
    for (const Action& a : {test::ClickOn("frmMain.entry"), test::TypeInto("frmMain.entry", "3")}) a.run(s);
    EXPECT_EQ(s.p().frmMain.entry.text.find("12"), std::string::npos) << s.p().frmMain.entry.text;
  }
}

}  // namespace
}  // namespace tav
