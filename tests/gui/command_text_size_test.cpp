// Texts the program's own commands make, in the real main window offscreen (96 dots to the inch)
// and printed into a PDF file read back with pdftoppm: an ortho dimension's value stands over the
// middle of its line, an angular dimension's on its bisector, a right-justified line of Place
// Text ends at its anchor, and every text, a radial dimension's value among them, stands as high
// and as wide on paper as on the screen.
#include <gtest/gtest.h>

#include <QFontDialog>
#include <QImage>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "database/entity_table.h"
#include "engine/view.h"
#include "gui/gui_program.h"
#include "gui/pdf_read_back.h"
#include "gui/text_ink.h"
#include "mainwindow/main_events.h"
#include "platform/text_size.h"
#include "qt/device_text_size.h"
#include "program/event_registry.h"
#include "render/redraw.h"

namespace tav {
namespace {

using test::Ink;
using test::TextInk;
using test::TextPlace;

// A scene point of a drawing point: the scene's y axis runs up.
QPointF Scene(float x, float y) { return QPointF(x, -y); }

struct CommandTextSizeTest : testing::Test {
  test::GuiProgram gui;
  Program& p = gui.p;
  QTemporaryDir folder;

  void SetUp() override {
    ASSERT_TRUE(gui.exposed());
    gui.windows.main().resize(1700, 1250);
    // 1.6 pixels to a drawing unit: the capitals of a text of size 48 stand about 64 pixels high.
    ASSERT_TRUE(SetView(p, 0, 0, p.canvas().pixelWidth() / 1.6, p.canvas().pixelHeight() / 1.6));
    RedrawAll(p);
  }
  float width() { return float(p.canvas().pixelWidth() / 1.6); }
  float height() { return float(p.canvas().pixelHeight() / 1.6); }

  void palette(const char* button) { QTest::mouseClick(gui.windows.main().control(button), Qt::LeftButton); }
  // A click on the drawing point (x, y), the cursor moved there first; with the point snap held
  // when `snapped`.
  void click(float x, float y, bool snapped = false, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = gui.surface()->toWidget(x, y).toPoint();
    if (snapped) QTest::keyPress(gui.surface(), Qt::Key_Control);
    QTest::mouseMove(gui.surface(), at);
    QTest::mouseClick(gui.surface(), button, Qt::NoModifier, at);
    if (snapped) QTest::keyRelease(gui.surface(), Qt::Key_Control);
  }
  int line(float x1, float y1, float x2, float y2) {
    palette("Command1");  // "LI"
    click(x1, y1);
    click(x2, y2);
    click(x2, y2, false, Qt::RightButton);
    return p.entCount - 1;
  }
  int last(EntityType type) {
    EXPECT_EQ(p.entType[p.entCount - 1], type);
    return p.entCount - 1;
  }

