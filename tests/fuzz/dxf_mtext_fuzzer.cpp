// Reads its input as the groups of an MTEXT entity (code and value lines, as in a text DXF
// file) and lays it out, as an import lays out what it reads: with and without wrapping, read as
// UTF-8 and as Windows-1252. Every line (or part of one) must be valid UTF-8, non-empty, at a
// finite place, with a justification of 0, 1 or 2, a height above 0 that a 32-bit number holds
// and a width factor a text keeps; every bar of a stack at a finite place. Any crash, sanitizer
// finding or such fault stops the run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/text_width_factor.h"
#include "dxf/format/code_page.h"
#include "dxf/format/pairs.h"
#include "dxf/import/text_layout.h"
#include "dxf/kinds/mtext.h"
#include "support/fakes.h"

namespace tav {
namespace {

[[noreturn]] void unsound(const char* what) {
  std::fprintf(stderr, "unsound: %s\n", what);
  std::abort();
}

// Whether every character is a whole UTF-8 sequence of its length.
bool wholeUtf8(std::string_view s) {
  for (std::size_t k = 0; k < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[k]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || k + length > s.size()) return false;
    for (std::size_t j = 1; j < length; ++j)
      if ((static_cast<unsigned char>(s[k + j]) & 0xC0) != 0x80) return false;
    k += length;
  }
  return true;
}

void check(const std::vector<DxfMTextLine>& lines, const std::vector<DxfMTextBar>& bars) {
  for (const DxfMTextBar& bar : bars) {
    if (!std::isfinite(bar.along0) || !std::isfinite(bar.up0) || !std::isfinite(bar.along1) || !std::isfinite(bar.up1))
      unsound("a bar at no place");
  }
  for (const DxfMTextLine& line : lines) {
    if (line.text.empty()) unsound("an empty line");
    if (!wholeUtf8(line.text)) unsound("a line that is no UTF-8");
    if (!std::isfinite(line.along) || !std::isfinite(line.up)) unsound("a line at no place");
    if (line.justification < 0 || line.justification > 2) unsound("justification");
    if (!(line.height > 0 && line.height <= std::numeric_limits<float>::max())) unsound("a height");
    if (!(line.widthFactor >= kLeastTextWidthFactor && line.widthFactor <= kMostTextWidthFactor))
      unsound("a width factor");
  }
}

}  // namespace
}  // namespace tav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<tav::DxfPair> groups;
  tav::DxfPairs pairs(bytes);
  for (tav::DxfPair pair; pairs.next(pair) == tav::DxfPairs::State::Pair;) groups.push_back(pair);
  std::optional<tav::DxfMText> m = tav::ReadDxfMText(groups);
  if (!m) return 0;
  const tav::test::FakeTextMetrics metrics;
  const tav::DxfTextMeasure measure = tav::ImportedTextMeasure(metrics, "Garamond");
  // Its bytes as a file of release 2007 or later reads them, and as an older one's.
  const std::string bytesOfFile = m->content;
  for (const bool utf8 : {true, false}) {
    m->content = tav::DxfCodePage(utf8, std::nullopt).characters(bytesOfFile);
    std::vector<tav::DxfMTextBar> bars;
    tav::check(tav::LayOutMText(*m, measure, &bars), bars);
    // A narrow reference width, so that every paragraph wraps.
    m->width = m->height;
    bars.clear();
    tav::check(tav::LayOutMText(*m, measure, &bars), bars);
    m->width = 0;
  }
  return 0;
}
