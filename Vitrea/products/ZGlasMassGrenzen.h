// The size limits of a glass or a product. Their holders embed them by value. Checking them is the host's work.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "runtime/ZExchange.h"

class VITREA_API Z_GlasMassGrenzen : public IObject {
  VITREA_CLASS(Z_GlasMassGrenzen);

 public:
  /// Whether the limits apply at all.
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }
  /// The least size and area that a calculation assumes.
  double GetMinKalkMass() const { return m_MinKalkMass; }
  void SetMinKalkMass(double const& value) { m_MinKalkMass = value; }
  double GetMinKalkFlaeche() const { return m_MinKalkFlaeche; }
  void SetMinKalkFlaeche(double const& value) { m_MinKalkFlaeche = value; }
  /// The largest area, and the smallest and largest dimensions that can be made.
  double GetMaxFlaeche() const { return m_MaxFlaeche; }
  void SetMaxFlaeche(double const& value) { m_MaxFlaeche = value; }
  double GetMinKonstMass_X() const { return m_MinKonstMass_X; }
  void SetMinKonstMass_X(double const& value) { m_MinKonstMass_X = value; }
  double GetMinKonstMass_Y() const { return m_MinKonstMass_Y; }
  void SetMinKonstMass_Y(double const& value) { m_MinKonstMass_Y = value; }
  double GetMaxKonstMass_X() const { return m_MaxKonstMass_X; }
  void SetMaxKonstMass_X(double const& value) { m_MaxKonstMass_X = value; }
  double GetMaxKonstMass_Y() const { return m_MaxKonstMass_Y; }
  void SetMaxKonstMass_Y(double const& value) { m_MaxKonstMass_Y = value; }
  /// The largest side ratio, as A to B.
  int GetMaxSeitenV_A() const { return m_MaxSeitenV_A; }
  void SetMaxSeitenV_A(int const& value) { m_MaxSeitenV_A = value; }
  int GetMaxSeitenV_zuB() const { return m_MaxSeitenV_zuB; }
  void SetMaxSeitenV_zuB(int const& value) { m_MaxSeitenV_zuB = value; }
  /// A second largest side ratio, which holds up to this edge length.
  double GetBisKantenLaenge() const { return m_BisKantenLaenge; }
  void SetBisKantenLaenge(double const& value) { m_BisKantenLaenge = value; }
  int GetMaxSeitenV_A_Kante() const { return m_MaxSeitenV_A_Kante; }
  void SetMaxSeitenV_A_Kante(int const& value) { m_MaxSeitenV_A_Kante = value; }
  int GetMaxSeitenV_zuB_Kante() const { return m_MaxSeitenV_zuB_Kante; }
  void SetMaxSeitenV_zuB_Kante(int const& value) { m_MaxSeitenV_zuB_Kante = value; }

  void SetEmpty();
  void CopyData(Z_GlasMassGrenzen const* source);

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  bool m_Aktiv = false;
  double m_MinKalkMass = 0.0;
  double m_MinKalkFlaeche = 0.0;
  double m_MaxFlaeche = 0.0;
  double m_MinKonstMass_X = 0.0;
  double m_MinKonstMass_Y = 0.0;
  double m_MaxKonstMass_X = 0.0;
  double m_MaxKonstMass_Y = 0.0;
  int m_MaxSeitenV_A = 0;
  int m_MaxSeitenV_zuB = 0;
  double m_BisKantenLaenge = 0.0;
  int m_MaxSeitenV_A_Kante = 0;
  int m_MaxSeitenV_zuB_Kante = 0;
};