  // The surface as shown.
  Ink shown() { return Ink(gui.surface()->grab().toImage(), false); }
  // Every entity printed at the fitted scale into a PDF file, read back at 200 dots to the inch,
  // without the banner in the top-left corner of the printable area.
  Ink printed() {
    const QString pdf = folder.filePath("page.pdf");
    gui.platform.printer.printToPdf(pdf);
    for (int i = 1; i < p.entCount; ++i)
      if (p.entStatus[i] == Status::On) p.entStatus[i] = Status::Sel;
    EXPECT_TRUE(ClickControl(p, "picset"));
    EXPECT_TRUE(RaiseEvent(p, "frmprintset.Command1", Event::Click));
    test::RunPdfTool("pdftoppm", {"-r", "200", "-gray", "-singlefile", pdf, pdf});
    Ink ink(QImage(pdf + ".pgm"), true);
    const QPointF corner = gui.platform.printer.qprinter().pageLayout().paintRect(QPageLayout::Point).topLeft();
    constexpr double kPixelsPerPoint = 200.0 / 72;
    ink.blank.push_back(QRect(0, 0, int((corner.x() + 80) * kPixelsPerPoint), int((corner.y() + 16) * kPixelsPerPoint)));
    return ink;
  }
  // The surface as shown and every entity printed, each with the frame the line `guide` along the
  // bottom gives.
  struct Pictures {
    Ink screen, paper;
    std::optional<test::SceneFrame> screenFrame, paperFrame;
  };
  Pictures showAndPrint(int guide) {
    Pictures made{shown(), printed(), std::nullopt, std::nullopt};
    const QPointF from = Scene(p.entX1[guide], p.entY1[guide]), to = Scene(p.entX2[guide], p.entY2[guide]);
    made.screenFrame = test::FrameFromGuide(made.screen, 0, from.x(), to.x(), from.y());
    made.paperFrame = test::FrameFromGuide(made.paper, 0, from.x(), to.x(), from.y());
    return made;
  }
};

TEST_F(CommandTextSizeTest, ValuesAndPlacedTextStandWhereTheirRulesPutThemAsLargeOnPaperAsOnTheScreen) {
  const float w = width(), h = height();
  ASSERT_GT(w, 700);
  ASSERT_GT(h, 450);
  const float a = p.arrowSize;  // the height of a dimension's value; Place Text's size is the same
  ASSERT_EQ(p.textSize, a);

  // The guide along the bottom, below everything else.
  const int guide = line(40, h - 20, w - 40, h - 20);
  ASSERT_EQ(p.entType[guide], EntityType::Line);

  // An ortho dimension over a line 300 long.
  const int measured = line(40, h - 100, 340, h - 100);
  palette("Command11");  // "OD"
  click(p.entX1[measured], p.entY1[measured], true);
  click(p.entX2[measured], p.entY2[measured], true);
  click(340, h - 200);
  const int ortho = last(EntityType::OrthoDimension);
  click(340, h - 200, false, Qt::RightButton);

  // An angular dimension of the right angle between two lines 120 long, its arc 200 from their
  // vertex: the lines' far ends stay clear of its value.
  const float vx = 450, vy = h - 60;
  line(vx, vy, vx + 120, vy);
  line(vx, vy, vx, vy - 120);
  palette("Command13");  // "AD"
  click(vx, vy, true);
  click(vx + 120, vy, true);
  click(vx, vy - 120, true);
  click(vx + 200 * std::sqrt(0.5f), vy - 200 * std::sqrt(0.5f));
  const int angular = last(EntityType::AngularDimension);

  // A radial dimension of a circle of radius 60, its shoulder up and to the right.
  palette("Command2");  // "C2"
  click(100, 120);
  click(160, 120);
  click(160, 120, false, Qt::RightButton);
  last(EntityType::Circle);
  palette("Command12");  // "RD"
  click(160, 120);
  click(200, 60);
  const int radial = last(EntityType::RadialDimension);

  // A right-justified line of Place Text, its anchor at the right.
  ASSERT_TRUE(ClickControl(p, "tk9"));
  palette("Command15");  // "TP"
  click(w - 60, 140);
  for (char key : std::string("RIGHTSIDE\r")) test::TypeKey(key);
  const int text = last(EntityType::Text);
  ASSERT_EQ(p.entY2[text], 1);

  struct Measured {
    const char* what;
    TextPlace place;
    double within;                  // of its width: where it stands from its reference point
    enum { Middle, End, None } by;  // the radial value is placed by its start, not by its width
  };
  // The ortho value over the middle of its line, between 0.3 and 2.2 arrow sizes above it.
  const QPointF middle = (Scene(p.entX3[ortho], p.entY3[ortho]) + Scene(p.entX4[ortho], p.entY4[ortho])) / 2;
  // The angular value hangs from 1.5 arrow sizes outside the arc, on the bisector.
  const double bisector = (p.entAngle1[angular] + p.entAngle2[angular]) / 2, out = p.entRadius[angular] + 1.5 * a;
  const QPointF onBisector = Scene(p.entX1[angular], p.entY1[angular]) +
                             out * QPointF(std::cos(bisector), std::sin(bisector));
  const std::vector<Measured> texts = {
      {"ortho dimension", {middle, 0, -140, 140, 0.3 * a, 2.2 * a}, 0.10, Measured::Middle},
      {"angular dimension", {onBisector, p.entAngle3[angular], -4 * a, 4 * a, -1.3 * a, 0.1 * a}, 0.08,
       Measured::Middle},
      {"radial dimension", {Scene(p.entX5[radial], p.entY5[radial]), 0, -0.15 * a, 6 * a, -1.3 * a, 0.1 * a}, 0,
       Measured::None},
      {"Place Text, right-justified", {Scene(p.entX4[text], p.entY4[text]), 0, -8 * a, 2 * a, -1.5 * a, 0.5 * a},
       0.08, Measured::End},
  };

  const Pictures pictures = showAndPrint(guide);
  const Ink &screenInk = pictures.screen, &paperInk = pictures.paper;
  const auto &screenFrame = pictures.screenFrame, &paperFrame = pictures.paperFrame;
  ASSERT_TRUE(screenFrame && paperFrame);
  // The capitals of a text of size s stand kCapitalsPerSize s high on the screen and on paper, in
  // whatever face the machine draws the text's font in.
  const double screenCapitals = kCapitalsPerSize, paperCapitals = kCapitalsPerSize;
  for (const Measured& m : texts) {
    SCOPED_TRACE(m.what);
    const TextInk screen = test::MeasureTextInk(screenInk, *screenFrame, m.place);
    const TextInk paper = test::MeasureTextInk(paperInk, *paperFrame, m.place);
    ASSERT_TRUE(screen.found && paper.found);
    EXPECT_GE(screen.capitals * screenFrame->pixelsPerUnit, 50);
    EXPECT_GE(paper.capitals * paperFrame->pixelsPerUnit, 50);
    EXPECT_NEAR(screen.capitals / a, screenCapitals, 0.04 * screenCapitals) << "on the screen";
    EXPECT_NEAR(paper.capitals / a, paperCapitals, 0.04 * paperCapitals) << "on paper";
    EXPECT_NEAR(paper.width() / screen.width(), 1, 0.04) << "as wide on paper as on the screen";
    for (const TextInk& t : {screen, paper}) {
      if (m.by == Measured::Middle) {
        EXPECT_LE(std::fabs(t.middle()), m.within * t.width()) << t.start << ".." << t.end;
      }
      if (m.by == Measured::End) {
        EXPECT_LE(std::fabs(t.end), m.within * t.width()) << t.start << ".." << t.end;
      }
    }
  }
}

// Text > Change Select Font gives a right-justified line of Place Text another face, chosen in the
// font dialog as a user chooses it: the copy in WenQuanYi Zen Hei, whose capitals stand lower in
// its em than DejaVu Serif's, stands as high as the size rule has it, its end on its anchor, as
// large on paper as on the screen.
TEST_F(CommandTextSizeTest, ATextGivenAnotherFaceStandsAsHighOnItsAnchorOnTheScreenAndOnPaper) {
  const float w = width(), h = height();
  const float a = p.textSize;
  const int guide = line(40, h - 20, w - 40, h - 20);
  ASSERT_TRUE(ClickControl(p, "tk9"));
  palette("Command15");  // "TP"
  click(w / 2, 140);
  for (char key : std::string("RIGHTSIDE\r")) test::TypeKey(key);
  const int text = last(EntityType::Text);

  palette("Command20");  // "OS": a text is picked at its draw position
  click(p.entX1[text], p.entY1[text]);
  ASSERT_EQ(p.entStatus[text], Status::Sel);
  click(w / 2, h / 2, false, Qt::RightButton);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentFont(QFont("WenQuanYi Zen Hei"));
    dialog->accept();
  });
  gui.windows.main().menuAction("tk14")->trigger();
  const int copy = last(EntityType::Text);
  ASSERT_NE(copy, text);
  ASSERT_EQ(p.entFont[copy], "WenQuanYi Zen Hei");
  ASSERT_LT(FaceCapitals("WenQuanYi Zen Hei"), 0.97 * FaceCapitals("Garamond")) << "a face of lower capitals";

  const Pictures pictures = showAndPrint(guide);
  ASSERT_TRUE(pictures.screenFrame && pictures.paperFrame);
  const TextPlace place{Scene(p.entX4[copy], p.entY4[copy]), 0, -8 * a, 2 * a, -1.5 * a, 0.5 * a};
  const TextInk screen = test::MeasureTextInk(pictures.screen, *pictures.screenFrame, place);
  const TextInk paper = test::MeasureTextInk(pictures.paper, *pictures.paperFrame, place);
  ASSERT_TRUE(screen.found && paper.found);
  for (const TextInk& t : {screen, paper}) {
    EXPECT_NEAR(t.capitals / a, kCapitalsPerSize, 0.04 * kCapitalsPerSize) << t.start << ".." << t.end;
    EXPECT_LE(std::fabs(t.end), 0.08 * t.width()) << t.start << ".." << t.end;
  }
  EXPECT_NEAR(paper.width() / screen.width(), 1, 0.03);
}

}  // namespace
}  // namespace tav
