/*
 * Gives the root classes their default answers and deletes a shared object with its last
 * reference.
 */
#include "runtime/IObject.h"

IObject::~IObject() = default;

Z_LStringW IObject::ClassName() const { return u"IObject"_text; }

Z_LStringW IObject::LowerClassName() const { return ClassName().MakeLower(); }

IObject* IObject::Clone() const { return nullptr; }

int Z_Basis::Typ() const { return 0; }

bool Z_Basis::IsKindOf(int typ) const { return typ == 0; }

Z_LStringW Z_Basis::ClassString() const { return MakeString(Typ()); }

void Z_RefBasis::Release() const {
  // fetch_sub returns the count before the subtraction, so 1 marks the last holder.
  // Acquire-release order makes the other holders' writes visible before the delete.
  if (m_References.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}
