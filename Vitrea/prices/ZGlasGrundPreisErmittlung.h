// A supplier's base-price scheme: prices by area band, and surcharges by size. The scheme owns both lists; the
// catalogue list owns its schemes.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/SupplierEntry.h"
#include "Vitrea/prices/ZGlasGroessenZuschlag.h"
#include "Vitrea/prices/ZGlasPreisermittlung.h"

/// How the host is to calculate the size surcharge: method 1 or 2.
enum AT_GroessenZuschlagBerechnungDef : std::int32_t {};

namespace vitrea {
constexpr AT_GroessenZuschlagBerechnungDef ToGroessenZuschlagBerechnung(std::int32_t number) {
  return InRangeOr<AT_GroessenZuschlagBerechnungDef>(number, 1, 2, 1);
}
template <>
inline constexpr auto kNormaliser<AT_GroessenZuschlagBerechnungDef> = ToGroessenZuschlagBerechnung;
}  // namespace vitrea

class VITREA_API Z_GlasGrundPreisErmittlung : public vitrea::SupplierEntry,
                                              public vitrea::NameOrders<Z_GlasGrundPreisErmittlung> {
  VITREA_CLASS(Z_GlasGrundPreisErmittlung);

 public:
  Z_GlasGrundPreisErmittlung() : Z_GlasGrundPreisErmittlung(Z_ID()) {}
  explicit Z_GlasGrundPreisErmittlung(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_GRUNDPREISERMITTLUNG"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the two keys and the active flag.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasGrundPreisErmittlung* target) const;

  bool GetAktiv() const { return m_Aktiv; }
  void SetAktiv(bool const& value) { m_Aktiv = value; }
  /// The grid step.
  int GetRastersprung() const { return m_Rastersprung; }
  void SetRastersprung(int const& value) { m_Rastersprung = value; }
  AT_GroessenZuschlagBerechnungDef GetGroessenZuschlagBerechnung() const { return m_GroessenZuschlagBerechnung; }
  void SetGroessenZuschlagBerechnung(AT_GroessenZuschlagBerechnungDef const& value) {
    m_GroessenZuschlagBerechnung = value;
  }

  /// The size surcharges and the area bands.
  Z_GlasGroessenZuschlagListe const* GetGlasGrossenZuschlagListe() const { return m_GroessenZuschlaege.Get(); }
  Z_GlasGroessenZuschlagListe* GetGlasGrossenZuschlagListeForChange() { return m_GroessenZuschlaege.Get(); }
  Z_GlasPreisermittlungListe const* GetGlasPreisErmittlungListe() const { return m_Preisermittlungen.Get(); }
  Z_GlasPreisermittlungListe* GetGlasPreisErmittlungListeForChange() { return m_Preisermittlungen.Get(); }
  /// Each takes the list over. The one before it is not deleted: that is up to the caller.
  void SetGlasGrossenZuschlagListe(Z_GlasGroessenZuschlagListe* list) {
    m_GroessenZuschlaege.ResetWithoutDeleting(list);
  }
  void SetGlasPreisErmittlungListe(Z_GlasPreisermittlungListe* list) { m_Preisermittlungen.ResetWithoutDeleting(list); }

  static AT_Ordnung CompareByAktiv(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the blobs of the two lists, for a host that holds them by themselves. The first handle is not used.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& unused, Z_RefBasis_SC<Z_Archive>& bands,
                          Z_RefBasis_SC<Z_Archive>& sizes);

 private:
  /// The item has a blob for each list.
  template <class Self>
  static auto BandsBlob(Self& self);
  template <class Self>
  static auto SizesBlob(Self& self);

  bool m_Aktiv = false;
  int m_Rastersprung = 0;
  AT_GroessenZuschlagBerechnungDef m_GroessenZuschlagBerechnung{1};
  /// The last "archiv" blob received. It is never read, only handed back.
  Z_RefBasis_SC<Z_Archive> m_Archiv;
  vitrea::Owned<Z_GlasGroessenZuschlagListe> m_GroessenZuschlaege;
  vitrea::Owned<Z_GlasPreisermittlungListe> m_Preisermittlungen;
};

class VITREA_API Z_GlasGrundPreisErmittlungListe : public vitrea::CatalogueList<Z_GlasGrundPreisErmittlung> {
  VITREA_CLASS(Z_GlasGrundPreisErmittlungListe);

 public:
  Z_GlasGrundPreisErmittlungListe();

  Z_GlasGrundPreisErmittlung* GetElementByZid(Z_ID const& zid) const;
  /// The short name compares without regard to case.
  Z_GlasGrundPreisErmittlung* GetElementByIdLieferantUndKurzBez(Z_ID supplier, Z_LStringW const& name) const;
};
