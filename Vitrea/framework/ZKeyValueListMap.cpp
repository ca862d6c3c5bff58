/*
 * Supplies the buckets that Z_KeyValueList_Map hangs into its hash table, one kind for text values
 * and one for integers. Lookup, insertion and removal by key all go through Search, while a walk
 * moves by the node index in Z_MapPos. A bucket always has an entry: taking out the last one
 * resets the slot that holds the bucket.
 */
#include "Vitrea/framework/ZKeyValueListMap.h"

#include <algorithm>
#include <vector>

namespace {

template <class V>
struct Z_HashNode_KeyValue {
  Z_LStringW key;
  V value;
};

/// The entries of a bucket, never fewer than one. Most buckets have just one, which needs no allocation of its own.
template <class V>
class Z_HashNode_List {
 public:
  using Node = Z_HashNode_KeyValue<V>;

  explicit Z_HashNode_List(Node only) : m_Only(std::move(only)) {}

  // An empty vector means that m_Only is the entry. Once the vector is in use it holds all of
  // them, even when erasing brings it back to one.
  Node* begin() { return m_Several.empty() ? &m_Only : m_Several.data(); }
  Node* end() { return begin() + Count(); }
  int Count() const { return m_Several.empty() ? 1 : static_cast<int>(m_Several.size()); }

  void Insert(Node* before, Node node) {
    // Kept as an index because moving m_Only into the vector changes what begin() gives, and
    // `before` would then point to the wrong storage.
    auto const index = before - begin();
    if (m_Several.empty()) m_Several.push_back(std::move(m_Only));
    m_Several.insert(m_Several.begin() + index, std::move(node));
  }
  /// Not for the last entry that is left.
  void Erase(Node* node) { m_Several.erase(m_Several.begin() + (node - begin())); }

 private:
  Node m_Only;
  std::vector<Node> m_Several;
};

/// The bucket of a Z_KeyValueList_Map.
template <class V>
class Z_HTI_HashNodeList final : public Z_HashTableItem {
 public:
  Z_HTI_HashNodeList(Z_LStringW const& key, V const& value, bool sorted) : m_Nodes({key, value}), m_Sorted(sorted) {}

  Z_HashTableItem* Clone() const override { return new Z_HTI_HashNodeList(*this); }
  // Leaves one entry with an empty key, since the list cannot have none.
  void Cleanup() override { m_Nodes = Z_HashNode_List<V>({}); }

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
      m_Nodes.Insert(place.node, {*static_cast<Z_LStringW const*>(key), *static_cast<V const*>(value)});
    }
  }

  void* pFirstValue() override { return &m_Nodes.begin()->value; }

  bool RemoveKeyValue(void const* key, Slot& self) override {
    Place const place = Search(key);
    if (place.found) Erase(place.node, self);
    // The result is read from the local Place, because Erase may have reset the slot that holds
    // this bucket.
    return place.found;
  }

  bool RemoveValueAt(Z_MapPos& pos, Slot& self) override {
    // Has to be worked out before Erase, which changes the count or gives up the whole bucket.
    bool const wasLast = pos.node == m_Nodes.Count() - 1;
    pos.key = nullptr;
    // The position steps back so that the next step meets the entry that moved up. Removing node 1
    // of three leaves pos.node at 0, and pNextValue then gives the new node 1, formerly node 2.
    Erase(m_Nodes.begin() + pos.node--, self);
    return wasLast;
  }

  void* pNextValue(Z_MapPos& pos) override { return MoveTo(pos.node + 1, pos); }
  void* pPrevValue(Z_MapPos& pos) override { return MoveTo(pos.node - 1, pos); }
  void* pResetFirst(Z_MapPos& pos) override { return MoveTo(0, pos); }
  void* pResetLast(Z_MapPos& pos) override { return MoveTo(m_Nodes.Count() - 1, pos); }

 private:
  using Iterator = Z_HashNode_KeyValue<V>*;
  /// The key's node, or the node before which it belongs.
  struct Place {
    Iterator node;
    bool found;
  };

  Place Search(void const* untypedKey) {
    auto const& key = *static_cast<Z_LStringW const*>(untypedKey);
    if (m_Sorted) {
      // The binary search needs ascending keys, which SetValue keeps by inserting at the node
      // found here. With "DE" and "FR" in the bucket, "EN" stops at "FR" and goes in before it.
      auto const node =
          std::partition_point(m_Nodes.begin(), m_Nodes.end(), [&](auto const& n) { return n.key.Compare(key) < 0; });
      return {node, node != m_Nodes.end() && node->key == key};
    }
    auto const node = std::find_if(m_Nodes.begin(), m_Nodes.end(), [&](auto const& n) { return n.key == key; });
    // A miss gives the front, so a new key becomes the first node of an unsorted bucket.
    return node != m_Nodes.end() ? Place{node, true} : Place{m_Nodes.begin(), false};
  }

  void Erase(Iterator node, Slot& self) {
    // Resetting the slot destroys this object, so no member may be touched afterwards.
    if (m_Nodes.Count() == 1) return self.reset();
    m_Nodes.Erase(node);
  }

  void* MoveTo(int index, Z_MapPos& pos) {
    // Off either end the position stays as it was, and null tells the caller to leave this bucket.
    if (index < 0 || index >= m_Nodes.Count()) return nullptr;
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

// Unsorted buckets, so the newest key of a bucket comes first.
Z_GlasStdVerwendungMap::Z_GlasStdVerwendungMap() : Z_KeyValueList_Map(false) {}
