// What all mappings and their overview rows have in common: a key and a remark.
//
// A mapping translates a number of the window side, or a code of a price list, into keys of the catalogue. It also
// holds display texts of the mapped entry, which the host fills for its views. Those live in memory only: CopyDataTo
// copies them, while SetEmpty and the readers leave them alone.
#pragma once

#include "Vitrea/framework/Lists.h"

namespace vitrea {

class VITREA_API MappingEntry : public IGlasDataObject {
 public:
  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The remark.
  Z_LStringW GetBemerkung() const { return m_Bemerkung; }
  void SetBemerkung(Z_LStringW const& text) { m_Bemerkung = text; }

 protected:
  explicit MappingEntry(Z_ID zid = {}) : m_Zid(zid) {}

  /// The "archiv" blob of a mapping that has nothing to put there but the version byte.
  static void BareBlob(ItemWriter& form);
  static void BareBlob(ItemReader const& form);
  /// Steps over the version byte of such a blob. It carries no data, so whatever it holds is accepted.
  static void ReadBareBlob(BlobHandle const& blob);

  Z_ID m_Zid;
  Z_LStringW m_Bemerkung;
};

}  // namespace vitrea
