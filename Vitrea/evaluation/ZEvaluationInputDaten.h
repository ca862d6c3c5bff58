// The input of a price and material evaluation: one configured glass unit with its panes, muntins and glass steps.
// The library only reads it, from an exchange item or from an archive; the caller of the evaluation writes both.
//
// The input owns its three lists and they own their elements. The catalogue objects that a host attaches to an
// element stay the host's: they are handed back as given, and never read, copied or deleted.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "runtime/ZArray.h"
#include "runtime/ZError.h"

class Z_GlasGlas;
class Z_GlasInSprosse;
class Z_GlasStufenZuschlag;

/// A pane of the build-up.
class VITREA_API Z_EvaluationScheibe : public IObject {
  VITREA_CLASS(Z_EvaluationScheibe);

 public:
  Z_EvaluationScheibe() = default;
  Z_EvaluationScheibe(Z_LStringW key, double dicke, Z_GlasGlas* glas, bool strukturSeiteInnen)
      : m_Key(std::move(key)), m_GlasGlas(glas), m_Dicke(dicke), m_StrukturSeiteInnen(strukturSeiteInnen) {}

  /// The text key of the pane's glass.
  Z_LStringW GetKey() const { return m_Key; }
  double GetDicke() const { return m_Dicke; }
  /// Whether the patterned side faces the cavity.
  bool GetStrukturSeiteInnen() const { return m_StrukturSeiteInnen; }

  /// What the host attaches: the glass, and the glass and thickness that the product's template has in this place.
  Z_GlasGlas* GetGlasGlas() const { return m_GlasGlas; }
  void SetGlasGlas(Z_GlasGlas* glass) { m_GlasGlas = glass; }
  Z_GlasGlas* GetVorlageGlas() const { return m_VorlageGlas; }
  void SetVorlageGlas(Z_GlasGlas* glass) { m_VorlageGlas = glass; }
  double GetVorlageDicke() const { return m_VorlageDicke; }
  void SetVorlageDicke(double value) { m_VorlageDicke = value; }

  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  Z_LStringW m_Key;
  Z_GlasGlas* m_GlasGlas = nullptr;
  double m_Dicke = 0.0;
  bool m_StrukturSeiteInnen = false;
  Z_GlasGlas* m_VorlageGlas = nullptr;
  double m_VorlageDicke = 0.0;
};

/// A muntin: the glazing bars of one kind and colour inside the unit.
class VITREA_API Z_EvaluationSprosse : public IObject {
  VITREA_CLASS(Z_EvaluationSprosse);

 public:
  Z_EvaluationSprosse() = default;
  Z_EvaluationSprosse(Z_LStringW key, Z_LStringW farbKey, Z_GlasInSprosse* sprosse, Z_Real_Array<double> dicken,
                      int anzahlFelder, int anschlG, int anschlS, int anschlR, int kreuzG, int kreuzS, int tVerbG,
                      int tVerbS, Z_Real_Array<double> einzellaengen);

  virtual bool IstGlas() const { return false; }
  virtual bool IstSprosse() const { return true; }

  /// The text keys of the muntin and of its colour.
  Z_LStringW GetKey() const { return m_Key; }
  Z_LStringW GetFarbKey() const { return m_FarbKey; }
  /// Its thickness in each cavity that it lies in.
  Z_Real_Array<double> const& GetDickenListe() const { return m_DickenListe; }
  /// The numbers of fields, of connections to the edge, of crosses and of T-joints.
  int GetAnzahlFelder() const { return m_AnzahlFelder; }
  int GetAnzAnschl_g() const { return m_AnzAnschl_g; }
  int GetAnzAnschl_s() const { return m_AnzAnschl_s; }
  int GetAnzAnschl_r() const { return m_AnzAnschl_r; }
  int GetAnzKreuz_g() const { return m_AnzKreuz_g; }
  int GetAnzKreuz_s() const { return m_AnzKreuz_s; }
  int GetAnzTVerb_g() const { return m_AnzTVerb_g; }
  int GetAnzTVerb_s() const { return m_AnzTVerb_s; }
  /// The length of each bar.
  Z_Real_Array<double> GetEinzellaengen() const { return m_Einzellaengen; }

