// The associate file reader, driven through the file dialog (see library_fuzz.h): the members
// read are hidden and carry the file's base name, and Place Associate waits for them.
#include "library_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  return fuzz::RunLibraryReader<EntityRecord>(
      data, size, FileMode::OpenAssociate, "in.zka", kEntityLayout,
      [](Program& p, std::uint8_t first) {
        // 0 to 250 entities in use, or a table within a few slots of full; none of them a member
        // of "in".
        p.entCount = first <= 250 ? 1 + first : kLastEntitySlot + 1 - 2 * (255 - first);
        p.entAssoc.blankSlots(0, p.entCount);
        p.savedEntCount = p.entCount;
        return p.entCount;
      },
      [](const Program& p) {
        const int end = p.entCount;
        for (int i = p.savedEntCount; i < end; ++i)
          fuzz::Check(p.entStatus[i] == Status::Out && p.entAssoc[i] == "in", "a member is hidden and named");
        if (end > p.savedEntCount) fuzz::Check(p.funcName == "Place Associate" && p.stepNo == 1, "placing");
        return end;
      });
}
