// A print-text layout: the text sections that are printed on entry, in production and on the order. A layout owns its
// three lists of sections; the catalogue list owns its layouts. Products refer to a layout by its key.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/NamedEntry.h"
#include "Vitrea/texts/ZGlasTextAbschnitt.h"

/// The standard use that a layout serves: 0 to 6, with the meanings that the host gives them.
enum AT_DruckTextStandardDef : std::int32_t {};

namespace vitrea {
constexpr AT_DruckTextStandardDef ToDruckTextStandard(std::int32_t number) {
  return InRangeOr<AT_DruckTextStandardDef>(number, 0, 6, 0);
}
template <>
inline constexpr auto kNormaliser<AT_DruckTextStandardDef> = ToDruckTextStandard;
}  // namespace vitrea

class VITREA_API Z_GlasDruckTextaufbau : public vitrea::NamedEntry, public vitrea::EntryOrders<Z_GlasDruckTextaufbau> {
  VITREA_CLASS(Z_GlasDruckTextaufbau);

 public:
  Z_GlasDruckTextaufbau() = default;
  explicit Z_GlasDruckTextaufbau(Z_ID zid) : NamedEntry(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_TEXTAUFBAU"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key.
  virtual void SetEmpty();
  /// Copies all but the key. False for null.
  bool CopyDataTo(Z_GlasDruckTextaufbau* target) const;

  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  AT_DruckTextStandardDef GetStandardDef() const { return m_StandardDef; }
  void SetStandardDef(AT_DruckTextStandardDef const& value) { m_StandardDef = value; }
  /// The sections for entry, for production and for the order.
  Z_GlasTextAbschnittListe const& GetErfassungTextListe() const { return m_ErfassungTextListe; }
  Z_GlasTextAbschnittListe& GetErfassungTextListeForChange() { return m_ErfassungTextListe; }
  Z_GlasTextAbschnittListe const& GetFertigungTextListe() const { return m_FertigungTextListe; }
  Z_GlasTextAbschnittListe& GetFertigungTextListeForChange() { return m_FertigungTextListe; }
  Z_GlasTextAbschnittListe const& GetBestellungTextListe() const { return m_BestellungTextListe; }
  Z_GlasTextAbschnittListe& GetBestellungTextListeForChange() { return m_BestellungTextListe; }

  static AT_Ordnung CompareByStandard(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the "archiv" blob: the three lists of sections.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  bool m_Aktiv = false;
  AT_DruckTextStandardDef m_StandardDef{0};
  Z_GlasTextAbschnittListe m_ErfassungTextListe;
  Z_GlasTextAbschnittListe m_FertigungTextListe;
  Z_GlasTextAbschnittListe m_BestellungTextListe;
};

class VITREA_API Z_GlasDruckTextaufbauListe : public vitrea::CatalogueList<Z_GlasDruckTextaufbau> {
  VITREA_CLASS(Z_GlasDruckTextaufbauListe);

 public:
  Z_GlasDruckTextaufbauListe();

  Z_GlasDruckTextaufbau* GetElementByZid(Z_ID const& zid) const;
  /// By the short name, which must match in case too.
  Z_GlasDruckTextaufbau* GetElementByKey(Z_LStringW const& name) const;

 protected:
  Z_GlasDruckTextaufbau* MakeForItem(Z_LStringW const&) const override {
    return vitrea::MakeWithFreshKey<Z_GlasDruckTextaufbau>();
  }
};
