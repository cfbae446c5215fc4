#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "dxf/format/name_index.h"
#include "dxf/read/collect.h"
#include "dxf/read/reading.h"

namespace tav {

// An insert nested deeper than this in the blocks it copies is passed over.
inline constexpr int kDxfMaxNesting = 100;

// The blocks of a file and what copying each would take, worked out once before any is copied.
// The records that copy a block (DxfKind::usesBlock) link the blocks into a graph; walked from each
// block in file order, a record that would take a block back into one being copied around it is
// cut, so that a block that inserts itself, directly or through others, is copied once and stops.
class DxfBlocks {
 public:
  // `kinds`: what each kind of record is to the reading (FindDxfKind).
  DxfBlocks(const DxfFile& f, DxfKindLookup kinds);

  // The block of a name (without regard to case; the first of a name), or -1.
  int named(std::string_view name) const;
  const DxfBlockDefinition& operator[](int b) const { return f_.blocks[std::size_t(b)]; }
  // An external reference, attached (flag 4) or overlaid (flag 8).
  bool external(int b) const { return (f_.blocks[std::size_t(b)].flags & (4 | 8)) != 0; }
  // How many records a copy of the block reads that may make something (of a kind that is read,
  // not invisible), its nested copies included (at most 2^60): 0 for a block that makes nothing.
  std::uint64_t records(int b) const { return records_[std::size_t(b)]; }
  // How many levels of copies it holds: 0 for none.
  int height(int b) const { return height_[std::size_t(b)]; }
  // Whether the record at this index of the blocks' records is cut.
  bool cut(std::int64_t blockRecord) const {
    return blockRecord >= 0 && cut_[std::size_t(blockRecord)];
  }

 private:
  struct Use {
    std::uint32_t record;
    int block;
    std::uint64_t copies, attribs;
    bool drawnWithout;  // DxfBlockUse::drawnWithout
  };
  void walk(int root, std::vector<char>& state);

  const DxfFile& f_;
  DxfNameIndex byName_;
  std::vector<std::uint64_t> own_, records_;
  std::vector<int> height_;
  std::vector<std::uint32_t> usesFrom_;  // the uses of block b are uses_[usesFrom_[b], usesFrom_[b + 1])
  std::vector<Use> uses_;
  std::vector<bool> cut_;
};

}  // namespace tav
