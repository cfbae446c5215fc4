// The multiple-line file reader, driven through the file dialog (see library_fuzz.h).
#include "library_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  return fuzz::RunLibraryReader<MultiLineMemberRecord>(
      data, size, FileMode::OpenMultipleLines, "in.zkm", kMultiLineLayout,
      [](Program& p, std::uint8_t first) {
        p.mlCount = std::min(first * 4, kLibraryRows);  // 0 to 1000 rows in use
        for (int row = 0; row < p.mlCount; ++row) p.mlName[row] = "style";
        return p.mlCount;
      },
      [](const Program& p) { return p.mlCount; });
}
