// The command line of the built program, run as a process of its own: the usage, the version,
// a refused command line, a print to PDF read back with the PDF tools; and a file named on the
// command line opened in the real window once it is shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "files/drawing_writer.h"
#include "gui/gui_program.h"
#include "gui/pdf_read_back.h"
#include "gui/program_process.h"
#include "gui/surface_pixels.h"
#include "mainwindow/main_events.h"
#include "qt/open_when_shown.h"
#include "qt/qt_file_system.h"
#include "qt/qt_printer.h"

namespace tav {
namespace {

struct ProgramRun {
  int status = -1;
  QString out, err;
};

// The program with these arguments, in `folder`, with no display at all.
ProgramRun RunProgram(const QStringList& args, const QString& folder) {
  QProcess program;
  test::StartProgramWithoutDisplay(program, args, folder);
  EXPECT_TRUE(program.waitForFinished(60000)) << args.join(' ').toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(CommandLineProgram, ExitStatusesWithoutADisplay) {
  QTemporaryDir folder;
  struct Case {
    QStringList args;
    int status;
    QString out, err;
  } cases[] = {
      {{"--help"}, 0, "Usage: tavolin [FILE]", ""},
      {{"--version"}, 0, "Tavolin 4.00\n", ""},
      {{"--bogus"}, 2, "", "Usage: tavolin [FILE]"},
      {{"--print"}, 2, "", "--print takes exactly one file."},
      {{"--print", "a.zkd", "b.zkd"}, 2, "", "--print takes exactly one file."},
      {{"--print", "missing.dxf"}, 1, "", "File not read!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunProgram(c.args, folder.path());
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(c.out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(c.out)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
  }
}

// A line through the middle of a circle, 1200 by 600 units all told: printed at the fitted
// scale, the line spans the page's width less half an inch and runs through the circle's
// centre, the middle of the printable area. The straight and the curved paths of the page are
// read back with pdftocairo.
struct PageReadBack {
  QPointF lineFrom, lineTo;
  QPointF centre;
  double radius = 0;
  int curves = 0;
};

PageReadBack ReadBack(const QString& pdf, const QString& folder) {
  PageReadBack page;
  test::RunPdfTool("pdftocairo", {"-svg", pdf, folder + "/page.svg"});
  QFile file(folder + "/page.svg");
  if (!file.open(QIODevice::ReadOnly)) return page;
  for (const test::StrokedPath& path : test::StrokedPaths(QString::fromUtf8(file.readAll()))) {
    if (path.curved) {
      ++page.curves;
      QRectF box(path.points.front(), QSizeF());
      for (const QPointF& q : path.points) box |= QRectF(q, QSizeF(0.001, 0.001));
      page.centre = box.center();
      page.radius = box.width() / 2;
    } else if (path.points.size() == 2) {
      page.lineFrom = path.points[0];
      page.lineTo = path.points[1];
    }
  }
  return page;
}

TEST(CommandLineProgram, PrintsADrawingAndADxfFileToPdfAtTheFittedScale) {
  QTemporaryDir folder;
  // The same figure as a DXF file (in inches) and as a drawing (in drawing units).
  WriteFile(folder.filePath("figure.dxf"),
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n300\n11\n1200\n21\n300\n"
            "0\nCIRCLE\n8\n0\n10\n600\n20\n300\n40\n300\n0\nENDSEC\n0\nEOF\n");
  {
    test::GuiProgram gui;
    Program& p = gui.p;
    frmMain::Form_Load(p);
    const int line = p.entCount++, circle = p.entCount++;
    p.entType[line] = EntityType::Line, p.entStatus[line] = Status::On;
    p.entX1[line] = 0, p.entY1[line] = 300, p.entX2[line] = 1200, p.entY2[line] = 300;
    p.entType[circle] = EntityType::Circle, p.entStatus[circle] = Status::On;
    p.entX1[circle] = 600, p.entY1[circle] = 300, p.entRadius[circle] = 300;
    ASSERT_EQ(WriteDrawingFile(p, folder.filePath("figure.zkd").toStdString(), DrawingSaveMode::Whole),
              FileResult::Done);
  }
  // The page the program prints on: the default paper of its printer here, into a PDF file.
  QtFileSystem files;
  QtPrinter printer(files);
  printer.printToPdf(folder.filePath("probe.pdf"));
  const QRectF area = printer.qprinter().pageLayout().paintRect(QPageLayout::Point);
  const double scale = std::min((area.width() - 36) / 1200, (area.height() - 36) / 600);  // points per unit
  for (const char* name : {"figure.zkd", "figure.dxf"}) {
    SCOPED_TRACE(name);
    const QString pdf = folder.filePath(QString(name) + ".pdf");
    const ProgramRun run = RunProgram({"--print", name, "--output", pdf}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Printed to " + pdf + "\n");
    EXPECT_TRUE(test::RunPdfTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\n")));
    const PageReadBack page = ReadBack(pdf, folder.path());
    EXPECT_EQ(page.curves, 1);
    const QPointF middle = area.center();
    EXPECT_NEAR(page.centre.x(), middle.x(), 0.5);
    EXPECT_NEAR(page.centre.y(), middle.y(), 0.5);
    EXPECT_NEAR(page.radius, 300 * scale, 0.5);
    EXPECT_NEAR(std::min(page.lineFrom.x(), page.lineTo.x()), middle.x() - 600 * scale, 0.5);
    EXPECT_NEAR(std::max(page.lineFrom.x(), page.lineTo.x()), middle.x() + 600 * scale, 0.5);
    EXPECT_NEAR(page.lineFrom.y(), middle.y(), 0.5);
    EXPECT_NEAR(page.lineTo.y(), middle.y(), 0.5);
  }
}

// A print that fails writes no PDF and leaves an older one as it was, with no temporary file
// left beside it.
TEST(CommandLineProgram, AFailedPrintLeavesNoPdfAndAnOldOneAsItWas) {
  QTemporaryDir folder;
  WriteFile(folder.filePath("line.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
                                         "0\nENDSEC\n0\nEOF\n");
  WriteFile(folder.filePath("old.pdf"), "old page");
  struct Case {
    QStringList args;
    QString err;
  } cases[] = {
      {{"--print", "missing.dxf", "--output", "new.pdf"}, "File not read!"},
      {{"--print", "missing.dxf", "--output", "old.pdf"}, "File not read!"},
      {{"--print", "line.dxf", "--scale", "0.5", "--output", "old.pdf"}, "is smaller than the fitted 1:"},
      {{"--print", "line.dxf", "--output", "no such folder/new.pdf"}, "File not saved!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramRun run = RunProgram(c.args, folder.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(QFile::exists(folder.filePath("new.pdf")));
    QFile old(folder.filePath("old.pdf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old page");
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
  }
}

// The real window: the file opens once the window is shown, fitted to the surface it has.
TEST(CommandLineWindow, AFileNamedOpensInTheShownWindowFittedToIt) {
  QTemporaryDir folder;
  WriteFile(folder.filePath("house.dxf"),
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n4\n10\n0\n20\n0\n11\n10\n21\n5\n0\nENDSEC\n0\nEOF\n");
  test::GuiProgram gui;
  OpenWhenShown opener(gui.p, gui.windows, {folder.filePath("house.dxf").toStdString(), "second.zkd"});
  ASSERT_TRUE(gui.exposed());
  ASSERT_TRUE(test::WaitUntil([&] { return gui.p.drawingName == "house.zkd"; }));
  EXPECT_TRUE(gui.windows.main().windowTitle().contains("house.zkd"));
  EXPECT_EQ(gui.p.frmMain.entry.text, "Only one drawing at a time: second.zkd not opened.");
  // The open refreshed the windows in the same handler, and grab() paints the surface as it is.
  const QPointF a = gui.surface()->toWidget(gui.p.entX1[1], gui.p.entY1[1]);
  const QPointF b = gui.surface()->toWidget(gui.p.entX2[1], gui.p.entY2[1]);
  EXPECT_GT(b.x() - a.x(), gui.surface()->width() * 0.8) << "fitted to the shown surface";
  EXPECT_GE(test::AlongSegment(gui.surface()->grab().toImage(), a, b, test::ColourOf(gui.p.entColour[1])), 8);
}

}  // namespace
}  // namespace tav
