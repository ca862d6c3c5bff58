// The untyped hash map under the typed maps. It owns a table of buckets; the buckets, which a typed map supplies, own
// the keys and values. The table keeps the size it was given, and takes memory only once it holds an entry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/ZArchive.h"

/// A place in a walk over a map. It ends with the next change that is not made through it.
struct Z_MapPos {
  int bucket = -1;
  /// The place inside the bucket, and the key there. The bucket keeps both.
  int node = -1;
  void const* key = nullptr;
};

/// One bucket. It always holds an entry: when its last one goes, it empties the slot that owns it and so ends.
class ZRL_API Z_HashTableItem : public Z_Basis {
 public:
  using Slot = std::unique_ptr<Z_HashTableItem>;

  Z_HashTableItem* Clone() const override = 0;

  virtual void Cleanup() = 0;
  virtual void* pFindValue(void const* key) = 0;
  virtual void SetValue(void const* key, void const* value, bool& inserted) = 0;
  virtual void* pFirstValue() = 0;
  /// False when the key is not there.
  virtual bool RemoveKeyValue(void const* key, Slot& self) = 0;
  /// True when the removed entry stood last in the bucket.
  virtual bool RemoveValueAt(Z_MapPos& pos, Slot& self) = 0;
  /// Each moves the position and gives the value there, or null beyond the bucket's ends.
  virtual void* pNextValue(Z_MapPos& pos) = 0;
  virtual void* pPrevValue(Z_MapPos& pos) = 0;
  virtual void* pResetFirst(Z_MapPos& pos) = 0;
  virtual void* pResetLast(Z_MapPos& pos) = 0;
};

class ZRL_API Z_MapV : public Z_Basis {
 public:
  ~Z_MapV() override;

  int Anzahl() const { return m_Count; }
  bool IsEmpty() const { return m_Count == 0; }
  /// The number of buckets; 0 until the table is sized or the first entry is set.
  int HashTableSize() const { return m_TableSize; }
  /// Empties the map and gives it that many buckets. Their memory is taken on demand, whatever the flag asks.
  void InitHashTable(int buckets, bool allocateNow);
  /// Removes all entries. The table keeps its size.
  void RemoveAll();

  void* pFindValueAt(void const* key) const;
  /// Adds the entry or replaces the key's value.
  void SetValueAt(void const* key, void const* value);
  bool RemoveKeyAt(void const* key);
  /// Removes the entry at the position and steps back, so that pNextV gives the entry that followed it.
  void RemoveAt(Z_MapPos& pos);

  /// A walk goes bucket by bucket. From a new position pNextV gives the first value and pPrevV the last; beyond the
  /// ends they give null and reset the position.
  void Reset(Z_MapPos& pos) const { pos = Z_MapPos(); }
  bool IsValid(Z_MapPos const& pos) const { return BucketAt(pos.bucket) != nullptr; }
  void* pNextV(Z_MapPos& pos) const;
  void* pPrevV(Z_MapPos& pos) const;

  /// A map has an archive form only where its class gives it one. These fail the archive.
  virtual int ArchiveSize(Z_ArchiveInfo* info) const;
  virtual int GetArchiveSize() const;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

  virtual std::uint32_t GetHashKey(void const* key) const = 0;
  /// A new bucket with copies of the key and the value, or null when memory is short.
  virtual Z_HashTableItem* pCreateNewHashTableItem(void const* key, void const* value) const = 0;

 protected:
  Z_MapV() = default;
  Z_MapV(Z_MapV const& other);
  Z_MapV(Z_MapV&& other) noexcept;
  Z_MapV& operator=(Z_MapV const& other);
  Z_MapV& operator=(Z_MapV&& other) noexcept;

 private:
  using Table = std::vector<Z_HashTableItem::Slot>;

  Z_HashTableItem* BucketAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_Table.size()) ? m_Table.begin()[index].get() : nullptr;
  }
  std::size_t IndexOf(void const* key) const { return GetHashKey(key) % m_Table.size(); }
  Table CopyTable() const;

  Table m_Table;
  int m_TableSize = 0;
  int m_Count = 0;
};
