// Gives any bytes to every archive reader.
#include <sanitizer/allocator_interface.h>

#include "fuzz/Fuzzing.h"

// Loads one record, limits the memory its reader may keep, expects a failure when the last byte
// read is missing, and finally exercises the object from the full load.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  constexpr std::size_t kMemoryAllowance = 16'384;
  constexpr std::size_t kMemoryPerByte = 64;
  fuzz::Silence();
  fuzz::Input input = std::as_bytes(std::span(data, size));
  fuzz::Choice const choice(input);
  if (!choice.subject->load) return 0;

  auto const object = choice.Start();
  Z_Archive archive(input);
  std::size_t const before = __sanitizer_get_current_allocated_bytes();
  choice.subject->load(*object, archive);
  // For 100 bytes of input the limit is 16384 + 64 * 100 = 22784 bytes.
  fuzz::Require(__sanitizer_get_current_allocated_bytes() <= before + kMemoryAllowance + kMemoryPerByte * size,
                "a reader takes memory in proportion to its input");

  // A failed load, or one that read nothing, has no last byte to cut off.
  if (std::size_t const read = input.size() - archive.Remaining(); !archive.HasFailed() && read > 0) {
    Z_Archive cut(input.first(read - 1));
    choice.subject->load(*choice.Start(), cut);
    fuzz::Require(cut.HasFailed(), "a record cut short is reported");
  }
  choice.Exercise(*object);
  return 0;
}
