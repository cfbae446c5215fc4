#include <gtest/gtest.h>

#include <cmath>

#include "render/text_kit.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::CanvasOp;

TEST(TextKit, SurfaceHeightIsSizeTimesDpiInFixedPointDivSeventyTwo) {
  struct Case {
    float points;
    int dpi, height;
  } cases[] = {
      {10, 96, 13},        // 960 div 72
      {48, 96, 64},        // 4608 div 72
      {9.0f, 120, 15},     // 1080 div 72
      {0.74f, 96, 0},      // below one pixel
      {0.0f, 96, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SurfaceFontHeight(c.points, c.dpi), c.height) << c.points;
  // The printer's height is the surface's at 96 pixels to the inch, rounded rather than cut: a text
  // of the same size in pixels is the same size on paper as on the screen.
  EXPECT_EQ(PrinterFontHeight(48), SurfaceFontHeight(48, 96));
  EXPECT_EQ(PrinterFontHeight(10), 13);    // round(13.33)
  EXPECT_EQ(PrinterFontHeight(12.5f), 17);  // round(16.67)
  EXPECT_EQ(PrinterFontHeight(0), 0);
  EXPECT_EQ(PrinterFontHeight(-10), 0);
  EXPECT_EQ(PrinterFontHeight(NAN), 0);
  EXPECT_EQ(PrinterFontHeight(3e9f), 0);  // beyond any device font
}

TEST(TextKit, AnglesRoundHalfToEvenToWholeDegrees) {
  struct Case {
    double degrees;
    int whole;
  } cases[] = {{90.4, 90}, {90.5, 90}, {91.5, 92}, {44.5, 44}, {45.5, 46}, {-90, -90}, {0, 0},
               {1e10, 280}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(TextAngleDegrees(c.degrees), c.whole) << c.degrees;
}

TEST(TextKit, FaceNamesAreCutTo31BytesWithoutSplittingACharacter) {
  EXPECT_EQ(DeviceFaceName(""), "");
  const std::string exact(31, 'a');
  EXPECT_EQ(DeviceFaceName(exact), exact);
  EXPECT_EQ(DeviceFaceName(std::string(40, 'b')), std::string(31, 'b'));
  // 30 ASCII bytes and a two-byte character would end at byte 32: the character goes.
  EXPECT_EQ(DeviceFaceName(std::string(30, 'c') + "\xC3\xA9" + "d"), std::string(30, 'c'));
}

struct Kit : ::testing::Test {
  test::TestProgram t;
  Program& p() { return t.p(); }
  int addText(float underlineFlag, int type = 6) {
    int i = p().entCount++;
    p().entType[i] = EntityType(type);
    p().entStatus[i] = Status::On;
    p().entX3[i] = underlineFlag;
    p().entText[i] = "abc";
    return i;
  }
};

TEST_F(Kit, WorldToDeviceFollowsTheSurfaceWindow) {
  TextKit kit(KitTarget::Command);
  kit.devOrgX = 120;
  kit.devScaleX = 0.5f;
  EXPECT_EQ(kit.WorldToDeviceX(125), 2);  // round(2.5)
  EXPECT_EQ(kit.WorldToDeviceX(127), 4);  // round(3.5)

  t.setView(100, 50, 400, 300);  // 800 x 600 pixels: two pixels per unit
  kit.SetupDeviceTransform(t.canvas);
  EXPECT_EQ(kit.devOrgX, 100);
  EXPECT_EQ(kit.devOrgY, 50);
  EXPECT_EQ(kit.devScaleX, 2);
  EXPECT_EQ(kit.devScaleY, 2);
  EXPECT_EQ(kit.WorldToDeviceX(150), 100);
  EXPECT_EQ(kit.WorldToDeviceY(350), 600);
  EXPECT_EQ(kit.WorldToDeviceX(2e9f), std::nullopt);  // beyond 32 bits
}

TEST_F(Kit, DrawsTheDeviceFontAtTheDevicePoint) {
  TextKit& kit = p().kits.command;
  kit.SetupDeviceTransform(t.canvas);
  kit.setFont("Garamond", 10);
  kit.SetTextEscapement(TextAngleDegrees(91.5));
  t.canvas.setPen(makeRgb(255, 0, 0), kSolid);
  kit.DrawRotatedText(p(), "Hello", 30, 40, {});
  ASSERT_EQ(t.canvas.ops.size(), 1u);
  const CanvasOp& op = t.canvas.ops[0];
  EXPECT_EQ(op.kind, CanvasOp::Text);
  EXPECT_EQ(op.text, "Hello");
  EXPECT_EQ(op.a, 30);
  EXPECT_EQ(op.b, 40);
  EXPECT_EQ(op.colour, makeRgb(255, 0, 0));
  EXPECT_EQ(op.font, (DeviceFont{"Garamond", 13, 920, false}));
}

TEST_F(Kit, UnderlineRulesPerTarget) {
  const int flagged = addText(1.0f), unflagged = addText(0.999f), flaggedDim = addText(1.0f, 7);
  struct Case {
    KitTarget target;
    bool checkMark;
    int entity;
    bool dimensionText, underlined;
  } cases[] = {
      // The command and associate kits follow the "Underlined Text" check mark.
      {KitTarget::Command, true, -1, false, true},
      {KitTarget::Command, false, flagged, false, false},
      {KitTarget::Command, true, -1, true, false},
      {KitTarget::Associate, true, unflagged, false, true},
      {KitTarget::Associate, false, flagged, false, false},
      // The redraw kit follows the entity's flag, exactly 1.0.
      {KitTarget::Redraw, false, flagged, false, true},
      {KitTarget::Redraw, true, unflagged, false, false},
      {KitTarget::Redraw, false, flaggedDim, true, false},
      // The printer underlines text entities only, whatever the dimension mark says.
      {KitTarget::Printer, false, flagged, true, true},
      {KitTarget::Printer, false, flaggedDim, false, false},
      {KitTarget::Printer, true, unflagged, false, false},
  };
  for (const auto& c : cases) {
    p().frmMain.menu("tk12").checked = c.checkMark;
    TextKit kit(c.target);
    kit.setFont("Arial", 10);
    EXPECT_EQ(kit.deviceFont(p(), {c.entity, c.dimensionText}).underline, c.underlined)
        << int(c.target) << " entity " << c.entity;
  }
}

TEST_F(Kit, PrinterKitWritesToThePrinterAtTheHeightOfTheSizeRule) {
  TextKit& kit = p().kits.printer;
  kit.SetupDeviceTransform(t.printer, 0, 0, 12240, 15840);  // one twip per unit at 600 DPI
  kit.setFont("Arial", 10);
  kit.SetTextEscapement(45);
  kit.DrawRotatedText(p(), "Note", 1440, 2880, {});
  EXPECT_TRUE(t.canvas.ops.empty());
  ASSERT_EQ(t.printer.log.size(), 1u);
  EXPECT_EQ(t.printer.log[0], "text 600 1200 Note Arial 13 450");
}

TEST_F(Kit, TextIsSkippedWhenNothingCanBeDrawn) {
  TextKit& kit = p().kits.redraw;
  kit.SetupDeviceTransform(t.canvas);
  kit.setFont("Arial", 10);
  kit.DrawRotatedText(p(), "", 10, 10, {});                 // empty text
  kit.DrawRotatedText(p(), "far", 3e9f, 10, {});            // device point beyond 32 bits
  kit.setFont("Arial", 0.5f);
  kit.DrawRotatedText(p(), "tiny", 10, 10, {});             // under one pixel
  const int edited = addText(0);
  p().entStatus[edited] = Status::Sel;
  p().funcName = "Text Edit";
  kit.setFont("Arial", 10);
  kit.DrawRotatedText(p(), "abc", 10, 10, {edited, false});  // under edit: the command kit draws it
  EXPECT_TRUE(t.canvas.ops.empty());
  p().funcName = "Line";
  kit.DrawRotatedText(p(), "abc", 10, 10, {edited, false});
  EXPECT_EQ(t.canvas.ops.size(), 1u);
}

TEST_F(Kit, RefusedSizesKeepThePreviousSizeAndKitsKeepTheirOwnData) {
  TextKit& kit = p().kits.redraw;
  kit.setFont("Arial", 12);
  kit.setFont("Arial", NAN);
  kit.setFont("Arial", -3);
  EXPECT_EQ(kit.fontSize(), 12);

  t.setView(100, 50, 400, 300);
  p().kits.redraw.SetupDeviceTransform(t.canvas);
  p().kits.redraw.SetTextEscapement(30);
  EXPECT_EQ(p().kits.command.devOrgX, 0);
  EXPECT_EQ(p().kits.command.devScaleX, 0);
  EXPECT_EQ(p().kits.associate.devTextAngle, 0);
}

}  // namespace
}  // namespace tav
