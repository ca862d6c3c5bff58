// Hash maps from text to text and from text to integer. A map owns copies of its keys and values. Keys that differ
// only in case are different keys.
#pragma once

#include "Vitrea/framework/Export.h"
#include "runtime/ZMap.h"

namespace vitrea {

/// A new bucket that holds the one entry, or null when memory is short.
VITREA_API Z_HashTableItem* MakeBucket(Z_LStringW const& key, Z_LStringW const& value, bool sorted);
VITREA_API Z_HashTableItem* MakeBucket(Z_LStringW const& key, int value, bool sorted);

}  // namespace vitrea

/// The typed face of the runtime's map.
template <class K, class V>
class ZRL_TEMPLATE Z_Map : public Z_MapV {
 public:
  static int StaticTyp() { return 22; }
  static Z_LStringW StaticClassString() { return MakeString(StaticTyp()); }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_MapV::IsKindOf(typ); }

  std::uint32_t GetHashKey(void const* key) const override { return ZS_HashKey(*static_cast<K const*>(key)); }

  /// False, with `value` untouched, when the key is not there.
  bool Lookup(K const& key, V& value) const {
    auto const* found = static_cast<V const*>(pFindValueAt(&key));
    if (found != nullptr) value = *found;
    return found != nullptr;
  }
  /// Adds the entry or replaces the key's value.
  void SetAt(K const& key, V const& value) { SetValueAt(&key, &value); }
  /// False when the key is not there.
  bool RemoveKey(K const& key) { return RemoveKeyAt(&key); }

  /// Calls `visit(key, value)` for each entry, in the order of a walk.
  template <class Visit>
  void ForEach(Visit visit) const {
    Z_MapPos pos;
    for (int left = Anzahl(); left > 0; --left) {
      auto const* value = static_cast<V const*>(pNextV(pos));
      visit(*static_cast<K const*>(pos.key), *value);
    }
  }
};

/// The map whose buckets are short lists: in ascending order of their keys, or with the newest key first.
template <class K, class V>
class ZRL_TEMPLATE Z_KeyValueList_Map : public Z_Map<K, V> {
 public:
  explicit Z_KeyValueList_Map(bool sortedBuckets = false) : m_SortedBuckets(sortedBuckets) {}

  static int StaticTyp() { return 24; }
  static Z_LStringW StaticClassString() { return u"24"_text; }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_Map<K, V>::IsKindOf(typ); }

  Z_HashTableItem* pCreateNewHashTableItem(void const* key, void const* value) const override {
    return vitrea::MakeBucket(*static_cast<K const*>(key), *static_cast<V const*>(value), m_SortedBuckets);
  }

 private:
  bool m_SortedBuckets;
};

/// Standard uses: a number for each text.
class VITREA_API Z_GlasStdVerwendungMap : public Z_KeyValueList_Map<Z_LStringW, int> {
 public:
  Z_GlasStdVerwendungMap();
};
