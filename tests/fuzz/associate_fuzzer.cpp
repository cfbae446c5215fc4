// The associate file reader, driven through the file dialog (see library_fuzz.h): the members
// read are hidden and carry the file's name less its extension, and Place Associate waits for them.
#include "library_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  static int start = 1;  // the first slot the file's members go to
  return fuzz::RunLibraryReader<EntityRecord>(
      data, size, FileMode::OpenAssociate, "in.zka", kEntityLayout,
      [](Program& p, std::uint8_t first) {
        // 0 to 250 entities in use, or a table within a few slots of full; none of them a member
        // of "in", since every slot of the program as started names no associate.
        p.entCount = first <= 250 ? 1 + first : kLastEntitySlot + 1 - 2 * (255 - first);
        start = p.entCount;
        return p.entCount;
      },
      [](const Program& p) {
        const int end = p.entCount;
        for (int i = start; i < end; ++i)
          fuzz::Check(p.entStatus[i] == Status::Out && p.entAssoc[i] == "in", "a member is hidden and named");
        if (end > start) fuzz::Check(p.funcName == "Place Associate" && p.stepNo == 1, "placing");
        return end;
      });
}
