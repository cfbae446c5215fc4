// The main window's menu bar: every menu and entry in order, by control name and caption.
// Every drop-down menu opens with a separator line; the separators of the Layers menu have
// control names of their own. An entry of the bar without children ("Filter", "Undo", "Redo")
// is a command in the bar itself.
#include <string>

#include "mainwindow/main_events.h"
#include "mainwindow/table_entries.h"
#include "settingsui/colours.h"

namespace tav {

namespace {

// A separator: empty caption, no children, and the fourth field true, which no other helper here
// sets. The name defaults to empty; only the Layers menu passes names such as "ly2".
MenuEntry sep(const char* name = "") { return MenuEntry{name, "", {}, true}; }
// A plain command entry: a caption with no children, not a separator, and the fields after that
// left to MenuEntry's defaults.
MenuEntry item(const char* name, const char* caption) { return MenuEntry{name, caption, {}, false}; }
// An entry that starts the function of its caption's name; `keepsLast`: the function returns
// to the one it interrupted.
MenuEntry starts(const char* name, const char* function, bool keepsLast = false) {
  // The caption and the function are the same string, so the entry reads as the function's name;
  // Measure Distance and Measure Area pass keepsLast as true.
  return MenuEntry{name, function, {}, false, function, keepsLast};
}
// A drop-down menu: the children are moved into the entry, and a child may itself be a menu, as
// Numeric Display, Angular Display and Tolerance are.
MenuEntry menu(const char* name, const char* caption, std::vector<MenuEntry> children) {
  return MenuEntry{name, caption, std::move(children), false};
}

// The top-level entries come in the order the bar shows them, fourteen in all; Line Width and Line
// Style take their children from TableEntries over kColourTable and kLineStyleTable instead of a
// written list.
std::vector<MenuEntry> BuildMenuBar() {
  // The entries are copied into the returned vector from this braced list; nothing here checks
  // that control names are unique.
  return {
      menu("fil1", "File",
           {sep(), item("fil4", "Open Drawing"), item("fil5", "Close"), sep(), item("fil7", "Save Drawing"),
            item("fil9", "Save Selected"), sep(), item("prtstp", "Printer Setup"), item("picset", "Print"), sep(),
            item("fil14", "Exit")}),
      menu("ut1", "Utilities",
           {sep(), starts("ut3", "Measure Distance", true), starts("ut4", "Measure Area", true), sep(),
            menu("num0", "Numeric Display",
                 {item("num1", "Feet and Inches"), item("num2", "2 Place Feet"), item("num3", "3 Place Inches"),
                  item("num4", "Metric"), item("num5", "Comma Metric")}),
            menu("ang0", "Angular Display",
                 {item("ang1", "3 Place Degrees"), item("ang2", "Degrees-Minutes-Seconds")}),
            sep(), item("dd2", "Open DXF"), sep(), item("dd4", "Save DXF")}),
      menu("ly1", "Layers",
           {sep("ly2"), item("ly3", "Set Working"), sep("ly4"), item("ly5", "Hide All"), item("ly6", "Display All"),
            item("ly7", "Hide/Display"), sep("ly8"), item("ly9", "Name "), item("ly9a", "Un-name"), sep("ly10"),
            item("ly11", "Add"), sep("ly12"), item("ly13", "Load"), sep("ly14"), item("ly15", "Save")}),
      menu("ht1", "Hatch",
           {sep(), item("ht3", "Place"), item("ht10", "Scale"), sep(), item("ht5", "Create"), sep(),
            item("ht8", "Open"), sep(), item("ht7", "Save"), sep(), item("ht11", "Remove")}),
      menu("ass1", "Associates",
           {sep(), item("ass3", "Place"), item("ass5", "Reverse"), sep(), item("ass7", "Create"), sep(),
            item("ass10", "Open"), sep(), item("ass9", "Save"), sep(), item("ass21", "Remove")}),
      menu("ml1", "Multiple Lines",
           {sep(), item("ml3", "Create"), sep(), item("ml6", "Open"), sep(), item("ml5", "Save"), sep(),
            item("ml9", "Remove")}),
      menu("dim1", "Dimensions",
           {sep(), item("dim3", "Slash Style"), item("dim4", "Open Arrow Style"), item("dim5", "Closed Arrow Style"),
            sep(), item("dim7", "Arrow Size"), sep(), item("dim11", "Move Dimension Text"), sep(),
            menu("dtol1", "Tolerance",
                 {item("dtol2", "1/4\""), item("dtol3", "1/8\""), item("dtol4", "1/16\""), item("dtol5", "1/32\""),
                  item("dtol6", "1/64\"")})}),
      menu("tk1", "Text",
           {sep(), item("tk3", "Size"), sep(), item("tk5", "Font"), sep(), item("tk7", "Left Justification"),
            item("tk8", "Center Justification"), item("tk9", "Right Justification"), sep(),
            item("tk12", "Underlined Text"), sep(), item("tk14", "Change Select Font")}),
      menu("lw1", "Line Width", TableEntries("lw", 3, kColourTable, [](const ColourRow& c) { return c.name; })),
      menu("ls1", "Line Style",
           TableEntries("ls", 3, kLineStyleTable, [](const LineStyleRow& s) { return s.caption; })),
      item("flt1", "Filter"),
      item("undu", "Undo"),
      item("redu", "Redo"),
      menu("hlp1", "Help", {sep(), item("hlp3", "Display Help")}),
  };
}

}  // namespace

// Every caller gets the same vector, so a reference taken once stays valid for the rest of the
// program.
const std::vector<MenuEntry>& MainMenuBar() {
  // Built on the first call only; C++ runs the initialisation of a function-local static once,
  // even with several threads calling.
  static const std::vector<MenuEntry> bar = BuildMenuBar();
  return bar;
}

}  // namespace tav
