// A thickness in which a pane can be ordered, with the surcharge and the size limits that apply to it. The option of a
// laminate or of a sandwich panel also holds its build-up. An option owns all of these; the list owns its options.
#pragma once

#include "Vitrea/panes/ZGlasSandwichArtikel.h"
#include "Vitrea/panes/ZGlasVerbundElement.h"
#include "Vitrea/prices/ZGlasZuschlag.h"
#include "Vitrea/products/ZGlasMassGrenzen.h"

class VITREA_API Z_GlasDicke : public IGlasDataObject, public vitrea::SurchargeOwner {
  VITREA_CLASS(Z_GlasDicke);

 public:
  Z_GlasDicke() : Z_GlasDicke(Z_ID()) {}
  explicit Z_GlasDicke(Z_ID zid);

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The nominal thickness.
  virtual double GetDicke() const { return m_Dicke; }
  virtual void SetDicke(double const& value) { m_Dicke = value; }
  /// The greatest width of a step.
  virtual double GetMaxStufenBreite() const { return m_MaxStufenBreite; }
  virtual void SetMaxStufenBreite(double const& value) { m_MaxStufenBreite = value; }
  /// The supplier's order code.
  virtual Z_LStringW GetBestellCode() const { return m_BestellCode; }
  virtual void SetBestellCode(Z_LStringW const& text) { m_BestellCode = text; }
  virtual Z_GlasZuschlag* GetGlasZuschlag() const { return SurchargeOwner::GetGlasZuschlag(); }
  virtual void SetGlasZuschlag(Z_GlasZuschlag const* surcharge) { SurchargeOwner::SetGlasZuschlag(surcharge); }
  virtual Z_GlasMassGrenzen const& GetMassGrenzen() const { return m_MassGrenzen; }
  virtual Z_GlasMassGrenzen& GetMassGrenzenForChange() { return m_MassGrenzen; }

  /// Keeps the key.
  void SetEmpty();
  /// Takes all that a plain option has from the source, the key too. A build-up stays as it is.
  void CopyData(Z_GlasDicke const* source);
  /// A complete copy with the same key, which the caller owns.
  virtual Z_GlasDicke* CreateCopy() const;

  /// Without tolerance.
  static AT_Ordnung CompareByDicke(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_Zid;
  double m_Dicke = 0.0;
  double m_MaxStufenBreite = 0.0;
  Z_LStringW m_BestellCode;
  Z_GlasMassGrenzen m_MassGrenzen;
};

/// The option of a laminated pane, with its plies.
class VITREA_API Z_GlasDicke_Verbund : public Z_GlasDicke {
  VITREA_CLASS(Z_GlasDicke_Verbund);

 public:
  Z_GlasDicke_Verbund() = default;
  explicit Z_GlasDicke_Verbund(Z_ID zid) : Z_GlasDicke(zid) {}

  Z_GlasVerbundElementListe const& GetVerbundAufbau() const { return m_VerbundAufbau; }
  Z_GlasVerbundElementListe& GetVerbundAufbauForChange() { return m_VerbundAufbau; }

  /// Changes nothing, unlike the plain option's, which it hides.
  void SetEmpty() {}
  Z_GlasDicke_Verbund* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_GlasVerbundElementListe m_VerbundAufbau;
};

/// The option of a sandwich panel, with its articles.
class VITREA_API Z_GlasDicke_Sandwich : public Z_GlasDicke {
  VITREA_CLASS(Z_GlasDicke_Sandwich);

 public:
  Z_GlasDicke_Sandwich() = default;
  explicit Z_GlasDicke_Sandwich(Z_ID zid) : Z_GlasDicke(zid) {}

  Z_GlasSandwichArtikelListe const& GetSandwichAufbau() const { return m_SandwichAufbau; }
  Z_GlasSandwichArtikelListe& GetSandwichAufbauForChange() { return m_SandwichAufbau; }

  /// Changes nothing, unlike the plain option's, which it hides.
  void SetEmpty() {}
  Z_GlasDicke_Sandwich* CreateCopy() const override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_GlasSandwichArtikelListe m_SandwichAufbau;
};

/// The options of one pane. Two flags say of which class they all are. Neither form carries the flags or the classes,
/// so a list must be read with the flags that it was written with, and a caller adds only what CreateItem makes.
class VITREA_API Z_GlasDickeListe : public vitrea::CatalogueList<Z_GlasDicke> {
  VITREA_CLASS(Z_GlasDickeListe);

 public:
  Z_GlasDickeListe();
  /// The copy has the source's flags.
  Z_GlasDickeListe(Z_GlasDickeListe const&) = default;
  /// The same as CopyData.
  Z_GlasDickeListe& operator=(Z_GlasDickeListe const& source);

  /// When both flags are set, the options are those of a laminate.
  bool IstVerbundListe() const { return m_VerbundListe; }
  void SetVerbundListe(bool value) { m_VerbundListe = value; }
  bool IstSandwichListe() const { return m_SandwichListe; }
  void SetSandwichListe(bool value) { m_SandwichListe = value; }

  /// A new option of the list's class with a fresh key, which is the caller's; null when memory is short.
  Z_GlasDicke* CreateItem() const;
  /// Replaces the options by copies of the source's, with their keys. The flags stay, so an option of another class is
  /// converted and loses its build-up. Always true.
  bool CopyData(Z_GlasDickeListe const& source);

  Z_GlasDicke* GetElementByZid(Z_ID const& zid) const;
  /// The first option within the tolerance, even when a later one is closer.
  Z_GlasDicke* GetElementByDicke(double const& thickness) const;
  /// Deletes the first option with that key. False when there is none.
  bool RemoveElementByZid(Z_ID const& zid);

  /// The thicknesses as "/4/6/8/".
  Z_LStringW GetDickenText() const;
  /// The thickness without the interlayers, where the laminate option for it tells; otherwise the thickness itself.
  double GetPureGlasDicke(double const& thickness) const;

 protected:
  Z_GlasDicke* MakeForRecord(Z_LStringW const& tag) const override;

 private:
  Z_GlasDicke* MakeOption(Z_ID zid) const;
  Z_GlasDicke* ConvertedCopy(Z_GlasDicke const& option) const;

  bool m_VerbundListe = false;
  bool m_SandwichListe = false;
};
