/*
 * Builds the user actions that tests use to drive a started program through its window handlers,
 * and turns the program's entities and written files back into text that tests can compare. Each
 * Action pairs a description, shown in the trace of a failing sequence, with a closure that runs
 * against a UserSession. Composite actions such as OpenDrawing run other actions in order. The
 * helpers find buttons, list lines and menu entries by their captions, so tests go by what the
 * user sees. DescribeFile reads a file back in a new session, so the session under test is left
 * unchanged.
 */
#include "mainwindow/user_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

#include "files/drawing_reader.h"
#include "files/library_files.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "program/program.h"
#include "support/form_events.h"

namespace tav::test {

namespace {

// The shortest text that reads back as the same float.
std::string Number(float v) {
  // 32 bytes is more than the shortest round-trip form of any float needs: 0.5f gives "0.5" and
  // 10.0f gives "10".
  char buffer[32];
  // to_chars writes no terminator, so the string is built up to the end pointer it returns.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

std::string Point(float x, float y) { return Number(x) + "," + Number(y); }

// Each kind prints only the fields it uses. An ellipse lists its second point before its first,
// then entX3 after an "x".
std::string Describe(const Program& p, int i) {
  switch (p.entType[i]) {
    case EntityType::Line: return "line " + Point(p.entX1[i], p.entY1[i]) + " " + Point(p.entX2[i], p.entY2[i]);
    case EntityType::Circle: return "circle " + Point(p.entX1[i], p.entY1[i]) + " r" + Number(p.entRadius[i]);
    case EntityType::Ellipse:
      return "ellipse " + Point(p.entX2[i], p.entY2[i]) + " " + Point(p.entX1[i], p.entY1[i]) + " x" +
             Number(p.entX3[i]);
    case EntityType::Text: return "text \"" + p.entText[i] + "\" " + Point(p.entX1[i], p.entY1[i]);
    case EntityType::RadialDimension:
      return "radial dimension \"" + p.entText[i] + "\" " + Point(p.entX1[i], p.entY1[i]) + " " +
             Point(p.entX2[i], p.entY2[i]);
    case EntityType::Leader: return "leader \"" + p.entText[i] + "\" " + Point(p.entX1[i], p.entY1[i]);
    case EntityType::LayerName: return "layer name \"" + p.entText[i] + "\"";
    // Any other kind prints its numeric type and first point, e.g. "type 11 0,5".
    default: return "type " + std::to_string(int(p.entType[i])) + " " + Point(p.entX1[i], p.entY1[i]);
  }
}

// Clicks the button of `form` whose caption reads `caption`.
void PressButton(UserSession& s, const std::string& form, const std::string& caption) {
  // A failed ASSERT here returns only from this helper; the calling action and the test go on.
  Form* f = FindForm(s.p(), form);
  ASSERT_NE(f, nullptr) << form;
  // Only the first button whose caption matches is clicked, even if several match.
  for (const ControlRow& row : f->controls()) {
    const CommandButton* button = row.as<CommandButton>();
    if (button && button->caption == caption) {
      EXPECT_TRUE(RaiseEvent(s.p(), form + "." + row.name, Event::Click)) << caption;
      return;
    }
  }
  ADD_FAILURE() << form << " has no button \"" << caption << "\"";
}

// Clicks the line of a list box that reads `line`: the line is chosen, then the click of the
// control ("frmfile.File1") is raised.
void ClickLine(UserSession& s, ListBox& list, const std::string& control, const std::string& line) {
  // When the line appears more than once, the first one is chosen.
  const auto found = std::find(list.items.begin(), list.items.end(), line);
  ASSERT_NE(found, list.items.end()) << line << " is not listed in " << control;
  // The index is set before the click is raised, so the Click handler sees the chosen line as
  // selected.
  list.listIndex = int(found - list.items.begin());
  EXPECT_TRUE(RaiseEvent(s.p(), control, Event::Click));
}

// Separators are skipped whatever their caption. Returns the first match, or null when there is
// none.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, const std::string& caption) {
  for (const MenuEntry& e : entries)
    if (!e.separator && e.caption == caption) return &e;
  return nullptr;
}

}  // namespace

UserSession::UserSession() {
  // The folders are set before Form_Load runs, so the program starts with them in place.
  files.extraFolders = {"/home/user", "/home/user/Documents"};
  frmMain::Form_Load(p());
  // The reset comes after loading, so what the load did to the canvas is not seen by a test's
  // later checks.
  canvas.reset();
}

Action ClickAt(float x, float y) {
  // The lambda captures x and y by value, so the Action can be stored and run long after this call
  // returns.
  return {"click at " + Point(x, y), [=](UserSession& s) { s.moveAndClick(x, y); }};
}

Action MoveTo(float x, float y) {
  return {"move to " + Point(x, y), [=](UserSession& s) { s.move(x, y); }};
}

Action PickText() {
  return {"click on the text", [](UserSession& s) {
            const Program& p = s.p();
            // Slot 0 is never searched. The first Text entity wins, and returning the void call
            // ends the loop there.
            for (int i = 1; i < p.entCount; ++i)
              if (p.entType[i] == EntityType::Text) return s.moveAndClick(p.entX1[i], p.entY1[i]);
            ADD_FAILURE() << "no text in the drawing";
          }};
}

Action RightClick() {
  return {"right click", [](UserSession& s) { s.rightClick(); }};
}

Action Palette(const std::string& caption) {
  return {"palette " + caption, [=](UserSession& s) {
            // The palette button is found by caption and clicked by its control name.
            for (const PaletteButton& b : PaletteButtons())
              if (b.caption == caption) {
                EXPECT_TRUE(ClickControl(s.p(), b.name)) << caption;
                return;
              }
            ADD_FAILURE() << "no palette button " << caption;
          }};
}

Action BlankLine() {
  return {"Blank Line button", [](UserSession& s) { EXPECT_TRUE(ClickControl(s.p(), "blank")); }};
}

Action Ortho() {
  return {"Ortho button", [](UserSession& s) { EXPECT_TRUE(ClickControl(s.p(), "freecurs")); }};
}

Action Menu(const std::string& menu, const std::string& entry) {
  return {menu + " > " + entry, [=](UserSession& s) {
            const MenuEntry* m = FindEntry(MainMenuBar(), menu);
            // A missing menu and a missing entry both leave e null, so one assertion covers both
            // cases.
            const MenuEntry* e = m ? FindEntry(m->children, entry) : nullptr;
            ASSERT_NE(e, nullptr) << menu << " > " << entry;
            EXPECT_TRUE(ClickControl(s.p(), e->name)) << entry;
          }};
}

Action BarEntry(const std::string& caption) {
  return {"menu bar " + caption, [=](UserSession& s) {
            const MenuEntry* e = FindEntry(MainMenuBar(), caption);
            ASSERT_NE(e, nullptr) << caption;
            // An entry with children opens a menu rather than acting. This is only an expectation,
            // so the click still happens.
            EXPECT_TRUE(e->children.empty()) << caption << " opens a menu";
            EXPECT_TRUE(ClickControl(s.p(), e->name)) << caption;
          }};
}

Action CloseWindow(const std::string& form) {
  return {"close " + form, [=](UserSession& s) {
            // cancel starts at 0 and goes to the Unload handler. The action does not inspect it
            // afterwards.
            int cancel = 0;
            EXPECT_TRUE(RaiseEvent(s.p(), form + ".Form", Event::Unload, cancel)) << form;
          }};
}

Action Edits(const std::string& caption) {
  return {"Edits " + caption, [=](UserSession& s) { PressButton(s, "frmedit", caption); }};
}

Action Type(const std::string& keys) {
  return {"type \"" + keys + "\"", [=](UserSession& s) { s.type(keys); }};
}

Action Enter(const std::string& keys) {
  return {"type \"" + keys + "\" Enter", [=](UserSession& s) { s.enter(keys); }};
}

Action PickFile(const std::string& name) {
  return {"pick " + name, [=](UserSession& s) { ClickLine(s, s.p().frmfile.File1, "frmfile.File1", name); }};
}

Action Dialog(const std::string& caption) {
  return {"dialog " + caption, [=](UserSession& s) { PressButton(s, "frmfile", caption); }};
}

Action OpenDrawing(const std::string& name) {
  return {"open " + name, [=](UserSession& s) {
            // The three steps run in sequence. If PickFile fails its assertion, only that step
            // returns, so Dialog("Open") still runs.
            for (const Action& a : {Menu("File", "Open Drawing"), PickFile(name), Dialog("Open")}) a.run(s);
          }};
}

Action Choose(const std::string& line) {
  return {"choose " + line, [=](UserSession& s) { ClickLine(s, s.p().frmMain.List1, "frmMain.List1", line); }};
}

Action OpenFolder(const std::string& folder) {
  return {"open folder " + folder, [=](UserSession& s) {
            FileForm& f = s.p().frmfile;
            const auto found = std::find(f.dirPaths.begin(), f.dirPaths.end(), folder);
            ASSERT_NE(found, f.dirPaths.end()) << folder << " is not in the folder list";
            // The folder is chosen by its position in dirPaths, then Dir1's Change event is raised
            // as a selection would raise it.
            f.Dir1.listIndex = int(found - f.dirPaths.begin());
            EXPECT_TRUE(RaiseEvent(s.p(), "frmfile.Dir1", Event::Change));
          }};
}

Action TypeInto(const std::string& control, const std::string& keys) {
  return {"type \"" + keys + "\" into " + control, [=](UserSession& s) { TypeKeys(s.p(), control, keys); }};
}

std::vector<std::string> DescribeEntities(const Program& p) {
  std::vector<std::string> out;
  for (int i = 1; i < p.entCount; ++i) {
    const Status s = p.entStatus[i];
    // Only On and Sel entities are listed, each with its status appended.
    if (s == Status::On || s == Status::Sel) out.push_back(Describe(p, i) + (s == Status::Sel ? " sel" : " on"));
  }
  return out;
}

std::vector<std::string> DescribeFile(const UserSession& s, const std::string& path) {
  const auto file = s.files.contents.find(path);
  if (file == s.files.contents.end()) return {"no file"};
  // A new session reads the file, so s (const here) is untouched. It receives only a copy of this
  // one file's contents.
  UserSession reader;
  reader.files.contents[path] = file->second;
  Program& p = reader.p();
  // The slot count before reading marks where the reader's new entities begin, so the session's
  // own starting entities are not described.
  const int firstSlot = p.entCount;
  // A path with none of the four extensions stays NotRead, and its message is returned.
  FileResult result = FileResult::NotRead;
  if (path.ends_with(".zkd")) result = ReadDrawingFile(p, path, DrawingReadMode::Open);
  if (path.ends_with(".zkh")) result = ReadHatchFile(p, path);
  if (path.ends_with(".zkm")) result = ReadMultiLineFile(p, path);
  if (path.ends_with(".zka")) result = ReadAssociateFile(p, path, "read back");
  if (result != FileResult::Done) return {std::string(FileResultMessage(result))};
  // A drawing is described from slot 1 by DescribeEntities, including only shown or selected
  // entities, not from firstSlot.
  if (path.ends_with(".zkd")) return DescribeEntities(p);
  std::vector<std::string> out;
  // Hatch rows come first, then multiple-line rows, then entities added after firstSlot.
  for (int row = 0; row < p.htCount; ++row)
    out.push_back(p.htName[row] + " " + Point(p.htX1[row], p.htY1[row]) + " " + Point(p.htX2[row], p.htY2[row]));
  for (int row = 0; row < p.mlCount; ++row) out.push_back(p.mlName[row] + " offset " + Number(p.mlOffset[row]));
  for (int i = firstSlot; i < p.entCount; ++i) out.push_back(Describe(p, i));
  return out;
}

std::string CaptionFor(const std::string& drawing, const std::string& functionAndPrompt) {
  // The caption has a fixed prefix, followed by the drawing name and the function and prompt text.
  return "Tavolin 4.00    Drawing Name: " + drawing + "    Current Function: " + functionAndPrompt;
}

}  // namespace tav::test
