// A glass supplier, and the list that owns a catalogue's suppliers. Other entries refer to a supplier by its key.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/NamedEntry.h"

class VITREA_API Z_GlasLieferant : public vitrea::NamedEntry {
  VITREA_CLASS(Z_GlasLieferant);

 public:
  Z_GlasLieferant() = default;
  explicit Z_GlasLieferant(Z_ID zid) : NamedEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_LIEFERANT"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key.
  virtual void SetEmpty();

  /// The provider that the supplier's data comes from.
  Z_LStringW GetDatengeber() const { return m_Datengeber; }
  void SetDatengeber(Z_LStringW const& text) { m_Datengeber = text; }
  /// Shares a blob of the host's. It is never read or stored; it only travels in the exchange item.
  void SetArchive(Z_RefBasis_SC<Z_Archive> const& blob) { m_Archiv = blob; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  /// An item that is accepted empties the supplier first, so an absent name becomes empty.
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_LStringW m_Datengeber;
  Z_RefBasis_SC<Z_Archive> m_Archiv;
};

class VITREA_API Z_GlasLieferantListe : public vitrea::CatalogueList<Z_GlasLieferant> {
  VITREA_CLASS(Z_GlasLieferantListe);

 public:
  Z_GlasLieferantListe();

  Z_GlasLieferant* GetElementByZid(Z_ID const& zid) const;
  /// By the short name, which must match in case too.
  Z_GlasLieferant* GetElementByKey(Z_LStringW const& name) const;

 protected:
  /// The children of this list's item are named by their type tag.
  Z_LStringW ItemNameOf(IGlasDataObject const& element) const override { return element.GetClassNameW(); }
};
