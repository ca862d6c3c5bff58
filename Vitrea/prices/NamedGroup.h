// What a price group and a discount group have in common: all but the value that the group names.
#pragma once

#include "Vitrea/framework/SupplierEntry.h"

namespace vitrea {

class VITREA_API NamedGroup : public SupplierEntry {
 public:
  /// Keeps the two keys and the group's value.
  virtual void SetEmpty() {
    EmptyNames();
    m_Archiv = {};
  }
  /// A group has nothing in its blob to read.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>&) {}

 protected:
  using SupplierEntry::SupplierEntry;

  /// The last "archiv" blob received. It is never read, only handed back.
  Z_RefBasis_SC<Z_Archive> m_Archiv;
};

}  // namespace vitrea
