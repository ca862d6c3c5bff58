// The interface of every catalogue entry: through it lists and hosts size, store, load and exchange an entry.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "runtime/ZExchange.h"

class VITREA_API IGlasDataObject : public IObject {
  VITREA_CLASS(IGlasDataObject);

 public:
  IGlasDataObject() = default;
  IGlasDataObject(IGlasDataObject const&) = default;
  IGlasDataObject& operator=(IGlasDataObject const&) = default;
  ~IGlasDataObject() override;

  /// The type tag by which a list tells the kinds of a family apart. Empty in classes without one.
  virtual Z_LStringW GetClassNameW() const { return {}; }

  /// The number of bytes that StoreToArchive writes.
  virtual int GetArchiveSize(Z_ArchiveInfo* info) const = 0;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const = 0;
  /// Ask the archive's HasFailed afterwards. After a failure the entry is partly read, but usable.
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) = 0;

  /// Adds the entry's values to the item, which stays the caller's. False for a null item, which is reported.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const = 0;
  /// As a rule an absent or null value leaves its field as it is. False for a null item, which is reported, for an
  /// item of an unknown version, and for a damaged blob.
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) = 0;

  /// A mark for the host's own use. It is neither stored nor exchanged.
  virtual bool GetBulkDataUpdate() const { return m_BulkDataUpdate; }
  virtual void SetBulkDataUpdate(bool bulk) { m_BulkDataUpdate = bulk; }

 private:
  bool m_BulkDataUpdate = false;
};
