// The allocator that the host and its libraries share, so that one may delete what another made.
#pragma once

#include <cstddef>
#include <new>

#include "runtime/Export.h"

/// A block of the given size, or null when memory is short.
ZRL_API void* GetMemory(std::size_t size) noexcept;
/// Frees a block of GetMemory. Null is ignored.
ZRL_API void ReleaseMemory(void* block) noexcept;

namespace zrl {

/// GetMemory, but throws std::bad_alloc in place of returning null.
inline void* RequireMemory(std::size_t size) {
  void* block = GetMemory(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

/// The result of `work`, or null or false when memory runs out on the way.
template <class Work>
auto UnlessOutOfMemory(Work work) -> decltype(work()) {
  try {
    return work();
  } catch (std::bad_alloc const&) {
    return {};
  }
}

}  // namespace zrl
