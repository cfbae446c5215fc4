/*
 * Checks the main menu bar that MainMenuBar returns: the order of the top menus and of the File,
 * Layers and Utilities drop-downs, that names are unique across the whole tree, that the main form
 * indexes the same tree by name, and that only entries with a click handler can be clicked.
 * Captions and Menu both read that one shared tree, and Menu throws for an unknown name so a
 * renamed menu fails the test instead of being skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "mainwindow/main_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

// Separators become "-" so a drop-down's layout, separators included, compares as one list.
std::vector<std::string> Captions(const std::vector<MenuEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.separator ? "-" : e.caption);
  return out;
}

// Searches only the top level, so nested entries such as ly2 are not found here.
const MenuEntry& Menu(const std::string& name) {
  for (const auto& m : MainMenuBar())
    if (m.name == name) return m;
  throw std::runtime_error("no menu " + name);
}

TEST(MenuBar, MenusInOrder) {
  EXPECT_EQ(Captions(MainMenuBar()),
            (std::vector<std::string>{"File", "Utilities", "Layers", "Hatch", "Associates", "Multiple Lines",
                                      "Dimensions", "Text", "Line Width", "Line Style", "Filter", "Undo", "Redo",
                                      "Help"}));
  EXPECT_EQ(Captions(Menu("fil1").children),
            (std::vector<std::string>{"-", "Open Drawing", "Close", "-", "Save Drawing", "Save Selected", "-",
                                      "Printer Setup", "Print", "-", "Exit"}));
  EXPECT_EQ(Captions(Menu("ly1").children),
            (std::vector<std::string>{"-", "Set Working", "-", "Hide All", "Display All", "Hide/Display", "-",
                                      "Name ", "Un-name", "-", "Add", "-", "Load", "-", "Save"}));
  // Names run in the same order as the captions above: ly2 is the leading separator, and ly9a is
  // Un-name, between ly9 and ly10.
  std::vector<std::string> layerNames;
  for (const auto& e : Menu("ly1").children) layerNames.push_back(e.name);
  EXPECT_EQ(layerNames, (std::vector<std::string>{"ly2", "ly3", "ly4", "ly5", "ly6", "ly7", "ly8", "ly9", "ly9a",
                                                  "ly10", "ly11", "ly12", "ly13", "ly14", "ly15"}));
  // Checked by position from the end: with n entries, dd4 is at n-1 and dd2 at n-3.
  const auto& utilities = Menu("ut1").children;
  EXPECT_EQ(utilities.back().name, "dd4");
  EXPECT_EQ(utilities[utilities.size() - 3].name, "dd2");
}

TEST(MenuBar, EveryDropDownOpensWithASeparatorAndNamesAreUnique) {
  std::set<std::string> names;
  // Depth-first over the whole tree; an entry with an empty name is skipped together with its
  // children, and any name met twice fails with that name.
  std::function<void(const std::vector<MenuEntry>&)> collect = [&](const std::vector<MenuEntry>& entries) {
    for (const auto& e : entries) {
      if (e.name.empty()) continue;
      EXPECT_TRUE(names.insert(e.name).second) << e.name;
      collect(e.children);
    }
  };
  collect(MainMenuBar());
  // Only top-level menus are checked for the opening separator, and menus with no children are
  // skipped.
  for (const auto& m : MainMenuBar()) {
    if (!m.children.empty()) {
      EXPECT_TRUE(m.children.front().separator) << m.name;
    }
  }
  for (const char* name : {"undu", "redu", "picset", "prtstp", "ut3", "ut4", "hlp3", "tk12", "ass5", "ly9a",
                           "dtol6", "lw10", "ls7", "num5", "ang2", "flt1", "dd4", "fil14", "ml9", "ht11"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(MenuBar, FormKnowsEveryEntryWithItsCaptionAndSeparatorsCarryNoText) {
  test::TestProgram t;
  const MainForm& f = t->frmMain;
  // Compares addresses: the form holds the very tree MainMenuBar returns.
  EXPECT_EQ(f.menuBar, &MainMenuBar());
  EXPECT_EQ(f.menus.at("dtol3").caption, "1/8\"");
  EXPECT_EQ(f.menus.at("lw5").caption, "3:Aqua");
  EXPECT_EQ(f.menus.at("hlp3").caption, "Display Help");
  EXPECT_EQ(f.menus.at("ang2").caption, "Degrees-Minutes-Seconds");
  // These are the "-" entries of the Layers list checked in MenusInOrder; a separator's caption is
  // empty, not "-".
  for (const char* separator : {"ly2", "ly4", "ly8", "ly10", "ly12", "ly14"})
    EXPECT_EQ(f.menus.at(separator).caption, "") << separator;
}

TEST(MenuBar, OnlyEntriesWithAHandlerAreEnabled) {
  for (const char* built : {"undu", "redu", "picset", "prtstp", "ut3", "ut4", "hlp3", "ang1", "ang2", "Command1",
                            "Command17", "Command40", "angle", "snapper", "fil4", "fil14"})
    EXPECT_TRUE(HasClickHandler(built)) << built;
  // Menu headers such as fil1 and hlp1, the empty name, and dd2 and dd4 have no handler.
  for (const char* later : {"dd2", "dd4", "fil1", "hlp1", ""})
    EXPECT_FALSE(HasClickHandler(later)) << later;
  test::TestProgram t;
  // ClickControl returns false both for a known entry without a handler and for a name that
  // matches nothing.
  EXPECT_FALSE(ClickControl(t.p(), "dd2"));
  EXPECT_FALSE(ClickControl(t.p(), "nonsense"));
}

}  // namespace
}  // namespace tav
