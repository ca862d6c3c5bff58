// A seal surcharge row: the surcharge of one seal design for a height and a range of cavity widths. The row owns its
// surcharge; the list, which a secondary seal holds, owns its rows.
#pragma once

#include "Vitrea/prices/ZGlasZuschlag.h"

class VITREA_API Z_GlasDichtungZuschlag : public IObject,
                                          public vitrea::SurchargeOwner,
                                          public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasDichtungZuschlag);

 public:
  Z_GlasDichtungZuschlag() : Z_GlasDichtungZuschlag(Z_ID()) {}
  explicit Z_GlasDichtungZuschlag(Z_ID zid, Z_ID const& dichtungsAusf = Z_ID());

  /// Empties all but the row's key and the surcharge's kind, reference and price group.
  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"GLAS_DICHTUNGZUSCHLAG"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The seal design: its text key, its key and its name.
  Z_LStringW GetKeyDichtungsAusf() const { return m_KeyDichtungsAusf; }
  void SetKeyDichtungsAusf(Z_LStringW const& text) { m_KeyDichtungsAusf = text; }
  Z_ID GetZidDichtungsAusf() const { return m_ZidDichtungsAusf; }
  void SetZidDichtungsAusf(Z_ID const& zid) { m_ZidDichtungsAusf = zid; }
  Z_LStringW GetBezDichtungsAusf() const { return m_BezDichtungsAusf; }
  void SetBezDichtungsAusf(Z_LStringW const& text) { m_BezDichtungsAusf = text; }
  Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  double GetHoehe() const { return m_Hoehe; }
  void SetHoehe(double value) { m_Hoehe = value; }
  /// The range of cavity widths.
  double GetMinSZRMass() const { return m_MinSZRMass; }
  void SetMinSZRMass(double value) { m_MinSZRMass = value; }
  double GetMaxSZRMass() const { return m_MaxSZRMass; }
  void SetMaxSZRMass(double value) { m_MaxSZRMass = value; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  bool IstStandardDichtungZuschlag() const { return m_StandardDichtungZuschlag; }
  void SetStandardDichtungZuschlag(bool value) { m_StandardDichtungZuschlag = value; }

  /// Copies every field, the key included. False for null.
  bool CopyDataTo(Z_GlasDichtungZuschlag* target) const;
  Z_GlasDichtungZuschlag* CreateCopy() const;

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  void Init();

 private:
  Z_ID m_Zid;
  Z_LStringW m_KeyDichtungsAusf;
  Z_ID m_ZidDichtungsAusf;
  Z_LStringW m_BezDichtungsAusf;
  Z_LStringW m_BezeichnungT;
  double m_Hoehe = 0.0;
  double m_MinSZRMass = 0.0;
  double m_MaxSZRMass = 0.0;
  Z_LStringW m_Bestellcode;
  bool m_StandardDichtungZuschlag = false;
};

class VITREA_API Z_GlasDichtungZuschlagListe : public vitrea::RowList<Z_GlasDichtungZuschlag> {
  VITREA_CLASS(Z_GlasDichtungZuschlagListe);

 public:
  Z_GlasDichtungZuschlagListe();

  Z_GlasDichtungZuschlag* GetElementByZid(Z_ID const& zid) const;
  Z_GlasDichtungZuschlag* GetElementByDichtungsAusfZid(Z_ID const& zid) const;
  /// By the seal design's text key, ignoring case.
  Z_GlasDichtungZuschlag* GetElementByKey(Z_LStringW const& key) const;
  bool CopyDataTo(Z_GlasDichtungZuschlagListe* target) const;
};
