/*
 * Holds the checks and the less frequent paths of the archive. A length or count found in the data
 * passes through Fits before it is used, which keeps loads within the stored bytes. Faults meet in
 * Fail, whose flag blocks later loads but not stores. Grow is where the buffer is replaced.
 */
#include "runtime/ZArchive.h"

#include <algorithm>

#include "runtime/ZError.h"

namespace {

constexpr int kDeepestNesting = 256;

// The sign is tested first, since a negative count would turn into a huge unsigned one. With units
// of 2 bytes and room for 6, a count of 3 fits and 4 does not.
bool Fits(std::int32_t count, std::size_t unitSize, std::size_t room) {
  return count >= 0 && static_cast<std::uint64_t>(count) * unitSize <= room;
}

}  // namespace

Z_Archive::Z_Archive(int capacity) {
  if (capacity > 0) Grow(static_cast<std::size_t>(capacity));
}

Z_Archive::Z_Archive(std::span<std::byte const> bytes) { StoreBytes(bytes); }

Z_Archive::~Z_Archive() = default;

void Z_Archive::Reset() {
  m_Position = 0;
  m_Failed = false;
}

bool Z_Archive::LoadText(Z_LStringW& text) {
  std::span<std::byte const> run;
  if (!LoadRun(sizeof(char16_t), run)) return false;
  text.AssignBytes(run.data(), run.size() / sizeof(char16_t));
  return true;
}

bool Z_Archive::LoadRun(std::size_t unitSize, std::span<std::byte const>& run) {
  std::int32_t length = 0;
  if (!LoadInt32(length)) return false;
  if (!Fits(length, unitSize, Remaining())) {
    Fail(u"a length of "_text + MakeString(length) + u" does not fit the remaining bytes"_text);
    return false;
  }
  // The run points into the buffer instead of copying it. A length of 3 with units of 2 bytes
  // gives 6 bytes and, with the length itself, moves the position by 10.
  run = Bytes().subspan(m_Position, static_cast<std::size_t>(length) * unitSize);
  m_Position += run.size();
  return true;
}

int Z_Archive::LoadCount(std::size_t elementSize) {
  std::int32_t count = 0;
  // A negative count passes as empty here, whereas LoadRun fails on a negative length.
  if (!LoadInt32(count) || count < 1) return 0;
  if (Fits(count, elementSize, Remaining())) return count;
  Fail(u"a count of "_text + MakeString(count) + u" does not fit the remaining bytes"_text);
  return 0;
}

bool Z_Archive::PeekText(std::size_t offset, Z_LStringW& text) const {
  std::int32_t length = 0;
  // The offset is checked before it is subtracted, so the unsigned difference cannot wrap around.
  if (m_Failed || offset > Remaining() || sizeof length > Remaining() - offset) return false;
  std::span<std::byte const> const ahead = Bytes().subspan(m_Position + offset);
  std::memcpy(&length, ahead.data(), sizeof length);
  if (!Fits(length, sizeof(char16_t), ahead.size() - sizeof length)) return false;
  text.AssignBytes(ahead.data() + sizeof length, static_cast<std::size_t>(length));
  return true;
}

void Z_Archive::Fail(Z_LStringW const& reason) {
  // The flag is set before the handler runs, so a second fault returns here without a message.
  if (std::exchange(m_Failed, true)) return;
  ZGetActiveErrorHandler()->HandleError(u"Archive failed: "_text + reason);
}

void Z_Archive::VersionError(Z_LStringW const& className, Z_LStringW const& source, int line, int found, int lowest,
                             int highest) {
  ZGetActiveErrorHandler()->HandleError(className + u": archive version "_text + MakeString(found) +
                                        u" is outside "_text + MakeString(lowest) + u" to "_text + MakeString(highest) +
                                        u" ("_text + source + u", line "_text + MakeString(line) + u")"_text);
}

void Z_Archive::CheckDepth(int depth) {
  if (depth > kDeepestNesting) Fail(u"records are nested too deeply"_text);
}

void Z_Archive::Grow(std::size_t count) {
  // Growing by at least half keeps many small stores from copying each time: with 90 of 100 bytes
  // used, storing 20 more gives 150, not 110.
  std::size_t const capacity = std::max(m_Size + count, m_Capacity + m_Capacity / 2);
  auto buffer = std::make_unique_for_overwrite<std::byte[]>(capacity);
  std::copy_n(m_Buffer.get(), m_Size, buffer.get());
  m_Buffer = std::move(buffer);
  m_Capacity = capacity;
}

// Loads after a failure end here too; Fail then stays silent and they just return false.
bool Z_Archive::FailAtEnd() {
  Fail(u"the data ends in the middle of a record"_text);
  return false;
}
