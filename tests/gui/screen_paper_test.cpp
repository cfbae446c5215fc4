// A text is the same size, on the same baseline, on the screen and on paper, in whatever face the
// machine draws it: the program shows a drawing on a display of the test's own (Xvfb) and prints
// it (--print, read back with pdftoppm), in several locales, whose faces differ. Each line's ink
// is measured in drawing units on both: as long within 3 %, starting and standing on its baseline
// within 3 % of the text's size of each other. And an MTEXT's stacks keep on paper the gaps the
// screen shows between their parts, their bars and the words beside them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dxf/dxf_fixture.h"
#include "gui/drawing_file.h"
#include "gui/program_pictures.h"
#include "gui/text_ink.h"
#include "gui/x_display.h"
#include "platform/text_size.h"

namespace tav {
namespace {

using test::Ink;
using test::TextInk;
using test::DxfText;
using test::TextPlace;

// One text of each script, each in the default font: a line of the same size each. The Latin one
// of flat capitals, whose height shows.
constexpr const char* kLineOfEachScript[] = {
    "HAMBURG", "Москва", "Αθήνα", "北京市", "東京タワー", "서울시", "กรุงเทพ", "القاهرة", "ירושלים",
};
constexpr float kLineSize = 48;  // drawing units
// Two columns of five, each text's corner this far from the one beside and below it: a text's em
// comes out near 100 pixels on the screen, so that its pixels count for little.
constexpr int kLinesPerColumn = 5;
constexpr float kColumnSpacing = 9 * kLineSize, kLineSpacing = 2.2f * kLineSize;
constexpr float kMarkFrom = -1.5f * kLineSize;  // each text's short line on its baseline, left of it
constexpr float kMarkTo = -0.3f * kLineSize;
constexpr float kLinesGuideTo = kColumnSpacing + 7 * kLineSize;  // the guide along the bottom, from kMarkFrom

// The top-left corner of the k-th text, and its baseline (drawing units, y down).
QPointF LineCorner(std::size_t k) {
  return QPointF(kColumnSpacing * float(k / kLinesPerColumn), kLineSpacing * float(k % kLinesPerColumn));
}
float LineBaselineOf(std::size_t k) { return float(LineCorner(k).y()) + float(kBaselinePerSize) * kLineSize; }
float LinesGuideY() { return kLinesPerColumn * kLineSpacing + 0.5f * kLineSize; }

// The scene of a picture: drawing units, y up.
QPointF DrawingScene(float x, float y) { return QPointF(x, -y); }

// How far a text's ink reaches below and above its baseline (from the place's reference point,
// across its direction), in scene units.
std::pair<double, double> InkAcross(const Ink& ink, const test::SceneFrame& frame, const TextPlace& place) {
  double lowest = 1e300, highest = -1e300;
  for (const QPointF& pixel : ink.pixels()) {
    const QPointF d = frame.toScene(pixel) - place.reference;
    if (d.x() < place.from || d.x() > place.to || d.y() < place.below || d.y() > place.above) continue;
    lowest = std::min(lowest, d.y()), highest = std::max(highest, d.y());
  }
  return {lowest, highest};
}

struct ScreenAndPaperTest : testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<test::XDisplay> x;