  /// What the host attaches.
  Z_GlasInSprosse* GetSprosse() const { return m_Sprosse; }
  void SetSprosse(Z_GlasInSprosse* muntin) { m_Sprosse = muntin; }

  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  Z_LStringW m_Key;
  Z_LStringW m_FarbKey;
  Z_GlasInSprosse* m_Sprosse = nullptr;
  Z_Real_Array<double> m_DickenListe;
  int m_AnzahlFelder = 0;
  int m_AnzAnschl_g = 0;
  int m_AnzAnschl_s = 0;
  int m_AnzAnschl_r = 0;
  int m_AnzKreuz_g = 0;
  int m_AnzKreuz_s = 0;
  int m_AnzTVerb_g = 0;
  int m_AnzTVerb_s = 0;
  Z_Real_Array<double> m_Einzellaengen;
};

/// A glass step: an edge along which one pane stands out beyond the others.
class VITREA_API Z_EvaluationStufe : public IObject {
  VITREA_CLASS(Z_EvaluationStufe);

 public:
  Z_EvaluationStufe() = default;
  Z_EvaluationStufe(int form, double laenge, double flaeche, double randEinfaerbungLaenge,
                    double randEinfaerbungFlaeche, double kantenBearbeitungLaenge);

  int GetStufenForm() const { return m_StufenForm; }
  double GetStufenLaenge() const { return m_StufenLaenge; }
  double GetStufenFlaeche() const { return m_StufenFlaeche; }
  /// How much of the step is coloured, and how much of its edge is processed.
  double GetRandEinfaebungLaenge() const { return m_RandEinfaerbungLaenge; }
  double GetRandEinfaebungFlaeche() const { return m_RandEinfaerbungFlaeche; }
  double GetKantenBearbeitungLaenge() const { return m_KantenBearbeitungLaenge; }

  /// What the host attaches.
  Z_GlasStufenZuschlag* GetStufenZuschlag() const { return m_StufenZuschlag; }
  void SetStufenZuschlag(Z_GlasStufenZuschlag* surcharge) { m_StufenZuschlag = surcharge; }

  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

 private:
  int m_StufenForm = 0;
  double m_StufenLaenge = 0.0;
  double m_StufenFlaeche = 0.0;
  double m_RandEinfaerbungLaenge = 0.0;
  double m_RandEinfaerbungFlaeche = 0.0;
  double m_KantenBearbeitungLaenge = 0.0;
  Z_GlasStufenZuschlag* m_StufenZuschlag = nullptr;
};

namespace vitrea {

/// A list of rows that the library reads from an archive and never stores.
template <class Row>
class ZRL_TEMPLATE InputList : public TypedList<Row, Z_PtrArray<Row>> {
 public:
  /// Replaces the rows. When the archive fails, those that were read whole stay.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override {
    if (archive.HasFailed()) return;
    this->RemoveAll();
    RecordReader(archive, info).Version(this->ClassName(), this->GetForm().source, 1);
    for (int left = archive.LoadCount(); left > 0; --left) {
      auto row = std::make_unique<Row>();
      row->LoadFromArchive(archive, info);
      if (archive.HasFailed()) return;
      this->AddTail(row.release());
    }
  }

 protected:
  using TypedList<Row, Z_PtrArray<Row>>::TypedList;
};

}  // namespace vitrea

class VITREA_API Z_EvaluationScheibeListe : public vitrea::InputList<Z_EvaluationScheibe> {
  VITREA_CLASS(Z_EvaluationScheibeListe);

 public:
  Z_EvaluationScheibeListe();
};

