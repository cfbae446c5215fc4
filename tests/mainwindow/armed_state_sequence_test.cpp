// Sequences of user actions in which one action cuts into another (a function button while an
// edit is armed, a settings prompt while a leader waits, a typed corner, a zoom's right click),
// driven through the real handlers. Each row states what the drawing, the selection, the Edits
// palette and the caption show afterwards, and then a plain line must work as usual.
#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/blank_line.h"
#include "engine/ortho.h"
#include "engine/typing_driver.h"
#include "mainwindow/palette.h"
#include "program/event_registry.h"

namespace tav::armed_sequence {
namespace {

using test::TypingDriver;

// The user's hand on the window: palette and Edits palette buttons by caption, menu entries by
// control name, the toggles, clicks and keys on the drawing surface.
struct Hand : TypingDriver {
  void button(const std::string& caption) {
    for (const PaletteButton& b : PaletteButtons())
      if (b.caption == caption) {
        ASSERT_TRUE(RaiseEvent(p(), "frmMain." + b.name, Event::Click)) << caption;
        return;
      }
    FAIL() << "no palette button " << caption;
  }
  void edit(const std::string& caption) {
    static const std::map<std::string, std::string> kEdits = {
        {"Trim", "Command2"}, {"Stretch", "Command3"}, {"Copy", "Command4"}, {"Move", "Command8"}};
    ASSERT_TRUE(RaiseEvent(p(), "frmedit." + kEdits.at(caption), Event::Click)) << caption;
  }
  void menu(const std::string& control) { ASSERT_TRUE(RaiseEvent(p(), "frmMain." + control, Event::Click)); }
  void blank() { frmMain::blank_Click(p()); }
  void ortho() { frmMain::freecurs_Click(p()); }
  // A click near the upper left of the drawing's text, where Text Edit looks for it.
  void pickText() {
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] == EntityType::Text) return moveAndClick(p().entX1[i], p().entY1[i]);
    FAIL() << "no text in the drawing";
  }
};

using Action = std::function<void(Hand&)>;

Action Button(std::string caption) {
  return [caption](Hand& h) { h.button(caption); };
}
Action Edit(std::string caption) {
  return [caption](Hand& h) { h.edit(caption); };
}
Action Menu(std::string control) {
  return [control](Hand& h) { h.menu(control); };
}
Action At(float x, float y) {
  return [x, y](Hand& h) { h.moveAndClick(x, y); };
}
Action MoveTo(float x, float y) {
  return [x, y](Hand& h) { h.move(x, y); };
}
// "\r" is Enter.
Action Type(std::string keys) {
  return [keys](Hand& h) { h.type(keys); };
}
const Action kRightClick = [](Hand& h) { h.rightClick(); };
const Action kBlank = [](Hand& h) { h.blank(); };
const Action kOrthoToggle = [](Hand& h) { h.ortho(); };
const Action kPickText = [](Hand& h) { h.pickText(); };

