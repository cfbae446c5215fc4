// Texts an edit gives a new size or font, measured by the program's real text metrics: a text in
// another font stands on its anchor and is allowed its new width, and a text scaled up is drawn
// while any of its ink is in view. So is a text placed from an associate, which a Text Edit that
// changes nothing leaves where it was placed, and so is a text of a layer file written before
// placed texts stood on that rule.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/text_width_factor.h"
#include "engine/surface_events.h"
#include "files/drawing_reader.h"
#include "files/drawing_records.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "platform/desktop_services.h"
#include "program/event_registry.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text_metrics.h"
#include "render/redraw.h"
#include "settingsui/change_properties.h"
#include "support/drawing_fixtures.h"
#include "support/fakes.h"
#include "support/form_events.h"
#include "support/recording_canvas.h"

namespace tav {
namespace {

constexpr float kSize = 48;

// The direction along a text of `degrees`, y downward.
PointD Along(double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {std::cos(a), -std::sin(a)};
}

// How far a text starts back from its anchor, in measured widths.
double BackOffset(float justification) { return justification == 0 ? 0 : justification == 2 ? 0.375 : 0.825; }

// A program on a surface of the caller's choice with the Qt text metrics; the other services
// are the tests' fakes. The view shows one drawing unit a pixel from the origin.
template <typename Surface>
struct RealMetricsProgram {
  Surface canvas;
  QtTextMetrics metrics;
  test::MemorySettingsStore settings;
  test::RecordingPrinter printer;
  test::MemoryFileSystem files;
  test::FakeDesktopServices desktop;
  Program p{Platform{canvas, metrics, settings, printer, files, desktop}};

  template <typename... SurfaceArgs>
  explicit RealMetricsProgram(SurfaceArgs... args) : canvas(args...) {
    setView(0, 0, float(canvas.pixelWidth()), float(canvas.pixelHeight()));
  }
  void setView(float left, float top, float width, float height) {
    canvas.setScale(left, top, width, height);
    p.viewXMin = left, p.viewYMin = top, p.viewXMax = left + width, p.viewYMax = top + height;
  }

  // A selected text of `text` and `size` placed at `anchor` as Place Text places it, in `font`.
  int placeText(const std::string& text, const std::string& font, float size, PointF anchor, float justification,
                double degrees) {
    const double back = BackOffset(justification) * metrics.textWidth(text, font, size, false);
    const PointD along = Along(degrees);
    const int i = test::AddShownEntity(p, 6, makeRgb(255, 255, 0),
                                       {float(anchor.x - back * along.x), float(anchor.y - back * along.y), size,
                                        justification, 0, 0, anchor.x, anchor.y});
    p.entText[i] = text;
    p.entFont[i] = font;
    p.entRadius[i] = 1.2f * metrics.textWidth(text, font, size, false);
    p.entAngle1[i] = degrees;
    p.entStatus[i] = Status::Sel;
    return i;
  }
};

// The columns of the image that hold yellow ink, from left to right.
std::vector<int> InkColumns(const QImage& image) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qRed(image.pixel(x, y)) > 128 && qGreen(image.pixel(x, y)) > 128) {
        columns.push_back(x);
        break;
      }
  return columns;
}

// Change Select Font to a face of other widths: the copy keeps its anchor, a centred or right
// one starts where the rule places it for its width in the new face, and every copy is allowed
// 1.2 times that width.
TEST(RefittedText, ATextInAnotherFontStandsOnItsAnchorAndIsAllowedItsNewWidth) {
  struct Case {
    const char* face;
    double degrees;
  } cases[] = {{"DejaVu Sans Mono", 0}, {"WenQuanYi Zen Hei", 30}};
  const std::string text = "Ground floor plan";
  for (const Case& c : cases) {
    for (float justification : {0.0f, 1.0f, 2.0f}) {
      SCOPED_TRACE(testing::Message() << c.face << " at " << c.degrees << " degrees, justification " << justification);
      RealMetricsProgram<test::RecordingCanvas> r;
      Program& p = r.p;
      const float before = r.metrics.textWidth(text, "DejaVu Sans", kSize, false);
      const float after = r.metrics.textWidth(text, c.face, kSize, false);
      ASSERT_GT(std::fabs(after - before), 0.05f * before) << "a face of other widths";
      const PointF anchor{400, 300};
      const int i = r.placeText(text, "DejaVu Sans", kSize, anchor, justification, c.degrees);
      r.desktop.fontAnswer = FontChoice{.face = c.face};
      frmMain::tk14_Click(p);
      ASSERT_EQ(p.entCount, i + 2);
      const int copy = i + 1;
      EXPECT_EQ(p.entFont[copy], c.face);
      EXPECT_EQ((PointF{p.entX4[copy], p.entY4[copy]}), anchor);
      EXPECT_EQ(p.entY2[copy], justification);
      const double back = BackOffset(justification) * after;
      const PointD along = Along(c.degrees);
      EXPECT_NEAR(p.entX1[copy], anchor.x - back * along.x, 1e-3 * kSize);
      EXPECT_NEAR(p.entY1[copy], anchor.y - back * along.y, 1e-3 * kSize);
      EXPECT_FLOAT_EQ(p.entRadius[copy], 1.2f * after);
    }
  }
}

