/*
 * Puts an evaluation result into two layouts: an archive record whose values are told apart by
 * position, and an exchange item whose values carry keys. The record turns each currency amount
 * into a double and leaves out the basis values; the item includes them. Both end with the article
 * list. Emptying the result spares just those basis values.
 */
#include "Vitrea/evaluation/ZEvaluationOutputDaten.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
// Handed to Version together with the class name. The doubled backslash is an escape, so the text
// holds a single one.
constexpr Z_FixedText kSource = u"Vitrea\\ZEvaluationOutputDaten";
}

// Names the fields in record order for whatever Form it is given. No key goes with a value, so
// moving, adding or dropping one shifts all that follow it.
template <class Form, class Self>
void Z_EvaluationOutputDaten::Record(Form& form, Self& self) {
  // The fold over the comma runs left to right, so amounts enter the record in the order they are
  // listed. The form gets a temporary double, not the field, so nothing can be read back this way.
  auto const asDoubles = [&form](auto const&... amounts) { (form.Skip(amounts.ToDouble()), ...); };
  form.Version(StaticClassName(), kSource, 3);
  asDoubles(self.m_KalkGrundpreis_Ermittlung, self.m_KalkZuschlag_Produkt, self.m_KalkZuschlag_Glas,
            self.m_KalkZuschlag_Fix, self.m_KalkGrundpreis_Glas);
  asDoubles(self.m_KalkZuschlag_Absthalter, self.m_KalkZuschlag_SekDichtung, self.m_KalkZuschlag_GasFuellung,
            self.m_KalkZuschlag_DruckAusgleich, self.m_KalkZuschlag_RandEinfaerb, self.m_KalkZuschlag_StufenGlas,
            self.m_KalkZuschlag_KantenBearb, self.m_KalkGlasPreis);
  asDoubles(self.m_KalkZuschlag_Modell, self.m_KalkZuschlag_Prozentual, self.m_KalkGlaspreis_Brutto);
  asDoubles(self.m_KalkGrundpreis_Sprossen, self.m_KalkZuschlag_Sprossen, self.m_KalkSprossenPreis);
  asDoubles(self.m_KalkMaterialPreis_Brutto, self.m_KalkMaterialRabatt);
  form(self.m_KalkRabattsatz_Glas, self.m_KalkRabattsatz_Sprossen);
  asDoubles(self.m_KalkMaterialPreis_Netto, self.m_KalkZuschlag_Maut, self.m_KalkZuschlag_Energie,
            self.m_KalkGesamtMaterialPreis);
  form(self.m_KalkBreite, self.m_KalkHoehe, self.m_KalkFlaeche, self.m_Lieferzeit);
  form(self.m_KalkGlasFlaechenZuschlagsatz);
  asDoubles(self.m_KalkGlasFlaechenZuschlagPreis);
  form(self.m_KalkVerhaeltnisZuschlagSatz);
  asDoubles(self.m_KalkVerhaeltnisZuschlagPreis);
  form(self.m_ArtikelListe);
}

