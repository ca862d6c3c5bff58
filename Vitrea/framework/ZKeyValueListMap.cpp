#include "Vitrea/framework/ZKeyValueListMap.h"

#include <algorithm>
#include <vector>

namespace {

template <class V>
struct Z_HashNode_KeyValue {
  Z_LStringW key;
  V value;
};

template <class V>
using Z_HashNode_List = std::vector<Z_HashNode_KeyValue<V>>;

/// The bucket of a Z_KeyValueList_Map.
template <class V>
class Z_HTI_HashNodeList final : public Z_HashTableItem {
 public:
  Z_HTI_HashNodeList(Z_LStringW const& key, V const& value, bool sorted) : m_Sorted(sorted) {
    m_Nodes.push_back({key, value});
  }

  Z_HashTableItem* Clone() const override { return new Z_HTI_HashNodeList(*this); }
  void Cleanup() override { m_Nodes.clear(); }

  void* pFindValue(void const* key) override {
    Place const place = Search(key);
    return place.found ? &place.node->value : nullptr;
  }

  void SetValue(void const* key, void const* value, bool& inserted) override {
    Place const place = Search(key);
    inserted = !place.found;
    if (place.found) {
      place.node->value = *static_cast<V const*>(value);
    } else {
      m_Nodes.insert(place.node, {*static_cast<Z_LStringW const*>(key), *static_cast<V const*>(value)});
    }
  }

  void* pFirstValue() override { return &m_Nodes.front().value; }

  bool RemoveKeyValue(void const* key, Slot& self) override {
    Place const place = Search(key);
    if (place.found) Erase(place.node, self);
    return place.found;
  }

  bool RemoveValueAt(Z_MapPos& pos, Slot& self) override {
    bool const wasLast = pos.node == Count() - 1;
    pos.key = nullptr;
    Erase(m_Nodes.begin() + pos.node--, self);
    return wasLast;
  }

  void* pNextValue(Z_MapPos& pos) override { return MoveTo(pos.node + 1, pos); }
  void* pPrevValue(Z_MapPos& pos) override { return MoveTo(pos.node - 1, pos); }
  void* pResetFirst(Z_MapPos& pos) override { return MoveTo(0, pos); }
  void* pResetLast(Z_MapPos& pos) override { return MoveTo(Count() - 1, pos); }

 private:
  using Iterator = typename Z_HashNode_List<V>::iterator;
  /// The key's node, or the node before which it belongs.
  struct Place {
    Iterator node;
    bool found;
  };

  int Count() const { return static_cast<int>(m_Nodes.size()); }

  Place Search(void const* untypedKey) {
    auto const& key = *static_cast<Z_LStringW const*>(untypedKey);
    if (m_Sorted) {
      auto const node =
          std::partition_point(m_Nodes.begin(), m_Nodes.end(), [&](auto const& n) { return n.key.Compare(key) < 0; });
      return {node, node != m_Nodes.end() && node->key == key};
    }
    auto const node = std::find_if(m_Nodes.begin(), m_Nodes.end(), [&](auto const& n) { return n.key == key; });
    return node != m_Nodes.end() ? Place{node, true} : Place{m_Nodes.begin(), false};
  }

  void Erase(Iterator node, Slot& self) {
    m_Nodes.erase(node);
    if (m_Nodes.empty()) self.reset();
  }

  void* MoveTo(int index, Z_MapPos& pos) {
    if (index < 0 || index >= Count()) return nullptr;
    auto& node = m_Nodes.begin()[index];
    pos.node = index;
    pos.key = &node.key;
    return &node.value;
  }

  Z_HashNode_List<V> m_Nodes;
  bool m_Sorted;
};

}  // namespace

namespace vitrea {

Z_HashTableItem* MakeBucket(Z_LStringW const& key, Z_LStringW const& value, bool sorted) {
  return zrl::UnlessOutOfMemory([&] { return new Z_HTI_HashNodeList<Z_LStringW>(key, value, sorted); });
}

Z_HashTableItem* MakeBucket(Z_LStringW const& key, int value, bool sorted) {
  return zrl::UnlessOutOfMemory([&] { return new Z_HTI_HashNodeList<int>(key, value, sorted); });
}

}  // namespace vitrea

Z_GlasStdVerwendungMap::Z_GlasStdVerwendungMap() : Z_KeyValueList_Map(false) {}
