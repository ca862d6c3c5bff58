// Arrays of numbers and of keys, held by value.
#pragma once

#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "runtime/ZExchange.h"

/// Reading outside the array gives zero; replacing or removing there touches nothing.
template <class T>
class Z_ScalarObjArray {
  static_assert(std::is_trivially_copyable_v<T>, "The values are archived as they lie in memory");

 public:
  Z_ScalarObjArray() = default;
  Z_ScalarObjArray(std::initializer_list<T> values) : m_Values(values) {}

  int Anzahl() const { return static_cast<int>(m_Values.size()); }
  bool IsEmpty() const { return m_Values.empty(); }
  // The index is checked first, so a caller may probe past the end; a stored zero and a missing
  // value look the same.
  T operator[](int index) const { return Has(index) ? m_Values.begin()[index] : T(); }
  auto begin() const { return m_Values.begin(); }
  auto end() const { return m_Values.end(); }
  // Compares length and then value by value, so an array of doubles that holds NaN is not equal
  // even to itself.
  bool operator==(Z_ScalarObjArray const&) const = default;

  void AddTail(T value) { m_Values.push_back(value); }
  void UpdateAt(int index, T value) {
    if (Has(index)) m_Values.begin()[index] = value;
  }
  // Later values move down by one: removing index 1 from 5, 6, 7 leaves 5, 7.
  void RemoveAt(int index) {
    if (Has(index)) m_Values.erase(m_Values.begin() + index);
  }
  void RemoveAll() { m_Values.clear(); }

  // Must agree with StoreToArchive: 4 bytes for the count, then the raw values. Three Int32 values
  // take 4 + 3 * 4 = 16.
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return static_cast<int>(4 + m_Values.size() * sizeof(T)); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const {
    archive.StoreInt32(Anzahl());
    archive.StoreBytes(std::as_bytes(std::span(m_Values)));
  }
  // Replaces the content, unlike FromExchangeSequence, which appends. When LoadRun fails, the old
  // values stay.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) {
    std::span<std::byte const> run;
    if (!archive.LoadRun(sizeof(T), run)) return;
    m_Values.resize(run.size() / sizeof(T));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!run.empty()) std::memcpy(static_cast<void*>(m_Values.data()), run.data(), run.size());
  }

  /// Adds one child of that name for each value.
  void ToExchangeSequence(Z_ExchangeItemSequence& sequence, Z_LStringW const& name) const {
    // The sequence takes over each new item, so nothing is deleted here.
    for (T const value : m_Values) sequence.AddItem(new Z_ExchangeValue(name, ToNullable(value)));
  }
  /// Appends the children that are values and not null, whatever their names.
  void FromExchangeSequence(Z_ExchangeItemSequence const& sequence) {
    for (int index = 0; index < sequence.GetCount(); ++index) {
      Z_ExchangeValue const* value = sequence.GetItemValueByIdx(index);
      // The new element starts as zero and Take fills it in place. A value of an unsuited type
      // still adds an element: a text read into an Int32 array becomes 0.
      if (value != nullptr && !value->IsNull()) Take(*value, m_Values.emplace_back());
    }
  }

 private:
  static X_Id ToNullable(Z_ID value) { return X_Id(value); }
  static X_Int32 ToNullable(std::int32_t value) { return X_Int32(value); }
  static X_Double ToNullable(double value) { return X_Double(value); }
  // Take binds to the element by reference, so its overload must match T exactly; T also selects
  // the getter and with it the conversion.
  static void Take(Z_ExchangeValue const& value, Z_ID& place) { place = value.GetZidValue(); }
  static void Take(Z_ExchangeValue const& value, std::int32_t& place) { place = value.GetInt32Value(); }
  static void Take(Z_ExchangeValue const& value, double& place) { place = value.GetDoubleValue(); }

  bool Has(int index) const { return index >= 0 && index < Anzahl(); }

  std::vector<T> m_Values;
};

using Z_Zid_Array = Z_ScalarObjArray<Z_ID>;
using Z_Int32_Array = Z_ScalarObjArray<std::int32_t>;
template <class T = double>
using Z_Real_Array = Z_ScalarObjArray<T>;
