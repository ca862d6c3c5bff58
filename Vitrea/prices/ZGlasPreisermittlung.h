// An area band of a base-price scheme: the price of panes up to an area. The band owns its price record; the list
// owns its bands in the order in which they were added.
#pragma once

#include "Vitrea/prices/ZGlasZuschlag.h"

class VITREA_API Z_GlasPreisermittlung : public IObject {
  VITREA_CLASS(Z_GlasPreisermittlung);

 public:
  /// Without a tag and a price record. Such a band stores an empty record in its place.
  Z_GlasPreisermittlung() = default;
  Z_GlasPreisermittlung& operator=(Z_GlasPreisermittlung const&) = delete;

  static Z_LStringW GetClassNameDef() { return u"GLAS_PREISERMITTLUNG"_text; }
  /// The band's kind tag: the type tag of one of the price kinds, not that of this class.
  Z_LStringW GetClassNameW() const { return m_Tag; }
  void SetClassName(Z_LStringW const& text) { m_Tag = text; }
  bool IstEinzelPreis() const { return m_Tag.EqualsNoCase(Z_GlasPreis_EinzelPreis::GetClassNameDef()); }
  bool IstPreisliste() const { return m_Tag.EqualsNoCase(Z_GlasPreis_PreisListe::GetClassNameDef()); }
  bool IstPreistabelle() const { return m_Tag.EqualsNoCase(Z_GlasPreis_PreisTabelle::GetClassNameDef()); }

  /// Gives a band without a price record the one that its tag names. For "GLASPREISLISTE" that is a price table,
  /// because stored bands with this tag carry one.
  void Init();
  /// Each sets the tag and calls Init.
  void CreateGlasEinzelPreis() { InitAs(Z_GlasPreis_EinzelPreis::GetClassNameDef()); }
  void CreateGlasPreisliste() { InitAs(Z_GlasPreis_PreisListe::GetClassNameDef()); }
  void CreateGlasPreistabelle() { InitAs(Z_GlasPreis_PreisTabelle::GetClassNameDef()); }
  Z_GlasPreisermittlung* CreateCopy() const;

  AT_GlasPreisBezugDef GetPreisBezug() const { return m_PreisBezug; }
  void SetPreisBezug(AT_GlasPreisBezugDef const& value) { m_PreisBezug = value; }
  double GetFlaecheBis() const { return m_FlaecheBis; }
  void SetFlaecheBis(double value) { m_FlaecheBis = value; }
  /// Whether the scheme's size surcharge applies in this band.
  bool GetGroessenZuschlagAktiv() const { return m_GroessenZuschlagAktiv; }
  void SetGroessenZuschlagAktiv(bool value) { m_GroessenZuschlagAktiv = value; }
  Z_GlasPreis const* GetGlasPreis() const { return m_Preis.Get(); }
  Z_GlasPreis* GetGlasPreisForChange() { return m_Preis.Get(); }
  /// Takes the record over. The one before it is not deleted: that is up to the caller.
  void SetGlasPreis(Z_GlasPreis* preis) { m_Preis.ResetWithoutDeleting(preis); }

  /// Compares the price reference and the area limit only, and exactly.
  bool operator==(Z_GlasPreisermittlung const& other) const {
    return m_PreisBezug == other.m_PreisBezug && m_FlaecheBis == other.m_FlaecheBis;
  }

  int ArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  Z_GlasPreisermittlung(Z_GlasPreisermittlung const&) = default;
  void InitAs(Z_LStringW const& tag);
  bool WantsTable() const { return IstPreisliste() || IstPreistabelle(); }

  Z_LStringW m_Tag;
  AT_GlasPreisBezugDef m_PreisBezug = vitrea::kUnknownPreisBezug;
  double m_FlaecheBis = 0.0;
  bool m_GroessenZuschlagAktiv = false;
  vitrea::Owned<Z_GlasPreis> m_Preis;
};

class VITREA_API Z_GlasPreisermittlungListe : public vitrea::ArchivedRowList<Z_GlasPreisermittlung> {
  VITREA_CLASS(Z_GlasPreisermittlungListe);

 public:
  Z_GlasPreisermittlungListe();

  /// Each gives a new band of that kind. It is not added to the list; the caller owns it.
  static Z_GlasPreisermittlung* CreateGrundpreis_Einzelpreis();
  static Z_GlasPreisermittlung* CreateGrundpreis_PreisListe();
  static Z_GlasPreisermittlung* CreateGrundpreis_PreisTabelle();

  /// The first band whose limit is this area, within a thousandth. It does not look for the band that covers an area.
  Z_GlasPreisermittlung* GetElementByFlaeche(double const& flaeche) const;
  bool CopyDataTo(Z_GlasPreisermittlungListe* target) const;
  Z_GlasPreisermittlungListe* CreateCopy() const;

  Z_GlasPreisermittlungListe& operator=(Z_GlasPreisermittlungListe const&) = delete;

 private:
  Z_GlasPreisermittlungListe(Z_GlasPreisermittlungListe const&) = default;
};
