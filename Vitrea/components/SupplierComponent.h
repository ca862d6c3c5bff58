// What a supplier's components have in common: spacers, seals, gas fills, edge work and muntins are all active or
// not, and have a delivery time and long texts.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/OfferedEntry.h"

namespace vitrea {

class VITREA_API SupplierComponent : public OfferedEntry {
 public:
  /// The delivery time.
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int value) { m_Lieferzeit = value; }

 protected:
  using OfferedEntry::OfferedEntry;

  /// Empties the names, the delivery time and the long texts.
  void EmptyComponent();

  int m_Lieferzeit = 0;
};

}  // namespace vitrea
