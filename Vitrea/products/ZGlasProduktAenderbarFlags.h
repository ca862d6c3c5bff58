// Which parts of a glass product may be changed when it is configured; at first, all. The product embeds the flags by
// value. Enforcing them is the host's work.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "runtime/ZExchange.h"

class VITREA_API Z_GlasProduktAenderbarFlags : public IObject {
  VITREA_CLASS(Z_GlasProduktAenderbarFlags);

 public:
  /// The edge seal: spacer, its colour, secondary seal, back cover and pressure-equalisation valve.
  bool IstAbstandshalterAenderbar() const { return m_Abstandshalter; }
  void SetAbstandshalterAenderbar(bool value) { m_Abstandshalter = value; }
  bool IstAbstandshalterFarbeAenderbar() const { return m_AbstandshalterFarbe; }
  void SetAbstandshalterFarbeAenderbar(bool value) { m_AbstandshalterFarbe = value; }
  bool IstSekundaerDichtungAenderbar() const { return m_SekundaerDichtung; }
  void SetSekundaerDichtungAenderbar(bool value) { m_SekundaerDichtung = value; }
  bool IstRueckenabdeckungAenderbar() const { return m_Rueckenabdeckung; }
  void SetRueckenabdeckungAenderbar(bool value) { m_Rueckenabdeckung = value; }
  bool IstDruckausgleichsVentilAenderbar() const { return m_DruckausgleichsVentil; }
  void SetDruckausgleichsVentilAenderbar(bool value) { m_DruckausgleichsVentil = value; }
  /// The panes and the cavities.
  bool IstScheibe1Aenderbar() const { return m_Scheibe1; }
  void SetScheibe1Aenderbar(bool value) { m_Scheibe1 = value; }
  bool IstScheibe2Aenderbar() const { return m_Scheibe2; }
  void SetScheibe2Aenderbar(bool value) { m_Scheibe2 = value; }
  bool IstScheibe3Aenderbar() const { return m_Scheibe3; }
  void SetScheibe3Aenderbar(bool value) { m_Scheibe3 = value; }
  bool IstScheibe4Aenderbar() const { return m_Scheibe4; }
  void SetScheibe4Aenderbar(bool value) { m_Scheibe4 = value; }
  bool IstSZRAenderbar() const { return m_SZR; }
  void SetSZRAenderbar(bool value) { m_SZR = value; }
  /// The thickness of each pane and the width of each cavity.
  bool IstScheibe1DickeAenderbar() const { return m_Scheibe1Dicke; }
  void SetScheibe1DickeAenderbar(bool value) { m_Scheibe1Dicke = value; }
  bool IstScheibe2DickeAenderbar() const { return m_Scheibe2Dicke; }
  void SetScheibe2DickeAenderbar(bool value) { m_Scheibe2Dicke = value; }
  bool IstScheibe3DickeAenderbar() const { return m_Scheibe3Dicke; }
  void SetScheibe3DickeAenderbar(bool value) { m_Scheibe3Dicke = value; }
  bool IstScheibe4DickeAenderbar() const { return m_Scheibe4Dicke; }
  void SetScheibe4DickeAenderbar(bool value) { m_Scheibe4Dicke = value; }
  bool IstSZR1DickeAenderbar() const { return m_SZR1Dicke; }
  void SetSZR1DickeAenderbar(bool value) { m_SZR1Dicke = value; }
  bool IstSZR2DickeAenderbar() const { return m_SZR2Dicke; }
  void SetSZR2DickeAenderbar(bool value) { m_SZR2Dicke = value; }
  bool IstSZR3DickeAenderbar() const { return m_SZR3Dicke; }
  void SetSZR3DickeAenderbar(bool value) { m_SZR3Dicke = value; }

  /// Allows every change.
  virtual void SetEmpty();
  void CopyData(Z_GlasProduktAenderbarFlags const* source);

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  bool m_Abstandshalter = true;
  bool m_AbstandshalterFarbe = true;
  bool m_SekundaerDichtung = true;
  bool m_Rueckenabdeckung = true;
  bool m_DruckausgleichsVentil = true;
  bool m_Scheibe1 = true;
  bool m_Scheibe2 = true;
  bool m_Scheibe3 = true;
  bool m_Scheibe4 = true;
  bool m_SZR = true;
  bool m_Scheibe1Dicke = true;
  bool m_Scheibe2Dicke = true;
  bool m_Scheibe3Dicke = true;
  bool m_Scheibe4Dicke = true;
  bool m_SZR1Dicke = true;
  bool m_SZR2Dicke = true;
  bool m_SZR3Dicke = true;
};
