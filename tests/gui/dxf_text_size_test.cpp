// The texts of two DXF files as the program shows them on a real X display (Xvfb, 96 dots to the
// inch) and as it prints them (--print into a PDF file, read back with pdftoppm), turned by 0, 30
// and 90 degrees: the capitals of a text 1 inch high stand 1 inch high on the screen and 1.02 on
// paper; texts stand where their justification puts them; a dimension's value stands over the
// middle of its line; and a text is as wide on paper as on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dxf/dxf_fixture.h"
#include "gui/pdf_read_back.h"
#include "gui/program_process.h"
#include "gui/text_ink.h"
#include "gui/waits.h"
#include "gui/x_display.h"

namespace tav {
namespace {

using test::DxfText;
using test::Ink;
using test::TextInk;
using test::TextPlace;

std::string Number(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A scene drawn in inches along its own axes, its x axis turned by `degrees` in the file.
struct Turned {
  double degrees;
  // A point of the scene as the file holds it: code, code + 10, code + 20.
  std::string point(int code, double x, double y) const {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    return DxfText({" " + std::to_string(code), Number(x * c - y * s), " " + std::to_string(code + 10),
                    Number(x * s + y * c), " " + std::to_string(code + 20), "0.0"});
  }
};

// Every scene has its guide at its bottom: 12 inches long, its middle at x = 10.
constexpr double kGuideFrom = 4, kGuideTo = 16, kGuideY = -1.5;

std::string DxfFile(const std::string& header, const std::string& entities) {
  return DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015"}) + header +
         DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"}) + entities +
         DxfText({"  0", "ENDSEC", "  0", "EOF"});
}

std::string Guide(const Turned& t) {
  return DxfText({"  0", "LINE", "  8", "0", " 62", "7"}) + t.point(10, kGuideFrom, kGuideY) +
         t.point(11, kGuideTo, kGuideY);
}

// A TEXT 1 inch high placed by its point (x, y) and justification (groups 72 and 73).
std::string Text(const Turned& t, const char* text, double x, double y, int horizontal, int vertical) {
  return DxfText({"  0", "TEXT", "  8", "0", " 62", "7"}) + t.point(10, x, y) +
         DxfText({" 40", "1", "  1", text, " 50", Number(t.degrees), " 72", std::to_string(horizontal), " 73",
                  std::to_string(vertical)}) +
         t.point(11, x, y);
}

// The first file: "LEFTSIDE" starting at x = 10, "RIGHTSIDE" ending there on the bottom of its
// letters, "CENTRED" centred there on the middle of its capitals, and an MTEXT attached there by
// its middle, each 1 inch high.
std::string TextsFile(const Turned& t) {
  return DxfFile("", Guide(t) + Text(t, "LEFTSIDE", 10, 0, 0, 0) + Text(t, "RIGHTSIDE", 10, 2.5, 2, 1) +
                         Text(t, "CENTRED", 10, 5.5, 1, 2) + DxfText({"  0", "MTEXT", "  8", "0", " 62", "7"}) +
                         t.point(10, 10, 8) +
                         DxfText({" 40", "1", " 71", "5", "  1", "MTEXTED", " 50", Number(t.degrees)}));
}

// The second file: a linear DIMENSION from (0, 0) to (20, 0), its line at y = 3, without a
// block, its text 1 inch high by the header: the program makes it an ortho dimension of its own,
// valued 1'-8".
std::string DimensionFile(const Turned& t) {
  return DxfFile(DxfText({"  9", "$DIMTXT", " 40", "1.0", "  9", "$DIMSCALE", " 40", "1.0"}),
                 Guide(t) + DxfText({"  0", "DIMENSION", "  8", "0", " 62", "7", "100", "AcDbDimension"}) +
                     t.point(10, 0, 3) +
                     DxfText({" 70", "0", "  1", "", "100", "AcDbAlignedDimension"}) + t.point(13, 0, 0) +
                     t.point(14, 20, 0) + DxfText({" 50", Number(t.degrees), "100", "AcDbRotatedDimension"}));
}

// What each text must show, by the place its file gives it (x = 10 on its own line).
enum class Stands { Starting, Ending, Centred };
struct Expected {
  const char* name;
  TextPlace place;
  Stands stands;
  double within;  // of its width
  bool capitals;  // 1 inch high
};

const std::vector<Expected> kTexts = {
    {"LEFTSIDE", {{10, 0}, 0, -9, 9, -0.6, 1.4}, Stands::Starting, 0.03, true},
    {"RIGHTSIDE", {{10, 2.5}, 0, -9, 9, -0.3, 1.8}, Stands::Ending, 0.08, true},
    {"CENTRED", {{10, 5.5}, 0, -9, 9, -0.9, 1.1}, Stands::Centred, 0.08, true},
    {"MTEXTED", {{10, 8}, 0, -9, 9, -1, 1}, Stands::Centred, 0.08, true},
};
// The value stands between 0.3 and 2 arrow sizes (1.2 inches) over the dimension line, clear of
// its arrows and extension lines.
const std::vector<Expected> kDimension = {
    {"1'-8\"", {{10, 3}, 0, -7, 7, 0.36, 2.4}, Stands::Centred, 0.10, false},
};

// The texts of a picture of a scene turned by `degrees`, by name.
std::map<std::string, TextInk> Measure(const Ink& ink, double degrees, const std::vector<Expected>& texts,
                                       double* pixelsPerInch) {
  std::map<std::string, TextInk> out;
  const auto frame = test::FrameFromGuide(ink, degrees, kGuideFrom, kGuideTo, kGuideY);
  if (!frame) {
    ADD_FAILURE() << "no guide";
    return out;
  }
  *pixelsPerInch = frame->pixelsPerUnit;
  for (const Expected& e : texts) out[e.name] = test::MeasureTextInk(ink, *frame, e.place);
  return out;
}

// Each text where its place puts it, its capitals `capitals` high within 4 %, and at least 50
// pixels high.
void ExpectPlaced(const std::map<std::string, TextInk>& measured, const std::vector<Expected>& texts,
                  double capitals, double pixelsPerInch) {
  for (const Expected& e : texts) {
    SCOPED_TRACE(e.name);
    const TextInk& t = measured.at(e.name);
    ASSERT_TRUE(t.found);
    const double at = e.stands == Stands::Starting ? t.start : e.stands == Stands::Ending ? t.end : t.middle();
    EXPECT_LE(std::fabs(at), e.within * t.width()) << "from " << t.start << " to " << t.end << " inches";
    if (!e.capitals) continue;
    EXPECT_GE(t.capitals * pixelsPerInch, 50) << "capitals too small to measure";
    EXPECT_NEAR(t.capitals, capitals, 0.04 * capitals);
  }
}

struct DxfTextSizeTest : testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<test::XDisplay> x;

  QString home() const { return folder.path(); }
  QString write(const QString& name, const std::string& text) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    return path;
  }

