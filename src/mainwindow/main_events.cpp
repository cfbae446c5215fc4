// The main window's handler table: every event of frmMain that has a handler, by control.
#include "mainwindow/main_events.h"

#include "engine/blank_line.h"
#include "engine/entry_line.h"
#include "engine/ortho.h"
#include "mainwindow/file_menu.h"
#include "mainwindow/help.h"
#include "mainwindow/palette.h"
#include "mainwindow/print_measure.h"
#include "mainwindow/undo_redo_menu.h"
#include "mainwindow/value_boxes.h"
#include "program/focus.h"
#include "program/program.h"
#include "settingsui/change_properties.h"
#include "settingsui/dimension_text_menus.h"
#include "settingsui/filter_form.h"
#include "settingsui/layers.h"
#include "settingsui/library_menus.h"
#include "settingsui/line_unit_menus.h"
#include "settingsui/selection_list.h"

namespace tav {

namespace {

// These names are arrays with static storage duration, so each can be a template argument to
// addValueBox. Each box then gets its own instantiation, and its handlers need no capture, because
// the box's name is part of the type.
constexpr char kAngle[] = "angle", kTextRotation[] = "textrot", kAssociateRotation[] = "assrot",
               kHatchRotation[] = "hatrot", kSnapPercentage[] = "snapper";

// A click in the entry line or in one of the display-only boxes hands the keyboard focus back
// to the drawing surface.
void surfaceTakesTheFocus(Program& p) { SetFocus(p, "pic1"); }

// The four events of a value box.
template <const char* Box>
void addValueBox(EventTable& rows) {
  // Every row passes the box's name to the shared ValueBox handlers so that they act on the box
  // that raised the event. For example, addValueBox<kAngle> adds four rows, all under "angle".
  rows.emplace_back(Box, Event::Click, [](Program& p) { ValueBoxClick(p, Box); });
  // The key is taken by reference, so a change the handler makes to it reaches whoever raised the
  // event.
  rows.emplace_back(Box, Event::KeyPress, [](Program& p, int& key) { ValueBoxKeyPress(p, Box, key); });
  rows.emplace_back(Box, Event::LostFocus, [](Program& p) { ValueBoxLostFocus(p, Box); });
  // The pasted text is also passed by reference, so the handler can change what arrives in the
  // box.
  rows.emplace_back(Box, Event::Paste, [](Program& p, std::string& text) { ValueBoxPaste(p, Box, text); });
}

// Searches the menu tree depth first: an entry is checked before its children, and a whole subtree
// before the next sibling. The first match wins, so with a duplicate name the earliest in that
// order is found. Returns nullptr when no entry in the tree has the name.
const MenuEntry* findEntry(const std::vector<MenuEntry>& entries, std::string_view name) {
  for (const MenuEntry& e : entries) {
    if (e.name == name) return &e;
    // A match below returns at once. A miss goes on to the next sibling.
    if (const MenuEntry* child = findEntry(e.children, name)) return child;
  }
  // An empty list, or a subtree without the name, gives nullptr, and the caller above keeps
  // searching.
  return nullptr;
}

// The click of every menu entry that names the function it starts.
void startEntryFunction(Program& p, std::string_view control) {
  // One handler serves every menu entry that starts a function. It finds its entry again on each
  // click, by the control name it is called with, in the same menu bar the rows were built from.
  const MenuEntry* e = findEntry(MainMenuBar(), control);
  // A name that matches no entry does nothing.
  if (!e) return;
  // The entry's keepsLastFunc flag chooses between starting the function while keeping the last
  // one and a plain start from the menu.
  if (e->keepsLastFunc)
    StartFunctionKeepingLast(p, e->function);
  else
    StartFunctionFromMenu(p, e->function);
}

// Walks the tree in the same depth-first order as findEntry. It adds a Click row for each entry,
// at any depth, whose function is not empty. Entries with an empty function get no row from this
// walk.
void addStartingEntries(EventTable& rows, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (!e.function.empty()) rows.emplace_back(e.name, Event::Click, startEntryFunction);
    // The children are visited even when their parent got no row, so entries nested under a plain
    // menu still get their rows.
    addStartingEntries(rows, e.children);
  }
}

// Controls whose subsystem is not built yet have no row, so the window shows them disabled.
EventTable BuildEvents() {
  // The fixed rows: the form's events, the palette buttons, the toggles, the display boxes and the
  // menu entries with handlers of their own. The value-box rows and the function-starting menu
  // rows are appended after these.
  EventTable rows = {
      {"Form", Event::Load, frmMain::Form_Load},
      {"Form", Event::Resize, frmMain::Form_Resize},
      {"Command1", Event::Click, frmMain::Command1_Click},
      {"Command2", Event::Click, frmMain::Command2_Click},
      {"Command3", Event::Click, frmMain::Command3_Click},
      {"Command4", Event::Click, frmMain::Command4_Click},
      {"Command5", Event::Click, frmMain::Command5_Click},
      {"Command6", Event::Click, frmMain::Command6_Click},
      {"Command7", Event::Click, frmMain::Command7_Click},
      {"Command8", Event::Click, frmMain::Command8_Click},
      {"Command9", Event::Click, frmMain::Command9_Click},
      {"Command10", Event::Click, frmMain::Command10_Click},
      {"Command11", Event::Click, frmMain::Command11_Click},
      {"Command12", Event::Click, frmMain::Command12_Click},
      {"Command13", Event::Click, frmMain::Command13_Click},
      {"Command14", Event::Click, frmMain::Command14_Click},
      {"Command15", Event::Click, frmMain::Command15_Click},
      {"Command16", Event::Click, frmMain::Command16_Click},
      {"Command17", Event::Click, frmMain::Command17_Click},
      {"Command18", Event::Click, frmMain::Command18_Click},
      {"Command19", Event::Click, frmMain::Command19_Click},
      {"Command20", Event::Click, frmMain::Command20_Click},
      {"Command21", Event::Click, frmMain::Command21_Click},
      {"Command35", Event::Click, frmMain::Command35_Click},
      {"Command36", Event::Click, frmMain::Command36_Click},
      {"Command37", Event::Click, frmMain::Command37_Click},
      {"Command38", Event::Click, frmMain::Command38_Click},
      {"Command39", Event::Click, frmMain::Command39_Click},
      {"Command40", Event::Click, frmMain::Command40_Click},
      {"Command42", Event::Click, frmMain::Command42_Click},
      {"Command43", Event::Click, frmMain::Command43_Click},
      {"Command44", Event::Click, frmMain::Command44_Click},
      {"freecurs", Event::Click, frmMain::freecurs_Click},
      {"entry", Event::Click, surfaceTakesTheFocus},
      {"entry", Event::KeyPress, frmMain::entry_KeyPress},
      {"blank", Event::Click, frmMain::blank_Click},
      {"memy", Event::Click, surfaceTakesTheFocus},
      {"setts", Event::Click, surfaceTakesTheFocus},
      {"ang1", Event::Click, frmMain::ang1_Click},
      {"ang2", Event::Click, frmMain::ang2_Click},
      {"picset", Event::Click, frmMain::picset_Click},
      {"prtstp", Event::Click, frmMain::prtstp_Click},
      {"hlp3", Event::Click, frmMain::hlp3_Click},
      {"undu", Event::Click, frmMain::undu_Click},
      {"redu", Event::Click, frmMain::redu_Click},
      {"Form", Event::Unload, frmMain::Form_Unload},
      {"fil4", Event::Click, frmMain::fil4_Click},
      {"fil5", Event::Click, frmMain::fil5_Click},
      {"fil7", Event::Click, frmMain::fil7_Click},
      {"fil9", Event::Click, frmMain::fil9_Click},
      {"fil14", Event::Click, frmMain::fil14_Click},
      {"ht8", Event::Click, frmMain::ht8_Click},
      {"ass10", Event::Click, frmMain::ass10_Click},
      {"ml6", Event::Click, frmMain::ml6_Click},
      // Layers, the Selection List and the working-layer box.
      {"ly3", Event::Click, frmMain::ly3_Click},
      {"ly5", Event::Click, frmMain::ly5_Click},
      {"ly6", Event::Click, frmMain::ly6_Click},
      {"ly7", Event::Click, frmMain::ly7_Click},
      {"ly9", Event::Click, frmMain::ly9_Click},
      {"ly9a", Event::Click, frmMain::ly9a_Click},
      {"ly11", Event::Click, frmMain::ly11_Click},
      {"ly13", Event::Click, frmMain::ly13_Click},
      {"ly15", Event::Click, frmMain::ly15_Click},
      {"Combo3", Event::Click, frmMain::Combo3_Click},
      {"Combo3", Event::KeyPress, frmMain::Combo3_KeyPress},
      {"Combo3", Event::LostFocus, frmMain::Combo3_LostFocus},
      {"List1", Event::Click, frmMain::List1_Click},
      {"List1", Event::LostFocus, frmMain::List1_LostFocus},
      // Line Width, Line Style and Numeric Display.
      {"lw3", Event::Click, frmMain::lw3_Click},
      {"lw4", Event::Click, frmMain::lw4_Click},
      {"lw5", Event::Click, frmMain::lw5_Click},
      {"lw6", Event::Click, frmMain::lw6_Click},
      {"lw7", Event::Click, frmMain::lw7_Click},
      {"lw8", Event::Click, frmMain::lw8_Click},
      {"lw9", Event::Click, frmMain::lw9_Click},
      {"lw10", Event::Click, frmMain::lw10_Click},
      {"ls3", Event::Click, frmMain::ls3_Click},
      {"ls4", Event::Click, frmMain::ls4_Click},
      {"ls5", Event::Click, frmMain::ls5_Click},
      {"ls6", Event::Click, frmMain::ls6_Click},
      {"ls7", Event::Click, frmMain::ls7_Click},
      {"num1", Event::Click, frmMain::num1_Click},
      {"num2", Event::Click, frmMain::num2_Click},
      {"num3", Event::Click, frmMain::num3_Click},
      {"num4", Event::Click, frmMain::num4_Click},
      {"num5", Event::Click, frmMain::num5_Click},
      // Dimensions and Text.
      {"dim3", Event::Click, frmMain::dim3_Click},
      {"dim4", Event::Click, frmMain::dim4_Click},
      {"dim5", Event::Click, frmMain::dim5_Click},
      {"dim7", Event::Click, frmMain::dim7_Click},
      {"dim11", Event::Click, frmMain::dim11_Click},
      {"dtol2", Event::Click, frmMain::dtol2_Click},
      {"dtol3", Event::Click, frmMain::dtol3_Click},
      {"dtol4", Event::Click, frmMain::dtol4_Click},
      {"dtol5", Event::Click, frmMain::dtol5_Click},
      {"dtol6", Event::Click, frmMain::dtol6_Click},
      {"tk3", Event::Click, frmMain::tk3_Click},
      {"tk5", Event::Click, frmMain::tk5_Click},
      {"tk7", Event::Click, frmMain::tk7_Click},
      {"tk8", Event::Click, frmMain::tk8_Click},
      {"tk9", Event::Click, frmMain::tk9_Click},
      {"tk12", Event::Click, frmMain::tk12_Click},
      {"tk14", Event::Click, frmMain::tk14_Click},
      // Filter.
      {"flt1", Event::Click, frmMain::flt1_Click},
      // Hatch, Associates and Multiple Lines.
      {"ht3", Event::Click, frmMain::ht3_Click},
      {"ht5", Event::Click, frmMain::ht5_Click},
      {"ht7", Event::Click, frmMain::ht7_Click},
      {"ht10", Event::Click, frmMain::ht10_Click},
      {"ht11", Event::Click, frmMain::ht11_Click},
      {"ass3", Event::Click, frmMain::ass3_Click},
      {"ass5", Event::Click, frmMain::ass5_Click},
      {"ass7", Event::Click, frmMain::ass7_Click},
      {"ass9", Event::Click, frmMain::ass9_Click},
      {"ass21", Event::Click, frmMain::ass21_Click},
      {"ml3", Event::Click, frmMain::ml3_Click},
      {"ml5", Event::Click, frmMain::ml5_Click},
      {"ml9", Event::Click, frmMain::ml9_Click},
      {"dd2", Event::Click, frmMain::dd2_Click},
      {"dd4", Event::Click, frmMain::dd4_Click},
  };
  // Each of the five value boxes adds its four rows: twenty rows in all, in this order.
  addValueBox<kAngle>(rows);
  addValueBox<kTextRotation>(rows);
  addValueBox<kAssociateRotation>(rows);
  addValueBox<kHatchRotation>(rows);
  addValueBox<kSnapPercentage>(rows);
  // The menu rows are taken from the same MainMenuBar that startEntryFunction searches, so every
  // row added here finds its entry when it is clicked.
  addStartingEntries(rows, MainMenuBar());
  // The table is returned by value, and Events keeps the only copy.
  return rows;
}

}  // namespace

namespace frmMain {

// The table is built once, on the first call, and the same table is returned on every later call.
// MainMenuBar must be able to give the menu bar by the time of that first call.
const EventTable& Events() {
  // A function-local static is initialised once, even when first calls come from several threads
  // at once.
  static const EventTable rows = BuildEvents();
  return rows;
}

}  // namespace frmMain

// The event registry keys handlers by form-qualified names: "Command1" is raised as
// "frmMain.Command1". The result is RaiseEvent's own result.
bool ClickControl(Program& p, const std::string& controlName) {
  return RaiseEvent(p, "frmMain." + controlName, Event::Click);
}

// Uses the same qualified name as ClickControl, so the two agree on which controls answer a click.
bool HasClickHandler(const std::string& controlName) { return HasHandler("frmMain." + controlName, Event::Click); }

}  // namespace tav
