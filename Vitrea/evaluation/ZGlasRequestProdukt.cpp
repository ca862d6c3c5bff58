/*
 * Stores, exchanges, empties and copies a product request. Two field descriptions carry the data:
 * Record for the archive, where position and version count, and Item for exchange items, where
 * each value has a key. The size, store and load methods all go through Record, and the two
 * exchange methods through Item, so a field is described once for both directions. The embedded
 * layers and value parts and the owned service product take part in each of these paths. Width and
 * height derive the area only in their setters.
 */
#include "Vitrea/evaluation/ZGlasRequestProdukt.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasRequestProdukt";
}

template <class Form, class Self>
void Z_GlasRequestProdukt::Record(Form& form, Self& self) {
  // 10 is the newest record version and matches the highest gate below, that of m_StufenForm. A
  // further field needs a higher number here and a gate with that number, or older records would
  // be read out of step.
  form.Version(StaticClassName(), kSource, 10);
  form(self.m_Breite, self.m_Hoehe, self.m_Flaeche);
  // Gated fields stand in the middle of the record, so the order of the calls is the layout and
  // must stay. A version 6 record, for instance, has this area but not m_MasseGedreht, which is
  // gated at 8 and takes false.
  form.SinceOr(5, self.m_FlaecheExakt, 0.0);
  form.SinceOr(5, self.m_GewichtExakt, 0.0);
  form.SinceOr(8, self.m_MasseGedreht, false);
  form(self.m_ModellForm, self.m_Materialart, self.m_FolgeProdukt, self.m_AufrufModus);
  form.SinceOr(3, self.m_DrucktextSprache1, {});
  form.SinceOr(3, self.m_DrucktextSprache2, {});
  form.SinceOr(3, self.m_BuildErfassungsDrucktext, false);
  form(self.m_PermittedBy, self.m_PermittedAt);
  form(self.m_RandverbundChanged, self.m_ScheibenaufbauChanged, self.m_TechnischeWerteChanged,
       self.m_MultiRandverbundIncluded);
  form.Since(4, self.m_MultiFolgeprodukt);
  form(self.m_ZidAbstandshalter, self.m_ZidAbstandshalterFarbe, self.m_ZidSekundaerDichtung,
       self.m_ZidDichtungsAusfuehrung);
  form(self.m_KeyAbstandshalter, self.m_KeyAbstandshalterFarbe, self.m_KeySekundaerDichtung,
       self.m_KeyDichtungsAusfuehrung, self.m_DruckausgleichsVentil);
  LayersRecord(form, self);
  // The service product is described through its pointer, which relies on the constructor having
  // created one before any load.
  form(self.m_TechnischeWerte, self.m_Eigenschaften, *self.m_ServiceProdukt, self.m_MultiRandverbund);
  form.Since(6, self.m_AufrufAusAuswertung, self.m_Single2DConfiguration);
  // The form works on the member itself. The setter would mask and merge the bits: 0x1004 would
  // arrive as 0x004, joined with whatever was set before.
  form.SinceOr(7, self.m_FolgeProduktChangedState, 0);
  form.Since(9, self.m_Stufenglas, self.m_StufenglasChanged);
  form.Since(9, self.m_ZidGlasStufenVerbund, self.m_ZidRandeinfaerbung, self.m_ZidKantenbearbeitung);
  form.Since(9, self.m_KeyGlasStufenVerbund, self.m_KeyRandeinfaerbung, self.m_KeyKantenbearbeitung);
  form.Since(10, self.m_StufenForm);
}

