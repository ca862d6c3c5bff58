// The texts of one catalogue entry in several languages: a map from a language code to the text in that language.
// Its holder stores it inside its own record; it has no exchange form.
#pragma once

#include "Vitrea/framework/ZKeyValueListMap.h"

class VITREA_API Z_GlasIsoCodeTextMap : public Z_KeyValueList_Map<Z_LStringW, Z_LStringW> {
 public:
  /// The table is sized when the first record is read or the first text is set.
  Z_GlasIsoCodeTextMap() : Z_KeyValueList_Map(false) {}
  /// With a table of that many buckets, as the holders have it.
  explicit Z_GlasIsoCodeTextMap(int buckets) : Z_KeyValueList_Map(false) { InitHashTable(buckets, true); }

  /// Sets each of the source's texts. Languages that the source lacks stay.
  void CopyFrom(Z_GlasIsoCodeTextMap const& source);

  int ArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  /// Replaces the texts by the record's.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  /// Sets each of the record's texts. Languages that the record lacks stay.
  void AddFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  template <class Form>
  void Describe(Form& form) const;
};
