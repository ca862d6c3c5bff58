/*
 * Replaces the global allocation operators to count calls, track bytes in use and make one chosen
 * call fail. All forms go through Take and Give, which share unsynchronised counters.
 */
#include "tests/support/Allocations.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kNever = SIZE_MAX;
std::size_t count = 0;
std::size_t bytes = 0;
std::size_t failing = kNever;

void* Take(std::size_t size) noexcept {
  // With 10 calls counted and 2 successes asked for, failing is 12: two calls succeed and the
  // third gets null. The count moves on even then, so later calls succeed again.
  void* block = count++ == failing ? nullptr : std::malloc(size);
  // Usable size, 0 for null, is what Give subtracts too, so the sum balances without storing
  // sizes.
  bytes += malloc_usable_size(block);
  return block;
}

void* Require(std::size_t size) {
  void* block = Take(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void Give(void* block) noexcept {
  bytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Require(size); }
void* operator new[](std::size_t size) { return Require(size); }
void* operator new(std::size_t size, std::nothrow_t const&) noexcept { return Take(size); }
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept { return Take(size); }
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }

namespace test {

std::size_t AllocationCount() { return count; }

std::size_t AllocatedBytes() { return bytes; }

FailingAllocation::FailingAllocation(std::size_t successes) { failing = count + successes; }

FailingAllocation::~FailingAllocation() { failing = kNever; }

bool FailingAllocation::HasStruck() const { return count > failing; }

}  // namespace test
