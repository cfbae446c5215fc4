// What an input method on the drawing surface needs of the core: whether the keys typed there
// are taken, where the text being typed stands, and the committed text typed as keys, the rest of
// a name or value going on in the entry line.
#include <gtest/gtest.h>

#include <string>

#include "engine/typed_text.h"
#include "database/utf8_text.h"
#include "engine/typing_driver.h"
#include "program/event_registry.h"

namespace tav {
namespace {

struct SurfaceInputMethod : ::testing::Test {
  test::TypingDriver d;
  Program& p = d.p();

  void start(const std::string& func, int step = 0) {
    p.funcName = p.lastFunc = func;
    p.stepNo = std::int16_t(step);
    p.frmMain.focus = "pic1";
  }
  // A palette button of the main window.
  void press(const char* button) { ASSERT_TRUE(RaiseEvent(p, std::string("frmMain.") + button, Event::Click)); }
  void commit(const std::string& text) { frmMain::pic1_InputMethodCommit(p, text); }
};

TEST_F(SurfaceInputMethod, KeysAreTakenWhereTheyMakeATextANameOrAValue) {
  const struct {
    const char* func;
    int step, blankCount;
    bool taken;
  } cases[] = {
      {"Line", 0, 0, false},           {"Line", 1, 0, true},  // a digit starts a distance
      {"Object Select", 0, 0, false},  {"Rotate", 1, 0, true},
      {"Place Text", 0, 0, false},     {"Place Text", 1, 0, true},  // only once it has its anchor
      {"Text Edit", 0, 0, true},  // its pick leaves the step at 0
      {"Leader", 0, 0, true},          {"Leader", 2, 0, true},
      {"Polygon", 0, 0, true},         {"Polygon", 1, 0, true},   // the side count, then a distance
      {"Create Multiple Lines", 0, 0, true}, {"Create Hatch", 0, 0, true},  // its name, at its first step
      {"Create Hatch", 2, 0, true},           {"Create Associate", 0, 0, true},
      {"Fillet", 1, 0, true},          {"Blank Line", 1, 0, false}, {"Blank Line", 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " step " + std::to_string(c.step) + " points " + std::to_string(c.blankCount));
    start(c.func, c.step);
    p.blankCount = std::int16_t(c.blankCount);
    EXPECT_EQ(SurfaceTakesTypedKeys(p), c.taken);
  }
}

// The first character goes to the surface; once it has opened the entry line, the rest go there
// through its filter.
TEST_F(SurfaceInputMethod, ACommitIsTypedKeyByKeyAndARestGoesOnInTheEntryLine) {
  const struct {
    const char* func;
    int step;
    const char* committed;
    const char* entry;  // afterwards ("msg": as it was)
  } cases[] = {
      {"Line", 1, "120", "120"},
      {"Line", 1, "1,5", "1.5"},  // the entry line's filter: a comma is the decimal point
      {"Line", 1, "12x'", "12'"},
      {"Line", 0, "12", "msg"},   // no value before the first point
      {"Polygon", 0, "12a", "12"},
      {"Create Associate", 0, "北京", "北京"},
      {"Create Hatch", 0, "門\t窗", "門窗"},  // a control character is no key of a commit
      {"Fillet", 1, "2 x", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.func) + " " + c.committed);
    start(c.func, c.step);
    p.frmMain.entry.text = "msg";
    commit(c.committed);
    EXPECT_EQ(p.frmMain.entry.text, c.entry);
    const bool started = std::string(c.entry) != "msg";
    EXPECT_EQ(p.frmMain.focus, started ? "entry" : "pic1");
    if (started) {
      EXPECT_EQ(p.frmMain.entry.selStart, int(Utf8Decode(c.entry).size())) << "the caret after it";
    }
  }
}

TEST_F(SurfaceInputMethod, EnterAfterACommitDoesWhatTheSameKeysDo) {
  // Line after its first point: the line the keys draw.
  test::TypingDriver keys;
  for (test::TypingDriver* t : {&d, &keys}) {
    RaiseEvent(t->p(), "frmMain.Command1", Event::Click);  // "LI"
    t->moveAndClick(100, 100);
    t->move(300, 100);
  }
  commit("120");
  d.key(13);
  keys.enter("120");
  ASSERT_EQ(p.entCount, 2);
  ASSERT_EQ(keys.p().entCount, 2);
  EXPECT_EQ((std::vector<float>{p.entX1[1], p.entY1[1], p.entX2[1], p.entY2[1]}),
            (std::vector<float>{keys.p().entX1[1], keys.p().entY1[1], keys.p().entX2[1], keys.p().entY2[1]}));

  // A new associate's name, for the line selected.
  p.entStatus[1] = Status::Sel;
  press("ass7");
  ASSERT_EQ(p.funcName, "Create Associate");
  commit("北京");
  d.key(13);
  EXPECT_EQ(p.assocCurrent, "北京");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(SurfaceInputMethod, PlaceTextTakesTheCommittedWordWhole) {
  press("Command15");  // "TP"
  d.moveAndClick(40, 60);
  commit("中\r文");  // a commit presses no Enter
  EXPECT_EQ(p.frmMain.Text3.text, "中文");
  EXPECT_EQ(p.typedCount, 2);
  EXPECT_EQ(p.entCount, 1);
  EXPECT_EQ(p.frmMain.focus, "pic1");
  d.key(13);
  ASSERT_EQ(p.entCount, 2);
  EXPECT_EQ(p.entText[1], "中文");
}

// The text being typed stands where its function writes it; asking draws nothing and leaves the
// pen and the position registers as they were.
TEST_F(SurfaceInputMethod, TheTextBeingTypedStandsWhereItsFunctionWritesIt) {
  press("Command15");  // "TP"
  EXPECT_FALSE(TextBeingTyped(p)) << "before its anchor";
  d.moveAndClick(40, 60);
  const auto empty = TextBeingTyped(p);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text, "");
  EXPECT_EQ(empty->x, 40);
  EXPECT_EQ(empty->y, 60);
  d.type("ab");
  const std::size_t drawn = d.canvas.ops.size();
  p.canvas().setPen(makeRgb(1, 2, 3), kSolid);
  p.ptX[1] = 7, p.ptY[1] = 8;
  const auto typed = TextBeingTyped(p);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->text, "ab");
  EXPECT_EQ(typed->x, 40);
  EXPECT_EQ(typed->y, 60);
  EXPECT_EQ(typed->font, p.kits.command.deviceFont(p, {}));
  EXPECT_EQ(d.canvas.ops.size(), drawn);
  EXPECT_EQ(p.canvas().penColour(), makeRgb(1, 2, 3));
  EXPECT_EQ(p.canvas().penStyle(), kSolid);
  EXPECT_EQ((std::vector<float>{p.ptX[1], p.ptY[1]}), (std::vector<float>{7, 8}));
  // A text too small to show at the zoom stands nowhere, as it is not written.
  const float size = p.textSize;
  p.textSize = 1e-4f;
  EXPECT_FALSE(TextBeingTyped(p));
  p.textSize = size;
  EXPECT_TRUE(TextBeingTyped(p));

  // A leader's note, before its clicks.
  press("Command14");  // "LE"
  ASSERT_EQ(p.funcName, "Leader");
  d.type("n");
  const auto note = TextBeingTyped(p);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "n");
  EXPECT_TRUE(note->font.face.size() > 0);

  start("Line", 1);
  EXPECT_FALSE(TextBeingTyped(p)) << "no text is typed in Line";
}

}  // namespace
}  // namespace tav
