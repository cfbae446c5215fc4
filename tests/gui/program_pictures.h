#pragma once
// What the built program shows of a file on a display of the test's own (Xvfb) and what it prints
// of it (--print into a PDF file, read back with pdftoppm), as pictures whose texts the tests
// measure, in a locale the test gives: the faces Qt and fontconfig draw a font in depend on it.
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include "gui/pdf_read_back.h"
#include "gui/program_process.h"
#include "gui/text_ink.h"
#include "gui/waits.h"
#include "gui/x_display.h"

namespace tav::test {

// The environment with every category of the locale set to `locale`; as it is when that is empty.
inline QProcessEnvironment InLocale(QProcessEnvironment env, const QString& locale) {
  if (locale.isEmpty()) return env;
  for (const char* name : {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "FC_LANG"}) env.remove(name);
  env.insert("LANG", locale);
  env.insert("LC_ALL", locale);
  return env;
}

// The file as the program shows it on a window of 1800 x 1300 pixels: the drawing surface of its
// window, once two pictures in a row are alike and hold ink. A null picture when the display does
// not run.
inline Ink ShownByProgram(const XDisplay& x, const QString& home, const QString& file, const QString& locale = {}) {
  if (!x.running()) return Ink(QImage(), false);
  QProcess program;
  program.setProcessEnvironment(InLocale(x.environment(home), locale));
  program.setWorkingDirectory(home);
  program.start(QStringLiteral(TAVOLIN_PROGRAM), {"-geometry", "1800x1300+0+0", file});
  EXPECT_TRUE(program.waitForStarted());
  const QString stem = QFileInfo(file).completeBaseName();
  QString main;
  EXPECT_TRUE(WaitUntil([&] {
    main = x.window(home, "Tavolin 4.00");
    return !main.isEmpty() && x.run(home, "xdotool", {"getwindowname", main}).contains(stem);
  })) << "the file was not opened: " << program.readAllStandardError().toStdString();
  QImage before, now;
  EXPECT_TRUE(WaitUntil([&] {
    before = now;
    now = x.grab(home, main);
    return !now.isNull() && now == before && !Ink(now, false).pixels().empty();
  }));
  program.kill();
  program.waitForFinished();
  Ink ink(now, false);
  ink.area = SurfaceArea(now);
  return ink;
}

// The file printed on an A4 page, read back at 200 dots to the inch, without the banner in the
// top-left corner of the printable area (8 points high, 10 points in from the edges).
inline Ink PrintedByProgram(const QString& home, const QString& file, const QString& locale = {}) {
  const QString pdf = file + ".pdf";
  QProcess program;
  WithoutDisplay(program, home);
  program.setProcessEnvironment(InLocale(program.processEnvironment(), locale));
  program.start(QStringLiteral(TAVOLIN_PROGRAM), {"--print", file, "--output", pdf});
  EXPECT_TRUE(program.waitForFinished(kPatienceMs));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  RunPdfTool("pdftoppm", {"-r", "200", "-gray", "-singlefile", pdf, pdf});
  Ink ink(QImage(pdf + ".pgm"), true);
  constexpr double kPixelsPerPoint = 200.0 / 72;
  ink.blank.push_back(QRect(0, 0, int(90 * kPixelsPerPoint), int(26 * kPixelsPerPoint)));
  return ink;
}

}  // namespace tav::test
