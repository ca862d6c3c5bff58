// The exchange tree: named items that are a typed value, a class (children looked up by name) or a sequence (children
// looked up by position). A node owns its children. They keep their order and may share a name.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "runtime/XDataType.h"

class Z_ExchangeItemClass;
class Z_ExchangeItemSequence;
class Z_ExchangeValue;

/// What a host wants to pass along to its own classes while they are exchanged. The libraries only hand it on.
class ZRL_API Z_ExchangeContainerInfo : public IObject {};

class ZRL_API Z_ExchangeItem : public IObject {
 public:
  Z_LStringW GetName() const { return m_Name; }
  /// A copy of the item and all below it. Blobs stay shared.
  Z_ExchangeItem* Clone() const override = 0;

  /// Each gives this item as that kind, or null when it is another.
  Z_ExchangeItemClass* GetExchangeItemClass();
  Z_ExchangeItemClass const* GetExchangeItemClass() const;
  Z_ExchangeItemSequence* GetExchangeItemSequence();
  Z_ExchangeItemSequence const* GetExchangeItemSequence() const;
  Z_ExchangeValue const* GetExchangeValue() const;

 protected:
  enum class Kind : std::uint8_t { kValue, kClass, kSequence };
  Z_ExchangeItem(Z_LStringW name, Kind kind) : m_Name(std::move(name)), m_Kind(kind) {}

 private:
  friend class Z_ExchangeItemClass;

  Z_LStringW m_Name;
  Kind m_Kind;
};

class ZRL_API Z_ExchangeValue : public Z_ExchangeItem {
 public:
  using Content = std::variant<X_Bool, X_Int32, X_Double, X_String, X_Currency, X_Id, X_Blob>;

  Z_ExchangeValue(Z_LStringW name, Content content)
      : Z_ExchangeItem(std::move(name), Kind::kValue), m_Content(std::move(content)) {}
  Z_ExchangeValue* Clone() const override;

  AT_DataType GetDataType() const;
  bool IsNull() const;

  /// The getters convert between flags, integers, doubles and amounts (toward zero, stopping at the ends of the
  /// range). For any other type than their own they give zero or empty.
  bool GetBoolValue() const;
  std::int32_t GetInt32Value() const;
  double GetDoubleValue() const;
  Z_Currency GetCurrencyValue() const;
  Z_LStringW GetStringValue() const;
  Z_ID GetZidValue() const;
  Z_RefBasis_SC<Z_Archive> GetBlobValue() const;

 private:
  Content m_Content;
};

/// An item with children.
class ZRL_API Z_ExchangeNode : public Z_ExchangeItem {
 public:
  Z_ExchangeNode& operator=(Z_ExchangeNode const&) = delete;
  ~Z_ExchangeNode() override;

  /// Appends the child and takes it over. Null is ignored.
  void AddItem(Z_ExchangeItem* child) { AddItem(std::unique_ptr<Z_ExchangeItem>(child)); }
  void AddItem(std::unique_ptr<Z_ExchangeItem> child);

  int GetCount() const { return static_cast<int>(m_Children.size()); }
  /// Null outside the children; GetItemValueByIdx also for a child that is no value.
  Z_ExchangeItem* GetItemByIdx(int index) const;
  Z_ExchangeValue const* GetItemValueByIdx(int index) const;

 protected:
  using Z_ExchangeItem::Z_ExchangeItem;
  Z_ExchangeNode(Z_ExchangeNode const& other);
  std::vector<std::unique_ptr<Z_ExchangeItem>> const& Children() const { return m_Children; }

 private:
  std::vector<std::unique_ptr<Z_ExchangeItem>> m_Children;
};

class ZRL_API Z_ExchangeItemSequence : public Z_ExchangeNode {
 public:
  explicit Z_ExchangeItemSequence(Z_LStringW name) : Z_ExchangeNode(std::move(name), Kind::kSequence) {}
  Z_ExchangeItemSequence* Clone() const override;
};

class ZRL_API Z_ExchangeItemClass : public Z_ExchangeNode {
 public:
  /// The version in which one part of a class was written. The main part has the empty name.
  struct VersionEntry {
    Z_LStringW part;
    int version;
  };

  explicit Z_ExchangeItemClass(Z_LStringW name) : Z_ExchangeNode(std::move(name), Kind::kClass) {}
  Z_ExchangeItemClass* Clone() const override;

  /// Each gives the last child that has exactly this name and is of the kind asked for, or null.
  Z_ExchangeItem* GetItem(Z_LStringW const& name) const;
  Z_ExchangeValue const* GetItemValue(Z_LStringW const& name) const;
  Z_ExchangeItemClass* GetItemClass(Z_LStringW const& name) const;
  Z_ExchangeItemSequence* GetItemSequence(Z_LStringW const& name) const;
  /// GetItemValue, but null also for a value that is null.
  Z_ExchangeValue const* GetItemValueNotNull(Z_LStringW const& name) const;

  /// Version entries are not children. Of two for the same part the later counts.
  void AddVersionEntry(int version, Z_LStringW const& part = {}) { m_Versions.push_back({part, version}); }
  std::vector<VersionEntry> const& GetVersionEntries() const { return m_Versions; }
  /// The part's version when it lies in the range; 0 when it does not or there is no entry. The caller's source and
  /// line are not used, as nothing is reported.
  int CheckVersionRange(Z_LStringW const& part, int lowest, int highest, Z_LStringW const& source = {},
                        int line = 0) const;
  int CheckVersionRange(int lowest, int highest, Z_LStringW const& source = {}, int line = 0) const {
    return CheckVersionRange(Z_LStringW(), lowest, highest, source, line);
  }

 private:
  template <class Accept>
  Z_ExchangeItem* FindLast(Z_LStringW const& name, Accept accept) const;
  Z_ExchangeItem* FindLastOfKind(Z_LStringW const& name, Kind kind) const;

  std::vector<VersionEntry> m_Versions;
};
