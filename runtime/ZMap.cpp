#include "runtime/ZMap.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kDefaultBuckets = 17;
}

Z_MapV::Z_MapV(Z_MapV const& other)
    : Z_Basis(other), m_Table(other.CopyTable()), m_TableSize(other.m_TableSize), m_Count(other.m_Count) {}

Z_MapV::Z_MapV(Z_MapV&& other) noexcept { *this = std::move(other); }

Z_MapV& Z_MapV::operator=(Z_MapV const& other) {
  if (this == &other) return *this;
  m_Table = other.CopyTable();
  m_TableSize = other.m_TableSize;
  m_Count = other.m_Count;
  return *this;
}

Z_MapV& Z_MapV::operator=(Z_MapV&& other) noexcept {
  m_Table = std::exchange(other.m_Table, Table());
  m_TableSize = other.m_TableSize;
  m_Count = std::exchange(other.m_Count, 0);
  return *this;
}

Z_MapV::~Z_MapV() = default;

void Z_MapV::InitHashTable(int buckets, bool) {
  RemoveAll();
  m_TableSize = std::max(buckets, 0);
}

void Z_MapV::RemoveAll() {
  for (auto const& bucket : m_Table) {
    if (bucket) bucket->Cleanup();
  }
  m_Table = Table();
  m_Count = 0;
}

void* Z_MapV::pFindValueAt(void const* key) const {
  if (m_Table.empty()) return nullptr;
  auto const& bucket = m_Table[IndexOf(key)];
  return bucket ? bucket->pFindValue(key) : nullptr;
}

void Z_MapV::SetValueAt(void const* key, void const* value) {
  if (m_TableSize == 0) m_TableSize = kDefaultBuckets;
  m_Table.resize(static_cast<std::size_t>(m_TableSize));
  bool inserted = true;
  if (auto& bucket = m_Table[IndexOf(key)]) {
    bucket->SetValue(key, value, inserted);
  } else {
    bucket.reset(pCreateNewHashTableItem(key, value));
    if (!bucket) throw std::bad_alloc();
  }
  if (inserted) ++m_Count;
}

bool Z_MapV::RemoveKeyAt(void const* key) {
  if (m_Table.empty()) return false;
  auto& bucket = m_Table[IndexOf(key)];
  if (!bucket || !bucket->RemoveKeyValue(key, bucket)) return false;
  --m_Count;
  return true;
}

void Z_MapV::RemoveAt(Z_MapPos& pos) {
  if (!IsValid(pos) || pos.key == nullptr) return;
  auto& bucket = m_Table.begin()[pos.bucket];
  bucket->RemoveValueAt(pos, bucket);
  --m_Count;
}

void* Z_MapV::pNextV(Z_MapPos& pos) const {
  if (void* value = IsValid(pos) ? BucketAt(pos.bucket)->pNextValue(pos) : nullptr) return value;
  while (++pos.bucket < static_cast<int>(m_Table.size())) {
    if (Z_HashTableItem* bucket = BucketAt(pos.bucket)) return bucket->pResetFirst(pos);
  }
  Reset(pos);
  return nullptr;
}

void* Z_MapV::pPrevV(Z_MapPos& pos) const {
  if (void* value = IsValid(pos) ? BucketAt(pos.bucket)->pPrevValue(pos) : nullptr) return value;
  if (pos.bucket < 0) pos.bucket = static_cast<int>(m_Table.size());
  while (--pos.bucket >= 0) {
    if (Z_HashTableItem* bucket = BucketAt(pos.bucket)) return bucket->pResetLast(pos);
  }
  Reset(pos);
  return nullptr;
}

int Z_MapV::ArchiveSize(Z_ArchiveInfo*) const { return 0; }

int Z_MapV::GetArchiveSize() const { return ArchiveSize(nullptr); }

void Z_MapV::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo*) const {
  archive.Fail(u"a map has no archive form"_text);
}

void Z_MapV::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo*) { archive.Fail(u"a map has no archive form"_text); }

Z_MapV::Table Z_MapV::CopyTable() const {
  Table copy(m_Table.size());
  std::transform(m_Table.begin(), m_Table.end(), copy.begin(),
                 [](auto const& bucket) { return Z_HashTableItem::Slot(bucket ? bucket->Clone() : nullptr); });
  return copy;
}