// The keys are the contract with the other side, so a member can be renamed freely but its key
// cannot. The version is counted apart from that of the archive record.
template <class Form, class Self>
void Z_GlasRequestProdukt::Item(Form& form, Self& self) {
  form.Version(3);
  form(u"rqp_breite", self.m_Breite);
  form(u"rqp_hoehe", self.m_Hoehe);
  form(u"rqp_flaeche", self.m_Flaeche);
  form(u"rqp_flaecheexakt", self.m_FlaecheExakt);
  form(u"rqp_gewichtexakt", self.m_GewichtExakt);
  form(u"rqp_gedreht", self.m_MasseGedreht);
  form(u"rqp_modellform", self.m_ModellForm);
  form(u"rqp_materialart", self.m_Materialart);
  // This value and the next are described again further down under the older keys. Those calls
  // must stay behind these two, because the last one to set the member wins.
  form(u"rqp_permittedby", self.m_PermittedBy);
  form(u"rqp_permittedat", self.m_PermittedAt);
  form(u"rqp_folgeprodukt", self.m_FolgeProdukt);
  form(u"rqp_aufrufmodus", self.m_AufrufModus);
  form(u"rqp_lang1", self.m_DrucktextSprache1);
  form(u"rqp_lang2", self.m_DrucktextSprache2);
  form(u"rqp_build_dt", self.m_BuildErfassungsDrucktext);
  form(u"rqp_aufrufausauswertung", self.m_AufrufAusAuswertung);
  form(u"rqp_single2d", self.m_Single2DConfiguration);
  form(u"rqp_stufenglas", self.m_Stufenglas);
  form(u"rqp_stufenglaschanged", self.m_StufenglasChanged);
  form(u"rqp_stufenform", self.m_StufenForm);
  form(u"rqp_randverbundchanged", self.m_RandverbundChanged);
  form(u"rqp_scheibenaufbauchanged", self.m_ScheibenaufbauChanged);
  form(u"rqp_technischewertechanged", self.m_TechnischeWerteChanged);
  form(u"rqp_multirandverbundincluded", self.m_MultiRandverbundIncluded);
  form(u"rqp_multifolgeprodukt", self.m_MultiFolgeprodukt);
  form(u"rqp_folgeproduktchangedflags", self.m_FolgeProduktChangedState);
  form(u"rqp_idabstandshalter", self.m_ZidAbstandshalter);
  form(u"rqp_idabstandshalterfarbe", self.m_ZidAbstandshalterFarbe);
  form(u"rqp_idsekundaerdichtung", self.m_ZidSekundaerDichtung);
  form(u"rqp_iddichtungsausfuehrung", self.m_ZidDichtungsAusfuehrung);
  form(u"rqp_abstandshalter_key", self.m_KeyAbstandshalter);
  form(u"rqp_abstandshalterfarbe_key", self.m_KeyAbstandshalterFarbe);
  form(u"rqp_sekundaerdichtung_key", self.m_KeySekundaerDichtung);
  form(u"rqp_dichtungsausfuehrung_key", self.m_KeyDichtungsAusfuehrung);
  form(u"rqp_druckausgleichsventil", self.m_DruckausgleichsVentil);
  form(u"rqp_idglasstufenverbund", self.m_ZidGlasStufenVerbund);
  form(u"rqp_idrandeinfaerbung", self.m_ZidRandeinfaerbung);
  form(u"rqp_idkantenbearbeitung", self.m_ZidKantenbearbeitung);
  form(u"rqp_glasstufenverbund_key", self.m_KeyGlasStufenVerbund);
  form(u"rqp_randeinfaerbung_key", self.m_KeyRandeinfaerbung);
  form(u"rqp_kantenbearbeitung_key", self.m_KeyKantenbearbeitung);
  // The permission travels twice, and its older keys decide: without them there is none.
  form.Or(u"permitted_by", self.m_PermittedBy, {});
  form.Or(u"permitted_at", self.m_PermittedAt, {});
  form.Part(u"eigenschaften", self.m_Eigenschaften);
  form.Part(u"techwerte", self.m_TechnischeWerte);
  self.LayersItem(form);
  form.Part(u"multi_randverbund", self.m_MultiRandverbund);
  form.Part(u"serviceprodukt", *self.m_ServiceProdukt);
}

// A service product is created even when both pointers are null, so the other methods use it
// without a null check.
Z_GlasRequestProdukt::Z_GlasRequestProdukt(Z_GlasProdukt const* ursprung, Z_GlasProdukt const* arbeit)
    : m_ServiceProdukt(new Z_GlasServiceProdukt(ursprung, arbeit)) {}

