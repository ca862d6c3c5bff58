// One ply of a laminate: a glass of some thickness and the interlayer that goes with it. The list of the plies is the
// build-up of one thickness option, and owns them.
#pragma once

#include "Vitrea/panes/BuildUpList.h"

class VITREA_API Z_GlasVerbundElement : public IGlasDataObject {
  VITREA_CLASS(Z_GlasVerbundElement);

 public:
  Z_GlasVerbundElement() = default;
  explicit Z_GlasVerbundElement(Z_ID zid) : m_Zid(zid) {}

  /// Keeps the three keys.
  void SetEmpty() { m_GlasDicke = 0.0; }
  /// A copy with the same key, which the caller owns.
  virtual Z_GlasVerbundElement* CreateCopy() const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The key of the pane that the ply is made of.
  Z_ID GetIdGlas() const { return m_IdGlas; }
  void SetIdGlas(Z_ID const& zid) { m_IdGlas = zid; }
  double GetGlasDicke() const { return m_GlasDicke; }
  void SetGlasDicke(double const& value) { m_GlasDicke = value; }
  /// The key of the interlayer material.
  Z_ID GetIdVerbundstoff() const { return m_IdVerbundstoff; }
  void SetIdVerbundstoff(Z_ID const& zid) { m_IdVerbundstoff = zid; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_Zid;
  Z_ID m_IdGlas;
  double m_GlasDicke = 0.0;
  Z_ID m_IdVerbundstoff;
};

class VITREA_API Z_GlasVerbundElementListe : public vitrea::BuildUpList<Z_GlasVerbundElement> {
  VITREA_CLASS(Z_GlasVerbundElementListe);

 public:
  Z_GlasVerbundElementListe();

  /// The thickness of the glass of all plies together; -1.0 when no ply names an interlayer.
  double GetPureGlasDicke() const;
};