// Scale 2 and 3 of a text, then a view whose left edge cuts the ink the surface draws of it:
// what shows of it is drawn.
TEST(RefittedText, ATextScaledUpIsDrawnWhileItsTailIsInView) {
  struct Case {
    float factor;
    double degrees;
  } cases[] = {{2, 0}, {3, 0}, {2, 30}, {3, 30}};
  const std::string text = "Floor plan";
  constexpr float size = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Scale " << c.factor << " at " << c.degrees << " degrees");
    // 1000 by 800 pixels, a drawing unit each; the text starts at (20, 700).
    RealMetricsProgram<QtCanvas> r(1000, 800, 96);
    Program& p = r.p;
    const int i = r.placeText(text, "DejaVu Sans", size, {20, 700}, 0, c.degrees);
    // Scale from the Edits palette: the reference point on the text's start, then the factors.
    RedrawAll(p);
    frmMain::Command20_Click(p);  // "OS"
    frmMain::pic1_MouseDown(p, 2, 0, 0, 0);
    ASSERT_TRUE(RaiseEvent(p, "frmedit.Command9", Event::Click));
    frmMain::pic1_MouseDown(p, 1, 0, 20, 700);
    const std::string factor = std::to_string(int(c.factor));
    test::TypeKeys(p, "frmMain.entry", factor + "\r");
    test::TypeKeys(p, "frmMain.entry", factor + "\r");
    ASSERT_EQ(p.entCount, i + 2);
    const int copy = i + 1;
    ASSERT_NEAR(p.entX2[copy], c.factor * size, 1e-3 * size);

    // The ink of the whole text, then of a view whose left edge lies at 0.9 of its extent.
    auto inkColumns = [&] { return InkColumns(r.canvas.image()); };
    RedrawAll(p);
    const std::vector<int> whole = inkColumns();
    ASSERT_FALSE(whole.empty());
    ASSERT_LT(whole.back(), r.canvas.pixelWidth() - 1) << "the whole text in view";
    const float cut = 20 + 0.9f * float(whole.back() - 20);
    r.setView(cut, 0, 1000, 800);
    RedrawAll(p);
    EXPECT_FALSE(inkColumns().empty()) << "the tail from " << cut << " to " << whole.back() << " is drawn";
  }
}

