// Every rule that measures a text of the drawing takes the length it is drawn at: its width in
// its font and size times its width factor. A text with no factor of its own (0 stored) is
// measured as it always was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "database/entity_store.h"
#include "database/text_width_factor.h"
#include "edits/edit_driver.h"
#include "engine/extent_points.h"
#include "libraries/associate_members.h"
#include "libraries/associate_place.h"
#include "libraries/associate_transform.h"
#include "mainwindow/palette.h"
#include "print/selection_extents.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::CanvasOp;

// The text of every case: "FACTOR" of size 10 at (100, 100), at 0 degrees, selected. The fake
// metrics make it 0.5 x 10 wide a character: 30 in all.
constexpr float kX = 100, kY = 100, kSize = 10;
constexpr char kText[] = "FACTOR";

struct Rule {
  const char* what;
  float width;  // the width the rule measures, before the factor
  // Gives the text a justification or anchor where the rule needs one, runs the rule and works
  // out from its result the length it took for the text.
  std::function<double(test::EditDriver&, int text)> lengthTaken;
};

// Retypes the text with Text Edit: one more letter, then Enter. The copy is the last slot.
void RetypeWithS(test::EditDriver& d) {
  frmMain::Command16_Click(d.p());  // "TE"
  d.click(kX, kY);
  d.type("S");
  d.key(test::TypingDriver::kEnter);
}

// A right (1) or centred (2) text anchored at (200, 100), retyped: the copy starts 0.825 or
// 0.375 of the new text's length back from the anchor.
double RetypedStartBack(test::EditDriver& d, int text, int justification, double share) {
  Program& p = d.p();
  p.entY2[text] = float(justification);
  p.entX4[text] = 200, p.entY4[text] = kY;
  RetypeWithS(d);
  return (200 - p.entX1[p.entCount - 1]) / share;
}

const Rule kRules[] = {
    {"zoom to the drawing's extents: 0.95 of the length", 30,
     [](test::EditDriver& d, int) { return (ShownEntityExtents(d.p(), false).xmax - kX) / 0.95; }},
    {"zoom to the extents of an imported drawing, from the width measured already", 30,
     [](test::EditDriver& d, int text) {
       std::vector<float> measured(std::size_t(text) + 1, std::numeric_limits<float>::quiet_NaN());
       measured[std::size_t(text)] = 30;
       d.p().entText[text] = "?";  // not measured again
       return (ShownEntityExtents(d.p(), false, measured).xmax - kX) / 0.95;
     }},
    {"print extents of the selection: 0.95 of the length", 30,
     [](test::EditDriver& d, int) {
       Program& p = d.p();
       EXPECT_TRUE(ComputeSelectionExtents(p));
       return (p.viewXMax - kX) / 0.95;
     }},
    {"Mirror Copy: the copy starts at the image of the end, 0.85 of the length on", 30,
     [](test::EditDriver& d, int) {
       Program& p = d.p();
       d.palette("Command5");
       d.click(1000, 0);
       d.moveAndClick(1000, 10);  // the mirror line x = 1000
       return (2000 - kX - p.entX1[p.entCount - 1]) / 0.85;
     }},
    {"Scale -1, 1: the copy starts at the scaled end, 0.8 of the length on", 30,
     [](test::EditDriver& d, int) {
       Program& p = d.p();
       d.palette("Command9");
       d.click(0, 0);
       d.typeFactors(-1, 1);
       return (-p.entX1[p.entCount - 1] - kX) / 0.8;
     }},
    {"Text Edit places a right text back from its anchor", 35,
     [](test::EditDriver& d, int text) { return RetypedStartBack(d, text, 1, 0.825); }},
    {"Text Edit places a centred text back from its anchor", 35,
     [](test::EditDriver& d, int text) { return RetypedStartBack(d, text, 2, 0.375); }},
    {"Text Edit's copy records an allowance of 1.2 lengths", 35,
     [](test::EditDriver& d, int) {
       RetypeWithS(d);
       return d.p().entRadius[d.p().entCount - 1] / 1.2;
     }},
    {"a placed associate's right text is anchored 0.825 of its length on", 30,
     [](test::EditDriver& d, int text) {
       Program& p = d.p();
       p.entY2[text] = 1;
       const std::optional<EntityRecord> member = MemberOf(SlotRecord(p, text), {kX, kY});
       const std::optional<EntityRecord> placed = member ? PlacedEntity(*member, {{300, 300}}) : std::nullopt;
       if (!placed) return 0.0;
       EntityRecord m = *member;
       StoreRecord(p, text, m, kEntityLayout);  // the member, where the placement measures it
       return (PlacedTextAnchor(p, text, *placed).x - 300) / 0.825;
     }},
};

TEST(TextLengthRules, EachRuleTakesTheWidthTimesTheFactor) {
  for (const Rule& rule : kRules) {
    for (const float stored : {0.0f, 0.5f, 2.0f}) {
      SCOPED_TRACE(std::string(rule.what) + ", factor stored as " + std::to_string(stored));
      test::EditDriver d;
      const int text = d.text(kX, kY, kSize, 0, kText);
      d.p().entTermStyle[text] = stored;
      EXPECT_NEAR(rule.lengthTaken(d, text), rule.width * TextWidthFactorOf(stored), 1e-3);
    }
  }
}

// The redraw leaves out a text whose allowance cannot reach the view. A text twice as wide as its
// face draws it, its allowance stored, still shows while the view's left edge cuts its tail, and
// goes once the view starts past the allowance.
TEST(TextLengthRules, TheAllowanceOfAWideTextKeepsItsTailInView) {
  struct Case {
    float viewLeft;
    bool drawn;
  } cases[] = {
      {kX + 45, true},   // the drawn text ends at 160 (60 long), past an allowance of 1.2 x 30
      {kX + 75, false},  // past hypot(1.2 x 60, 10) from its start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewLeft);
    test::EditDriver d;
    Program& p = d.p();
    const int text = d.text(kX, kY, kSize, 0, kText, Status::On);
    p.entTermStyle[text] = 2;
    StoreTextWidth(p, text, kText, p.entFont[text], kSize, false);
    EXPECT_FLOAT_EQ(p.entRadius[text], 72);
    d.setView(c.viewLeft, 0, 800, 600);
    d.canvas.reset();
    RedrawAll(p);
    EXPECT_EQ(d.canvas.opsOfKind(CanvasOp::Text).size(), c.drawn ? 1u : 0u);
  }
}

}  // namespace
}  // namespace tav
