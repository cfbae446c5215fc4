// A text's width factor reaches the device font of every path that draws it: the redraw, the
// print job, the associate preview and Text Edit draw a text (or member text) at its own factor;
// a dimension's value, whose terminator column holds its terminator style, and the text typed
// for Place Text are drawn at 1.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "libraries/associate_driver.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "render/redraw.h"
#include "support/form_events.h"

// Records are written with designated initializers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tav {
namespace {

using test::CanvasOp;

// A started program with a text of factor 0.5 and an ortho dimension whose terminator style is 2,
// each either in the drawing or a member of the associate "Door".
struct FactorRig : test::AssociateDriver {
  FactorRig() {
    frmMain::Form_Load(pr);
    canvas.reset();
    canvas.setPen(kWhite, kDot);
  }
  static EntityRecord narrowText(EntityType type) {
    return {.x1 = 100, .y1 = 200, .x2 = 24, .x4 = 100, .y4 = 200, .termStyle = 0.5f, .type = type,
            .text = "NARROW", .font = "Arial"};
  }
  static EntityRecord dimension(EntityType type) {
    return {.x1 = 300, .y1 = 300, .x2 = 400, .y2 = 300, .x3 = 400, .y3 = 350, .x4 = 300, .y4 = 350, .x5 = 330,
            .y5 = 320, .termStyle = 2, .arrowSize = 36, .angle2 = 36, .type = type, .text = "8'-4\"", .font = "Arial"};
  }
  // The width factor of each text drawn on the surface since the last reset, by its text.
  std::map<std::string, float> surfaceFactors() const {
    std::map<std::string, float> factors;
    for (const CanvasOp& op : canvas.opsOfKind(CanvasOp::Text)) factors[op.text] = op.font.widthFactor;
    return factors;
  }
};

TEST(TextWidthFactorDrawing, EachPathDrawsATextAtItsFactorAndDimensionValuesAndTypedTextAtOne) {
  using Factors = std::map<std::string, float>;
  struct Case {
    const char* what;
    std::function<Factors(FactorRig&)> draw;
    Factors expected;
  };
  const Case cases[] = {
      {"the redraw",
       [](FactorRig& r) {
         r.put(FactorRig::narrowText(EntityType::Text));
         r.put(FactorRig::dimension(EntityType::OrthoDimension));
         RedrawAll(r.pr);
         return r.surfaceFactors();
       },
       {{"NARROW", 0.5f}, {"8'-4\"", 1.0f}}},
      {"the print job",
       [](FactorRig& r) {
         r.put(FactorRig::narrowText(EntityType::Text), Status::Sel);
         r.put(FactorRig::dimension(EntityType::OrthoDimension), Status::Sel);
         ClickControl(r.pr, "picset");
         RaiseEvent(r.pr, "frmprintset.Command1", Event::Click);
         Factors factors;
         for (const auto& t : r.printer.texts) factors[t.text] = t.font.widthFactor;
         return factors;
       },
       {{"NARROW", 0.5f}, {"8'-4\"", 1.0f}, {"Tavolin 4.00", 1.0f}}},
      {"the associate preview",
       [](FactorRig& r) {
         r.member("Door", FactorRig::narrowText(EntityType::MemberText));
         r.member("Door", FactorRig::dimension(EntityType::MemberOrthoDimension));
         r.arm("Door");
         r.canvas.reset();
         r.move(200, 150);
         return r.surfaceFactors();
       },
       {{"NARROW", 0.5f}, {"8'-4\"", 1.0f}}},
      {"Text Edit, a text",
       [](FactorRig& r) {
         r.put(FactorRig::narrowText(EntityType::Text));
         frmMain::Command16_Click(r.pr);
         r.click(101, 200);
         r.canvas.reset();
         r.type("ER");
         return r.surfaceFactors();
       },
       {{"NARROWER", 0.5f}}},
      {"Text Edit, a dimension's value",
       [](FactorRig& r) {
         r.put(FactorRig::dimension(EntityType::OrthoDimension));
         frmMain::Command16_Click(r.pr);
         r.click(331, 321);
         r.canvas.reset();
         r.type("!");
         return r.surfaceFactors();
       },
       {{"8'-4\"!", 1.0f}}},
      {"Place Text, the typed text",
       [](FactorRig& r) {
         r.put(FactorRig::narrowText(EntityType::Text));
         frmMain::Command15_Click(r.pr);
         r.moveAndClick(100, 400);
         r.canvas.reset();
         r.type("TYPED");
         return r.surfaceFactors();
       },
       {{"TYPED", 1.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FactorRig rig;
    EXPECT_EQ(c.draw(rig), c.expected);
  }
}

}  // namespace
}  // namespace tav