std::string Number(float v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// What the drawing shows of entity i: its type, what tells it apart here, and its status.
std::string Describe(const Program& p, int i) {
  std::string what;
  switch (p.entType[i]) {
    case EntityType::Line:
      what = "line " + Number(p.entX1[i]) + "," + Number(p.entY1[i]) + " " + Number(p.entX2[i]) + "," +
             Number(p.entY2[i]);
      break;
    case EntityType::Text: what = "text '" + p.entText[i] + "'"; break;
    case EntityType::Leader: what = "leader '" + p.entText[i] + "'"; break;
    default: what = "type " + std::to_string(int(p.entType[i])); break;
  }
  return what + (p.entStatus[i] == Status::Sel ? " sel" : " on");
}

// The entities in the drawing (removed ones left out), in slot order.
std::vector<std::string> Drawing(const Program& p) {
  std::vector<std::string> shown;
  for (int i = 1; i < p.entCount; ++i)
    if (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel) shown.push_back(Describe(p, i));
  return shown;
}

// The caption from the function's name on: the function and its prompt.
std::string FunctionAndPrompt(const Program& p) {
  const std::string& caption = p.frmMain.caption;
  const std::string label = "Current Function: ";
  const auto at = caption.find(label);
  return at == std::string::npos ? caption : caption.substr(at + label.size());
}

// The drawing every row starts from, made by hand: line A, line B, the text "Hello" (the last
// thing stored, so Select Last takes it), and Line current at step 0.
const char* const kLineA = "line 10,10 110,10";
const char* const kLineB = "line 10,100 110,100";
void DrawStartingDrawing(Hand& h) {
  for (const Action& a : {Button("LI"), At(10, 10), At(110, 10), kRightClick, At(10, 100), At(110, 100), kRightClick,
                          Button("TP"), At(200, 200), Type("Hello\r"), kRightClick, Button("LI")})
    a(h);
}

// Line A picked with Object Select and the Edits palette shown by the right click.
const std::vector<Action> kSelectA = {Button("OS"), At(60, 10), kRightClick};

struct Sequence {
  const char* name;
  std::vector<Action> actions;
  std::vector<std::string> drawing;  // besides A, B and "Hello" where the row keeps them as they were
  bool paletteShown;
  std::string functionAndPrompt;
};

std::vector<Action> Then(std::vector<Action> first, const std::vector<Action>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

std::string Sel(const char* entity) { return std::string(entity) + " sel"; }
std::string On(const char* entity) { return std::string(entity) + " on"; }

TEST(ArmedStateSequence, EachActionLeavesWhatTheUserExpects) {
  const std::string kPickPrompt = "Object Select(Click near object:)";
  const Sequence rows[] = {
      // Another function ends an armed edit, so the selection made in it reaches the palette.
      {"a selection made while Copy is armed",
       Then(kSelectA, {Edit("Copy"), Button("OS"), At(60, 100), kRightClick}),
       {Sel(kLineA), Sel(kLineB), On("text 'Hello'")},
       true,
       kPickPrompt},
      {"a window selection made while Move is armed",
       Then(kSelectA, {Edit("Move"), Button("WS"), At(0, 90), At(120, 110), kRightClick}),
       {Sel(kLineA), Sel(kLineB), On("text 'Hello'")},
       true,
       "Window Select(Place window around objects:)"},
      {"Select Last while Copy is armed",
       Then(kSelectA, {Edit("Copy"), Button("SL"), kRightClick}),
       {Sel(kLineA), On(kLineB), Sel("text 'Hello'")},
       true,
       kPickPrompt},
      // The text Text Edit picked is not part of the next selection.
      {"a selection after Text Edit picked a text",
       {Button("TE"), kPickText, Type("X"), Button("OS"), At(60, 100), kRightClick},
       {On(kLineA), Sel(kLineB), On("text 'Hello'")},
       true,
       kPickPrompt},
      // A leader stores only what was typed for it.
      {"a leader after the right click that dropped its note",
       {Button("LE"), Type("ABC\r"), kRightClick, At(300, 300), At(320, 320), At(360, 340)},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("leader ''")},
       false,
       "Leader(Enter leader text:)"},
      {"a leader after Arrow Size",
       {Button("LE"), Menu("dim7"), Type("12\r"), At(300, 300), At(320, 320), At(360, 340)},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("leader ''")},
       false,
       "Leader(Enter leader text:)"},
      {"a note typed before Arrow Size",
       {Button("LE"), Type("ABC"), Menu("dim7"), Type("12\r"), At(300, 300), At(320, 320), At(360, 340)},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("leader 'ABC'")},
       false,
       "Leader(Enter leader text:)"},
      {"a note abandoned for another function and Leader started again",
       {Button("LE"), Type("ABC"), Button("LI"), Button("LE"), At(300, 300), At(320, 320), At(360, 340)},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("leader ''")},
       false,
       "Leader(Enter leader text:)"},
      {"a note kept by the right click that only cancels a zoom",
       {Button("LE"), Type("ABC\r"), Button("ZW"), kRightClick, At(320, 320), At(360, 340)},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("leader 'ABC'")},
       false,
       "Leader(Enter leader text:)"},
      // A typed second corner spans the window: A's right end (inside it) moves by (20, 5).
      {"Stretch with a typed second corner",
       Then({kOrthoToggle}, Then(kSelectA, {Edit("Stretch"), At(90, -10), MoveTo(120, 30), Type("5\r"), At(0, 200),
                                            At(20, 205)})),
       {On(kLineB), On("text 'Hello'"), On("line 10,10 130,15")},
       false,
       kPickPrompt},
      // What has to keep working.
      {"a right click during an armed Move",
       Then(kSelectA, {Edit("Move"), kRightClick}),
       {On(kLineA), On(kLineB), On("text 'Hello'")},
       false,
       kPickPrompt},
      {"Blank Line during an armed Move hands its point to Move",
       Then(kSelectA, {Edit("Move"), kBlank, At(300, 300), kBlank, At(320, 300)}),
       {On(kLineB), On("text 'Hello'"), On("line 30,10 130,10")},
       false,
       kPickPrompt},
      {"a snap armed before Line",
       {Button("SO"), Button("LI"), At(60, 14), At(60, 200), kRightClick},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("line 60,10 60,200")},
       false,
       "Line(Enter beginning point of line:)"},
      {"a right click during Zoom Window keeps Line's step",
       {Button("LI"), At(300, 300), Button("ZW"), kRightClick, At(400, 300), kRightClick},
       {On(kLineA), On(kLineB), On("text 'Hello'"), On("line 300,300 400,300")},
       false,
       "Line(Enter beginning point of line:)"},
      {"Trim that finds no cutting line",
       Then(kSelectA, {Edit("Trim"), At(500, 550), kRightClick}),
       {Sel(kLineA), On(kLineB), On("text 'Hello'")},
       true,
       kPickPrompt},
  };
  for (const Sequence& row : rows) {
    SCOPED_TRACE(row.name);
    Hand h;
    Program& p = h.p();
    DrawStartingDrawing(h);
    for (const Action& a : row.actions) a(h);

    EXPECT_EQ(Drawing(p), row.drawing);
    EXPECT_EQ(p.frmedit.visible, row.paletteShown);
    EXPECT_EQ(FunctionAndPrompt(p), row.functionAndPrompt);

    // The next line is an ordinary line: the selection is dropped and nothing is left over.
    std::vector<std::string> after;
    for (std::string e : row.drawing) after.push_back(e.ends_with(" sel") ? e.replace(e.size() - 3, 3, "on") : e);
    after.push_back(On("line 300,450 500,450"));
    for (const Action& a : {Button("LI"), At(300, 450), At(500, 450), kRightClick}) a(h);
    EXPECT_EQ(Drawing(p), after);
    EXPECT_FALSE(p.frmedit.visible);
    EXPECT_EQ(FunctionAndPrompt(p), "Line(Enter beginning point of line:)");
  }
}

}  // namespace
}  // namespace tav::armed_sequence
