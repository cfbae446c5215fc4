// Reads its input as a DXF file: the parse, whose tables must keep their bounds, then the import
// of that parse into the run's program (see file_fuzz_support.h), after which the entity and
// layer tables must be sound and the drawing counted as saved. Any crash, sanitizer finding or
// unsound table stops the run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "database/journal.h"
#include "dxf/import/import.h"
#include "file_fuzz_support.h"
#include "files/drawing_offset.h"
#include "support/table_fault.h"

namespace tav {
namespace {

[[noreturn]] void unsound(const char* what, long long at) {
  std::fprintf(stderr, "unsound: %s (%lld)\n", what, at);
  std::abort();
}

void checkParse(const DxfDrawing& d) {
  if (d.layers.size() > std::size_t(kLibraryRows)) unsound("layers beyond the table", long(d.layers.size()));
  if (d.entities.size() > std::size_t(kLastEntitySlot)) unsound("entities beyond the table", long(d.entities.size()));
  const bool read = !d.notDxf && !d.damaged;
  if (read && d.layers.empty()) unsound("no layer", 0);
  if (read && (d.workLayer < 0 || std::size_t(d.workLayer) >= d.layers.size() || d.layers[std::size_t(d.workLayer)].hidden))
    unsound("working layer", d.workLayer);
  for (std::size_t k = 0; k < d.entities.size(); ++k) {
    const DxfEntity& e = d.entities[k];
    if (e.layer < 0 || std::size_t(e.layer) >= d.layers.size()) unsound("layer row", long(k));
    const bool made = e.type == EntityType::Line || e.type == EntityType::Circle || e.type == EntityType::Arc ||
                      e.type == EntityType::Ellipse || e.type == EntityType::Point || e.type == EntityType::Text ||
                      e.type == EntityType::PolylineSegment || (e.type >= EntityType::OrthoDimension &&
                                                                e.type <= EntityType::AngularDimension);
    if (!made) unsound("primitive type", long(k));
    for (const double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4, e.x5, e.y5, e.radius, e.angle1, e.angle2,
                           e.size, e.measured})
      if (!std::isfinite(v)) unsound("number", long(k));
  }
}

// The table sound, entCount counted as saved, and every entity of a type the import makes, on a
// layer of the table, shown, kept out, or hidden, a dimension's sizes and angles numbers; the
// working layer shown.
void checkImport(const Program& p) {
  long long slot = 0;
  if (const char* fault = test::TableFault(p, slot)) unsound(fault, slot);
  if (DrawingChanged(p)) unsound("not counted as saved", p.entCount);
  if (!(std::fabs(p.drawingOffset.x) <= FarthestOffset()) || !(std::fabs(p.drawingOffset.y) <= FarthestOffset()))
    unsound("offset", 0);
  if (p.layCount < 1 || p.layCount > kLibraryRows) unsound("layCount", p.layCount);
  if (p.workLayer < 0 || p.workLayer >= p.layCount || p.layState[p.workLayer] != "Wk :") unsound("working layer", p.workLayer);
  for (int i = 1; i < p.entCount; ++i) {
    const EntityType type = p.entType[i];
    const bool made = type == EntityType::Line || type == EntityType::Circle || type == EntityType::Arc ||
                      type == EntityType::Ellipse || type == EntityType::Point || type == EntityType::Text ||
                      type == EntityType::LayerName ||
                      (type >= EntityType::OrthoDimension && type <= EntityType::AngularDimension);
    if (!made) unsound("type", i);
    if (type >= EntityType::OrthoDimension && type <= EntityType::AngularDimension)
      for (const double v : {double(p.entArrowSize[i]), double(p.entTermStyle[i]), p.entAngle1[i], p.entAngle2[i],
                             p.entAngle3[i]})
        if (!std::isfinite(v)) unsound("dimension number", i);
    if (p.entLayer[i] < 0 || p.entLayer[i] >= p.layCount) unsound("layer", i);
    const Status s = p.entStatus[i];
    if (s != Status::On && s != Status::Out && s != Status::Off) unsound("status", i);
  }
}

}  // namespace
}  // namespace tav

// A file that names no code page is judged under a Chinese locale whatever the fuzzer runs under,
// so that every run reads an input alike and its strings meet each reading: UTF-8, GBK's
// converter, Windows-1252.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One parse serves both checks: the import takes the drawing just checked.
  const tav::DxfDrawing parsed = tav::ParseDxf(std::string_view(reinterpret_cast<const char*>(data), size));
  tav::checkParse(parsed);

  tav::fuzz::Session session;
  tav::test::TestProgram& t = session.t();
  const tav::FileResult read = tav::ImportDxf(t.p(), parsed, "fuzz.dxf");
  tav::fuzz::NoteReach(t.p());
  if (read == tav::FileResult::Done) tav::checkImport(t.p());
  return 0;
}
