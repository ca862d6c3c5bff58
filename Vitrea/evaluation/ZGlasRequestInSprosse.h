// A muntin request: the muntin, position and colours that the window side chose for a glass product. It travels in
// exchange items only, and owns nothing but its values.
#pragma once

#include "Vitrea/framework/IGlasDataObject.h"
#include "runtime/ZRGBAValue.h"

class VITREA_API Z_GlasRequestInSprosse : public IGlasDataObject {
  VITREA_CLASS(Z_GlasRequestInSprosse);

 public:
  static Z_LStringW GetClassNameDef() { return u"GLAS_REQUESTINSPROSSE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps HasSprossenFarbeChanged, the two RGB colours and the two print-text languages.
  virtual void SetEmpty();

  /// The text keys of the muntin, of its colour, of its position and of the supplier.
  Z_LStringW GetSprossenBasisKey() const { return m_SprossenBasisKey; }
  void SetSprossenBasisKey(Z_LStringW const& text) { m_SprossenBasisKey = text; }
  Z_LStringW GetSprossenFarbeKey() const { return m_SprossenFarbeKey; }
  void SetSprossenFarbeKey(Z_LStringW const& text) { m_SprossenFarbeKey = text; }
  Z_LStringW GetSprossenParamBasisKey() const { return m_SprossenParamBasisKey; }
  void SetSprossenParamBasisKey(Z_LStringW const& text) { m_SprossenParamBasisKey = text; }
  Z_LStringW GetLieferantKey() const { return m_LieferantKey; }
  void SetLieferantKey(Z_LStringW const& text) { m_LieferantKey = text; }
  /// The product's text key is for the host alone: it is not exchanged.
  Z_LStringW GetGlasProduktKey() const { return m_GlasProduktKey; }
  void SetGlasProduktKey(Z_LStringW const& text) { m_GlasProduktKey = text; }
  /// The widths of the three cavities.
  double GetSZRDicke1() const { return m_SZRDicke1; }
  void SetSZRDicke1(double value) { m_SZRDicke1 = value; }
  double GetSZRDicke2() const { return m_SZRDicke2; }
  void SetSZRDicke2(double value) { m_SZRDicke2 = value; }
  double GetSZRDicke3() const { return m_SZRDicke3; }
  void SetSZRDicke3(double value) { m_SZRDicke3 = value; }

  /// How the colour was chosen: fixed, as entered, changed, two-coloured, from single colours, or as the spacer's.
  bool IstSprossenFarbeFixed() const { return m_SprossenFarbeFixed; }
  void SetSprossenFarbeFixed(bool value) { m_SprossenFarbeFixed = value; }
  Z_LStringW GetSprossenFarbeInput() const { return m_SprossenFarbeInput; }
  void SetSprossenFarbeInput(Z_LStringW const& text) { m_SprossenFarbeInput = text; }
  bool HasSprossenFarbeChanged() const { return m_SprossenFarbeChanged; }
  void SetSprossenFarbeChanged(bool value) { m_SprossenFarbeChanged = value; }
  bool IstZweifarbig() const { return m_Zweifarbig; }
  void SetZweifarbig(bool value) { m_Zweifarbig = value; }
  bool IstAusEinzelFarben() const { return m_AusEinzelFarben; }
  void SetAusEinzelFarben(bool value) { m_AusEinzelFarben = value; }
  bool IstAusAbstHalterFarbe() const { return m_AusAbstHalterFarbe; }
  void SetAusAbstHalterFarbe(bool value) { m_AusAbstHalterFarbe = value; }
  /// The window side's colour keys for outside and inside, and whether looking them up failed.
  Z_LStringW GetSystemFarbeKeyAussen() const { return m_SystemFarbeKeyAussen; }
  void SetSystemFarbeKeyAussen(Z_LStringW const& text) { m_SystemFarbeKeyAussen = text; }
  Z_LStringW GetSystemFarbeKeyInnen() const { return m_SystemFarbeKeyInnen; }
  void SetSystemFarbeKeyInnen(Z_LStringW const& text) { m_SystemFarbeKeyInnen = text; }
  bool IstFarbeKeyAussenFailed() const { return m_FarbeKeyAussenFailed; }
  void SetFarbeKeyAussenFailed(bool value) { m_FarbeKeyAussenFailed = value; }
  bool IstFarbeKeyInnenFailed() const { return m_FarbeKeyInnenFailed; }
  void SetFarbeKeyInnenFailed(bool value) { m_FarbeKeyInnenFailed = value; }
  /// The outer colour, the inner colour and their designation.
  Z_LStringW GetRAL_Farbe() const { return m_RAL_Farbe; }
  void SetRAL_Farbe(Z_LStringW const& text) { m_RAL_Farbe = text; }
  Z_RGBA_Value const& GetRGB_Farbe() const { return m_RGB_Farbe; }
  Z_RGBA_Value& GetRGB_Farbe() { return m_RGB_Farbe; }
  void SetRGB_Farbe(Z_RGBA_Value const& value) { m_RGB_Farbe = value; }
  Z_LStringW GetRAL_FarbeInnen() const { return m_RAL_FarbeInnen; }
  void SetRAL_FarbeInnen(Z_LStringW const& text) { m_RAL_FarbeInnen = text; }
  Z_RGBA_Value const& GetRGB_FarbeInnen() const { return m_RGB_FarbeInnen; }
  Z_RGBA_Value& GetRGB_FarbeInnen() { return m_RGB_FarbeInnen; }
  void SetRGB_FarbeInnen(Z_RGBA_Value const& value) { m_RGB_FarbeInnen = value; }
  Z_LStringW GetFarbBezeichnung() const { return m_FarbBezeichnung; }
  void SetFarbBezeichnung(Z_LStringW const& text) { m_FarbBezeichnung = text; }

  /// A remark, and the two print-text languages.
  Z_LStringW GetBemerkung() const { return m_Bemerkung; }
  void SetBemerkung(Z_LStringW const& text) { m_Bemerkung = text; }
  Z_LStringW GetDrucktextSprache1() const { return m_DrucktextSprache1; }
  void SetDrucktextSprache1(Z_LStringW const& text) { m_DrucktextSprache1 = text; }
  Z_LStringW GetDrucktextSprache2() const { return m_DrucktextSprache2; }
  void SetDrucktextSprache2(Z_LStringW const& text) { m_DrucktextSprache2 = text; }

  /// There is no archive record.
  int GetArchiveSize(Z_ArchiveInfo*) const override { return 0; }
  void StoreToArchive(Z_Archive&, Z_ArchiveInfo*) const override {}
  void LoadFromArchive(Z_Archive&, Z_ArchiveInfo*) override {}
  /// Writes the inner colour only for a two-coloured muntin.
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  /// Reads the colours and their designation only when the colour is changed or made of single colours; their number
  /// then decides IstZweifarbig. Refuses a null item without a message.
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  void WriteColours(Z_ExchangeItemClass& item) const;
  void ReadColours(Z_ExchangeItemClass const& item);

  Z_LStringW m_SprossenBasisKey;
  Z_LStringW m_SprossenFarbeKey;
  Z_LStringW m_SprossenParamBasisKey;
  Z_LStringW m_LieferantKey;
  Z_LStringW m_GlasProduktKey;
  double m_SZRDicke1 = 0.0;
  double m_SZRDicke2 = 0.0;
  double m_SZRDicke3 = 0.0;
  bool m_SprossenFarbeFixed = false;
  Z_LStringW m_SprossenFarbeInput;
  bool m_SprossenFarbeChanged = false;
  bool m_Zweifarbig = false;
  bool m_AusEinzelFarben = false;
  bool m_AusAbstHalterFarbe = false;
  Z_LStringW m_SystemFarbeKeyAussen;
  Z_LStringW m_SystemFarbeKeyInnen;
  bool m_FarbeKeyAussenFailed = false;
  bool m_FarbeKeyInnenFailed = false;
  Z_LStringW m_RAL_Farbe;
  Z_RGBA_Value m_RGB_Farbe;
  Z_LStringW m_RAL_FarbeInnen;
  Z_RGBA_Value m_RGB_FarbeInnen;
  Z_LStringW m_Bemerkung;
  Z_LStringW m_FarbBezeichnung;
  Z_LStringW m_DrucktextSprache1;
  Z_LStringW m_DrucktextSprache2;
};
