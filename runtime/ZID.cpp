#include "runtime/ZID.h"

#include <chrono>
#include <string>

namespace {

/// Keys count on from the clock in nanoseconds. No program takes keys as fast as that runs, so a later run starts
/// beyond all keys of an earlier one.
std::int64_t FirstKey() {
  auto const now = std::chrono::system_clock::now().time_since_epoch();
  constexpr std::int64_t kFloor = std::int64_t{1} << 40;  // clear of the fixed keys even when the clock is unset
  return kFloor + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

}  // namespace

Z_LStringW Z_ID::ToString() const { return std::to_wstring(m_Number); }

Z_ID Z_ZidFactory::GetNewZid() {
  static std::atomic<std::int64_t> next = FirstKey();
  return Z_ID(next.fetch_add(1, std::memory_order_relaxed));
}
