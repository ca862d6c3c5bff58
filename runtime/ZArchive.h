// The binary archive: a growing run of bytes that owns its buffer. Stores append to it; loads read from a position
// that starts at the front. docs/formats.md gives the bytes of each type.
//
// Damaged input is an ordinary case. The first fault puts the archive into a failed state and sends one message to
// the active error handler; until Reset, every load then returns false and leaves its target as it is.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "runtime/IObject.h"

static_assert(std::endian::native == std::endian::little, "Archives are little-endian and are copied unconverted");

/// What a host wants to pass along to its own classes while they are archived. The libraries only hand it on.
class ZRL_API Z_ArchiveInfo : public IObject {};

class ZRL_API Z_Archive : public Z_RefBasis {
 public:
  Z_Archive() = default;
  /// An empty archive with room for `capacity` bytes. It grows beyond that when needed.
  explicit Z_Archive(int capacity);
  /// An archive over a copy of the bytes.
  explicit Z_Archive(std::span<std::byte const> bytes);
  Z_Archive(Z_Archive const&) = delete;
  Z_Archive& operator=(Z_Archive const&) = delete;
  ~Z_Archive() override;

  /// All bytes, valid until the next store.
  std::span<std::byte const> Bytes() const { return {m_Buffer.get(), m_Size}; }
  /// The number of bytes not yet read.
  std::size_t Remaining() const { return m_Size - m_Position; }
  /// Rewinds for reading and ends the failed state.
  void Reset();

  void StoreUByte(std::uint8_t value) { StoreAll(value); }
  void StoreBool(bool value) { StoreAll(value); }
  void StoreInt32(std::int32_t value) { StoreAll(value); }
  void StoreInt64(std::int64_t value) { StoreAll(value); }
  void StoreDouble(double value) { StoreAll(value); }
  void StoreText(Z_LStringW const& text) { StoreAll(text); }
  /// Stores several values with one check for room: texts, and values whose archive form is their memory.
  template <class... T>
  void StoreAll(T const&... values) {
    [[maybe_unused]] std::byte* place = Append((SizeOf(values) + ... + 0));
    ((place = Put(place, values)), ...);
  }
  /// Appends the bytes as they are, without a length.
  void StoreBytes(std::span<std::byte const> bytes) {
    if (!bytes.empty()) std::memcpy(Append(bytes.size()), bytes.data(), bytes.size());
  }

  bool LoadUByte(std::uint8_t& value) { return Get(value); }
  bool LoadBool(bool& value) {
    std::uint8_t byte = 0;
    if (!Get(byte)) return false;
    value = byte != 0;
    return true;
  }
  bool LoadInt32(std::int32_t& value) { return Get(value); }
  bool LoadInt64(std::int64_t& value) { return Get(value); }
  bool LoadDouble(double& value) { return Get(value); }
  bool LoadText(Z_LStringW& text);
  /// Reads an Int32 length and gives that many units of `unitSize` bytes, valid until the next store.
  bool LoadRun(std::size_t unitSize, std::span<std::byte const>& run);
  /// Reads the Int32 count of elements that take at least `elementSize` bytes each. A count below 1 gives 0; so does
  /// one that the remaining bytes cannot hold, which fails the archive.
  int LoadCount(std::size_t elementSize = 1);

  /// Looks at the text that begins `offset` bytes ahead, without reading on or failing. False when none fits there.
  bool PeekText(std::size_t offset, Z_LStringW& text) const;

  bool HasFailed() const { return m_Failed; }
  /// Enters the failed state. Only the first reason is reported.
  void Fail(Z_LStringW const& reason);
  /// Reports a record whose version the reader does not know. The archive does not fail and reading goes on.
  void VersionError(Z_LStringW const& className, Z_LStringW const& source, int line, int found, int lowest,
                    int highest);

  /// One level of a record that contains records of its own kind, for as long as it lives. A level beyond the
  /// 256th fails the archive; check HasFailed before going deeper.
  class Nesting {
   public:
    explicit Nesting(Z_Archive& archive) : m_Archive(archive) {
      archive.CheckDepth(archive.m_Depth + 1);
      ++archive.m_Depth;
    }
    Nesting(Nesting const&) = delete;
    Nesting& operator=(Nesting const&) = delete;
    ~Nesting() { --m_Archive.m_Depth; }

   private:
    Z_Archive& m_Archive;
  };
  /// Fails the archive when records are nested `depth` levels deep and that is more than 256.
  void CheckDepth(int depth);

 private:
  std::byte* Append(std::size_t count) {
    if (count > m_Capacity - m_Size) [[unlikely]]
      Grow(count);
    return m_Buffer.get() + std::exchange(m_Size, m_Size + count);
  }
  static std::size_t SizeOf(Z_LStringW const& text) { return static_cast<std::size_t>(text.ArchiveSize()); }
  template <class T>
  static std::size_t SizeOf(T const&) {
    return sizeof(T);
  }
  static std::byte* Put(std::byte* place, Z_LStringW const& text) {
    auto const units = std::as_bytes(std::span(text.View()));
    place = Put(place, text.GetLength());
    std::memcpy(place, units.data(), units.size());
    return place + units.size();
  }
  template <class T>
  static std::byte* Put(std::byte* place, T const& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(place, &value, sizeof value);
    return place + sizeof value;
  }
  template <class T>
  bool Get(T& value) {
    if (m_Failed || sizeof value > Remaining()) [[unlikely]]
      return FailAtEnd();
    std::memcpy(&value, m_Buffer.get() + m_Position, sizeof value);
    m_Position += sizeof value;
    return true;
  }
  void Grow(std::size_t count);
  bool FailAtEnd();

  std::unique_ptr<std::byte[]> m_Buffer;
  std::size_t m_Size = 0;
  std::size_t m_Capacity = 0;
  std::size_t m_Position = 0;
  int m_Depth = 0;
  bool m_Failed = false;
};
