/*
 * Writes article lines, singly or as a list, in two formats: an archive record and an exchange
 * item. Each format has one walk over the fields; the record knows a value by its position, the
 * item by its key. The list puts its articles one after another into either format and refuses to
 * write while it has empty slots. Writing an item takes the time sequence out of the article, so
 * it changes the article although the method is const.
 */
#include "Vitrea/evaluation/ZEvaluationArtikel.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZEvaluationArtikel";
constexpr ListForm<Z_EvaluationArtikel> kList{.source = kSource, .sequence = u"artikelliste"};
constexpr Z_FixedText kEmptySlots = u" has empty slots";
}  // namespace

// Values carry no names here, so moving, adding or dropping one changes the layout that goes with
// version 3.
template <class Form, class Self>
void Z_EvaluationArtikel::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 3);
  form(self.m_Key, self.m_Bezeichnung, self.m_ArtNrIntern, self.m_Langtext);
  form(self.m_Einheit, self.m_SortKennung, self.m_Warengruppe, self.m_Bestellcode);
  form(self.m_Gewicht, self.m_StangLaenge, self.m_Preis, self.m_Verschnitt);
  form(self.m_AnzahlAusDb, self.m_Verlauf, self.m_Anzahl);
  form(self.m_Breite, self.m_Hoehe, self.m_Dicke, self.m_Deckbreite, self.m_Laenge, self.m_Flaeche, self.m_Volumen);
  form(self.m_PreisModus, self.m_ArtikelPreis);
}

template <class Form, class Self>
void Z_EvaluationArtikel::Item(Form& form, Self& self) {
  form.Version(3);
  form(u"key", self.m_Key);
  form(u"bez", self.m_Bezeichnung);
  form(u"arti", self.m_ArtNrIntern);
  form(u"text", self.m_Langtext);
  form(u"einh", self.m_Einheit);
  form(u"sort", self.m_SortKennung);
  form(u"wag", self.m_Warengruppe);
  form(u"bcode", self.m_Bestellcode);
  form(u"agew", self.m_Gewicht);
  form(u"stange", self.m_StangLaenge);
  form(u"preis", self.m_Preis);
  form(u"versch", self.m_Verschnitt);
  form(u"ausdb", self.m_AnzahlAusDb);
  form(u"verlauf", self.m_Verlauf);
  form(u"anz", self.m_Anzahl);
  form(u"breite", self.m_Breite);
  form(u"hoehe", self.m_Hoehe);
  form(u"dicke", self.m_Dicke);
  form(u"deckb", self.m_Deckbreite);
  form(u"laenge", self.m_Laenge);
  form(u"flaeche", self.m_Flaeche);
  form(u"vol", self.m_Volumen);
  form(u"modus", self.m_PreisModus);
  form(u"artpreis", self.m_ArtikelPreis);
  // The field is mutable, which lets a const article give its sequence away. Release leaves it
  // empty, so the sequence has one owner at a time.
  form.Item().AddItem(self.m_ArtikelZeitListe.Release());
}

// The constructor takes its own copy of the key, so the key outlives the assignment. All other
// fields return to their initial values, the price mode to 0.
void Z_EvaluationArtikel::SetEmpty() { *this = Z_EvaluationArtikel(m_Key); }

void Z_EvaluationArtikel::SetPreisModus(Z_LStringW const& unit) {
  if (unit == u"IENUM_BASISEINHEIT_M"_text) {
    m_PreisModus = 2;
  } else if (unit == u"IENUM_BASISEINHEIT_QM"_text) {
    m_PreisModus = 3;
  } else if (unit == u"IENUM_BASISEINHEIT_KBM"_text) {
    m_PreisModus = 4;
  } else {
    // An unknown unit is no error. Once this method has run, the mode is 1 to 4, and only SetEmpty
    // brings back 0.
    m_PreisModus = 1;
  }
}

int Z_EvaluationArtikel::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_EvaluationArtikel::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

bool Z_EvaluationArtikel::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return item != nullptr && WriteItem(*this, item, info);
}

// Z_EvaluationArtikelListe

template <class Form, class Self>
void Z_EvaluationArtikelListe::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // The number of articles goes ahead of the articles themselves.
  form.Skip(self.Anzahl());
  self.ForEach([&form](Z_EvaluationArtikel const& article) { form(article); });
}

Z_EvaluationArtikelListe::Z_EvaluationArtikelListe() : TypedList(kList) {}

int Z_EvaluationArtikelListe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_EvaluationArtikelListe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  // Checked before the first write, so that a refused list leaves no partial record in the
  // archive.
  if (HasEmptySlots()) return archive.Fail(ClassName() + kEmptySlots);
  StoreRecord(*this, archive, info);
}

bool Z_EvaluationArtikelListe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  if (item == nullptr) return false;
  // The loop below uses each article without a test for null and relies on this check.
  if (HasEmptySlots()) return Report(ClassName() + kEmptySlots);
  // Built apart from the item: if one article fails, the item does not get a partial sequence.
  auto articles = std::make_unique<Z_ExchangeItemSequence>(GetForm().sequence);
  for (Z_EvaluationArtikel const* article : *this) {
    auto line = std::make_unique<Z_ExchangeItemClass>(u"artikel"_text);
    if (!article->ToExchangeItem(line.get(), info)) return false;
    articles->AddItem(std::move(line));
  }
  // A list without articles still adds its sequence, which is then empty.
  item->AddItem(std::move(articles));
  return true;
}
