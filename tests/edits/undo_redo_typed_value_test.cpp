// A refused Undo or Redo (nothing left to take back or bring back) in the middle of a value the
// user types: the keys typed before and after the click make one value, so the drawing and the
// setting the value goes to are those the same actions give without the click.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "edits/cutting_fixture.h"
#include "edits/edit_driver.h"
#include "mainwindow/main_events.h"
#include "mainwindow/undo_redo_menu.h"

namespace tav {
namespace {

template <typename T>
std::string ShownNumber(T v) {
  return test::EditDriver::numberText(v);
}

// Keys go where the focus is, as the window sends them: the drawing surface's key handler, or
// the text box that has the focus, at its caret.
struct RefusalDriver : test::EditDriver {
  void keys(const std::string& typed) {
    Program& q = p();
    for (const char c : typed) {
      if (q.frmMain.focus == "pic1") {
        int k = static_cast<unsigned char>(c);
        frmMain::pic1_KeyPress(q, k);
      } else {
        test::TypeKeys(q, "frmMain." + q.frmMain.focus, std::string(1, c));
      }
    }
  }
  // A menu entry or a value box of the main window.
  void clickOn(const std::string& control) { EXPECT_TRUE(ClickControl(p(), control)) << control; }
};

// What the user ends with: every slot's entity, its status and the fields the edits write.
std::vector<std::string> SlotsOf(const Program& p) {
  std::vector<std::string> out;
  for (int i = 1; i < p.entCount; ++i) {
    std::string s = std::to_string(int(p.entType[i])) + (p.entStatus[i] == Status::Out ? " out" : " live");
    for (const float v : {p.entX1[i], p.entY1[i], p.entX2[i], p.entY2[i], p.entX3[i], p.entY3[i], p.entX4[i],
                          p.entY4[i], p.entX5[i], p.entY5[i], p.entRadius[i]})
      s += " " + ShownNumber(v);
    for (const double v : {p.entAngle1[i], p.entAngle2[i]}) s += " " + ShownNumber(v);
    out.push_back(s + " \"" + p.entText[i] + "\" " + p.entAssoc[i]);
  }
  return out;
}

using CaseStep = std::function<void(RefusalDriver&)>;

// What brings up the prompt.
// A selected line, the Edits palette's `button`, and the click that gives the edit its centre or
// base point.
CaseStep EditOfALine(const char* button) {
  return [button](RefusalDriver& d) { d.line(100, 100, 300, 100), d.palette(button), d.moveAndClick(100, 100); };
}
// Line, its first point, and the cursor that gives the typed distance its direction.
void LineBegun(RefusalDriver& d) {
  frmMain::Command1_Click(d.p());
  d.moveAndClick(100, 100);
  d.move(200, 100);
}
// Two lines meeting at (0,0), picked where Fillet keeps them, and Fillet.
void FilletArmed(RefusalDriver& d) {
  test::PickedLine(d, {0, 0, 100, 0}, {80, 0});
  test::PickedLine(d, {0, 0, 0, 100}, {0, 80});
  d.palette("Command11");
}
void PolygonBegun(RefusalDriver& d) { frmMain::Command9_Click(d.p()); }
void AssociateBegun(RefusalDriver& d) { d.line(100, 100, 300, 100), d.clickOn("ass7"); }
void ConcentricCopyArmed(RefusalDriver& d) { d.circle(300, 300, 24), d.palette("Command13"); }
// A menu entry or a value box of the main window.
CaseStep ClickOn(const char* control) {
  return [control](RefusalDriver& d) { d.clickOn(control); };
}

// What the user does with the value taken.
void EndLine(RefusalDriver& d) { d.rightClick(); }
void FilletCorner(RefusalDriver& d) { d.click(40, 40); }
void PolygonAt300(RefusalDriver& d) { d.moveAndClick(300, 300), d.moveAndClick(400, 300), d.rightClick(); }
void AssociatePoint(RefusalDriver& d) { d.moveAndClick(100, 100); }

// The setting the value goes to, as text.
std::string Degrees(const Program& p) { return ShownNumber(p.rotDegrees); }
std::string Factors(const Program& p) { return ShownNumber(p.xformX) + " " + ShownNumber(p.xformY); }
std::string Distance(const Program& p) { return ShownNumber(p.measValue); }
std::string FilletRadius(const Program& p) { return ShownNumber(p.filletRadius); }
std::string Sides(const Program& p) { return std::to_string(p.polySides); }
std::string HatchScale(const Program& p) { return ShownNumber(p.hatchScale); }
std::string TextSize(const Program& p) { return ShownNumber(p.textSize); }
std::string ArrowSize(const Program& p) { return ShownNumber(p.arrowSize); }
std::string OrthoDegrees(const Program& p) { return ShownNumber(std::round(p.orthoAngle * kDegreesPerRadian)); }
std::string SnapFraction(const Program& p) { return ShownNumber(p.snapFraction); }
// Radial Copy's copies and degrees show in what it made: the entities, and the newest line's
// far end to the nearest unit.
std::string Entities(const Program& p) { return std::to_string(p.entCount - 1); }
std::string NewestLineEnd(const Program& p) {
  const int i = p.entCount - 1;
  return ShownNumber(std::round(p.entX2[i])) + "," + ShownNumber(std::round(p.entY2[i]));
}
std::string NewestAssociate(const Program& p) { return p.entAssoc[p.entCount - 1]; }

struct TypedValueCase {
  const char* name;
  CaseStep toPrompt;              // the drawing, then what brings up the prompt
  std::string before, after;  // the keys typed before and after the click
  CaseStep then;                  // what the user does with the value taken
  std::string (*setting)(const Program&);
  std::string expected;  // the setting once the value is taken
};

const TypedValueCase kTypedValueCases[] = {
    {"Rotate, in the degrees", EditOfALine("Command7"), "9", "0\r", nullptr, Degrees, "90"},
    {"Rotate, before the degrees", EditOfALine("Command7"), "", "90\r", nullptr, Degrees, "90"},
    {"Radial Copy, in the degrees", EditOfALine("Command6"), "18", "0\r3\r", nullptr, NewestLineEnd, "-100,100"},
    {"Radial Copy, before the copies", EditOfALine("Command6"), "360\r", "3\r", nullptr, Entities, "3"},
    {"Radial Copy, in the copies", EditOfALine("Command6"), "360\r1", "2\r", nullptr, Entities, "12"},
    {"Scale, in the X factor", EditOfALine("Command9"), "1", ".5\r2\r", nullptr, Factors, "1.5 2"},
    {"Scale, before the Y factor", EditOfALine("Command9"), "2\r", "2\r", nullptr, Factors, "2 2"},
    {"Line, in the distance", LineBegun, "1", "0\r", EndLine, Distance, "120"},
    {"Fillet, in the radius", FilletArmed, "1", "0\r", FilletCorner, FilletRadius, "120"},
    {"Polygon, in the sides", PolygonBegun, "1", "2\r", PolygonAt300, Sides, "12"},
    {"Associates > Create, in the name", AssociateBegun, "Do", "or\r", AssociatePoint, NewestAssociate, "Door"},
    {"Hatch > Scale, before the scale", ClickOn("ht10"), "", "2.5\r", nullptr, HatchScale, "2.5"},
    {"Hatch > Scale, in the scale", ClickOn("ht10"), "1", ".5\r", nullptr, HatchScale, "1.5"},
    {"Text > Size, in the size", ClickOn("tk3"), "6", "0\r", nullptr, TextSize, "720"},
    {"Dimensions > Arrow Size, before the size", ClickOn("dim7"), "", "12\r", nullptr, ArrowSize, "144"},
    {"Concentric Copy, in the offset", ConcentricCopyArmed, "1", "2\r", nullptr, Distance, "144"},

    // No value is being typed while the drawing surface has the focus: the message shows until
    // the first key replaces it.
    {"Line, the drawing surface focused", LineBegun, "", "10\r", EndLine, Distance, "120"},
    {"Fillet, the drawing surface focused", FilletArmed, "", "10\r", FilletCorner, FilletRadius, "120"},
    // A value box keeps its own typing; the message goes to the entry line.
    {"the angle box, in the angle", ClickOn("angle"), "4", "5\r", nullptr, OrthoDegrees, "45"},
    {"the snap percentage box, in the percentage", ClickOn("snapper"), "5", "0\r", nullptr, SnapFraction, "0.5"},
};

// What one run leaves: the drawing, the setting, the function and its step.
struct TypedValueOutcome {
  std::vector<std::string> slots;
  std::string setting, function;
  int step = 0;
  bool operator==(const TypedValueOutcome&) const = default;
};
void PrintTo(const TypedValueOutcome& o, std::ostream* os) {
  *os << o.function << " step " << o.step << ", setting " << o.setting << ", slots:";
  for (const std::string& s : o.slots) *os << "\n  " << s;
}

// The case's actions with `refusal` (Undo, Redo or none) clicked between the keys.
TypedValueOutcome RunTypedValueCase(const TypedValueCase& c, void (*refusal)(Program&), const char* message) {
  RefusalDriver d;
  Program& p = d.p();
  c.toPrompt(d);
  d.keys(c.before);
  if (refusal) {
    const std::string function = p.funcName, focus = p.frmMain.focus;
    const int step = p.stepNo;
    refusal(p);
    EXPECT_EQ(p.frmMain.entry.text, message) << "the click is refused and says so";
    EXPECT_EQ(p.funcName, function);
    EXPECT_EQ(p.stepNo, step);
    EXPECT_EQ(p.frmMain.focus, focus);
  }
  d.keys(c.after);
  if (c.then) c.then(d);
  return {SlotsOf(p), c.setting(p), p.funcName, p.stepNo};
}

TEST(RefusedUndoRedo, TheKeysTypedBeforeAndAfterTheClickMakeOneValue) {
  for (const TypedValueCase& c : kTypedValueCases) {
    SCOPED_TRACE(c.name);
    const TypedValueOutcome without = RunTypedValueCase(c, nullptr, "");
    EXPECT_EQ(without.setting, c.expected) << "the value as typed, with no click";
    EXPECT_EQ(RunTypedValueCase(c, frmMain::undu_Click, kNothingMoreToUndo), without) << "a refused Undo";
    EXPECT_EQ(RunTypedValueCase(c, frmMain::redu_Click, kNothingMoreToRedo), without) << "a refused Redo";
  }
}

// While the entry line keeps the focus the message shows over the value; a second refusal keeps
// the value under it, and the value comes back with the caret where the user left it.
TEST(RefusedUndoRedo, TheValueComesBackWithItsCaretAfterTwoRefusals) {
  RefusalDriver d;
  Program& p = d.p();
  FilletArmed(d);
  d.keys("15");
  p.frmMain.entry.selStart = 1;  // the caret moved back between the digits
  frmMain::undu_Click(p);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToRedo);
  EXPECT_EQ(p.frmMain.focus, "entry");
  d.keys("0");
  EXPECT_EQ(p.frmMain.entry.text, "105");
  d.keys("\r");
  EXPECT_EQ(p.filletRadius, 105 * 12);
}

// A step Redo brings back after a refused Undo leaves the entry line as it would without the
// refused click: the value typed shows again, and the drawing surface takes the next key.
TEST(RefusedUndoRedo, ARedoAfterARefusedUndoShowsTheValueAgain) {
  RefusalDriver d;
  Program& p = d.p();
  frmMain::Command1_Click(p);
  d.moveAndClick(100, 100);
  d.moveAndClick(300, 100);
  d.rightClick();
  frmMain::undu_Click(p);  // the line goes: nothing more to undo
  d.clickOn("ht10");
  d.keys("2");
  frmMain::undu_Click(p);
  EXPECT_EQ(p.frmMain.entry.text, kNothingMoreToUndo);
  frmMain::redu_Click(p);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.frmMain.entry.text, "2");
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

}  // namespace
}  // namespace tav
