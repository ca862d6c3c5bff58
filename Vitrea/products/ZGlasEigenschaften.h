// The yes/no properties of a glass, and those of a configured product. Their holders embed them by value.
//
// A property is null until it is stated. Ist... gives false for null; GetDB... gives null, 0 or 1; no setter makes a
// property null. Only the exchange item carries null: a record read from an archive has every property set.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "runtime/ZExchange.h"

class VITREA_API Z_GlasEigenschaften : public IObject {
  VITREA_CLASS(Z_GlasEigenschaften);

 public:
  /// Thermal insulation.
  bool IstWaermeschutz() const { return m_Waermeschutz.ToBool(); }
  void SetWaermeschutz(bool value) { m_Waermeschutz.SetValue(value); }
  X_Int32 GetDBWaermeschutz() const { return AsNumber(m_Waermeschutz); }
  void SetDBWaermeschutz(X_Int32 const& value) { SetWaermeschutz(value.ToInt32() != 0); }
  /// Solar control.
  bool IstSonnenschutz() const { return m_Sonnenschutz.ToBool(); }
  void SetSonnenschutz(bool value) { m_Sonnenschutz.SetValue(value); }
  X_Int32 GetDBSonnenschutz() const { return AsNumber(m_Sonnenschutz); }
  void SetDBSonnenschutz(X_Int32 const& value) { SetSonnenschutz(value.ToInt32() != 0); }
  /// Self-cleaning.
  bool IstSelbstreinigend() const { return m_Selbstreinigend.ToBool(); }
  void SetSelbstreinigend(bool value) { m_Selbstreinigend.SetValue(value); }
  X_Int32 GetDBSelbstreinigend() const { return AsNumber(m_Selbstreinigend); }
  void SetDBSelbstreinigend(X_Int32 const& value) { SetSelbstreinigend(value.ToInt32() != 0); }
  /// Anti-reflective.
  bool IstEntspiegelt() const { return m_Entspiegelt.ToBool(); }
  void SetEntspiegelt(bool value) { m_Entspiegelt.SetValue(value); }
  X_Int32 GetDBEntspiegelt() const { return AsNumber(m_Entspiegelt); }
  void SetDBEntspiegelt(X_Int32 const& value) { SetEntspiegelt(value.ToInt32() != 0); }
  /// Mirrored.
  bool IstVerspiegelt() const { return m_Verspiegelt.ToBool(); }
  void SetVerspiegelt(bool value) { m_Verspiegelt.SetValue(value); }
  X_Int32 GetDBVerspiegelt() const { return AsNumber(m_Verspiegelt); }
  void SetDBVerspiegelt(X_Int32 const& value) { SetVerspiegelt(value.ToInt32() != 0); }

  /// Makes the five properties null.
  void SetEmpty();
  /// Null properties stay null.
  void CopyData(Z_GlasEigenschaften const* source);
  /// Compares plain values, so null equals false.
  bool Equals(Z_GlasEigenschaften const& other) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  static X_Int32 AsNumber(X_Bool const& flag) { return flag.IsNull() ? X_Int32() : X_Int32(flag.ToBool() ? 1 : 0); }

 private:
  X_Bool m_Waermeschutz;
  X_Bool m_Sonnenschutz;
  X_Bool m_Selbstreinigend;
  X_Bool m_Entspiegelt;
  X_Bool m_Verspiegelt;
};

class VITREA_API Z_GlasProduktEigenschaften : public Z_GlasEigenschaften {
  VITREA_CLASS(Z_GlasProduktEigenschaften);

 public:
  /// Sound insulation.
  bool IstSchallschutz() const { return m_Schallschutz.ToBool(); }
  void SetSchallschutz(bool value) { m_Schallschutz.SetValue(value); }
  X_Int32 GetDBSchallschutz() const { return AsNumber(m_Schallschutz); }
  void SetDBSchallschutz(X_Int32 const& value) { SetSchallschutz(value.ToInt32() != 0); }
  /// Throw-resistant.
  bool IstDurchwurfhemmend() const { return m_Durchwurfhemmend.ToBool(); }
  void SetDurchwurfhemmend(bool value) { m_Durchwurfhemmend.SetValue(value); }
  X_Int32 GetDBDurchwurfhemmend() const { return AsNumber(m_Durchwurfhemmend); }
  void SetDBDurchwurfhemmend(X_Int32 const& value) { SetDurchwurfhemmend(value.ToInt32() != 0); }
  /// Break-through-resistant.
  bool IstDurchbruchhemmend() const { return m_Durchbruchhemmend.ToBool(); }
  void SetDurchbruchhemmend(bool value) { m_Durchbruchhemmend.SetValue(value); }
  X_Int32 GetDBDurchbruchhemmend() const { return AsNumber(m_Durchbruchhemmend); }
  void SetDBDurchbruchhemmend(X_Int32 const& value) { SetDurchbruchhemmend(value.ToInt32() != 0); }
  /// Fit for overhead glazing.
  bool IstUeberkopfAusstattung() const { return m_UeberkopfAusstattung.ToBool(); }
  void SetUeberkopfAusstattung(bool value) { m_UeberkopfAusstattung.SetValue(value); }
  X_Int32 GetDBUeberkopfAusstattung() const { return AsNumber(m_UeberkopfAusstattung); }
  void SetDBUeberkopfAusstattung(X_Int32 const& value) { SetUeberkopfAusstattung(value.ToInt32() != 0); }
  /// Approved as stepped glass.
  bool IstStufenglasZulassung() const { return m_StufenglasZulassung.ToBool(); }
  void SetStufenglasZulassung(bool value) { m_StufenglasZulassung.SetValue(value); }
  X_Int32 GetDBStufenglasZulassung() const { return AsNumber(m_StufenglasZulassung); }
  void SetDBStufenglasZulassung(X_Int32 const& value) { SetStufenglasZulassung(value.ToInt32() != 0); }

  /// Makes the five product properties null. The five glass properties stay.
  void SetEmpty();
  /// Null glass properties stay null; null product properties arrive as false.
  void CopyData(Z_GlasProduktEigenschaften const* source);
  bool Equals(Z_GlasProduktEigenschaften const& other) const;

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  X_Bool m_Schallschutz;
  X_Bool m_Durchwurfhemmend;
  X_Bool m_Durchbruchhemmend;
  X_Bool m_UeberkopfAusstattung;
  X_Bool m_StufenglasZulassung;
};
