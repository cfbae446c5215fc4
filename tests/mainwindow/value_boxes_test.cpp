#include <gtest/gtest.h>

#include <cmath>

#include "database/utf8_text.h"
#include "mainwindow/main_events.h"
#include "support/form_events.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct ValueBoxTest : ::testing::Test {
  test::TestProgram t;
  MainForm& f = t->frmMain;
  ValueBoxTest() { frmMain::Form_Load(t.p()); }

  // Clicks the box (which empties it) and types the keys as the window forwards them: each
  // key goes through the filter and, when it survives, into the box's text.
  void type(const std::string& box, const std::string& keys) {
    click(box);
    test::TypeKeys(t.p(), "frmMain." + box, keys);
  }
  void enter(const std::string& box, const std::string& keys) { type(box, keys + "\r"); }
  const std::string& text(const std::string& box) { return f.find<TextBox>(box)->text; }
  void click(const std::string& control) { ASSERT_TRUE(RaiseEvent(t.p(), "frmMain." + control, Event::Click)); }
  int keyPress(const std::string& box, int key) {
    RaiseEvent(t.p(), "frmMain." + box, Event::KeyPress, key);
    return key;
  }
};

TEST_F(ValueBoxTest, OrthoAngleCases) {
  struct Case {
    const char* typed;
    double degrees;  // stored angle in degrees; NAN when refused
    const char* shown;
  } cases[] = {
      {"-30", 330, "330.000"}, {"-720", -360, "-360.000"}, {"360", 360, "360.000"},
      {"45", 45, "045.000"},   {"7.5", 7.5, "007.500"},     {"-", 0, "000.000"},
      {".", 0, "000.000"},     {"-721", NAN, nullptr},      {"360.5", NAN, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    t->orthoAngle = t->orthoAngleSaved = 90 / 57.29578;
    enter("angle", c.typed);
    if (std::isnan(c.degrees)) {
      EXPECT_EQ(t->orthoAngle, 90 / 57.29578);
      EXPECT_EQ(text("angle"), "090.000");
    } else {
      EXPECT_EQ(t->orthoAngle, c.degrees / 57.29578);
      EXPECT_EQ(t->orthoAngleSaved, t->orthoAngle);
      EXPECT_EQ(text("angle"), c.shown);
    }
    EXPECT_EQ(f.focus, "pic1");
  }
  enter("angle", "-30");
  EXPECT_NEAR(t->orthoAngle, 5.7595865, 1e-7);
}

TEST_F(ValueBoxTest, AssociateAndHatchRotationsAreRadiansToo) {
  enter("assrot", "-90");
  EXPECT_EQ(t->assocRotation, 270 / 57.29578);
  EXPECT_EQ(text("assrot"), "270.000");
  enter("hatrot", "30");
  EXPECT_EQ(t->hatchRotation, 30 / 57.29578);
  EXPECT_EQ(text("hatrot"), "030.000");
  EXPECT_EQ(t->orthoAngleSaved, 0);  // only the ortho box keeps a saved angle
}

TEST_F(ValueBoxTest, TextRotationKeepsDegreesAndNegativeValues) {
  enter("textrot", "-90");
  EXPECT_EQ(t->textAngle, -90);
  EXPECT_EQ(text("textrot"), "-090.000");
  EXPECT_EQ(f.Label17.caption, "Text \u00B0");
  enter("textrot", "-400");
  EXPECT_EQ(t->textAngle, -90);
  EXPECT_EQ(text("textrot"), "-090.000");
  enter("textrot", "360");
  EXPECT_EQ(t->textAngle, 360);
}

TEST_F(ValueBoxTest, SnapPercentageCases) {
  enter("snapper", "33.3333");
  EXPECT_EQ(t->snapFraction, 33.333f / 100.0f);
  EXPECT_EQ(text("snapper"), "033.333");
  enter("snapper", "100");
  EXPECT_EQ(t->snapFraction, 1.0f);
  for (const char* refused : {"101", "-1", "", "100000000000000000000000000000000000000000000000000"}) {
    SCOPED_TRACE(refused);
    enter("snapper", refused);
    EXPECT_EQ(t->snapFraction, 1.0f);
    EXPECT_EQ(text("snapper"), "100.000");
  }
  enter("snapper", "0");
  EXPECT_EQ(t->snapFraction, 0.0f);
}

TEST_F(ValueBoxTest, KeyFilter) {
  struct Case {
    const char* box;
    int key;
    int passed;
  } cases[] = {
      {"angle", '7', '7'},  {"snapper", ',', '.'}, {"hatrot", '.', '.'},  {"textrot", '-', '-'},
      {"assrot", 8, 8},     {"angle", 'a', 0},     {"angle", ' ', 0},     {"assrot", 'm', 0},
      {"hatrot", 'M', 0},   {"snapper", 'm', 0},   {"textrot", '+', 0},   {"snapper", 'e', 0},
  };
  for (const auto& c : cases) EXPECT_EQ(keyPress(c.box, c.key), c.passed) << c.box << " " << c.key;
  type("angle", "4,5");
  EXPECT_EQ(text("angle"), "4.5");
}

TEST_F(ValueBoxTest, MStartsTheAngleMatchAndKeepsTheFunctionToReturnTo) {
  click("Command2");
  t->stepNo = 1;
  t.canvas.restores = 0;
  type("angle", "m");
  EXPECT_EQ(t->funcName, "Ortho Angle Match");
  EXPECT_EQ(t->lastFunc, "2pt. Circle");
  EXPECT_EQ(t->stepNo, 0);
  EXPECT_EQ(t.canvas.restores, 1);
  EXPECT_EQ(f.focus, "pic1");
  EXPECT_EQ(text("angle"), "000.000");

  type("textrot", "M");
  EXPECT_EQ(t->funcName, "Text Rotation Match");
  EXPECT_EQ(t->lastFunc, "2pt. Circle");
}

TEST_F(ValueBoxTest, LeavingABoxThrowsAwayWhatWasNotEntered) {
  enter("angle", "45");
  type("angle", "12");
  EXPECT_EQ(text("angle"), "12");
  RaiseEvent(t.p(), "frmMain.angle", Event::LostFocus);
  EXPECT_EQ(text("angle"), "045.000");
  EXPECT_EQ(t->orthoAngle, 45 / 57.29578);

  type("snapper", "50");
  click("hatrot");  // another box takes the focus
  EXPECT_EQ(text("snapper"), "025.000");
  EXPECT_EQ(text("hatrot"), "");
}

TEST_F(ValueBoxTest, EmptyEnterShowsTheStoredAngle) {
  enter("angle", "45");
  enter("angle", "");
  EXPECT_EQ(t->orthoAngle, 45 / 57.29578);
  EXPECT_EQ(text("angle"), "045.000");
  EXPECT_EQ(f.focus, "pic1");
}

TEST_F(ValueBoxTest, DecimalCommaShowsACommaWhenLeaving) {
  t->decimalComma = 1;
  enter("angle", "45");
  EXPECT_EQ(text("angle"), "045,000");
  enter("snapper", "12.5");
  EXPECT_EQ(text("snapper"), "012,500");
  EXPECT_EQ(t->snapFraction, 0.125f);
}

// The display-only boxes and the entry line are never typed into by a click: a click hands
// the focus back to the drawing surface and leaves their text alone.
TEST_F(ValueBoxTest, DisplayOnlyBoxesAndTheEntryLineHandTheFocusBack) {
  f.entry.text = "Nothing selected!";
  for (const char* box : {"memy", "setts", "entry"}) {
    f.focus = box;
    click(box);
    EXPECT_EQ(f.focus, "pic1");
  }
  EXPECT_EQ(f.memy.text, "000.000");
  EXPECT_EQ(f.setts.text, "Solid");
  EXPECT_EQ(f.entry.text, "Nothing selected!");
}

// A paste goes through the box's key filter and never presses Enter or starts the angle match;
// a paste after which the box would not read as a number is refused whole, so the angle stays.
TEST_F(ValueBoxTest, APasteGoesThroughTheKeyFilter) {
  struct Case {
    const char* pasted;
    const char* shown;  // the box after the paste
    double degrees;     // the ortho angle after Enter
  } cases[] = {
      {"abc", "", 45}, {"1-2", "", 45}, {"-", "", 45},     {"3,5", "3.5", 3.5},
      {" 30\r\n", "30", 30}, {"x12y", "12", 12}, {"4m5", "45", 45}, {"\xC2\xB0""90", "90", 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    enter("angle", "45");
    click("angle");
    PasteText(t.p(), "frmMain.angle", c.pasted);
    EXPECT_EQ(text("angle"), c.shown);
    EXPECT_EQ(t->funcName, "Line");
    EXPECT_EQ(f.focus, "angle");
    test::TypeKeys(t.p(), "frmMain.angle", "\r");
    EXPECT_EQ(t->orthoAngle, c.degrees / 57.29578);
  }
  // Into the middle of what was typed.
  type("snapper", "15");
  f.snapper.selStart = 1;
  PasteText(t.p(), "frmMain.snapper", "2");
  EXPECT_EQ(text("snapper"), "125");
}

// The digits and signs of other keyboards and input methods, typed or pasted (an input method's
// commit reaches a box as a paste does), are the number they show; the box shows it in ASCII.
TEST_F(ValueBoxTest, DigitsOfAnyKeyboardAreDigits) {
  const struct {
    const char* how;
    const char* box;
    const char* typed;
    char32_t latin;  // what the key of the last character types on the US layout
    bool pasted;
    const char* shown;  // the box before Enter
    double value;       // the box's setting, in degrees or percent
  } cases[] = {
      {"full-width digits", "angle", "４５", 0, false, "45", 45},
      {"full-width minus", "angle", "－３０", 0, false, "-30", 330},
      {"Persian digits", "textrot", "۴۵", 0, false, "45", 45},
      {"Arabic-Indic digits, pasted", "hatrot", "٩٠", 0, true, "90", 90},
      {"anthy's full stop after a digit, committed", "assrot", "１２。５", 0, true, "12.5", 12.5},
      {"Russian ю on the key of the Latin \".\"", "snapper", "3ю", U'.', false, "3.", 3},
      {"Devanagari, pasted", "snapper", "३३.३", 0, true, "33.3", 33.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    click(c.box);
    if (c.pasted) {
      PasteText(t.p(), std::string("frmMain.") + c.box, c.typed);
    } else {
      const std::u32string keys = Utf8Decode(c.typed);
      for (std::size_t i = 0; i < keys.size(); ++i) {
        t->keyLatin = i + 1 == keys.size() ? c.latin : 0;
        test::TypeKeys(t.p(), std::string("frmMain.") + c.box, Utf8Of(keys[i]));
      }
      t->keyLatin = 0;
    }
    EXPECT_EQ(text(c.box), c.shown);
    test::TypeKeys(t.p(), std::string("frmMain.") + c.box, "\r");
    const double setting = std::string(c.box) == "textrot"  ? t->textAngle
                           : std::string(c.box) == "snapper" ? double(t->snapFraction) * 100
                           : std::string(c.box) == "angle"   ? t->orthoAngle * 57.29578
                           : std::string(c.box) == "assrot"  ? t->assocRotation * 57.29578
                                                             : t->hatchRotation * 57.29578;
    EXPECT_NEAR(setting, c.value, 1e-4);
  }
}

// A key typed into an empty box that no number has says so in the entry line; the message goes
// once a digit has gone into the box.
TEST_F(ValueBoxTest, ABoxTypedIntoWithNothingANumberHasSaysSo) {
  type("angle", "x");
  EXPECT_EQ(text("angle"), "");
  EXPECT_EQ(f.entry.text, "Not a number!");
  type("angle", "4");
  EXPECT_EQ(f.entry.text, "");
  test::TypeKeys(t.p(), "frmMain.angle", "y");  // among digits: dropped without a word
  EXPECT_EQ(f.entry.text, "");
  EXPECT_EQ(text("angle"), "4");
  click("angle");
  PasteText(t.p(), "frmMain.angle", "abc");
  EXPECT_EQ(f.entry.text, "Not a number!");
}

// The m key starts the angle match on any layout that types another letter there, as desktop
// programs take command keys by the key's Latin letter; a character the key of "m" types that is
// a value's, or one no key typed (a commit), is not the command.
TEST_F(ValueBoxTest, TheMKeyStartsTheMatchOnEveryLayout) {
  const struct {
    const char* layout;
    const char* box;
    char32_t typed, latin;
    const char* func;  // the function afterwards
    const char* shown;  // the box afterwards
  } cases[] = {
      {"US", "angle", U'm', U'm', "Ortho Angle Match", "000.000"},
      {"US, with Shift", "textrot", U'M', U'm', "Text Rotation Match", "000.000"},
      {"Russian", "angle", U'ь', U'm', "Ortho Angle Match", "000.000"},
      {"Russian, with Shift", "textrot", U'Ь', U'm', "Text Rotation Match", "000.000"},
      {"Greek", "angle", U'μ', U'm', "Ortho Angle Match", "000.000"},
      {"Greek, in a box without the match", "assrot", U'μ', U'm', "Line", ""},
      {"Russian, another letter", "angle", U'ж', 0, "Line", ""},
      {"an input method's commit of the same letter", "angle", U'ь', 0, "Line", ""},
      {"French: the key of the Latin \"m\" types a comma", "angle", U',', U'm', "Line", "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    t->funcName = t->lastFunc = "Line";
    click(c.box);
    t->keyLatin = c.latin;
    test::TypeKeys(t.p(), std::string("frmMain.") + c.box, Utf8Of(c.typed));
    t->keyLatin = 0;
    EXPECT_EQ(t->funcName, c.func);
    EXPECT_EQ(text(c.box), c.shown);
  }
}

TEST_F(ValueBoxTest, AngularDisplayMenuMovesItsCheckMark) {
  click("ang2");
  EXPECT_EQ(t->angleFormat, 1);
  EXPECT_TRUE(f.menu("ang2").checked);
  EXPECT_FALSE(f.menu("ang1").checked);
  click("ang1");
  EXPECT_EQ(t->angleFormat, 0);
  EXPECT_TRUE(f.menu("ang1").checked);
  EXPECT_FALSE(f.menu("ang2").checked);
}

}  // namespace
}  // namespace tav
