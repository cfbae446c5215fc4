// Reads its input as the groups of DXF entities (each record from a group 0 to the next): a
// record's groups as a SPLINE, and its first numbers as an ellipse, each made into its arc chain.
// A chain must hold together (each piece from where the last ended) with finite numbers, and the
// work must end: any crash, sanitizer finding or broken chain stops the run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/curves/curves.h"
#include "dxf/kinds/spline.h"
#include "dxf_record_groups.h"

namespace tav {
namespace {

void checkChain(const DxfChain& chain, const char* what) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const DxfChainPiece& p = chain[i];
    if (!std::isfinite(p.start.x + p.start.y + p.end.x + p.end.y + p.bulge) || std::fabs(p.bulge) > 1 ||
        (i > 0 && !(p.start == chain[i - 1].end))) {
      std::fprintf(stderr, "broken %s chain at piece %zu\n", what, i);
      std::abort();
    }
  }
}

void record(const std::vector<DxfPair>& groups) {
  if (const std::optional<DxfSpline> s = ReadDxfSpline(groups)) checkChain(ArcChainOfSpline(*s, ChainTolerance(s->control)), "spline");
  std::vector<double> numbers;
  for (const DxfPair& g : groups) {
    char* end = nullptr;
    const std::string text(g.value);
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() && std::isfinite(v)) numbers.push_back(v);
  }
  numbers.resize(std::max<std::size_t>(numbers.size(), 9), 1.0);
  const DxfEllipseArc e{{numbers[0], numbers[1], 0}, {numbers[2], numbers[3], 0}, {numbers[4], numbers[5], 0}, numbers[6], numbers[7]};
  checkChain(ArcChainOfEllipse(e, numbers[8]), "ellipse");
}

}  // namespace
}  // namespace tav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tav::fuzz::ForEachDxfRecord(data, size, tav::record);
  return 0;
}
