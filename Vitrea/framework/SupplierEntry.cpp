/*
 * Passes the entry's key on to NamedEntry and keeps the supplier's key here.
 */
#include "Vitrea/framework/SupplierEntry.h"

namespace vitrea {

SupplierEntry::SupplierEntry(Z_ID zid, Z_ID supplier) : NamedEntry(zid), m_IDLieferant(supplier) {}

}  // namespace vitrea