  QString home() const { return folder.path(); }
  Ink shown(const QString& file, const QString& locale) {
    if (!x) x = std::make_unique<test::XDisplay>(1920, 1440);
    return test::ShownByProgram(*x, home(), file, locale);
  }
  std::optional<test::SceneFrame> frame(const Ink& ink, double x0, double x1, double y) {
    return test::FrameFromGuide(ink, 0, x0, x1, y);
  }
};

// Every text of a script, each with a short line on its baseline, shown and printed under each
// locale: each line is as long on paper as on the screen, starts at the same place and stands on
// the same baseline; the Latin line's capitals stand kCapitalsPerSize of the size high on its
// baseline on both.
TEST_F(ScreenAndPaperTest, EachScriptsLineIsAsLargeOnTheSameBaselineOnPaperAsOnTheScreenInEveryLocale) {
  const QString drawing = folder.filePath("scripts.zkd");
  {
    test::DrawingFile file;
    for (std::size_t k = 0; k < std::size(kLineOfEachScript); ++k) {
      const QPointF corner = LineCorner(k);
      file.text(float(corner.x()), float(corner.y()), kLineSize, kLineOfEachScript[k]);
      file.line(float(corner.x()) + kMarkFrom, LineBaselineOf(k), float(corner.x()) + kMarkTo, LineBaselineOf(k));
    }
    file.line(kMarkFrom, LinesGuideY(), kLinesGuideTo, LinesGuideY());
    ASSERT_EQ(file.write(drawing), FileResult::Done);
  }
  for (const QString locale : {"C.UTF-8", "ru_RU.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8", "th_TH.UTF-8"}) {
    SCOPED_TRACE(locale.toStdString());
    const Ink screenInk = shown(drawing, locale);
    if (!x->running()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
    const Ink paperInk = test::PrintedByProgram(home(), drawing, locale);
    ASSERT_FALSE(screenInk.image.isNull());
    ASSERT_FALSE(paperInk.image.isNull());
    const QPointF from = DrawingScene(kMarkFrom, LinesGuideY()), to = DrawingScene(kLinesGuideTo, LinesGuideY());
    const auto screenFrame = frame(screenInk, from.x(), to.x(), from.y());
    const auto paperFrame = frame(paperInk, from.x(), to.x(), from.y());
    ASSERT_TRUE(screenFrame && paperFrame);
    for (std::size_t k = 0; k < std::size(kLineOfEachScript); ++k) {
      SCOPED_TRACE(kLineOfEachScript[k]);
      // From the start of the baseline, clear of the short line and of the texts above and below.
      const TextPlace place{DrawingScene(float(LineCorner(k).x()), LineBaselineOf(k)), 0, -0.2 * kLineSize,
                            7.2 * kLineSize, -0.6 * kLineSize, 1.3 * kLineSize};
      const TextInk screen = test::MeasureTextInk(screenInk, *screenFrame, place);
      const TextInk paper = test::MeasureTextInk(paperInk, *paperFrame, place);
      ASSERT_TRUE(screen.found && paper.found);
      // An em of at least 40 pixels on the screen.
      EXPECT_GE(kLineSize * TextEmPerSize(kReferenceCapitals) * screenFrame->pixelsPerUnit, 40);
      const auto [screenLow, screenHigh] = InkAcross(screenInk, *screenFrame, place);
      const auto [paperLow, paperHigh] = InkAcross(paperInk, *paperFrame, place);
      const std::string figures = "screen " + std::to_string(screen.start) + ".." + std::to_string(screen.end) +
                                  " by " + std::to_string(screenLow) + ".." + std::to_string(screenHigh) + ", paper " +
                                  std::to_string(paper.start) + ".." + std::to_string(paper.end) + " by " +
                                  std::to_string(paperLow) + ".." + std::to_string(paperHigh);
      EXPECT_NEAR(paper.width() / screen.width(), 1, 0.03) << figures;
      EXPECT_NEAR(paper.start, screen.start, 0.03 * kLineSize) << figures;
      // Its letters reach as far below and above the baseline on both.
      EXPECT_NEAR(paperLow, screenLow, 0.03 * kLineSize) << "the baseline: " << figures;
      EXPECT_NEAR(paperHigh, screenHigh, 0.03 * kLineSize) << "the baseline: " << figures;
      if (k == 0) {
        for (const TextInk& t : {screen, paper}) {
          EXPECT_NEAR(t.bottom, 0, 0.03 * kLineSize) << "on the line: " << figures;
          EXPECT_NEAR(t.capitals, kCapitalsPerSize * kLineSize, 0.04 * kCapitalsPerSize * kLineSize) << figures;
        }
      }
    }
  }
}

// The stretches of a rectangle of a picture (from `place`, scene units) that hold no ink, along
// its baseline (`across` false) or across it, each at least `least` long and between inked ones.
std::vector<std::pair<double, double>> GapsOfInk(const Ink& ink, const test::SceneFrame& frame, const TextPlace& place,
                                            bool across, double least) {
  const double step = 0.5 / frame.pixelsPerUnit;
  const double lo = across ? place.below : place.from, hi = across ? place.above : place.to;
  std::vector<bool> inked(std::size_t((hi - lo) / step) + 1, false);
  for (const QPointF& pixel : ink.pixels()) {
    const QPointF d = frame.toScene(pixel) - place.reference;
    if (d.x() < place.from || d.x() > place.to || d.y() < place.below || d.y() > place.above) continue;
    inked[std::size_t(((across ? d.y() : d.x()) - lo) / step)] = true;
  }
  std::vector<std::pair<double, double>> gaps;
  std::size_t k = 0;
  while (k < inked.size() && !inked[k]) ++k;
  while (k < inked.size()) {
    std::size_t end = k;
    while (end < inked.size() && !inked[end]) ++end;
    if (end < inked.size() && end > k && double(end - k) * step >= least)
      gaps.emplace_back(lo + double(k) * step, lo + double(end) * step);
    k = end;
    while (k < inked.size() && inked[k]) ++k;
  }
  return gaps;
}

// MTEXTs of a fraction over a bar, "A ½ B", and of a tolerance beside its value, "12.5" with +0.1
// over -0.2, shown and printed: across the fraction the gaps between the "1", the bar and the "2",
// and along the value's line the gap between "12.5" and "-0.2", are the screen's on paper, within
// 4 % of the text's height, and there on both.
TEST_F(ScreenAndPaperTest, AnMTextsStacksKeepTheirGapsOnPaper) {
  const auto mtext = [](const char* x, const char* y, const char* text) {
    return DxfText({"  0", "MTEXT", "100", "AcDbEntity", "  8", "0", " 62", "7", "100", "AcDbMText", " 10", x, " 20", y,
                    " 30", "0.0", " 40", "1", " 71", "1", "  1", text});
  };
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  0", "ENDSEC", "  0",
               "SECTION", "  2", "ENTITIES", "  0", "LINE", "  8", "0", " 62", "7", " 10", "0", " 20", "-2.5", " 30",
               "0", " 11", "12", " 21", "-2.5", " 31", "0"}) +
      mtext("0", "4", "A \\S1/2; B") + mtext("6", "1", "12.5\\S+0.1^-0.2;") +
      DxfText({"  0", "ENDSEC", "  0", "EOF"});
  const QString path = folder.filePath("stacks.dxf");
  {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), qint64(file.size()));
  }
  const Ink screenInk = shown(path, {});
  if (!x->running()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  const Ink paperInk = test::PrintedByProgram(home(), path);
  const auto screenFrame = frame(screenInk, 0, 12, -2.5), paperFrame = frame(paperInk, 0, 12, -2.5);
  ASSERT_TRUE(screenFrame && paperFrame);
  struct Case {
    const char* what;
    TextPlace place;  // inches of the file
    bool across;
    std::size_t gaps;  // at least
  };
  const Case cases[] = {
      // The fraction's column: from the "2" up through the bar to the "1".
      {"across the fraction", {{0, 4}, 0, 1.55, 2.15, -2.6, 0.2}, true, 2},
      // The value's line: "12.5", then "-0.2".
      {"along the value", {{6, 1}, 0, -0.1, 7, -1.5, -0.6}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto screen = GapsOfInk(screenInk, *screenFrame, c.place, c.across, 0.15);
    const auto paper = GapsOfInk(paperInk, *paperFrame, c.place, c.across, 0.15);
    ASSERT_GE(screen.size(), c.gaps);
    ASSERT_EQ(paper.size(), screen.size()) << "parts that touch on paper";
    for (std::size_t k = 0; k < screen.size(); ++k) {
      EXPECT_NEAR(paper[k].first, screen[k].first, 0.04);
      EXPECT_NEAR(paper[k].second, screen[k].second, 0.04);
    }
  }
}

}  // namespace
}  // namespace tav
