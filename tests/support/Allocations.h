// Watches, and can fail, the allocations of the whole process. A program that links Allocations.cpp has its global
// operator new replaced, which reaches into shared libraries on Linux only. For one thread.
#pragma once

#include <cstddef>

namespace test {

/// The number of allocations so far.
std::size_t AllocationCount();
/// The bytes in use now.
std::size_t AllocatedBytes();

/// While it lives, the allocation after `successes` further ones throws std::bad_alloc.
class FailingAllocation {
 public:
  explicit FailingAllocation(std::size_t successes);
  FailingAllocation(FailingAllocation const&) = delete;
  FailingAllocation& operator=(FailingAllocation const&) = delete;
  ~FailingAllocation();

  /// Whether it came to that allocation.
  bool HasStruck() const;
};

}  // namespace test
