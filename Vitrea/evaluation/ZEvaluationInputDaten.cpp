/*
 * Reads the input of a glass evaluation, either from an archive record or from an exchange item.
 * The item holds plain values or, when its "bindata" is true, a blob with the archive record, so
 * both ways can end in the same record code. For plain values, a Reader wraps each class item and
 * the Take methods pass it down from the whole input to panes, edges, construction, muntins and
 * steps. A missing mandatory value is reported and reading goes on, so one pass reports the gaps
 * it meets and the result tells whether there were any.
 */
#include "Vitrea/evaluation/ZEvaluationInputDaten.h"

#include <optional>

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZEvaluationInputDaten";
template <class Row>
constexpr ListForm<Row> kList{.source = kSource};
// Both sources give the circumference in millimetres, while the field holds metres.
constexpr double kMillimetresPerMetre = 1000.0;

/// A muntin's "sprresultflag" numbers the sets of cavities that it can lie in. It is no bit mask.
struct MuntinCavity {
  Z_FixedText thicknessKey;
  // The flag values that include this cavity.
  std::array<int, 4> selectedBy;
};
// Flag 4 is in the first two rows and selects cavities 1 and 2; 5 selects 1 and 3, 6 selects 2 and
// 3, and 7 all three. Flag 3 selects the third cavity alone, where a bit mask would give the first
// two. A flag outside 1 to 7 selects none.
constexpr std::array<MuntinCavity, 3> kMuntinCavities{{
    {u"sprdickeszr1", {1, 4, 5, 7}},
    {u"sprdickeszr2", {2, 4, 6, 7}},
    {u"sprdickeszr3", {3, 5, 6, 7}},
}};

/// Each sets the field and gives true when the value is of exactly the field's type.
template <class T>
bool TakeAs(AT_DataType type, T (Z_ExchangeValue::*getter)() const, Z_ExchangeValue const& value, T& field) {
  // No conversion takes place: an Int32 sent for a double field is refused, and the field keeps
  // its value.
  if (value.GetDataType() != type) return false;
  field = (value.*getter)();
  return true;
}
using Value = Z_ExchangeValue;
// The type of the field picks the overload, so changing a field's type also changes which type the
// sender must use.
bool TakeExact(Value const& value, bool& field) { return TakeAs(XDT_Bool, &Value::GetBoolValue, value, field); }
bool TakeExact(Value const& value, int& field) { return TakeAs(XDT_Int32, &Value::GetInt32Value, value, field); }
bool TakeExact(Value const& value, double& field) { return TakeAs(XDT_Double, &Value::GetDoubleValue, value, field); }
bool TakeExact(Value const& value, Z_LStringW& field) {
  return TakeAs(XDT_String, &Value::GetStringValue, value, field);
}
bool TakeExact(Value const& value, Z_Currency& field) {
  return TakeAs(XDT_Currency, &Value::GetCurrencyValue, value, field);
}
bool TakeExact(Value const& value, BlobHandle& field) { return TakeAs(XDT_Blob, &Value::GetBlobValue, value, field); }

}  // namespace

// The elements and their lists

template <class Form, class Self>
void Z_EvaluationScheibe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Key, self.m_Dicke, self.m_StrukturSeiteInnen);
}

void Z_EvaluationScheibe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

template <class Form, class Self>
void Z_EvaluationSprosse::Record(Form& form, Self& self) {
  // The muntin object that the constructor takes is not part of the record.
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Key, self.m_FarbKey, self.m_DickenListe, self.m_AnzahlFelder);
  form(self.m_AnzAnschl_g, self.m_AnzAnschl_s, self.m_AnzAnschl_r);
  form(self.m_AnzKreuz_g, self.m_AnzKreuz_s, self.m_AnzTVerb_g, self.m_AnzTVerb_s, self.m_Einzellaengen);
}