// A right text of width factor 2 in an associate, placed: a view whose left edge cuts its ink at
// 0.9 of its extent still draws its tail, and Text Edit with nothing typed leaves its start where
// it was placed.
TEST(RefittedText, ATextPlacedFromAnAssociateStaysUnderTextEditAndIsDrawnWhileItsTailIsInView) {
  RealMetricsProgram<QtCanvas> r(1000, 800, 96);
  Program& p = r.p;
  frmMain::Form_Load(p);
  r.setView(0, 0, 1000, 800);
  const int member = test::AddShownEntity(p, 16, makeRgb(255, 255, 0), {0, 0, 20, 1});  // right-justified
  p.entText[member] = "TITLE BLOCK";
  p.entFont[member] = "DejaVu Sans";
  p.entTermStyle[member] = StoredTextWidthFactor(2);
  p.entStatus[member] = Status::Out;
  p.entAssoc[member] = "Title";
  ASSERT_TRUE(ClickControl(p, "ass3"));  // Associates > Place
  ListBox& list = p.frmMain.List1;
  list.listIndex = int(std::find(list.items.begin(), list.items.end(), "Title") - list.items.begin());
  ASSERT_LT(list.listIndex, int(list.items.size()));
  RaiseEvent(p, "frmMain.List1", Event::Click);
  frmMain::pic1_MouseMove(p, 0, 0, 20, 700);
  frmMain::pic1_MouseDown(p, 1, 0, 20, 700);
  const int placed = p.entCount - 1;
  ASSERT_EQ(p.entType[placed], EntityType::Text);
  ASSERT_EQ((PointF{p.entX1[placed], p.entY1[placed]}), (PointF{20, 700}));

  RedrawAll(p);
  const std::vector<int> whole = InkColumns(r.canvas.image());
  ASSERT_FALSE(whole.empty());
  ASSERT_LT(whole.back(), r.canvas.pixelWidth() - 1) << "the whole text in view";
  const float cut = 20 + 0.9f * float(whole.back() - 20);
  r.setView(cut, 0, 1000, 800);
  RedrawAll(p);
  EXPECT_FALSE(InkColumns(r.canvas.image()).empty()) << "the tail from " << cut << " to " << whole.back() << " is drawn";

  r.setView(0, 0, 1000, 800);
  frmMain::Command16_Click(p);  // "TE"
  frmMain::pic1_MouseDown(p, 1, 0, 20, 700);
  ASSERT_EQ(p.entStatus[placed], Status::Sel) << "picked";
  int enter = 13;
  frmMain::pic1_KeyPress(p, enter);
  const int edited = p.entCount - 1;
  ASSERT_EQ(edited, placed + 1);
  EXPECT_EQ(p.entText[edited], "TITLE BLOCK");
  EXPECT_NEAR(p.entX1[edited], 20, 1e-3);
  EXPECT_NEAR(p.entY1[edited], 700, 1e-3);
}

// A layer file holding a right text of factor 2 at 30 degrees as the program once placed one from
// an associate: its anchor 0.9 of its measured length past its start, no allowance. Loaded, the
// text is drawn while only its tail is in view, and a Text Edit that changes nothing leaves it.
TEST(RefittedText, ATextOfAnEarlierLayerFileStaysUnderTextEditAndIsDrawnWhileItsTailIsInView) {
  RealMetricsProgram<QtCanvas> r(1000, 800, 96);
  Program& p = r.p;
  frmMain::Form_Load(p);
  const PointF start{20, 700};
  const double degrees = 30;
  EntityRecord text;
  text.type = EntityType::Text, text.layer = 1, text.x1 = start.x, text.y1 = start.y, text.x2 = 20, text.y2 = 1;
  text.termStyle = StoredTextWidthFactor(2), text.angle1 = degrees;
  text.text = "TITLE BLOCK", text.font = "DejaVu Sans", text.colour = makeRgb(255, 255, 0);
  const double length = 2 * r.metrics.textWidth(text.text, text.font, text.x2, false);
  const PointD along = Along(degrees);
  text.x4 = float(start.x + 0.9 * length * along.x), text.y4 = float(start.y + 0.9 * length * along.y);
  r.files.contents["/notes.zkd"] = test::DrawingFileOf({test::DrawingHeader(), text});

  r.setView(float(start.x + 0.8 * length * along.x), 0, 1000, 800);  // the view's left edge at 0.8 of it
  ASSERT_EQ(ReadDrawingFile(p, "/notes.zkd", DrawingReadMode::LoadLayer, 2), FileResult::Done);
  const int loaded = p.entCount - 1;
  EXPECT_FALSE(InkColumns(r.canvas.image()).empty()) << "the tail is drawn by the load";

  r.setView(0, 0, 1000, 800);
  frmMain::Command16_Click(p);  // "TE"
  frmMain::pic1_MouseDown(p, 1, 0, start.x, start.y);
  ASSERT_EQ(p.entStatus[loaded], Status::Sel) << "picked";
  int enter = 13;
  frmMain::pic1_KeyPress(p, enter);
  const int edited = p.entCount - 1;
  ASSERT_EQ(edited, loaded + 1);
  EXPECT_NEAR(p.entX1[edited], start.x, 1e-3);
  EXPECT_NEAR(p.entY1[edited], start.y, 1e-3);
}

}  // namespace
}  // namespace tav
