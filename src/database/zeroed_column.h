#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tav {

// An allocator for fixed number columns whose empty value is all zero bytes. A large column
// takes fresh pages of its own from the kernel, which read as zero, and building an element
// with no value writes nothing, so the column stays on the kernel's shared zero page until a
// slot is written: an untouched slot costs neither time nor memory. (Calloc would do the same
// only while the heap hands out fresh pages; memory it has had back it clears by writing.) A
// small column takes its zeros from calloc. Built with a value, an element is copied in as
// usual.
//
// Only a column sized once when it is made keeps that promise: a vector that shrinks and grows
// again inside its capacity would get back its old values instead of zeros.
template <typename T>
struct ZeroPageAllocator {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "zero bytes stand for an element only of a plain type");
  using value_type = T;

  ZeroPageAllocator() = default;
  template <typename U>
  ZeroPageAllocator(const ZeroPageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_alloc();
    if (mapped(n)) {
      void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      return static_cast<T*>(p);
    }
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (mapped(n)) munmap(p, n * sizeof(T));
    else std::free(p);
  }

  // Calloc's zero bytes already are the element: plain types begin their life in the memory
  // calloc returns, with the value its bytes hold.
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const ZeroPageAllocator<U>&) const noexcept { return true; }

  // Columns of 64 KiB and more take pages of their own.
  static bool mapped(std::size_t n) { return n * sizeof(T) >= (std::size_t(1) << 16); }
};

// A fixed column of numbers whose slots start at zero without being written.
template <typename T>
using ZeroedColumn = std::vector<T, ZeroPageAllocator<T>>;

// Makes the pages that hold elements first..end-1 of a column with pages of its own writable in
// one call, their values kept. Written one by one, each page would cost a fault of its own, and
// a fault costs many times what the call takes for the page (some ten microseconds on a virtual
// machine). A small column, or a kernel without the call, is left as it is.
template <typename T>
void PrepareForWriting(ZeroedColumn<T>& column, std::size_t first, std::size_t end) {
  end = std::min(end, column.size());
  if (first >= end || !ZeroPageAllocator<T>::mapped(column.size())) return;
  static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  // The column's mapping takes whole pages: the last page of the range lies within it.
  const auto from = reinterpret_cast<std::uintptr_t>(column.data() + first) & ~(page - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(column.data() + end) + page - 1) & ~(page - 1);
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

}  // namespace tav
