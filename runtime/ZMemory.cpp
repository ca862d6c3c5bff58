/*
 * Forwards to the global operator new and delete, turning std::bad_alloc into null.
 */
#include "runtime/ZMemory.h"

void* GetMemory(std::size_t size) noexcept {
  return zrl::UnlessOutOfMemory([size] { return ::operator new(size); });
}

void ReleaseMemory(void* block) noexcept { ::operator delete(block); }
