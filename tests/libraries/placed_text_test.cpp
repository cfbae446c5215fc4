// A text placed from an associate is a text like any other: it stands on the anchor from which
// Place Text's rule gives back its start, it has the width allowance every stored text has, a
// Text Edit that changes nothing leaves it where it is, and it is drawn while part of it is in
// view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "libraries/associate_driver.h"
#include "mainwindow/palette.h"
#include "render/redraw.h"
#include "support/form_events.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tav {
namespace {

using test::CanvasOp;

// "TITLE BLOCK" of size 10 is 55 wide with the tests' metrics.
constexpr char kTitle[] = "TITLE BLOCK";
constexpr float kSize = 10, kWidth = 55;
constexpr PointF kAt{300, 300};  // where the associate's reference point is placed

struct Case {
  float justification;  // 1 right, 2 centred
  float factor;
  const char* degrees;  // typed into the rotation box
};

std::string Name(const Case& c) {
  return std::string(c.justification == 1 ? "right" : "centred") + ", factor " + std::to_string(c.factor) + ", " +
         c.degrees + " degrees";
}

struct PlacedText {
  test::AssociateDriver d;
  Program& p = d.pr;

  // The member starts on the reference point; placed, the text starts on kAt. Its slot.
  int place(const Case& c) {
    d.member("Title", {.x2 = kSize, .y2 = c.justification, .termStyle = StoredTextWidthFactor(c.factor),
                       .type = EntityType::MemberText, .text = kTitle, .font = "Arial"});
    RaiseEvent(p, "frmMain.assrot", Event::Click);
    test::TypeKeys(p, "frmMain.assrot", std::string(c.degrees) + "\r");
    d.arm("Title");
    d.moveAndClick(kAt.x, kAt.y);
    EXPECT_EQ(p.entType[p.entCount - 1], EntityType::Text);
    return p.entCount - 1;
  }

  // Text Edit of the text at slot i with nothing typed; the new text's slot.
  int textEditUnchanged(int i) {
    frmMain::Command16_Click(p);  // "TE"
    d.click(p.entX1[i], p.entY1[i]);
    EXPECT_EQ(p.entStatus[i], Status::Sel) << "picked";
    d.key(test::TypingDriver::kEnter);
    return p.entCount - 1;
  }

  // How many texts a full redraw draws with the view's left edge at x.
  std::size_t textsDrawnFrom(float x) {
    d.setView(x, kAt.y - 300, 800, 600);
    d.canvas.reset();
    RedrawAll(p);
    return d.canvas.opsOfKind(CanvasOp::Text).size();
  }
};

TEST(PlacedText, StandsOnPlaceTextsRuleKeepsStillUnderTextEditAndShowsWhilePartOfItIsInView) {
  for (const float justification : {1.0f, 2.0f})
    for (const float factor : {0.5f, 2.0f})
      for (const char* degrees : {"0", "30"}) {
        const Case c{justification, factor, degrees};
        SCOPED_TRACE(Name(c));
        PlacedText t;
        Program& p = t.p;
        const int i = t.place(c);
        const double length = kWidth * factor;  // drawn at least twice as long as its size
        const double a = p.entAngle1[i] * kRadiansPerDegree;
        ASSERT_NEAR(p.entAngle1[i], std::stod(degrees), 1e-9);
        EXPECT_EQ((PointF{p.entX1[i], p.entY1[i]}), kAt);

        // Place Text puts a right text's start 0.825 of its length back from its anchor, a
        // centred one's 0.375.
        const double back = (justification == 1 ? 0.825 : 0.375) * length;
        EXPECT_NEAR(p.entX4[i], kAt.x + back * std::cos(a), 1e-4);
        EXPECT_NEAR(p.entY4[i], kAt.y - back * std::sin(a), 1e-4);
        EXPECT_FLOAT_EQ(p.entRadius[i], float(1.2 * length));

        // Drawn while the view's left edge cuts it at 0.8 of its length.
        EXPECT_EQ(t.textsDrawnFrom(float(kAt.x + 0.8 * length * std::cos(a))), 1u);

        const int edited = t.textEditUnchanged(i);
        ASSERT_NE(edited, i);
        EXPECT_EQ(p.entText[edited], kTitle);
        EXPECT_NEAR(p.entX1[edited], kAt.x, 1e-4);
        EXPECT_NEAR(p.entY1[edited], kAt.y, 1e-4);
      }
}

// A placed text the metrics give no width for stands on its start, so the drawing keeps numbers a
// file can hold.
TEST(PlacedText, ATextOfNoMeasurableWidthStandsOnItsStart) {
  test::AssociateDriver d;
  Program& p = d.pr;
  d.member("Title", {.x2 = std::numeric_limits<float>::max(), .y2 = 1, .type = EntityType::MemberText,
                     .text = kTitle, .font = "Arial"});
  d.arm("Title");
  d.moveAndClick(kAt.x, kAt.y);
  const int i = p.entCount - 1;
  ASSERT_EQ(p.entType[i], EntityType::Text);
  EXPECT_EQ((PointF{p.entX4[i], p.entY4[i]}), kAt);
  EXPECT_EQ(p.entRadius[i], 0);
}

}  // namespace
}  // namespace tav