class VITREA_API Z_EvaluationSprosseListe : public vitrea::InputList<Z_EvaluationSprosse> {
  VITREA_CLASS(Z_EvaluationSprosseListe);

 public:
  Z_EvaluationSprosseListe();
};

class VITREA_API Z_EvaluationStufeListe : public vitrea::InputList<Z_EvaluationStufe> {
  VITREA_CLASS(Z_EvaluationStufeListe);

 public:
  Z_EvaluationStufeListe();
};

/// The integer codes are kept as they were received. A copy has elements of its own, with the same attachments.
class VITREA_API Z_EvaluationInputDaten : public IObject {
  // The name that the class gives itself ends in "Data".
  using Z_EvaluationInputData = Z_EvaluationInputDaten;
  VITREA_CLASS(Z_EvaluationInputData);

 public:
  /// Keeps the three lists, the three keys of stepped glass and TransferBinaryData.
  void SetEmpty();

  /// Reads the item on top of what the input holds: panes, cavities, muntins and steps are appended. Each mandatory
  /// value that is absent, null or of another type goes to `error` as "ZAF_ERR_MISSING_XVALUE" with its key, and
  /// reading goes on. An item flagged "bindata" carries a record for LoadFromArchive instead. False when a mandatory
  /// value was missing or that record is damaged.
  bool TakeExchangeItemData(Z_ExchangeItemClass const& item, Z_Error& error);
  /// SetEmpty, and then the record, which replaces the elements of the lists.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  /// Whether the item read last was flagged "bindata".
  bool TransferBinaryData() const { return m_TransferBinaryData; }

  /// The text keys of the supplier and of the product.
  Z_LStringW GetLieferantenKey() const { return m_LieferantenKey; }
  Z_LStringW GetProduktKey() const { return m_ProduktKey; }
  /// The decimal places of the currency.
  int GetWaehrungsNKStellen() const { return m_WaehrungsNKStellen; }

  /// The panes, muntins and glass steps. Never null.
  Z_EvaluationScheibeListe const* GetScheibenListe() const { return &m_ScheibenListe; }
  Z_EvaluationScheibeListe* GetScheibenListeForChange() { return &m_ScheibenListe; }
  Z_EvaluationSprosseListe const* GetSprossenListe() const { return &m_SprossenListe; }
  Z_EvaluationSprosseListe* GetSprossenListeForChange() { return &m_SprossenListe; }
  Z_EvaluationStufeListe const* GetStufenListe() const { return &m_StufenListe; }
  Z_EvaluationStufeListe* GetStufenListeForChange() { return &m_StufenListe; }

  /// The gas fill of the first cavity, and the width of each cavity.
  Z_LStringW GetGasFuellungKey() const { return m_GasFuellungKey; }
  Z_Real_Array<double> const& GetSZRDickenListe() const { return m_SZRDickenListe; }
  Z_Real_Array<double>& GetSZRDickenListe() { return m_SZRDickenListe; }
  /// The edge seal: spacer, spacer colour, secondary seal, seal design and pressure equalisation.
  Z_LStringW GetAbstandshalterKey() const { return m_AbstandshalterKey; }
  Z_LStringW GetAbstandshalterFarbeKey() const { return m_AbstandshalterFarbeKey; }
  Z_LStringW GetSekundaerDichtungKey() const { return m_SekundaerDichtungKey; }
  Z_LStringW GetDichtungsartKey() const { return m_DichtungsartKey; }
  bool WithDruckausgleich() const { return m_Druckausgleich; }
  /// Whether the edge is coloured on all sides. Only the archive record says so.
  bool IsRandEinfaerbUmlaufend() const { return m_RandEinfaerbUmlaufend; }
  /// Stepped glass: edge colouring, stepped laminate and edge processing.
  Z_LStringW GetRandEinfaerbungKey() const { return m_RandEinfaerbungKey; }
  Z_LStringW GetGlasStufenVerbundKey() const { return m_GlasStufenVerbundKey; }
  Z_LStringW GetKantenBearbeitungKey() const { return m_KantenBearbeitungKey; }