// Eight int parameters follow one another, so the compiler does not notice two swapped counts. The
// order is fields, connections g, s, r, crossings g, s, then T-joints g, s.
Z_EvaluationSprosse::Z_EvaluationSprosse(Z_LStringW key, Z_LStringW farbKey, Z_GlasInSprosse* sprosse,
                                         Z_Real_Array<double> dicken, int anzahlFelder, int anschlG, int anschlS,
                                         int anschlR, int kreuzG, int kreuzS, int tVerbG, int tVerbS,
                                         Z_Real_Array<double> einzellaengen)
    : m_Key(std::move(key)),
      m_FarbKey(std::move(farbKey)),
      m_Sprosse(sprosse),
      m_DickenListe(std::move(dicken)),
      m_AnzahlFelder(anzahlFelder),
      m_AnzAnschl_g(anschlG),
      m_AnzAnschl_s(anschlS),
      m_AnzAnschl_r(anschlR),
      m_AnzKreuz_g(kreuzG),
      m_AnzKreuz_s(kreuzS),
      m_AnzTVerb_g(tVerbG),
      m_AnzTVerb_s(tVerbS),
      m_Einzellaengen(std::move(einzellaengen)) {}

void Z_EvaluationSprosse::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

template <class Form, class Self>
void Z_EvaluationStufe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_StufenForm, self.m_StufenLaenge, self.m_StufenFlaeche);
  form(self.m_RandEinfaerbungLaenge, self.m_RandEinfaerbungFlaeche, self.m_KantenBearbeitungLaenge);
}

// Lengths and areas alternate among five doubles in a row; a swapped pair compiles without a
// message.
Z_EvaluationStufe::Z_EvaluationStufe(int form, double laenge, double flaeche, double randEinfaerbungLaenge,
                                     double randEinfaerbungFlaeche, double kantenBearbeitungLaenge)
    : m_StufenForm(form),
      m_StufenLaenge(laenge),
      m_StufenFlaeche(flaeche),
      m_RandEinfaerbungLaenge(randEinfaerbungLaenge),
      m_RandEinfaerbungFlaeche(randEinfaerbungFlaeche),
      m_KantenBearbeitungLaenge(kantenBearbeitungLaenge) {}

void Z_EvaluationStufe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

Z_EvaluationScheibeListe::Z_EvaluationScheibeListe() : InputList(kList<Z_EvaluationScheibe>) {}

Z_EvaluationSprosseListe::Z_EvaluationSprosseListe() : InputList(kList<Z_EvaluationSprosse>) {}

Z_EvaluationStufeListe::Z_EvaluationStufeListe() : InputList(kList<Z_EvaluationStufe>) {}

// Z_EvaluationInputDaten: the archive record

template <class Form, class Self>
void Z_EvaluationInputDaten::Record(Form& form, Self& self) {
  // Serves reading only, as it assigns fields from local values. The version found in the record
  // decides whether the parts added with version 2 are there.
  int const version = form.Version(StaticClassName(), kSource, 2);
  form(self.m_LieferantenKey, self.m_ProduktKey, self.m_WaehrungsNKStellen);
  form(self.m_ScheibenListe, self.m_GasFuellungKey, self.m_SZRDickenListe);
  form(self.m_AbstandshalterKey, self.m_AbstandshalterFarbeKey, self.m_SekundaerDichtungKey, self.m_DichtungsartKey);
  form(self.m_Druckausgleich, self.m_RandEinfaerbUmlaufend, self.m_RandEinfaerbungKey);
  form.Since(2, self.m_GlasStufenVerbundKey, self.m_KantenBearbeitungKey);
  // Read into a local first, so that the field never holds millimetres: 5200 in the record becomes
  // 5.2. Height and width stay as stored.
  double circumference = 0.0;
  form(self.m_Hoehe, self.m_Breite, circumference);
  self.m_KalkUmfang = circumference / kMillimetresPerMetre;
  form(self.m_GlasForm, self.m_Materialart, self.m_Montageart, self.m_RahmenForm, self.m_GlasGewicht,
       self.m_FestImBldr);
  form(self.m_GlaspreisAenderung, self.m_SprossenListe, self.m_SprossenpreisAenderung);
  form.Since(2, self.m_StufenListe);
  // A version 1 record has no steps, and SetEmpty leaves the list alone. Without this line, steps
  // from an earlier load would remain.
  if (version < 2) self.m_StufenListe.RemoveAll();
}

// The amount is stored as a plain double and has to be turned into a currency value. No version is
// read here, so a change to these four values needs a new version of the enclosing record.
void Z_EvaluationInputDaten::PriceChange::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  double plainAmount = 0.0;
  RecordReader(archive, info)(kind, plainAmount, rate, modelRate);
  amount.SetDouble(plainAmount);
}

