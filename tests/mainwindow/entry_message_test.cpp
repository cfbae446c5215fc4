// A message written into the entry line while the user types a value there: a menu entry or
// another window answers with a message, and the keys typed after it go on with the value, so
// the value taken is the one typed, never one with the message in it.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "mainwindow/user_actions.h"
#include "program/program.h"

namespace tav {
namespace {

using namespace test;

constexpr char kFolder[] = "/home/user/Documents/";

// What brings up the value the user types.
// Hatch > Scale on an empty drawing: the entry line takes the scale.
const std::vector<Action> kHatchScale = {Menu("Hatch", "Scale")};
// A line picked, Associates > Create: the entry line takes the associate's name.
const std::vector<Action> kAssociateName = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100), RightClick(),
                                            Palette("OS"), ClickAt(200, 100), Menu("Associates", "Create")};
// The same line picked and Hatch > Scale chosen, so that Print has something to print.
const std::vector<Action> kHatchScaleWithALinePicked = {Palette("LI"), ClickAt(100, 100), ClickAt(300, 100),
                                                        RightClick(), Palette("OS"), ClickAt(200, 100),
                                                        RightClick(), Menu("Hatch", "Scale")};

// The value once taken, as text: the hatch scale, shortest.
std::string HatchScale(UserSession& s) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, s.p().hatchScale).ptr);
}
// The newest associate member's name, once the reference point is clicked.
std::string NewestAssociate(UserSession& s) {
  ClickAt(100, 100).run(s);
  const Program& p = s.p();
  return p.entAssoc[p.entCount - 1];
}

struct MessageCase {
  const char* name;
  std::vector<Action> toValue;  // the drawing, then what brings up the value
  std::string before;           // the keys typed before the message
  std::vector<Action> message;  // what writes the message
  std::string shown;            // the message
  std::string after;            // the keys typed after it, Enter last
  std::string (*taken)(UserSession&);
  std::string expected;
};

const MessageCase kCases[] = {
    {"File > Print, nothing selected", kHatchScale, "1", {Menu("File", "Print")}, "Nothing selected!", ".5\r",
     HatchScale, "1.5"},
    {"Text > Change Select Font, nothing selected", kHatchScale, "1", {Menu("Text", "Change Select Font")},
     "Nothing selected!", ".5\r", HatchScale, "1.5"},
    {"File > Save Selected, nothing selected", kHatchScale, "1", {Menu("File", "Save Selected")},
     "Nothing Selected!", ".5\r", HatchScale, "1.5"},
    {"Utilities > Save DXF, nothing selected", kHatchScale, "1", {Menu("Utilities", "Save DXF")},
     "Nothing Selected!", ".5\r", HatchScale, "1.5"},
    {"Hatch > Create, nothing selected", kHatchScale, "1", {Menu("Hatch", "Create")}, "Nothing Selected!", ".5\r",
     HatchScale, "1.5"},
    {"a file result: a damaged drawing opened", kHatchScale, "1",
     {Menu("File", "Open Drawing"), PickFile("broken.zkd"), Dialog("Open")}, "File is damaged!", ".5\r",
     HatchScale, "1.5"},
    {"a file result: the page printed to a file", kHatchScaleWithALinePicked, "1",
     {Menu("File", "Print"), Press("frmprintset", "Print")}, "Printed to ~/Documents/tavolin-print.pdf", ".5\r",
     HatchScale, "1.5"},
    {"Help > Display Help, no help file", kAssociateName, "Do", {Menu("Help", "Display Help")},
     "Help file not found!", "or\r", NewestAssociate, "Door"},
};

TEST(EntryLineMessages, TheKeysTypedBeforeAndAfterAMessageMakeOneValue) {
  for (const MessageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    UserSession s;
    s.files.contents[std::string(kFolder) + "broken.zkd"] = "not a drawing";
    s.printer.outputFile = std::string(kFolder) + "tavolin-print.pdf";
    Program& p = s.p();
    for (const Action& a : c.toValue) a.run(s);
    s.type(c.before);
    ASSERT_EQ(p.frmMain.focus, "entry");
    for (const Action& a : c.message) a.run(s);
    EXPECT_EQ(p.frmMain.entry.text, c.shown);
    EXPECT_EQ(p.frmMain.focus, "entry") << "the entry line keeps the keys";
    s.type(c.after);
    EXPECT_EQ(c.taken(s), c.expected);
  }
}

}  // namespace
}  // namespace tav