void Z_EvaluationOutputDaten::WritePrices(ItemWriter form) const {
  form(u"grp_produkt", m_KalkGrundpreis_Ermittlung);
  form(u"zus_produkt", m_KalkZuschlag_Produkt);
  form(u"zus_glas", m_KalkZuschlag_Glas);
  form(u"zus_fix", m_KalkZuschlag_Fix);
  form(u"grp_glas_b", m_KalkGrundpreis_Glas_Basis);
  form(u"grp_glas", m_KalkGrundpreis_Glas);
  form(u"zus_absth", m_KalkZuschlag_Absthalter);
  form(u"zus_sdicht", m_KalkZuschlag_SekDichtung);
  form(u"zus_gasf", m_KalkZuschlag_GasFuellung);
  form(u"zus_drucka", m_KalkZuschlag_DruckAusgleich);
  form(u"zus_randef", m_KalkZuschlag_RandEinfaerb);
  form(u"zus_stufen", m_KalkZuschlag_StufenGlas);
  form(u"zus_kanten", m_KalkZuschlag_KantenBearb);
  form(u"prs_glas_b", m_KalkGlasPreis_Basis);
  form(u"prs_glas", m_KalkGlasPreis);
  form(u"zus_modell", m_KalkZuschlag_Modell);
  form(u"zus_prozent", m_KalkZuschlag_Prozentual);
  form(u"gls_brutto_b", m_KalkGlaspreis_Brutto_Basis);
  form(u"gls_brutto", m_KalkGlaspreis_Brutto);
  form(u"grp_sprosse", m_KalkGrundpreis_Sprossen);
  form(u"zus_sprosse", m_KalkZuschlag_Sprossen);
  form(u"sus_sprosse", m_KalkSprossenPreis);
  form(u"mat_brutto_b", m_KalkMaterialPreis_Brutto_Basis);
  form(u"mat_brutto", m_KalkMaterialPreis_Brutto);
  form(u"mat_rabatt", m_KalkMaterialRabatt);
  form(u"ras_glas", m_KalkRabattsatz_Glas);
  form(u"ras_sprosse", m_KalkRabattsatz_Sprossen);
  form(u"mat_netto", m_KalkMaterialPreis_Netto);
  form(u"zus_maut", m_KalkZuschlag_Maut);
  form(u"zus_energie", m_KalkZuschlag_Energie);
  form(u"mat_gesamt", m_KalkGesamtMaterialPreis);
  form(u"flz_basis", m_KalkGlasFlaechenZuschlagBasis);
  form(u"flz_satz", m_KalkGlasFlaechenZuschlagsatz);
  form(u"flz_preis", m_KalkGlasFlaechenZuschlagPreis);
  form(u"bhz_basis", m_KalkVerhaeltnisZuschlagBasis);
  form(u"bhz_satz", m_KalkVerhaeltnisZuschlagSatz);
  form(u"bhz_preis", m_KalkVerhaeltnisZuschlagPreis);
}

void Z_EvaluationOutputDaten::WriteSizes(ItemWriter form) const {
  form(u"breite", m_KalkBreite);
  form(u"hoehe", m_KalkHoehe);
  form(u"flaeche", m_KalkFlaeche);
  form(u"lieferzeit", m_Lieferzeit);
}

void Z_EvaluationOutputDaten::SetEmpty() {
  using Result = Z_EvaluationOutputDaten;
  // A default-constructed result supplies the empty values, zeros for the plain numbers. The
  // pointers below name the fields to leave alone; a new field that must outlive SetEmpty has to
  // be added to them.
  Result const empty;
  CopyFieldsExcept(&empty, this, &Result::m_KalkGrundpreis_Glas_Basis, &Result::m_KalkGlasPreis_Basis,
                   &Result::m_KalkGlaspreis_Brutto_Basis, &Result::m_KalkMaterialPreis_Brutto_Basis,
                   &Result::m_KalkGlasFlaechenZuschlagBasis, &Result::m_KalkVerhaeltnisZuschlagBasis);
}

// Covers the articles too, so the size fits StoreToArchive only while the result stays unchanged
// between the two calls.
int Z_EvaluationOutputDaten::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_EvaluationOutputDaten::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

bool Z_EvaluationOutputDaten::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  if (item == nullptr) return false;
  // Filled before the move, because afterwards `prices` is null and the item owns the group.
  auto prices = std::make_unique<Z_ExchangeItemClass>(u"matpreise"_text);
  WritePrices({*prices, info});
  item->AddItem(std::move(prices));
  auto sizes = std::make_unique<Z_ExchangeItemClass>(u"auswertung"_text);
  WriteSizes({*sizes, info});
  item->AddItem(std::move(sizes));
  // From here the article list alone decides the result. When it reports false, both groups above
  // have already been handed to the item.
  return m_ArtikelListe.ToExchangeItem(item, info);
}