// Not everything becomes zero: the currency has 2 decimal places, and the kind of mounting and the
// frame shape start at 1. The lists of panes, muntins and steps are not touched.
void Z_EvaluationInputDaten::SetEmpty() {
  m_LieferantenKey = m_ProduktKey = m_GasFuellungKey = Z_LStringW();
  m_AbstandshalterKey = m_AbstandshalterFarbeKey = m_SekundaerDichtungKey = m_DichtungsartKey = Z_LStringW();
  m_WaehrungsNKStellen = 2;
  m_SZRDickenListe.RemoveAll();
  m_Druckausgleich = m_RandEinfaerbUmlaufend = m_FestImBldr = m_StufenGlas = false;
  m_Hoehe = m_Breite = m_KalkUmfang = m_GlasGewicht = 0.0;
  m_GlasForm = m_Materialart = 0;
  m_Montageart = m_RahmenForm = 1;
  m_GlaspreisAenderung = m_SprossenpreisAenderung = PriceChange();
}

void Z_EvaluationInputDaten::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  // Must come before SetEmpty, so that an archive that has already failed leaves the present input
  // as it is.
  if (archive.HasFailed()) return;
  SetEmpty();
  LoadRecord(*this, archive, info);
}

// Z_EvaluationInputDaten: the exchange item

/// One class item of the input. Unlike other readers it converts nothing: a value of another type is missing.
class Z_EvaluationInputDaten::Reader {
 public:
  /// `complete` becomes false when something mandatory is missing, here or further down.
  Reader(Z_ExchangeItemClass const& item, Z_Error& error, bool& complete)
      : m_Item(item), m_Error(error), m_Complete(complete) {}

  bool IsNamed(Z_FixedText name) const { return m_Item.GetName() == name; }
  Z_ExchangeItemSequence const* Sequence(Z_FixedText key) const { return m_Item.GetItemSequence(key); }
  std::optional<Reader> Part(Z_FixedText key) const { return Enter(m_Item.GetItemClass(key)); }
  // Reports an absent part once, under its own key. The caller then skips the part, so its values
  // cause no further messages.
  std::optional<Reader> MandatoryPart(Z_FixedText key) const {
    std::optional<Reader> part = Part(key);
    if (!part) ReportMissing(key);
    return part;
  }
  /// Calls `visit` with each child that is a class item, and with its index among all children.
  template <class Visit>
  void ForEachIn(Z_ExchangeItemSequence const* sequence, Visit visit) const {
    // A null sequence counts as empty, which spares callers a test for optional lists.
    for (int index = 0; sequence != nullptr && index < sequence->GetCount(); ++index) {
      if (auto const child = Enter(sequence->GetItemByIdx(index)->GetExchangeItemClass())) visit(*child, index);
    }
  }

  /// Gives whether the field was set.
  template <class T>
  bool Mandatory(Z_FixedText key, T& field) const {
    // The result lets a caller convert a value only when it has just been read.
    if (Take(key, field)) return true;
    ReportMissing(key);
    return false;
  }
  /// For a field of a new element, which is zero or empty when the value is missing.
  template <class T>
  T Mandatory(Z_FixedText key) const {
    T value{};
    Mandatory(key, value);
    return value;
  }
  template <class T>
  T Optional(Z_FixedText key, T value = {}) const {
    // When nothing suitable is found, Take leaves the value alone and the default goes back to the
    // caller.
    Take(key, value);
    return value;
  }

  void ReportMissing(Z_FixedText key) const {
    // The flag belongs to the caller and is shared by all nested readers, so a gap deep inside
    // still reaches the final result.
    m_Complete = false;
    m_Error.AddTailErrKey(u"ZAF_ERR_MISSING_XVALUE"_text, key);
    m_Error.HandleErrors();
  }

 private:
  std::optional<Reader> Enter(Z_ExchangeItemClass const* child) const {
    return child != nullptr ? std::make_optional<Reader>(*child, m_Error, m_Complete) : std::nullopt;
  }
  template <class T>
  bool Take(Z_FixedText key, T& field) const {
    // An absent value and one of the wrong type look the same to the caller.
    Z_ExchangeValue const* value = m_Item.GetItemValueNotNull(key);
    return value != nullptr && TakeExact(*value, field);
  }

