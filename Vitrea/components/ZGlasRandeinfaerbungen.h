// A supplier's colouring of the edge of an insulating-glass unit. It owns its surcharge and the list of the base glass
// kinds for which it is offered; the catalogue list owns its entries.
#pragma once

#include "Vitrea/components/EdgeWork.h"
#include "Vitrea/panes/ZGlasBasisGlasArt.h"
#include "runtime/ZRGBAValue.h"

class VITREA_API Z_GlasRandeinfaerbungen : public vitrea::EdgeWork,
                                           public vitrea::EdgeWorkOrders<Z_GlasRandeinfaerbungen> {
  VITREA_CLASS(Z_GlasRandeinfaerbungen);

 public:
  /// Without `init` the entry has no surcharge and no glass kinds; it is then meant as the target of CopyDataTo.
  explicit Z_GlasRandeinfaerbungen(bool init = true);
  explicit Z_GlasRandeinfaerbungen(Z_ID zid, Z_ID supplier = Z_ID());

  static Z_LStringW GetClassNameDef() { return u"GLAS_RANDEINFAERBUNGEN"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the keys, the active flag, the order code and the RGB colour. An empty entry has the base glass kinds 1 to
  /// 5, all inactive.
  void SetEmpty() override;
  /// Copies all but the key, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasRandeinfaerbungen* target) const;

  /// The allowance.
  double GetZugabeMass() const { return m_ZugabeMass; }
  void SetZugabeMass(double const& value) { m_ZugabeMass = value; }
  /// The entry's own price reference. Its surcharge has another.
  AT_GlasPreisBezugDef GetGlasPreisBezug() const { return m_GlasPreisBezug; }
  void SetGlasPreisBezug(AT_GlasPreisBezugDef const& value) { m_GlasPreisBezug = value; }
  Z_LStringW GetRAL_Farbe() const { return m_RAL_Farbe; }
  void SetRAL_Farbe(Z_LStringW const& text) { m_RAL_Farbe = text; }
  Z_RGBA_Value const& GetRGB_Farbe() const { return m_RGB_Farbe; }
  Z_RGBA_Value& GetRGB_Farbe() { return m_RGB_Farbe; }
  void SetRGB_Farbe(Z_RGBA_Value const& value) { m_RGB_Farbe = value; }

  Z_GlasBasisGlasArtListe const* GetGlasBasisGlasArtListe() const { return m_GlasBasisGlasArtListe.Get(); }
  Z_GlasBasisGlasArtListe* GetGlasBasisGlasArtListeForChange() { return m_GlasBasisGlasArtListe.Get(); }
  /// Takes the list of base glass kinds over. The one before it is emptied but not deleted: that is up to the caller.
  /// Null and the entry's own list change nothing.
  void SetZulGasartenListe(Z_GlasBasisGlasArtListe* list);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Reads the item's "archiv" blob: the surcharge, the long texts, the base glass kinds and the colour.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob);

 private:
  template <class Self>
  static auto Blob(Self& self);

  double m_ZugabeMass = 0.0;
  AT_GlasPreisBezugDef m_GlasPreisBezug = vitrea::kUnknownPreisBezug;
  vitrea::Owned<Z_GlasBasisGlasArtListe> m_GlasBasisGlasArtListe{new Z_GlasBasisGlasArtListe};
  Z_LStringW m_RAL_Farbe;
  Z_RGBA_Value m_RGB_Farbe;
};

class VITREA_API Z_GlasRandeinfaerbungenListe : public vitrea::CatalogueList<Z_GlasRandeinfaerbungen> {
  VITREA_CLASS(Z_GlasRandeinfaerbungenListe);

 public:
  Z_GlasRandeinfaerbungenListe();

  Z_GlasRandeinfaerbungen* GetElementByZid(Z_ID const& zid) const;
  /// By the short name; case counts.
  Z_GlasRandeinfaerbungen* GetElementByKey(Z_LStringW const& name) const;
};
