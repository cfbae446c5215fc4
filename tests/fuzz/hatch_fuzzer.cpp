// The hatch file reader, driven through the file dialog (see library_fuzz.h).
#include "library_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  return fuzz::RunRowsReader<HatchElementRecord>(data, size, FileMode::OpenHatch, "in.zkh", kHatchLayout,
                                                 &HatchTable::htCount, &HatchTable::htName);
}
