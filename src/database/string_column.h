#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tav {

// A fixed column of texts whose slots cost nothing until they are written. The slots are built
// a chunk at a time, on the first access that may write one of them; until then every slot of
// the chunk reads as the column's blank text ("" or "??????"). Reading through a const column
// never builds a chunk.
class StringColumn {
 public:
  StringColumn(std::size_t size, std::string_view blank);

  std::size_t size() const { return size_; }
  const std::string& blank() const { return blank_; }

  const std::string& operator[](std::size_t i) const {
    const std::vector<std::string>& chunk = chunks_[i / kChunk];
    return chunk.empty() ? blank_ : chunk[i % kChunk];
  }
  std::string& operator[](std::size_t i) { return built(i / kChunk)[i % kChunk]; }

  // Whether `pred` holds for a slot of first..end-1 (held within the column). An unbuilt chunk
  // is asked once, by its blank text.
  template <typename Pred>
  bool anyOf(int first, int end, Pred pred) const {
    const auto [from, to] = heldRange(first, end);
    for (std::size_t i = from; i < to;) {
      const std::size_t c = i / kChunk, stop = std::min(to, (c + 1) * kChunk);
      const std::vector<std::string>& chunk = chunks_[c];
      if (chunk.empty() ? pred(blank_) : std::any_of(chunk.begin() + i % kChunk, chunk.begin() + (stop - c * kChunk), pred))
        return true;
      i = stop;
    }
    return false;
  }
  // Whether a slot of first..end-1 (held within the column) holds `text`.
  bool anyIs(int first, int end, std::string_view text) const {
    return anyOf(first, end, [text](const std::string& s) { return s == text; });
  }
  // Slots first..end-1 (held within the column) := the blank text.
  void blankSlots(int first, int end);

  // Equal when every slot reads the same, whether its chunk was built or not.
  friend bool operator==(const StringColumn& a, const StringColumn& b);

 private:
  static constexpr std::size_t kChunk = 1024;

  std::vector<std::string>& built(std::size_t c);
  // first..end-1 held within 0..size.
  std::pair<std::size_t, std::size_t> heldRange(int first, int end) const;

  std::size_t size_;
  std::string blank_;
  std::vector<std::vector<std::string>> chunks_;  // an empty chunk has not been built
};

}  // namespace tav