  // The reader holds references only, so the item, the error object and the flag must outlive it.
  Z_ExchangeItemClass const& m_Item;
  Z_Error& m_Error;
  bool& m_Complete;
};

// Does not clear the object first: the lists are appended to, and a field whose mandatory value is
// missing keeps what it held.
bool Z_EvaluationInputDaten::TakeExchangeItemData(Z_ExchangeItemClass const& item, Z_Error& error) {
  bool complete = true;
  Reader const reader(item, error, complete);
  m_TransferBinaryData = reader.Optional<bool>(u"bindata");
  // With binary data the item's plain values are not looked at, and the result is that of reading
  // the blob.
  if (m_TransferBinaryData) {
    return ReadBlob(reader.Mandatory<BlobHandle>(u"binarchive"), [this](RecordReader& blob) { blob(*this); });
  }
  TakeValues(reader);
  return complete;
}

void Z_EvaluationInputDaten::TakeValues(Reader const& item) {
  item.Mandatory(u"likey", m_LieferantenKey);
  item.Mandatory(u"pdkey", m_ProduktKey);
  m_WaehrungsNKStellen = item.Optional(u"nkstellen", 2);
  TakeBuildUp(item);
  if (auto const construction = item.MandatoryPart(u"konstruktionsdaten")) TakeConstruction(*construction);
  if (auto const change = item.Part(u"glaspreisaenderung")) m_GlaspreisAenderung.Take(*change);
  // The muntin price change counts only together with a muntin list; without the list it is not
  // read.
  if (auto const* muntins = item.Sequence(u"sprossenliste")) {
    item.ForEachIn(muntins, [this](Reader const& muntin, int) { TakeMuntin(muntin); });
    if (auto const change = item.Part(u"sprossenpreisaenderung")) m_SprossenpreisAenderung.Take(*change);
  }
  item.ForEachIn(item.Sequence(u"stufenliste"), [this](Reader const& step, int) { TakeStep(step); });
}

void Z_EvaluationInputDaten::TakeBuildUp(Reader const& item) {
  constexpr Z_FixedText kKey = u"scheibenaufbau";
  Z_ExchangeItemSequence const* layers = item.Sequence(kKey);
  // Only an absent sequence is reported here. An empty one passes and gives no panes.
  if (layers == nullptr) return item.ReportMissing(kKey);
  item.ForEachIn(layers, [this](Reader const& layer, int index) {
    if (layer.IsNamed(u"scheibe")) {
      // Read into locals because the order in which arguments are evaluated is not fixed; this way
      // a missing key is reported before a missing thickness.
      auto const key = layer.Mandatory<Z_LStringW>(u"sckey");
      auto const thickness = layer.Mandatory<double>(u"scdicke");
      m_ScheibenListe.AddTail(new Z_EvaluationScheibe(key, thickness, nullptr, layer.Optional<bool>(u"struktur_szr")));
    } else if (layer.IsNamed(u"szr")) {
      // The index counts all children. In the order pane, cavity, pane, cavity, pane the first
      // cavity has index 1 and supplies the gas for the whole unit; the cavity at index 3 gives
      // only its thickness.
      if (index == 1) layer.Mandatory(u"szgaskey", m_GasFuellungKey);
      // A missing thickness is reported but still adds 0.0, so later cavities keep their places in
      // the list.
      m_SZRDickenListe.AddTail(layer.Mandatory<double>(u"szdicke"));
    }
  });
  // A single pane has neither an edge seal nor steps.
  if (layers->GetCount() > 1) TakeEdges(item);
}

void Z_EvaluationInputDaten::TakeEdges(Reader const& item) {
  if (auto const seal = item.MandatoryPart(u"randverbund")) {
    seal->Mandatory(u"ahkey", m_AbstandshalterKey);
    seal->Mandatory(u"afkey", m_AbstandshalterFarbeKey);
    seal->Mandatory(u"sdkey", m_SekundaerDichtungKey);
    seal->Mandatory(u"dakey", m_DichtungsartKey);
    seal->Mandatory(u"druckausgleich", m_Druckausgleich);
  }
  // Stepped glass is optional. If the part is there, a key missing from it becomes empty; if the
  // part is absent, the three keys keep their values.
  if (auto const stepped = item.Part(u"stufenglas")) {
    m_GlasStufenVerbundKey = stepped->Optional<Z_LStringW>(u"gsvkey");
    m_RandEinfaerbungKey = stepped->Optional<Z_LStringW>(u"refkey");
    m_KantenBearbeitungKey = stepped->Optional<Z_LStringW>(u"kabkey");
  }
}

