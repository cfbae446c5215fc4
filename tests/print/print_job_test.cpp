// The print job: the fit of the selection to the page, the banner, the text pass and what the
// job leaves behind.
#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "print/print_job.h"
#include "print/selection_extents.h"
#include "print_fixture.h"

namespace tav {
namespace {

using PrintJobTest = test::PrintFixture;

TEST_F(PrintJobTest, FitsTheSelectionCentredOnThePage) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    float scale;        // twips per drawing unit
    float left, top;    // where (x1, y1) lands
  } cases[] = {
      {"wider than the page: the width less half an inch", 0, 0, 1200, 0, 9.6f, 360, 7920},
      {"between the two page aspects: by width, as the dialog fits it", 0, 0, 1212, 1584, 11520.0f / 1212, 360,
       392.08f},
      {"taller than the page: the height less half an inch", 0, 0, 0, 1200, 12.6f, 6120, 360},
      {"away from the origin", -600, 300, 600, 300, 9.6f, 360, 7920},
      {"no width or height: full size, centred", 50, 50, 50, 50, 120, 6120, 7920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram fresh;
    frmMain::Form_Load(fresh.p());
    Program& q = fresh.p();
    const int i = q.entCount++;
    q.entType[i] = EntityType::Line, q.entStatus[i] = Status::Sel;
    q.entX1[i] = c.x1, q.entY1[i] = c.y1, q.entX2[i] = c.x2, q.entY2[i] = c.y2;
    ASSERT_TRUE(ClickControl(q, "picset"));
    RaiseEvent(q, "frmprintset.Command1", Event::Click);
    EXPECT_NEAR(q.prnScale, c.scale, 1e-4);
    ASSERT_EQ(fresh.printer.lines.size(), 1u);
    const auto& printed = fresh.printer.lines[0];
    test::expectPagePoint(printed.x1, printed.y1, c.left, c.top, 0.01f);
    test::expectPagePoint(printed.x2, printed.y2, c.left + c.scale * (c.x2 - c.x1), c.top + c.scale * (c.y2 - c.y1),
                          0.01f);
  }
}

TEST_F(PrintJobTest, AUserScalePrintsExactlyAtThatScale) {
  line(0, 0, 1200, 0);
  const int shortLine = line(0, 100, 12, 100);
  printAt("48");
  EXPECT_NEAR(p().prnScale, 2.5, 1e-5);  // 1:48, a quarter inch of paper per foot
  const auto& printed = printer.lines.at(1);
  EXPECT_NEAR(printed.x2 - printed.x1, 30, 1e-3);
  // Still centred: the 1200-unit line spans 3000 twips about the middle of the page.
  EXPECT_NEAR(printer.lines[0].x1 + printer.lines[0].x2, 12240, 1e-2);
  EXPECT_EQ(p().entStatus[shortLine], Status::On);
}

// An arc adds the axis points its sweep passes, so its bulge stays on the page. This one runs
// from just right of its centre round the left: by its end points alone it would be a thin
// upright sliver, and its left side would print far past the page's left edge.
TEST_F(PrintJobTest, ABulgingArcIsFittedByItsTrueExtent) {
  arc(0, 0, 100, 1.3, 4.98);  // spans 200 down and 126.75 across: the height governs
  printAt();
  float top = std::numeric_limits<float>::max(), left = top, bottom = -top, right = -top;
  ASSERT_EQ(printer.curves.size(), 1u);
  const auto& curve = printer.curves[0];
  for (int k = 0; k <= 1000; ++k) {
    const PointF at = test::CurvePoint(curve, curve.start + curve.sweep * k / 1000);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
    left = std::min(left, at.x);
    right = std::max(right, at.x);
  }
  EXPECT_NEAR(top, 360, 1);
  EXPECT_NEAR(bottom, 15480, 1);
  EXPECT_NEAR(left + right, 12240, 3) << "centred across";
  EXPECT_GT(left, 360);
}

TEST_F(PrintJobTest, EachTypeAddsItsPointsToTheExtents) {
  struct Case {
    const char* what;
    void (*make)(test::PrintRig&);
    float xMin, yMin, xMax, yMax;
  } cases[] = {
      {"circle: its square", [](test::PrintRig& f) { f.circle(10, 20, 5); }, 5, 15, 15, 25},
      {"arc: ends and the top it passes",
       [](test::PrintRig& f) { f.arc(0, 0, 10, kHalfPi - 0.5, kHalfPi + 0.5); }, -4.794f, -10, 4.794f, -8.776f},
      {"rotated ellipse: its four axis ends",
       [](test::PrintRig& f) {
         const int i = f.add(4);
         f.p().entX1[i] = 3, f.p().entY1[i] = 4, f.p().entX3[i] = 0.5f;  // centre (0, 0), semi-axes 5 and 2.5
       },
       -3, -4, 3, 4},
      {"text at 90 degrees: up its width, right its size",
       [](test::PrintRig& f) { f.text(100, 100, 10, 90, "ABCD"); }, 100, 81, 110, 100},
      {"radial dimension: centre, elbow and text only",
       [](test::PrintRig& f) {
         const int i = f.add(8);
         Program& q = f.p();
         q.entX1[i] = 0, q.entY1[i] = 0, q.entX2[i] = 10, q.entY2[i] = 5, q.entX3[i] = 99, q.entY3[i] = 99;
         q.entX4[i] = -50, q.entY4[i] = -50, q.entX5[i] = 20, q.entY5[i] = -3;
       },
       0, -3, 20, 5},
      {"a point that is not a number is left out",
       [](test::PrintRig& f) {
         f.line(1, 2, 3, 4);
         f.line(std::numeric_limits<float>::quiet_NaN(), 0, 5, 6);
       },
       1, 2, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrintRig f;
    c.make(f);
    ASSERT_TRUE(ComputeSelectionExtents(f.p()));
    EXPECT_NEAR(f.p().viewXMin, c.xMin, 1e-3);
    EXPECT_NEAR(f.p().viewYMin, c.yMin, 1e-3);
    EXPECT_NEAR(f.p().viewXMax, c.xMax, 1e-3);
    EXPECT_NEAR(f.p().viewYMax, c.yMax, 1e-3);
  }
}

TEST_F(PrintJobTest, TheBannerComesFirstThenEveryTextAtItsAngleAndPrintedSize) {
  line(0, 0, 1200, 0);
  const int a = text(0, 100, 48, 44.5, "SAMPLE");
  text(0, 300, 48, 45.5, "NEXT");
  p().entX3[a] = 1.0f;  // underlined
  const int dim = add(10);
  p().entX5[dim] = 600, p().entY5[dim] = 200, p().entArrowSize[dim] = 48, p().entAngle3[dim] = 90;
  p().entAngle1[dim] = 0, p().entAngle2[dim] = 0, p().entStyle[dim] = 0;
  p().entText[dim] = "45.000", p().entFont[dim] = "Arial";
  printAt("48");

  ASSERT_EQ(printer.texts.size(), 4u);
  const auto firstOutput = std::find_if(printer.log.begin(), printer.log.end(), [](const std::string& s) {
    return s.rfind("text", 0) == 0 || s.rfind("line", 0) == 0 || s.rfind("point", 0) == 0;
  });
  ASSERT_NE(firstOutput, printer.log.end());
  EXPECT_EQ(firstOutput->rfind("text 0 0 Tavolin 4.00 Garamond", 0), 0u) << *firstOutput;
  EXPECT_EQ(printer.texts[0].font.height, -67);  // 8 points at 600 dpi

  // Size 48 at 2.5 twips per unit is 120 twips, 50 printer pixels; the device font's height is 96 /
  // 72 of that, as the surface's of a text 50 pixels large.
  const auto& sample = printer.texts[1];
  EXPECT_EQ(sample.text, "SAMPLE");
  EXPECT_EQ(sample.font, (DeviceFont{"Garamond", 67, 440, true}));
  EXPECT_EQ(p().kits.printer.fontName(), p().textFont);
  EXPECT_EQ(printer.texts[2].font.escapement, 460);
  EXPECT_FALSE(printer.texts[2].font.underline);
  // The page point of the text's corner in printer pixels (600 per 1440 twips).
  const float pageX = 2.5f * 0 - p().prnOffsetX, pageY = 2.5f * 100 - p().prnOffsetY;
  EXPECT_NEAR(sample.x, pageX * 600 / 1440, 0.5);
  EXPECT_NEAR(sample.y, pageY * 600 / 1440, 0.5);
  // A dimension's text stands at its text point, at its own angle field.
  const auto& dimText = printer.texts[3];
  EXPECT_EQ(dimText.font, (DeviceFont{"Arial", 67, 900, false}));
  EXPECT_NEAR(dimText.x, (2.5f * 600 - p().prnOffsetX) * 600 / 1440, 0.5);
}

TEST_F(PrintJobTest, AfterTheJobTheSelectionIsReleasedAndTheDrawingRedrawn) {
  const int shown = line(0, 0, 1200, 0);
  p().entColour[shown] = makeRgb(0, 255, 0);
  const int other = add(1, Status::On);
  p().entX2[other] = 50;
  t.setView(-100, -50, 800, 600);
  p().prnOrientation = 2;
  printAt();
  EXPECT_EQ(printer.orient, 2) << "the orientation the page was measured with";
  EXPECT_EQ(printer.documents, 1);
  EXPECT_EQ(p().entStatus[shown], Status::On);
  EXPECT_EQ(p().viewXMin, -100);
  EXPECT_EQ(p().viewYMin, -50);
  EXPECT_EQ(p().viewXMax, 700);
  EXPECT_EQ(p().viewYMax, 550);
  const auto drawn = t.canvas.opsOfKind(test::CanvasOp::Line);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].colour, makeRgb(0, 255, 0)) << "no longer drawn as selected";
  EXPECT_FALSE(p().frmprintset.visible);
  EXPECT_EQ(t.desktop.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(PrintJobTest, WithoutAPrinterTheSelectionIsStillReleasedAndRedrawn) {
  const int i = line(0, 0, 1200, 0);
  circle(10, 10, 5);
  printer.isAvailable = false;
  printAt();
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_TRUE(printer.texts.empty());
  EXPECT_EQ(printer.documents, 0);
  EXPECT_EQ(p().entStatus[i], Status::On);
  EXPECT_EQ(t.canvas.takes, 1);
  EXPECT_FALSE(p().frmprintset.visible);
}

// The selection was released while the dialog stood open: nothing to print, no page, and the
// dialog stays for a new selection.
TEST_F(PrintJobTest, PrintWithNothingSelectedAnyMoreSaysSo) {
  const int i = line(0, 0, 1200, 0);
  ASSERT_TRUE(ClickControl(p(), "picset"));
  p().entStatus[i] = Status::On;
  RaiseEvent(p(), "frmprintset.Command1", Event::Click);
  EXPECT_EQ(p().frmMain.entry.text, "Nothing selected!");
  EXPECT_TRUE(printer.log.empty());
  EXPECT_EQ(printer.documents, 0);
  EXPECT_TRUE(p().frmprintset.visible);
}

// A page that went into a file says where, the home folder as "~"; a page sent to a printer
// leaves the entry line as it was.
TEST_F(PrintJobTest, APageWrittenToAFileSaysWhereItWent) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"/home/user/Documents/tavolin-print.pdf", "Printed to ~/Documents/tavolin-print.pdf"},
      {"/home/user/tavolin-print.pdf", "Printed to ~/tavolin-print.pdf"},
      {"/home/username/tavolin-print.pdf", "Printed to /home/username/tavolin-print.pdf"},
      {"/tmp/tavolin-print.pdf", "Printed to /tmp/tavolin-print.pdf"},
      {"", "Help file not found!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    line(0, 0, 1200, 0);
    p().frmMain.entry.text = "Help file not found!";
    printer.outputFile = c.file;
    printAt();
    EXPECT_EQ(p().frmMain.entry.text, c.message);
  }
}

}  // namespace
}  // namespace tav
