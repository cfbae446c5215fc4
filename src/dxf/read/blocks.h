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
  // Whether a copy of the block draws nothing, as the block is meant to: each of its records is
  // invisible (group 60 = 1), draws nothing by its kind's rule (DxfKind::drawsNothing: an ATTDEF
  // that is not constant, an invisible ATTRIB), or copies nothing but such a block with no texts
  // of its own (DxfBlockUse::onlyCopies, without attributes) or one it would take back into itself.
  // A block holding a kind the reading passes over, or an insert of a block that is missing or an
  // external reference, draws something that is lost: not this.
  bool drawsNothing(int b) const { return drawsNothing_[std::size_t(b)]; }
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
    // Whether it draws nothing whatever it copies (it is invisible), and whether it does when what
    // it copies draws nothing (DxfBlockUse::onlyCopies, without attributes).
    bool invisible, nothingOfItsOwn;
  };
  void walk(int root, std::vector<char>& state);

  const DxfFile& f_;
  DxfNameIndex byName_;
  std::vector<std::uint64_t> own_, records_;
  std::vector<int> height_;
  // Per block: whether a record of its own draws something (or draws what the reading loses);
  // drawsNothing.
  std::vector<char> ownDrawing_, drawsNothing_;
  std::vector<std::uint32_t> usesFrom_;  // the uses of block b are uses_[usesFrom_[b], usesFrom_[b + 1])
  std::vector<Use> uses_;
  std::vector<bool> cut_;
};

}  // namespace tav
