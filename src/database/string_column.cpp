/*
 * Builds chunks lazily: the writable subscript goes through built(), which fills a chunk with the
 * blank text on first use, while blankSlots and equality read or reset slots without building one.
 */
#include "database/string_column.h"

#include <algorithm>

namespace tav {

StringColumn::StringColumn(std::size_t size, std::string_view blank)
    : size_(size), blank_(blank), chunks_((size + kChunk - 1) / kChunk) {}

std::vector<std::string>& StringColumn::built(std::size_t c) {
  std::vector<std::string>& chunk = chunks_[c];
  // The last chunk holds only what remains: 2500 - 2048 = 452 slots.
  if (chunk.empty()) chunk.assign(std::min(kChunk, size_ - c * kChunk), blank_);
  return chunk;
}

std::pair<std::size_t, std::size_t> StringColumn::heldRange(int first, int end) const {
  const std::size_t from = std::min<std::size_t>(std::max(first, 0), size_);
  // An end below first gives an empty range: first 10, end 4 yields 10..10.
  return {from, std::clamp<std::size_t>(std::max(end, 0), from, size_)};
}

void StringColumn::blankSlots(int first, int end) {
  const auto [from, to] = heldRange(first, end);
  for (std::size_t i = from; i < to;) {
    const std::size_t c = i / kChunk, stop = std::min(to, (c + 1) * kChunk);
    std::vector<std::string>& chunk = chunks_[c];
    // An unbuilt chunk reads blank already.
    if (!chunk.empty())
      for (std::size_t k = i; k < stop; ++k) chunk[k - c * kChunk] = blank_;
    i = stop;
  }
}

bool operator==(const StringColumn& a, const StringColumn& b) {
  if (a.size_ != b.size_) return false;
  for (std::size_t i = 0; i < a.size_; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace tav
