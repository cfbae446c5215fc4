// dxf_render_dump FILE: opens a DXF file as Utilities > Open DXF does, on the test fakes, and
// prints what the drawing then shows, in the file's own axes (the import's x 12 and y x -12
// undone), one figure a line, for tests/dxf/render_compare.py:
//
//   R result          the import's result: Done, NotRead, Damaged, NothingRead, ...
//   L x1 y1 x2 y2     a line
//   C cx cy r         a circle
//   A cx cy r a0 a1   an arc, counter-clockwise from a0 to a1 (radians)
//   E cx cy ex ey k   a whole ellipse: its centre, the end of its first axis, the ratio of its
//                     second axis to its first
//   P x y             a point
//   T x y deg cap j n a text: the point of its baseline it hangs from, the angle of its baseline
//                     in degrees, the height of its capitals, its justification (L, C or R) and
//                     its number of characters
//
// Only what is shown counts: the entities "on" (or selected) of the drawing's own kinds. The
// program runs on the test fakes, but measures a text so that the length it takes a text to
// have (0.8 of the measured width) is the comparison's box (0.8 of the capitals' height a
// character, the capitals two thirds of the size): the texts the import sizes or places by
// their length then come out as the comparison draws them.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dxf/import/import.h"
#include "files/file_result.h"
#include "platform/text_metrics.h"
#include "program/program.h"
#include "support/fakes.h"
#include "support/recording_canvas.h"

namespace tav {
namespace {

constexpr double kUnit = 12;  // drawing units per file unit

// A point of the drawing in the file's axes.
struct FilePoint {
  double x, y;
};
FilePoint inFile(float x, float y) { return {double(x) / kUnit, -double(y) / kUnit}; }

// The number of characters of a UTF-8 text: its bytes that do not continue a character.
std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (const unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

class BoxRuleMetrics : public TextMetrics {
 public:
  float textWidth(const std::string& utf8, const std::string&, float size, bool) const override {
    return float(double(characters(utf8)) * double(size) * 2 / 3);
  }
};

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
  }
  return "?";
}

void dumpText(const Program& p, int i) {
  // The import leaves a text's anchor (entX4, entY4) its size above the baseline, along the
  // perpendicular of its angle; its capitals are two thirds of its size.
  const double size = double(p.entX2[i]) / kUnit;
  const double a = p.entAngle1[i] * 3.14159265358979323846 / 180;
  const FilePoint anchor = inFile(p.entX4[i], p.entY4[i]);
  const double x = anchor.x + size * std::sin(a), y = anchor.y - size * std::cos(a);
  const int justification = int(p.entY2[i]);
  const char j = justification == 1 ? 'R' : justification == 2 ? 'C' : 'L';
  std::printf("T %.17g %.17g %.17g %.17g %c %zu\n", x, y, p.entAngle1[i], size * 2 / 3, j, characters(p.entText[i]));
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

}  // namespace
}  // namespace tav

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dxf_render_dump FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "dxf_render_dump: cannot read %s\n", argv[1]);
    return 1;
  }
  tav::test::RecordingCanvas canvas;
  tav::BoxRuleMetrics metrics;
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
