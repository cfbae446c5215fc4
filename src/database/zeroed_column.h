#pragma once
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace tav {

// An allocator for fixed number columns whose empty value is all zero bytes. It takes its
// memory zeroed from calloc, and building an element with no value writes nothing, so a large
// column stays on the kernel's shared zero pages until a slot is written: an untouched slot
// costs neither time nor memory. Built with a value, an element is copied in as usual.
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
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }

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
};

// A fixed column of numbers whose slots start at zero without being written.
template <typename T>
using ZeroedColumn = std::vector<T, ZeroPageAllocator<T>>;

}  // namespace tav