  // The file as the program shows it on a large window: the drawing surface of its window.
  Ink shown(const QString& file) {
    if (!x) x = std::make_unique<test::XDisplay>(1920, 1440);
    if (!x->running()) return Ink(QImage(), false);
    QProcess program;
    program.setProcessEnvironment(x->environment(home()));
    program.setWorkingDirectory(home());
    program.start(QStringLiteral(TAVOLIN_PROGRAM), {"-geometry", "1800x1300+0+0", file});
    EXPECT_TRUE(program.waitForStarted());
    const QString stem = QFileInfo(file).completeBaseName();
    QString main;
    EXPECT_TRUE(test::WaitUntil([&] {
      main = x->window(home(), "Tavolin 4.00");
      return !main.isEmpty() && x->run(home(), "xdotool", {"getwindowname", main}).contains(stem);
    })) << "the file was not opened: " << program.readAllStandardError().toStdString();
    // Shown once two pictures in a row are alike and hold ink.
    QImage before, now;
    EXPECT_TRUE(test::WaitUntil([&] {
      before = now;
      now = x->grab(home(), main);
      return !now.isNull() && now == before && !Ink(now, false).pixels().empty();
    }));
    program.kill();
    program.waitForFinished();
    Ink ink(now, false);
    ink.area = test::SurfaceArea(now);
    return ink;
  }

  // The file printed on an A4 page, read back at 200 dots to the inch, without the banner in
  // the top-left corner of the printable area (8 points high, 10 points in from the edges).
  Ink printed(const QString& file) {
    const QString pdf = file + ".pdf";
    QProcess program;
    test::StartProgramWithoutDisplay(program, {"--print", file, "--output", pdf}, home());
    EXPECT_TRUE(program.waitForFinished(test::kPatienceMs));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    test::RunPdfTool("pdftoppm", {"-r", "200", "-gray", "-singlefile", pdf, pdf});
    Ink ink(QImage(pdf + ".pgm"), true);
    constexpr double kPixelsPerPoint = 200.0 / 72;
    ink.blank.push_back(QRect(0, 0, int(90 * kPixelsPerPoint), int(26 * kPixelsPerPoint)));
    return ink;
  }

  // The file at each angle, shown and printed: the texts each measures, after the checks of
  // each.
  void check(const char* name, std::string (*file)(const Turned&), const std::vector<Expected>& texts) {
    for (const double degrees : {0.0, 30.0, 90.0}) {
      SCOPED_TRACE(std::string(name) + " turned by " + Number(degrees));
      const QString path = write(QString("%1%2.dxf").arg(name).arg(degrees), file(Turned{degrees}));
      double screenScale = 0, paperScale = 0;
      const Ink screenInk = shown(path);
      if (!x->running()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
      ASSERT_FALSE(screenInk.image.isNull());
      const Ink paperInk = printed(path);
      ASSERT_FALSE(paperInk.image.isNull());
      const auto screen = Measure(screenInk, degrees, texts, &screenScale);
      const auto paper = Measure(paperInk, degrees, texts, &paperScale);
      {
        SCOPED_TRACE("on the screen");
        ExpectPlaced(screen, texts, 1.00, screenScale);
      }
      {
        SCOPED_TRACE("on paper");
        ExpectPlaced(paper, texts, 1.02, paperScale);
      }
      for (const Expected& e : texts) {
        if (!screen.at(e.name).found || !paper.at(e.name).found) continue;
        EXPECT_NEAR(paper.at(e.name).width() / screen.at(e.name).width(), 1, 0.04)
            << e.name << ": as wide on paper as on the screen";
      }
    }
  }
};

TEST_F(DxfTextSizeTest, TextsStandAtTheirPointsAtTheirFilesHeightOnTheScreenAndOnPaper) {
  check("texts", TextsFile, kTexts);
}

TEST_F(DxfTextSizeTest, ADimensionsValueStandsOverTheMiddleOfItsLineOnTheScreenAndOnPaper) {
  check("dimension", DimensionFile, kDimension);
}

}  // namespace
}  // namespace tav
