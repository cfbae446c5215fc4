#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/main_events.h"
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
    ClickControl(t.p(), box);
    for (char c : keys) {
      int key = static_cast<unsigned char>(c);
      TextBoxKeyPress(t.p(), box, key);
      if (key == 0 || key == 13) continue;
      TextBoxChanged(t.p(), box, f.textBox(box)->text + char(key));
    }
  }
  void enter(const std::string& box, const std::string& keys) { type(box, keys + "\r"); }
  const std::string& text(const std::string& box) { return f.textBox(box)->text; }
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
  for (const auto& c : cases) {
    int key = c.key;
    TextBoxKeyPress(t.p(), c.box, key);
    EXPECT_EQ(key, c.passed) << c.box << " " << c.key;
  }
  type("angle", "4,5");
  EXPECT_EQ(text("angle"), "4.5");
}

TEST_F(ValueBoxTest, MStartsTheAngleMatchAndKeepsTheFunctionToReturnTo) {
  ClickControl(t.p(), "Command2");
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
  TextBoxLostFocus(t.p(), "angle");
  EXPECT_EQ(text("angle"), "045.000");
  EXPECT_EQ(t->orthoAngle, 45 / 57.29578);

  type("snapper", "50");
  ClickControl(t.p(), "hatrot");  // another box takes the focus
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

TEST_F(ValueBoxTest, DisplayOnlyBoxesHandTheFocusBack) {
  for (const char* box : {"memy", "setts"}) {
    f.focus = box;
    ClickControl(t.p(), box);
    EXPECT_EQ(f.focus, "pic1");
  }
  EXPECT_EQ(f.memy.text, "000.000");
  EXPECT_EQ(f.setts.text, "Solid");
}

TEST_F(ValueBoxTest, AngularDisplayMenuMovesItsCheckMark) {
  ClickControl(t.p(), "ang2");
  EXPECT_EQ(t->angleFormat, 1);
  EXPECT_TRUE(f.menu("ang2").checked);
  EXPECT_FALSE(f.menu("ang1").checked);
  ClickControl(t.p(), "ang1");
  EXPECT_EQ(t->angleFormat, 0);
  EXPECT_TRUE(f.menu("ang1").checked);
  EXPECT_FALSE(f.menu("ang2").checked);
}

}  // namespace
}  // namespace tav
