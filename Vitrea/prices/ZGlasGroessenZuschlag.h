// A size surcharge row: the surcharge for panes up to a width and a height. The row owns its surcharge; the list,
// which a base-price scheme holds, owns its rows and leaves them ordered by width and then by height.
#pragma once

#include "Vitrea/prices/ZGlasZuschlag.h"

class VITREA_API Z_GlasGroessenZuschlag : public IObject, public vitrea::SurchargeOwner {
  VITREA_CLASS(Z_GlasGroessenZuschlag);

 public:
  Z_GlasGroessenZuschlag();
  Z_GlasGroessenZuschlag& operator=(Z_GlasGroessenZuschlag const&) = delete;

  /// Zero limits and a new surcharge of the single-price kind.
  void Init();
  void SetEmpty();
  Z_GlasGroessenZuschlag* CreateCopy() const;

  double GetBreiteBis() const { return m_BreiteBis; }
  void SetBreiteBis(double const& value) { m_BreiteBis = value; }
  double GetHoeheBis() const { return m_HoeheBis; }
  void SetHoeheBis(double const& value) { m_HoeheBis = value; }
  /// Takes the surcharge over and deletes the one before it. Null changes nothing.
  void SetGlasZuschlag(Z_GlasZuschlag* surcharge);

  /// Compares the limits only, and exactly.
  bool operator==(Z_GlasGroessenZuschlag const& other) const {
    return m_BreiteBis == other.m_BreiteBis && m_HoeheBis == other.m_HoeheBis;
  }

  int ArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  Z_GlasGroessenZuschlag(Z_GlasGroessenZuschlag const&) = default;

  double m_BreiteBis = 0.0;
  double m_HoeheBis = 0.0;
};

class VITREA_API Z_GlasGroessenZuschlagListe : public vitrea::ArchivedRowList<Z_GlasGroessenZuschlag> {
  VITREA_CLASS(Z_GlasGroessenZuschlagListe);

 public:
  Z_GlasGroessenZuschlagListe();

  /// The first row whose limits are these, within a thousandth. It does not look for the row that covers a size.
  Z_GlasGroessenZuschlag* GetElementByBreiteAndHoehe(double const& breite, double const& hoehe) const;
  bool CopyDataTo(Z_GlasGroessenZuschlagListe* target) const;
  Z_GlasGroessenZuschlagListe* CreateCopy() const;
  AT_Ordnung CompareElements(void const* first, void const* second) const override;

  Z_GlasGroessenZuschlagListe& operator=(Z_GlasGroessenZuschlagListe const&) = delete;

 private:
  Z_GlasGroessenZuschlagListe(Z_GlasGroessenZuschlagListe const&) = default;
};