void Z_GlasRequestProdukt::SetEmpty() {
  m_Breite = m_Hoehe = m_Flaeche = m_FlaecheExakt = m_GewichtExakt = 0.0;
  // The change bits are assigned directly, since SetFolgeProduktChangedState could only add to
  // them.
  m_ModellForm = m_StufenForm = m_FolgeProduktChangedState = 0;
  m_Materialart = kNewMaterialArt;
  m_MasseGedreht = m_BuildErfassungsDrucktext = m_AufrufAusAuswertung = m_Single2DConfiguration = false;
  m_RandverbundChanged = m_ScheibenaufbauChanged = m_TechnischeWerteChanged = m_StufenglasChanged = false;
  m_FolgeProdukt = m_MultiFolgeprodukt = m_MultiRandverbundIncluded = m_Stufenglas = m_DruckausgleichsVentil = false;
  m_PermittedBy = m_PermittedAt = m_AufrufModus = m_DrucktextSprache1 = m_DrucktextSprache2 = Z_LStringW();
  // The key texts are cleared although their Z_ID partners stay, so afterwards a component can
  // have a key without a text.
  m_KeyAbstandshalter = m_KeyAbstandshalterFarbe = m_KeySekundaerDichtung = m_KeyDichtungsAusfuehrung = Z_LStringW();
  m_KeyGlasStufenVerbund = m_KeyRandeinfaerbung = m_KeyKantenbearbeitung = Z_LStringW();
  EmptyLayers();
  m_TechnischeWerte.SetEmpty();
  m_Eigenschaften.SetEmpty();
  m_MultiRandverbund.SetEmpty();
  // The service product is emptied in place and not replaced, so pointers from
  // GetServiceProduktForChange still point to it.
  m_ServiceProdukt->SetEmpty();
}

Z_GlasRequestProdukt* Z_GlasRequestProdukt::CreateCopy() const {
  using Request = Z_GlasRequestProdukt;
  // The copy is a plain Z_GlasRequestProdukt even when this object is of a derived class. Until
  // the release at the end, the smart pointer frees it if a step throws.
  auto copy = std::make_unique<Request>();
  // The members named here are left out of the field copy, and the steps below bring them over;
  // CopyLayersFrom does so for m_Scheiben and m_SZRs. A new member that needs its own way of
  // copying must be named here and get its own step.
  CopyFieldsExcept(this, copy.get(), &Request::m_TechnischeWerte, &Request::m_Eigenschaften, &Request::m_ServiceProdukt,
                   &Request::m_Scheiben, &Request::m_SZRs, &Request::m_MultiRandverbund);
  copy->CopyLayersFrom(*this);
  copy->m_MultiRandverbund.CopyData(&m_MultiRandverbund);
  copy->m_TechnischeWerte.CopyData(&m_TechnischeWerte);
  copy->m_Eigenschaften.CopyData(&m_Eigenschaften);
  // Replaces the service product that the default constructor made with a separate copy, so that
  // the two requests do not share one.
  copy->m_ServiceProdukt.Reset(m_ServiceProdukt->CreateCopy());
  return copy.release();
}

void Z_GlasRequestProdukt::SetBreite(double value) {
  m_Breite = value;
  SetFlaeche();
}

void Z_GlasRequestProdukt::SetHoehe(double value) {
  m_Hoehe = value;
  SetFlaeche();
}

void Z_GlasRequestProdukt::SetFlaeche() { m_Flaeche = (m_Breite / 1000.0) * (m_Hoehe / 1000.0); }

// The size comes from the same description as the stored data, so a field added to Record is
// counted without a change here.
int Z_GlasRequestProdukt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasRequestProdukt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasRequestProdukt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasRequestProdukt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

// The null test must come first, as it keeps ReadItem from being called without an item. Otherwise
// the result is that of ReadItem.
bool Z_GlasRequestProdukt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return item != nullptr && ReadItem(*this, item, info);
}