void Z_EvaluationInputDaten::TakeConstruction(Reader const& item) {
  item.Mandatory(u"hoehe", m_Hoehe);
  item.Mandatory(u"breite", m_Breite);
  // Divides only a value that was just read. Otherwise the field still holds metres, and dividing
  // again would make 5.2 into 0.0052.
  if (item.Mandatory(u"umfang", m_KalkUmfang)) m_KalkUmfang /= kMillimetresPerMetre;
  m_GlasForm = item.Optional<int>(u"form");
  m_Materialart = item.Optional<int>(u"matart");
  m_Montageart = item.Optional<int>(u"montageart");
  m_RahmenForm = item.Optional<int>(u"rahmenform");
  m_GlasGewicht = item.Optional<double>(u"gewicht");
  m_FestImBldr = item.Optional<bool>(u"fib");
}

// Sets all four fields, so a value missing from the part becomes zero instead of keeping an
// earlier one. The amount must be of the currency type here; a double counts as missing.
void Z_EvaluationInputDaten::PriceChange::Take(Reader const& item) {
  kind = item.Optional<int>(u"art");
  amount = item.Optional<Z_Currency>(u"preiszuschlag");
  rate = item.Optional<double>(u"zuschlagsatz");
  modelRate = item.Optional<double>(u"modellzuschlag");
}

void Z_EvaluationInputDaten::TakeMuntin(Reader const& item) {
  auto const key = item.Mandatory<Z_LStringW>(u"sprkey");
  auto const colourKey = item.Mandatory<Z_LStringW>(u"sprfarbekey");
  // A missing flag gives 0, which is in no row, so the muntin gets no thicknesses.
  int const cavities = item.Optional<int>(u"sprresultflag");
  Z_Real_Array<double> thicknesses;
  for (auto const& [thicknessKey, selectedBy] : kMuntinCavities) {
    // Thicknesses follow in cavity order without their cavity numbers: for flag 5 the second entry
    // belongs to the third cavity. A selected thickness that is missing adds 0.0.
    if (std::ranges::count(selectedBy, cavities) > 0) thicknesses.AddTail(item.Optional<double>(thicknessKey));
  }
  Z_Real_Array<double> lengths;
  // A bar without a length adds 0.0, so the list has one entry for each bar.
  item.ForEachIn(item.Sequence(u"sprossenlaengen"),
                 [&](Reader const& bar, int) { lengths.AddTail(bar.Optional<double>(u"einzellaenge")); });
  // Counts are optional, and a missing one is 0 without a message.
  auto const count = [&](Z_FixedText countKey) { return item.Optional<int>(countKey); };
  m_SprossenListe.AddTail(new Z_EvaluationSprosse(
      key, colourKey, nullptr, std::move(thicknesses), count(u"anzfelder"), count(u"anz_anschl_g"),
      count(u"anz_anschl_s"), count(u"anz_anschl_r"), count(u"anz_kreuze_g"), count(u"anz_kreuze_s"),
      count(u"anz_tverb_g"), count(u"anz_tverb_s"), std::move(lengths)));
}

void Z_EvaluationInputDaten::TakeStep(Reader const& item) {
  auto const form = item.Mandatory<int>(u"glasstufe_form");
  // A single step is enough to mark the glass as stepped, even one whose mandatory form is missing
  // and was read as 0.
  m_StufenGlas = true;
  auto const size = [&](Z_FixedText key) { return item.Optional<double>(key); };
  // The order of the sizes must match the constructor: step length and area, edge colouring length
  // and area, edge processing length. A missing size is 0.0.
  m_StufenListe.AddTail(new Z_EvaluationStufe(form, size(u"stufelaenge"), size(u"stufeflaeche"), size(u"reflaenge"),
                                              size(u"refflaeche"), size(u"kablaenge")));
}
