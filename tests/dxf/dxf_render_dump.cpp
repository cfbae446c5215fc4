// dxf_render_dump FILE: opens a DXF file as Utilities > Open DXF does, with the program's own
// text metrics on otherwise fake devices, and prints what the drawing then shows, in the file's
// own axes (the import's x 12 and y x -12 undone), one figure a line, for
// tests/dxf/render_compare.py:
//
//   R result            the import's result: Done, NotRead, Damaged, NothingRead, ...
//   L x1 y1 x2 y2       a line
//   C cx cy r           a circle
//   A cx cy r a0 a1     an arc, counter-clockwise from a0 to a1 (radians)
//   E cx cy ex ey k     a whole ellipse: its centre, the end of its first axis, the ratio of its
//                       second axis to its first
//   P x y               a point
//   T x y deg cap n w t a text as the surface draws it: the start of its baseline, the angle of
//                       its baseline in degrees, the height of its capitals, its number of
//                       characters, its length and its text (UTF-8 as hex digits, "-" for none)
//
// A text is drawn from its draw position, its top-left corner, by the size rule of every device
// (platform/text_size.h): at the em at which its face's capitals stand kCapitalsPerSize of its
// size, its baseline kBaselinePerSize of its size below the corner, and its length the measured
// width over kMeasuredPerDrawn, times its width factor.
//
// dxf_render_dump --widths FONT: reads lines of UTF-8 text written as hex digits, one a line, and
// answers each with the length of that text in FONT in heights of its capitals, so that a
// comparison can box the texts of other programs in the face this program draws them in.
#include <QByteArray>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "database/text_width_factor.h"
#include "dxf/import/import.h"
#include "files/file_result.h"
#include "platform/text_metrics.h"
#include "platform/text_size.h"
#include "program/program.h"
#include "qt/device_text_size.h"
#include "qt/qt_text_metrics.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"

namespace tav {
namespace {

constexpr double kUnit = 12;  // drawing units per file unit

// A point of the drawing in the file's axes.
struct FilePoint {
  double x, y;
};
FilePoint inFile(double x, double y) { return {x / kUnit, -y / kUnit}; }

// The number of characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// The height of a face's capitals in ems, as the devices size texts by them.
double capitalsOf(const std::string& font) { return FaceCapitals(QString::fromStdString(font)); }

const char* resultName(FileResult result) {
  switch (result) {
    case FileResult::Done: return "Done";
    case FileResult::NotRead: return "NotRead";
    case FileResult::Damaged: return "Damaged";
    case FileResult::TooMany: return "TooMany";
    case FileResult::NotSaved: return "NotSaved";
    case FileResult::NothingRead: return "NothingRead";
    case FileResult::NothingToSave: return "NothingToSave";
    case FileResult::NothingSelected: return "NothingSelected";
    case FileResult::LoadedAlready: return "LoadedAlready";
    case FileResult::LayerNotListed: return "LayerNotListed";
  }
  return "?";
}

void dumpText(const Program& p, int i) {
  const double capitals = capitalsOf(p.entFont[i]);
  const double size = p.entX2[i];
  const double em = size * TextEmPerSize(capitals);  // drawing units
  const double a = p.entAngle1[i] * 3.14159265358979323846 / 180;
  // Down the letters from the top-left corner, on the screen (y downward).
  const double down = kBaselinePerSize * size;
  const FilePoint start = inFile(p.entX1[i] + down * std::sin(a), p.entY1[i] + down * std::cos(a));
  const double length = p.platform.metrics.textWidth(p.entText[i], p.entFont[i], p.entX2[i], false) /
                        kMeasuredPerDrawn * TextWidthFactor(p, i);
  const QByteArray hex = QByteArray::fromStdString(p.entText[i]).toHex();
  std::printf("T %.17g %.17g %.17g %.17g %zu %.17g %s\n", start.x, start.y, p.entAngle1[i], capitals * em / kUnit,
              characters(p.entText[i]), length / kUnit, hex.isEmpty() ? "-" : hex.constData());
}

void dump(const Program& p, int i) {
  const EntityType type = p.entType[i];
  const FilePoint a = inFile(p.entX1[i], p.entY1[i]);
  const double r = double(p.entRadius[i]) / kUnit;
  if (type == EntityType::Line) {
    const FilePoint b = inFile(p.entX2[i], p.entY2[i]);
    std::printf("L %.17g %.17g %.17g %.17g\n", a.x, a.y, b.x, b.y);
  } else if (type == EntityType::Circle) {
    std::printf("C %.17g %.17g %.17g\n", a.x, a.y, r);
  } else if (type == EntityType::Arc) {
    std::printf("A %.17g %.17g %.17g %.17g %.17g\n", a.x, a.y, r, p.entAngle1[i], p.entAngle2[i]);
  } else if (type == EntityType::Ellipse) {
    const FilePoint centre = inFile(p.entX2[i], p.entY2[i]);
    std::printf("E %.17g %.17g %.17g %.17g %.17g\n", centre.x, centre.y, a.x, a.y, double(p.entX3[i]));
  } else if (type == EntityType::Point) {
    std::printf("P %.17g %.17g\n", a.x, a.y);
  } else if (type == EntityType::Text) {
    dumpText(p, i);
  }
}

// Answers lines of hex-coded text with their lengths in FONT, in heights of its capitals.
int answerWidths(const std::string& font) {
  const QtTextMetrics metrics;
  // The capitals at the em a text of size 1 is measured at.
  const double capitals = capitalsOf(font) * MeasuredTextEm(1, capitalsOf(font));
  for (std::string line; std::getline(std::cin, line);) {
    const QByteArray text = QByteArray::fromHex(QByteArray::fromStdString(line));
    const double width = capitals > 0 ? metrics.textWidth(text.toStdString(), font, 1, false) / capitals : 0;
    std::printf("%.17g\n", width);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace tav

int main(int argc, char** argv) {
  // The program's fonts without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  if (argc == 3 && std::string(argv[1]) == "--widths") return tav::answerWidths(argv[2]);
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxf_render_dump FILE | dxf_render_dump --widths FONT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "dxf_render_dump: cannot read %s\n", argv[1]);
    return 1;
  }
  tav::test::RecordingCanvas canvas;
  tav::QtTextMetrics metrics;
  tav::test::MemorySettingsStore settings;
  tav::test::RecordingPrinter printer;
  tav::test::MemoryFileSystem files;
  tav::test::FakeDesktopServices desktop;
  tav::Program p(tav::Platform{canvas, metrics, settings, printer, files, desktop});
  const std::string path = "/home/user/dxf/" + std::filesystem::path(argv[1]).filename().string();
  files.contents[path].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::printf("R %s\n", tav::resultName(tav::ReadDxfFile(p, path)));
  for (int i = 1; i < p.entCount; ++i)
    if (p.entStatus[i] == tav::Status::On || p.entStatus[i] == tav::Status::Sel) tav::dump(p, i);
  return 0;
}
