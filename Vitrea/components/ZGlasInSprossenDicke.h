// A thickness in which a muntin is offered, with the cavities that it fits. The thickness owns its colour prices; the
// list, which the muntin article holds, owns its thicknesses.
#pragma once

#include "Vitrea/components/ZGlasInSprossenFarbPreis.h"

class VITREA_API Z_GlasInSprossenDicke : public IObject {
  VITREA_CLASS(Z_GlasInSprossenDicke);

 public:
  Z_GlasInSprossenDicke() = default;

  virtual void SetEmpty();
  static Z_LStringW GetClassNameDef() { return u"SPROSSENDICKE"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  /// False for null.
  bool CopyDataTo(Z_GlasInSprossenDicke* target) const;
  Z_GlasInSprossenDicke* CreateCopy() const;

  double GetDicke() const { return m_Dicke; }
  void SetDicke(double const& value) { m_Dicke = value; }
  /// The range of cavity widths.
  double GetMinSZR() const { return m_MinSZR; }
  void SetMinSZR(double const& value) { m_MinSZR = value; }
  double GetMaxSZR() const { return m_MaxSZR; }
  void SetMaxSZR(double const& value) { m_MaxSZR = value; }
  Z_GlasInSprossenFarbPreisListe const* GetGlasSprossenFarbPreisListe() const { return &m_FarbPreise; }
  Z_GlasInSprossenFarbPreisListe* GetGlasSprossenFarbPreisListeForChange() { return &m_FarbPreise; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  template <class Self>
  static auto Blob(Self& self);

  double m_Dicke = 0.0;
  double m_MinSZR = 0.0;
  double m_MaxSZR = 0.0;
  Z_GlasInSprossenFarbPreisListe m_FarbPreise;
};

class VITREA_API Z_GlasInSprossenDickeListe : public vitrea::RowList<Z_GlasInSprossenDicke> {
  VITREA_CLASS(Z_GlasInSprossenDickeListe);

 public:
  Z_GlasInSprossenDickeListe();

  /// The first thickness that is nearly equal to this one.
  Z_GlasInSprossenDicke* GetElementByDicke(double const& thickness) const;
  /// All thicknesses between slashes, as in "/8/10/". Empty when there are none.
  Z_LStringW GetDickenText() const;
  bool CopyDataTo(Z_GlasInSprossenDickeListe* target) const;
};
