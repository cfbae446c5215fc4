// Reads its input as the groups of DXF entities (each record from a group 0 to the next), each
// record's groups as a HATCH, and makes its boundary and pattern lines. Each loop must hold
// together and close, every number must be finite, and no more lines than the limit may come:
// any crash, sanitizer finding or broken result stops the run, and so does work without end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dxf/curves/hatch_geometry.h"
#include "dxf/kinds/hatch.h"
#include "dxf_record_groups.h"

namespace tav {
namespace {

constexpr std::size_t kFuzzHatchLines = 5000;

bool FiniteHatchPoint(DxfVec p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void BrokenHatch(const char* what) {
  std::fprintf(stderr, "broken hatch: %s\n", what);
  std::abort();
}

// The work the patterns of the input's records may still take, as the reader bounds a file's.
double fuzzHatchWorkLeft = 0;

void CheckHatchRecord(const std::vector<DxfPair>& groups) {
  const std::optional<DxfHatch> h = ReadDxfHatch(groups);
  if (!h) return;
  if (h->loops.empty()) BrokenHatch("a hatch of no loop");
  const DxfHatchGeometry g = HatchGeometry(*h, kFuzzHatchLines, std::min(kMostHatchWork, fuzzHatchWorkLeft));
  fuzzHatchWorkLeft = std::max(0.0, fuzzHatchWorkLeft - g.work);
  if (g.boundary.size() != h->loops.size()) BrokenHatch("a loop lost");
  for (const DxfChain& loop : g.boundary) {
    if (loop.empty() || !(loop.back().end == loop.front().start)) BrokenHatch("an open loop");
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const DxfChainPiece& p = loop[i];
      if (!FiniteHatchPoint(p.start) || !FiniteHatchPoint(p.end) || !std::isfinite(p.bulge)) BrokenHatch("a number of a loop");
      if (i > 0 && !(p.start == loop[i - 1].end)) BrokenHatch("a loop that falls apart");
    }
  }
  if (g.lines.size() > kFuzzHatchLines) BrokenHatch("more lines than the limit");
  if (g.patternTooLarge && !g.lines.empty()) BrokenHatch("lines of a pattern too large");
  for (const auto& [a, b] : g.lines)
    if (!FiniteHatchPoint(a) || !FiniteHatchPoint(b)) BrokenHatch("a number of a line");
}

}  // namespace
}  // namespace tav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tav::fuzzHatchWorkLeft = tav::MostHatchWorkOfFile(size);
  tav::fuzz::ForEachDxfRecord(data, size, tav::CheckHatchRecord);
  return 0;
}
