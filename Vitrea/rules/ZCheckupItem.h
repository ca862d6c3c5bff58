// A named, typed value, and the list of such values that a host fills to have a condition evaluated against it. Inside
// a condition's entry the same class holds the name to look up and the constant. The list owns its values.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "runtime/ZDate.h"

class VITREA_API Z_CheckupItem : public IObject {
  VITREA_CLASS(Z_CheckupItem);

 public:
  /// Which of the six values is current. A stored number is kept as it is; with any other, comparisons are false.
  enum AT_CheckupDataType : std::int32_t {
    DT_None = 0,
    DT_Bool = 1,
    DT_Int32 = 2,
    DT_Double = 3,
    DT_String = 4,
    DT_Date = 5,
    DT_Currency = 8,
  };

  /// Without a key path.
  Z_CheckupItem() = default;
  explicit Z_CheckupItem(Z_LStringW const& path) : m_KeyPath(path) {}

  /// Both joined by a backslash; the parent alone when the child is empty.
  static Z_LStringW BuildKeyPath(Z_LStringW const& parent, Z_LStringW const& child);

  /// Each sets the key path, the type and that one value. The other five values stay.
  void SetBoolValue(Z_LStringW const& path, bool value) { Set(path, DT_Bool, m_BoolValue, value); }
  void SetInt32Value(Z_LStringW const& path, int const& value) { Set(path, DT_Int32, m_Int32Value, value); }
  void SetDoubleValue(Z_LStringW const& path, double const& value) { Set(path, DT_Double, m_DoubleValue, value); }
  void SetStringValue(Z_LStringW const& path, Z_LStringW const& value) { Set(path, DT_String, m_StringValue, value); }
  void SetDateValue(Z_LStringW const& path, Z_Date const& value) { Set(path, DT_Date, m_DateValue, value); }
  void SetCurrencyValue(Z_LStringW const& path, Z_Currency const& value) {
    Set(path, DT_Currency, m_CurrencyValue, value);
  }

  Z_LStringW GetKeyPath() const { return m_KeyPath.ToString(); }
  AT_CheckupDataType GetDataType() const { return m_DataType; }
  bool GetBoolValue() const { return m_BoolValue; }
  int GetInt32Value() const { return m_Int32Value; }
  double GetDoubleValue() const { return m_DoubleValue; }
  Z_LStringW GetStringValue() const { return m_StringValue; }
  Z_Date GetDateValue() const { return m_DateValue; }
  Z_Currency GetCurrencyValue() const { return m_CurrencyValue; }

  /// Keeps the key path.
  void SetEmpty();
  /// True only for an empty string, never for a value of another type.
  bool IsEmpty() const { return m_DataType == DT_String && m_StringValue.IsEmpty(); }
  /// Whether it has a key path, even an empty one.
  bool IsFilled() const { return !m_KeyPath.IsNull(); }
  bool CopyData(Z_CheckupItem const& source);

  virtual int GetArchiveSize() const;
  int ArchiveSize(Z_ArchiveInfo*) const { return GetArchiveSize(); }
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  /// The item has a version entry and no values. Reading it empties the object.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  friend class Z_CheckupItemListe;

  template <class T>
  void Set(Z_LStringW const& path, AT_CheckupDataType type, T& field, T const& value) {
    m_KeyPath.SetValue(path);
    m_DataType = type;
    field = value;
  }

  X_String m_KeyPath;
  AT_CheckupDataType m_DataType = DT_None;
  bool m_BoolValue = false;
  int m_Int32Value = 0;
  double m_DoubleValue = 0.0;
  Z_LStringW m_StringValue;
  Z_Date m_DateValue;
  Z_Currency m_CurrencyValue;
};

template <>
inline constexpr auto vitrea::kNormaliser<Z_CheckupItem::AT_CheckupDataType> =
    vitrea::AsRead<Z_CheckupItem::AT_CheckupDataType>;

/// It lives only in memory: it has no record, and its exchange item carries nothing.
class VITREA_API Z_CheckupItemListe : public vitrea::TypedList<Z_CheckupItem, Z_PtrArray<Z_CheckupItem>> {
 public:
  Z_CheckupItemListe();

  /// Hosts know the class by this name, without the final "e".
  static Z_LStringW StaticClassName() { return u"Z_CheckupItemList"_text; }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  Z_LStringW ClassName() const override { return StaticClassName(); }
  Z_CheckupItemListe* Clone() const override { return new Z_CheckupItemListe(*this); }

  /// Upper and lower case differ.
  Z_CheckupItem* GetElementByPath(Z_LStringW const& path) const;

  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  /// Empties the list.
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);
};
