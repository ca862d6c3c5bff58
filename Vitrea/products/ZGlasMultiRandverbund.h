// The summary of a configured product's edge seal. The product request embeds it by value.
#pragma once

#include "Vitrea/framework/IGlasDataObject.h"

// Holds an id, a key text and a flag for each of four parts of the seal, and two flags for the
// valve. Each setter writes one field and nothing keeps an id and its text in step, so whoever
// changes one must also set the other.
class VITREA_API Z_GlasMultiRandverbund : public IGlasDataObject {
  VITREA_CLASS(Z_GlasMultiRandverbund);

 public:
  // Gives the class name without an object. The virtual method below returns the same text, so the
  // two agree.
  static Z_LStringW GetClassNameDef() { return u"GLAS_MULTIRANDVERBUND"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the four keys.
  virtual void SetEmpty();
  // Takes the four ids along, so copying a fresh object clears more than SetEmpty does.
  void CopyData(Z_GlasMultiRandverbund const* source);

  /// The keys of the spacer, its colour, the secondary seal and the seal design.
  Z_ID GetZidAbstandshalter() const { return m_ZidAbstandshalter; }
  // Changes the id alone; the key text of the spacer keeps its old value.
  void SetZidAbstandshalter(Z_ID const& zid) { m_ZidAbstandshalter = zid; }
  Z_ID GetZidAbstandshalterFarbe() const { return m_ZidAbstandshalterFarbe; }
  void SetZidAbstandshalterFarbe(Z_ID const& zid) { m_ZidAbstandshalterFarbe = zid; }
  Z_ID GetZidSekundaerDichtung() const { return m_ZidSekundaerDichtung; }
  void SetZidSekundaerDichtung(Z_ID const& zid) { m_ZidSekundaerDichtung = zid; }
  Z_ID GetZidDichtungsAusfuehrung() const { return m_ZidDichtungsAusfuehrung; }
  void SetZidDichtungsAusfuehrung(Z_ID const& zid) { m_ZidDichtungsAusfuehrung = zid; }
  /// The same four as key texts.
  Z_LStringW GetKeyAbstandshalter() const { return m_KeyAbstandshalter; }
  // Stores the text as given and looks up no id for it.
  void SetKeyAbstandshalter(Z_LStringW const& text) { m_KeyAbstandshalter = text; }
  Z_LStringW GetKeyAbstandshalterFarbe() const { return m_KeyAbstandshalterFarbe; }
  void SetKeyAbstandshalterFarbe(Z_LStringW const& text) { m_KeyAbstandshalterFarbe = text; }
  Z_LStringW GetKeySekundaerDichtung() const { return m_KeySekundaerDichtung; }
  void SetKeySekundaerDichtung(Z_LStringW const& text) { m_KeySekundaerDichtung = text; }
  Z_LStringW GetKeyDichtungsAusfuehrung() const { return m_KeyDichtungsAusfuehrung; }
  void SetKeyDichtungsAusfuehrung(Z_LStringW const& text) { m_KeyDichtungsAusfuehrung = text; }
  /// Whether a pressure-equalisation valve is fitted.
  bool HasDruckausgleichsVentil() const { return m_DruckausgleichsVentil; }
  // The valve has neither id nor key text, so this flag is all that is known of it besides its
  // "multiple" flag.
  void SetDruckausgleichsVentil(bool value) { m_DruckausgleichsVentil = value; }
  /// The "multiple" flag of each of the five, with the meaning that the host gives it.
  bool IstAbstandshalterMultiple() const { return m_AbstandshalterMultiple; }
  // Leaves the id and the key text of the part in place, whatever the flag says.
  void SetAbstandshalterMultiple(bool value) { m_AbstandshalterMultiple = value; }
  bool IstAbstandshalterFarbeMultiple() const { return m_AbstandshalterFarbeMultiple; }
  void SetAbstandshalterFarbeMultiple(bool value) { m_AbstandshalterFarbeMultiple = value; }
  bool IstSekundaerDichtungMultiple() const { return m_SekundaerDichtungMultiple; }
  void SetSekundaerDichtungMultiple(bool value) { m_SekundaerDichtungMultiple = value; }
  bool IstDichtungsAusfuehrungMultiple() const { return m_DichtungsAusfuehrungMultiple; }
  void SetDichtungsAusfuehrungMultiple(bool value) { m_DichtungsAusfuehrungMultiple = value; }
  bool IstDruckausgleichsVentilMultiple() const { return m_DruckausgleichsVentilMultiple; }
  void SetDruckausgleichsVentilMultiple(bool value) { m_DruckausgleichsVentilMultiple = value; }

  // The size has to match what StoreToArchive writes. Both work from the one field list in Record,
  // which is where a new field belongs.
  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  // These four are the ones that SetEmpty names as exceptions. A further id would be emptied
  // unless it is added there.
  Z_ID m_ZidAbstandshalter;
  Z_ID m_ZidAbstandshalterFarbe;
  Z_ID m_ZidSekundaerDichtung;
  Z_ID m_ZidDichtungsAusfuehrung;
  // Emptied by SetEmpty, unlike the ids above.
  Z_LStringW m_KeyAbstandshalter;
  Z_LStringW m_KeyAbstandshalterFarbe;
  Z_LStringW m_KeySekundaerDichtung;
  Z_LStringW m_KeyDichtungsAusfuehrung;
  // A plain bool has no value of its own at the start, so the initialisers matter twice: for a new
  // object, and for SetEmpty, which copies from one.
  bool m_DruckausgleichsVentil = false;
  bool m_AbstandshalterMultiple = false;
  bool m_AbstandshalterFarbeMultiple = false;
  bool m_SekundaerDichtungMultiple = false;
  bool m_DichtungsAusfuehrungMultiple = false;
  bool m_DruckausgleichsVentilMultiple = false;
};
