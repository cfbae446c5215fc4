// The hatch file reader, driven through the file dialog (see library_fuzz.h).
#include "library_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  return fuzz::RunLibraryReader<HatchElementRecord>(
      data, size, FileMode::OpenHatch, "in.zkh", kHatchLayout,
      [](Program& p, std::uint8_t first) {
        p.htCount = std::min(first * 4, kLibraryRows);  // 0 to 1000 rows in use
        for (int row = 0; row < p.htCount; ++row) p.htName[row] = "pattern";
        return p.htCount;
      },
      [](const Program& p) { return p.htCount; });
}
