/*
 * Works out, once per file, what copying each block would take: the records a copy reads, how
 * deeply its copies nest and whether it draws nothing. The constructor sorts each block's records
 * into a count of its own, a flag for whether any of them draws, and a list of the records that
 * copy other blocks, kept together per block. walk then goes depth first, using its own stack
 * rather than recursion, and finishes each block only after the blocks it copies. A use that leads
 * back into a block still being walked is cut.
 */
#include "dxf/read/blocks.h"

#include <algorithm>


namespace tav {

namespace {

constexpr std::uint64_t kMostRecords = std::uint64_t(1) << 60;

std::uint64_t sumOfRecords(std::uint64_t a, std::uint64_t b) { return std::min(a + b, kMostRecords); }
// Counts stop at 2^60 instead of wrapping. For example, 2^40 copies of a block of 2^30 records:
// 2^60 / 2^40 = 2^20 < 2^30, so the product is 2^60, not 2^70. Sums of two capped values stay
// below 2^61, so adding them cannot overflow.
std::uint64_t productOfRecords(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > kMostRecords / a ? kMostRecords : a * b;
}

}  // namespace

DxfBlocks::DxfBlocks(const DxfFile& f, DxfKindLookup kinds) : f_(f), byName_(f.codePage) {
  const std::size_t n = f.blocks.size();
  for (std::size_t b = 0; b < n; ++b) byName_.add(f.blocks[b].name, int(b));
  own_.assign(n, 0);
  ownDrawing_.assign(n, 0);
  // One extra entry, set once the loop ends, so that block b's uses are uses_[usesFrom_[b],
  // usesFrom_[b + 1]) for the last block too.
  usesFrom_.assign(n + 1, 0);
  for (std::size_t b = 0; b < n; ++b) {
    usesFrom_[b] = std::uint32_t(uses_.size());
    for (std::uint32_t i = f.blocks[b].first; i < f.blocks[b].end; ++i) {
      const DxfRecord& r = f.blockRecords[i];
      const DxfKind* kind = kinds(r.kind);
      if (!kind) {  // passed over: lost from each copy
        ownDrawing_[b] = 1;
        continue;
      }
      const std::span<const DxfPair> groups = f.groupsOf(r);
      const bool invisible = ReadDxfCommon(groups).invisible;
      const bool drawing = !invisible && !(kind->drawsNothing && kind->drawsNothing(groups));
      if (!kind->inBlocks) {
        if (drawing) ownDrawing_[b] = 1;
        continue;
      }
      if (!kind->usesBlock) {
        if (!invisible) ++own_[b];
        if (drawing) ownDrawing_[b] = 1;
      } else if (const std::optional<DxfBlockUse> use = kind->usesBlock(f, r)) {
        // Negative counts become 0. nothingOfItsOwn holds only when the use copies nothing but its
        // block and carries no attributes.
        uses_.push_back({i, named(use->name), std::uint64_t(std::max<std::int64_t>(use->copies, 0)),
                         std::uint64_t(std::max(use->attribs, 0)), use->drawnWithout, invisible,
                         use->onlyCopies && use->attribs <= 0});
      } else if (!invisible) {
        ownDrawing_[b] = 1;  // a use that names no block, which the reading passes over
      }
    }
  }
  usesFrom_[n] = std::uint32_t(uses_.size());
  cut_.assign(f.blockRecords.size(), false);
  records_.assign(n, 0);
  height_.assign(n, 0);
  drawsNothing_.assign(n, 0);
  std::vector<char> state(n, 0);  // 0 not reached, 1 being walked, 2 done
  for (std::size_t b = 0; b < n; ++b)
    if (state[b] == 0) walk(int(b), state);
}

int DxfBlocks::named(std::string_view name) const {
  return byName_.find(name);
}

void DxfBlocks::walk(int root, std::vector<char>& state) {
  struct Frame {
    int block;
    std::uint32_t next;
  };
  std::vector<Frame> stack{{root, usesFrom_[std::size_t(root)]}};
  state[std::size_t(root)] = 1;
  while (!stack.empty()) {
    // top is a reference into stack, so it must not be used after push_back, which may move the
    // frames.
    Frame& top = stack.back();
    const std::size_t b = std::size_t(top.block);
    if (top.next < usesFrom_[b + 1]) {
      const Use& use = uses_[top.next++];
      // A missing block or an external reference is a leaf that is never walked.
      if (use.block < 0 || external(use.block)) continue;
      const std::size_t c = std::size_t(use.block);
      // A block in state 1 is on the stack, so this use closes a cycle. A block in state 2 is
      // already finished and needs nothing more.
      if (state[c] == 1) {
        cut_[use.record] = true;
      } else if (state[c] == 0) {
        state[c] = 1;
        stack.push_back({use.block, usesFrom_[c]});
      }
      continue;
    }
    // Every block it copies is done: what its own copy takes.
    std::uint64_t records = own_[b];
    int height = 0;
    for (std::uint32_t u = usesFrom_[b]; u < usesFrom_[b + 1]; ++u) {
      const Use& use = uses_[u];
      if (cut_[use.record]) continue;
      // A record drawn without its block, when that is missing or draws nothing, is one of its own.
      if (use.drawnWithout && (use.block < 0 || records_[std::size_t(use.block)] == 0)) {
        records = sumOfRecords(records, 1);
        continue;
      }
      if (use.block < 0 || external(use.block)) continue;
      const std::size_t c = std::size_t(use.block);
      // For example, a block with 3 records of its own that copies block c (5 records) 4 times
      // with 2 attributes each reads 3 + 4 × (5 + 2) = 31.
      records = sumOfRecords(records, productOfRecords(use.copies, sumOfRecords(records_[c], use.attribs)));
      // A child's height counts as at most kDxfMaxNesting, so any height is at most kDxfMaxNesting
      // + 1.
      height = std::max(height, std::min(height_[c], kDxfMaxNesting) + 1);
    }
    records_[b] = records;
    height_[b] = height;
    // The loop stops at the first use that draws something, so nothing stays true only if every
    // use is invisible or copies nothing and has nothing of its own.
    bool nothing = !ownDrawing_[b];
    for (std::uint32_t u = usesFrom_[b]; u < usesFrom_[b + 1] && nothing; ++u) {
      const Use& use = uses_[u];
      const bool copiesNothing =
          cut_[use.record] || (use.block >= 0 && !external(use.block) && drawsNothing_[std::size_t(use.block)]);
      nothing = use.invisible || (use.nothingOfItsOwn && copiesNothing);
    }
    drawsNothing_[b] = nothing;
    state[b] = 2;
    stack.pop_back();
  }
}

}  // namespace tav
