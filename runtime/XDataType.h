// Nullable values: each is null or holds a value. The plain value of a null one is zero, false or empty.
#pragma once

#include <cstdint>
#include <utility>

#include "runtime/ZCurrency.h"
#include "runtime/ZID.h"

enum AT_DataType : std::int32_t {
  XDT_String = 1,
  XDT_Int32 = 3,
  XDT_Double = 6,
  XDT_Blob = 9,
  XDT_Bool = 11,
  XDT_Currency = 12,
  XDT_Id = 13,
};

namespace zrl {

/// The archive form of a single value of any of the runtime's types.
template <class T>
int SizeOfValue(T const& value) {
  // Must be `if constexpr`: arithmetic types have no ArchiveSize member, so the other branch would
  // not compile for them.
  if constexpr (std::is_arithmetic_v<T>) {
    return sizeof(T);
  } else {
    return value.ArchiveSize();
  }
}

// A new value type needs a StoreValue, a LoadValue and a size that agree. Declare the overloads
// above X_DataType: its qualified calls see only those known at that point.
inline void StoreValue(Z_Archive& archive, bool value) { archive.StoreBool(value); }
inline void StoreValue(Z_Archive& archive, std::uint8_t value) { archive.StoreUByte(value); }
inline void StoreValue(Z_Archive& archive, std::int32_t value) { archive.StoreInt32(value); }
inline void StoreValue(Z_Archive& archive, double value) { archive.StoreDouble(value); }
inline void StoreValue(Z_Archive& archive, Z_LStringW const& value) { archive.StoreText(value); }
inline void StoreValue(Z_Archive& archive, Z_ID value) { value.StoreToArchive(archive); }
inline void StoreValue(Z_Archive& archive, Z_Currency value) { value.StoreToArchive(archive); }

// The loaders drop the result of the read. A failure shows in the archive's HasFailed, which the
// caller has to ask.
inline void LoadValue(Z_Archive& archive, bool& value) { archive.LoadBool(value); }
inline void LoadValue(Z_Archive& archive, std::uint8_t& value) { archive.LoadUByte(value); }
inline void LoadValue(Z_Archive& archive, std::int32_t& value) { archive.LoadInt32(value); }
inline void LoadValue(Z_Archive& archive, double& value) { archive.LoadDouble(value); }
inline void LoadValue(Z_Archive& archive, Z_LStringW& value) { archive.LoadText(value); }
inline void LoadValue(Z_Archive& archive, Z_ID& value) { value.LoadFromArchive(archive); }
inline void LoadValue(Z_Archive& archive, Z_Currency& value) { value.LoadFromArchive(archive); }

}  // namespace zrl

/// What the nullable types share.
template <class T, AT_DataType Type>
class X_DataType {
 public:
  using Plain = T;

  /// A null value.
  X_DataType() = default;
  // Any given value counts as present, so X_Int32(0) is not null, unlike X_Int32().
  explicit X_DataType(T value) : m_Value(std::move(value)), m_Null(false) {}

  static constexpr AT_DataType GetDataType() { return Type; }
  bool IsNull() const { return m_Null; }
  /// Making a value null forgets it.
  void SetNull(bool null) {
    // The comparison below looks at both fields, so two nulls are equal only because the old value
    // is wiped. SetNull(false) on a null one leaves zero, false or empty as a real value.
    if (null) m_Value = T();
    m_Null = null;
  }
  T const& GetValue() const { return m_Value; }
  // Building a new object also clears the null flag.
  void SetValue(T value) { *this = X_DataType(std::move(value)); }
  /// Null equals null, and no value.
  bool operator==(X_DataType const&) const = default;

  // One byte for the flag plus the value, which is stored even when null: an X_Int32 takes 5 bytes
  // either way.
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 1 + zrl::SizeOfValue(m_Value); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const {
    // The flag goes first; LoadFromArchive reads in the same order.
    archive.StoreBool(m_Null);
    zrl::StoreValue(archive, m_Value);
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) {
    // Reading into a temporary leaves this object unchanged when the archive fails.
    X_DataType read;
    archive.LoadBool(read.m_Null);
    zrl::LoadValue(archive, read.m_Value);
    // A null flag discards whatever value was stored beside it, which keeps nulls equal to each
    // other.
    if (!archive.HasFailed()) *this = read.m_Null ? X_DataType() : std::move(read);
  }

 private:
  T m_Value{};
  bool m_Null = true;
};

class X_Bool : public X_DataType<bool, XDT_Bool> {
 public:
  using X_DataType::X_DataType;
  bool ToBool() const { return GetValue(); }
};

class X_Int32 : public X_DataType<std::int32_t, XDT_Int32> {
 public:
  using X_DataType::X_DataType;
  std::int32_t ToInt32() const { return GetValue(); }
};

class X_Double : public X_DataType<double, XDT_Double> {
 public:
  using X_DataType::X_DataType;
  double ToDouble() const { return GetValue(); }
};

class X_String : public X_DataType<Z_LStringW, XDT_String> {
 public:
  using X_DataType::X_DataType;
  Z_LStringW ToString() const { return GetValue(); }
};

class X_Currency : public X_DataType<Z_Currency, XDT_Currency> {
 public:
  using X_DataType::X_DataType;
};

class X_Id : public X_DataType<Z_ID, XDT_Id> {
 public:
  using X_DataType::X_DataType;
};

/// An archive as a value. Copies share the archive. It is null exactly when its handle is empty.
class ZRL_API X_Blob {
 public:
  using Plain = Z_RefBasis_SC<Z_Archive>;

  X_Blob() = default;
  // An empty handle makes a null blob, and so does passing one to SetValue.
  explicit X_Blob(Plain archive) : m_Archive(std::move(archive)) {}

  static constexpr AT_DataType GetDataType() { return XDT_Blob; }
  bool IsNull() const { return !m_Archive; }
  Plain const& GetValue() const { return m_Archive; }
  void SetValue(Plain archive) { m_Archive = std::move(archive); }

  // One byte for the flag and four for the length come before the bytes: 10 bytes take 15, a null
  // blob takes 5.
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 5 + static_cast<int>(Bytes().size()); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr);

 private:
  // Yields an empty span for a null blob, so sizing and storing need no case of their own for
  // null.
  std::span<std::byte const> Bytes() const { return m_Archive ? m_Archive->Bytes() : std::span<std::byte const>(); }

  Plain m_Archive;
};
