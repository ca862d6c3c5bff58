// The surcharge for one colour of a spacer at one cavity width. The row owns its surcharge; the list, which the width
// holds, owns its rows.
#pragma once

#include "Vitrea/prices/ZGlasZuschlag.h"

class VITREA_API Z_GlasSZRFarbPreis : public IObject, public vitrea::SurchargeOwner {
  VITREA_CLASS(Z_GlasSZRFarbPreis);

 public:
  /// With price reference 2. Without `init` the row has no surcharge.
  explicit Z_GlasSZRFarbPreis(bool init = true) : Z_GlasSZRFarbPreis(vitrea::kNewEdgeSealPreisBezug, init) {}
  explicit Z_GlasSZRFarbPreis(AT_GlasPreisBezugDef bezug, bool init = true);

  /// Gives the row a new surcharge with that price reference and empties it.
  void Init(AT_GlasPreisBezugDef bezug);
  /// An empty row is active. The surcharge keeps its kind, reference and price group.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_SZRFARBPREIS"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasSZRFarbPreis* CreateCopy() const;

  /// The key of the spacer's colour.
  Z_ID GetIdGlasSZRFarbe() const { return m_IdGlasSZRFarbe; }
  void SetIdGlasSZRFarbe(Z_ID const& zid) { m_IdGlasSZRFarbe = zid; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int value) { m_Lieferzeit = value; }
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }

  /// The owned surcharge takes the source's data, of any price kind, and stays the same object. Null changes nothing.
  void SetGlasZuschlag(Z_GlasZuschlag const* source);
  /// Sets the surcharge's price reference.
  void SetGlasPreisBezug(AT_GlasPreisBezugDef const& bezug);

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  Z_ID m_IdGlasSZRFarbe;
  Z_LStringW m_Bestellcode;
  int m_Lieferzeit = 0;
  bool m_Aktiv = false;
};

class VITREA_API Z_GlasSZRFarbPreisListe : public vitrea::RowList<Z_GlasSZRFarbPreis> {
  VITREA_CLASS(Z_GlasSZRFarbPreisListe);

 public:
  Z_GlasSZRFarbPreisListe();

  /// By the colour's key, since a row has none of its own.
  Z_GlasSZRFarbPreis* GetElementByZid(Z_ID const& zid) const;
  bool CopyDataTo(Z_GlasSZRFarbPreisListe* target) const;
};
