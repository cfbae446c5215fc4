#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/import/import.h"
#include "dxf/write/writer.h"
#include "engine/geometry.h"
#include "render/redraw.h"
#include "settingsui/layers.h"
#include "support/drawing_fixtures.h"
#include "support/locale_environment.h"
#include "support/test_program.h"

namespace tav::test {

// A program on the test fakes for writing and reading DXF files, on a surface of 800 x 600
// pixels unless told otherwise, with the 16 layers the program starts with (row 1 the working
// layer). Entities go into the next slot, on row 0, with their points in field order (x1, y1,
// x2, y2, ... x5, y5), selected unless told otherwise. A file that names no code page reads as
// under the C locale (in Windows-1252) unless the test sets locale variables of its own.
struct DxfFixture : ProgramOn<RecordingCanvas> {
  static constexpr char kFolder[] = "/home/user/dxf";
  LocaleEnvironment cLocale;

  explicit DxfFixture(int pixelWidth = 800, int pixelHeight = 600)
      : ProgramOn<RecordingCanvas>(pixelWidth, pixelHeight, 96) {
    p().workLayer = 1;
    ResetLayerRows(p(), 16);
  }

  int add(int type, std::vector<float> points, Status status = Status::Sel) {
    Program& pr = p();
    const int i = pr.entCount++;
    pr.clearSlot(i);
    pr.entType[i] = EntityType(type);
    pr.entStatus[i] = status;
    pr.entColour[i] = 0xFFFF00;  // "3:Aqua"
    test::SetFieldPairs(pr, i, points);
    return i;
  }

  // Point k (1..5) of slot i.
  PointF pt(int i, int k) { return StoredPoints(p(), i)[k - 1]; }

  int line(float x1, float y1, float x2, float y2, Status status = Status::Sel) {
    return add(1, {x1, y1, x2, y2}, status);
  }

  // The file the writer makes of the selection, line by line (each line without its CR LF).
  std::vector<std::string> exportLines() { return linesOf(DxfFileOfSelection(p())); }

  // The records of the ENTITIES section: each the record's name followed by its lines up to, not
  // including, its closing "  0".
  std::vector<std::vector<std::string>> exportRecords() {
    const std::vector<std::string> lines = exportLines();
    std::vector<std::vector<std::string>> records;
    std::size_t k = 0;
    while (k < lines.size() && lines[k] != "ENTITIES") ++k;
    for (k += 2; k < lines.size() && lines[k] != "ENDSEC"; ++k) {
      std::vector<std::string> record;
      for (; k < lines.size() && lines[k] != "  0"; ++k) record.push_back(lines[k]);
      records.push_back(record);
    }
    return records;
  }

  // The path of a file in the DXF folder.
  static std::string path(const std::string& name) { return std::string(kFolder) + "/" + name; }

  // Reads `text` as the file `name` in the DXF folder.
  FileResult import(const std::string& text, const std::string& name = "plan.dxf") {
    files.contents[path(name)] = text;
    return ReadDxfFile(p(), path(name));
  }

  static std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(bytes.substr(start, at - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
  }
};

// The lines joined into a file, each ended by CR LF.
inline std::string DxfText(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) (out += l) += "\r\n";
  return out;
}

// A file of an ENTITIES section holding the given lines (its first record's name first, its last
// record's closing "  0" last), and the end of the file.
inline std::string Entities(std::initializer_list<std::string_view> lines) {
  return DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + DxfText(lines) + DxfText({"ENDSEC", "  0", "EOF"});
}

// The value that follows the first line equal to `code` in a record, or "" when there is none.
inline std::string ValueOf(const std::vector<std::string>& record, std::string_view code) {
  for (std::size_t k = 1; k + 1 < record.size(); k += 2)
    if (record[k] == code) return record[k + 1];
  return "";
}

}  // namespace tav::test