  double GetHoehe() const { return m_Hoehe; }
  double GetBreite() const { return m_Breite; }
  /// The circumference for pricing: a thousandth of what was sent, so metres for millimetres.
  double GetKalkUmfang() const { return m_KalkUmfang; }
  double GetGlasGewicht() const { return m_GlasGewicht; }
  /// Glass shape, material kind, mounting kind and frame shape.
  int GetGlasForm() const { return m_GlasForm; }
  int GetMaterialart() const { return m_Materialart; }
  int GetMontageart() const { return m_Montageart; }
  int GetRahmenForm() const { return m_RahmenForm; }
  /// Whether the unit is fixed in the frame.
  bool GetFestImBldr() const { return m_FestImBldr; }
  /// Whether a step was read from an item's values. False after an archive record, whatever steps that holds.
  bool GetStufenGlas() const { return m_StufenGlas; }

  /// The change to the glass price: its kind, an amount, a rate and a rate for shaped glass.
  int GetGlaspreisAenderungArt() const { return m_GlaspreisAenderung.kind; }
  Z_Currency GetGlaspreisZuschlag() const { return m_GlaspreisAenderung.amount; }
  double GetGlasZuschlagSatz() const { return m_GlaspreisAenderung.rate; }
  double GetGlasModellZuschlagSatz() const { return m_GlaspreisAenderung.modelRate; }
  /// The same for the muntin price.
  int GetSprossenpreisAenderungArt() const { return m_SprossenpreisAenderung.kind; }
  Z_Currency GetSprossenZuschlagPreis() const { return m_SprossenpreisAenderung.amount; }
  double GetSprossenZuschlagSatz() const { return m_SprossenpreisAenderung.rate; }
  double GetSprossenModellZuschlagSatz() const { return m_SprossenpreisAenderung.modelRate; }

 private:
  class Reader;

  struct PriceChange {
    void Take(Reader const& item);
    void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

    int kind = 0;
    Z_Currency amount;
    double rate = 0.0;
    double modelRate = 0.0;
  };

  void TakeValues(Reader const& item);
  void TakeBuildUp(Reader const& item);
  void TakeEdges(Reader const& item);
  void TakeConstruction(Reader const& item);
  void TakeMuntin(Reader const& item);
  void TakeStep(Reader const& item);

  bool m_TransferBinaryData = false;
  Z_LStringW m_LieferantenKey;
  Z_LStringW m_ProduktKey;
  int m_WaehrungsNKStellen = 2;
  Z_EvaluationScheibeListe m_ScheibenListe;
  Z_EvaluationSprosseListe m_SprossenListe;
  Z_EvaluationStufeListe m_StufenListe;
  Z_LStringW m_GasFuellungKey;
  Z_Real_Array<double> m_SZRDickenListe;
  Z_LStringW m_AbstandshalterKey;
  Z_LStringW m_AbstandshalterFarbeKey;
  Z_LStringW m_SekundaerDichtungKey;
  Z_LStringW m_DichtungsartKey;
  bool m_Druckausgleich = false;
  bool m_RandEinfaerbUmlaufend = false;
  Z_LStringW m_RandEinfaerbungKey;
  Z_LStringW m_GlasStufenVerbundKey;
  Z_LStringW m_KantenBearbeitungKey;
  double m_Hoehe = 0.0;
  double m_Breite = 0.0;
  double m_KalkUmfang = 0.0;
  double m_GlasGewicht = 0.0;
  int m_GlasForm = 0;
  int m_Materialart = 0;
  int m_Montageart = 1;
  int m_RahmenForm = 1;
  bool m_FestImBldr = false;
  bool m_StufenGlas = false;
  PriceChange m_GlaspreisAenderung;
  PriceChange m_SprossenpreisAenderung;
};
