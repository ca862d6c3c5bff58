// What edge colourings and edge processing have in common: an order code and an owned surcharge, by which both can be
// sorted.
#pragma once

#include "Vitrea/components/SupplierComponent.h"
#include "Vitrea/prices/ZGlasZuschlag.h"

namespace vitrea {

class VITREA_API EdgeWork : public SupplierComponent, public SurchargeOwner {
 public:
  /// Empties the names, the long texts, the delivery time and the surcharge. The order code stays.
  virtual void SetEmpty();
  /// Gives the entry a new surcharge and empties it.
  void Init();

  /// The order code.
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }

  /// The value that applies to a surcharge of its kind, for display: the single price, the price group's key or the
  /// rate. Empty for the other kinds and for null.
  static Z_LStringW GetGlasZuschlagWert(Z_GlasZuschlag const* surcharge);

 protected:
  using SupplierComponent::SupplierComponent;

  /// The fields with which both records open.
  template <class Form, class Self>
  static void RecordHead(Form& form, Self& self, int version) {
    form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez, self.m_LangBez);
    form.Since(3, self.m_BezeichnungT);
    form(self.m_Aktiv);
    if (version < 4) form.Skip(Z_ID());
  }

  Z_LStringW m_Bestellcode;
};

template <class Entry>
struct ZRL_TEMPLATE EdgeWorkOrders : EntryOrders<Entry> {
  static AT_Ordnung CompareByBestellcode(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::GetBestellcode);
  }
  static AT_Ordnung CompareByMindestZuschlag(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, [](Entry const& entry) { return entry.GetMindestZuschlagPreis(); });
  }
  static AT_Ordnung CompareByZuschlagArt(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, [](Entry const& entry) { return entry.GetZuschlagArt(); });
  }
  /// Compares the texts of GetGlasZuschlagWert, so 10 comes before 9.
  static AT_Ordnung CompareByZuschlagWert(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b,
                            [](Entry const& entry) { return Entry::GetGlasZuschlagWert(entry.GetGlasZuschlag()); });
  }
};

}  // namespace vitrea
