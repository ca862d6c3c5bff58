/*
 * Reads, writes, copies and empties a surcharge together with the one price record it may own,
 * whose class depends on the kind of surcharge. CreateZuschlagPreis picks that class for a new
 * surcharge; on reading, the data decides it. SurchargeOwner forwards to the surcharge it holds
 * and copes with having none.
 */
#include "Vitrea/prices/ZGlasZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasZuschlag";

// Null if there is no surcharge, if it has no price record, or if the record is a price list or
// table; a dynamic_cast of null gives null.
Z_GlasPreis_EinzelPreis* SinglePriceOf(Owned<Z_GlasZuschlag> const& surcharge) {
  return surcharge ? dynamic_cast<Z_GlasPreis_EinzelPreis*>(surcharge->GetGlasPreisForChange()) : nullptr;
}

}  // namespace

template <class Form, class Self>
void Z_GlasZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_ZuschlagArt, self.m_PreisBezug, self.m_ZuschlagSatz, self.m_Preisgruppe, self.m_MindestZuschlagPreis);
  if constexpr (Form::kReads) {
    PriceKinds::LoadInto(self.m_Preis, form);
  } else if (self.m_Preis) {
    form(*self.m_Preis);
  } else {
    // The reading branch goes for a price at this point every time, so a surcharge without one
    // still has to put something here.
    form.Skip(Z_GlasPreis_EinzelPreis());
  }
}

template <class Form, class Self>
void Z_GlasZuschlag::Item(Form& form, Self& self) {
  // Returning here leaves every field as it was.
  if (!form.Version(1)) return;
  form(u"glaszuschlagart", self.m_ZuschlagArt);
  form(u"glaspreisbezug", self.m_PreisBezug);
  form(u"zuschlagsatz", self.m_ZuschlagSatz);
  form(u"preisgruppe", self.m_Preisgruppe);
  form(u"mindestzuschlagpreis", self.m_MindestZuschlagPreis);
  if constexpr (Form::kReads) {
    self.ReadPrice(form);
  } else if (self.m_Preis) {
    // Without a price the part is left out, and ReadPrice then keeps whatever record the reading
    // surcharge holds.
    form.Part(u"zuschlagpreis", *self.m_Preis);
  }
}

/// A price item that its record refuses is passed over, and then the held record stays.
void Z_GlasZuschlag::ReadPrice(ItemReader& form) {
  Z_ExchangeItemClass const* item = form.Item().GetItemClass(u"zuschlagpreis"_text);
  if (item == nullptr) return;
  Z_LStringW const tag = TextOr(*item, u"classname");
  // Reading into the held record keeps the object, so pointers from GetGlasPreis stay valid.
  if (m_Preis && !PriceKinds::NamesAnother(tag, m_Preis.Get())) {
    m_Preis->FromExchangeItem(item, form.Info());
    return;
  }
  Owned<Z_GlasPreis> made(PriceKinds::Make(tag));
  // The new record is filled before it replaces the old one, so a failed read costs nothing.
  // Require comes first, so a tag for which nothing was made ends the test before the null pointer
  // is used.
  if (form.Require(made.Get() != nullptr) && made->FromExchangeItem(item, form.Info())) m_Preis = std::move(made);
}

Z_GlasZuschlag::Z_GlasZuschlag(AT_GlasZuschlagArtDef art, AT_GlasPreisBezugDef bezug)
    : m_ZuschlagArt(art), m_PreisBezug(bezug) {
  m_Preis.Reset(CreateZuschlagPreis(art));
}

Z_GlasPreis* Z_GlasZuschlag::CreateZuschlagPreis(AT_GlasZuschlagArtDef art) const {
  // Possible in a const method because m_Preis is mutable. Since the old record goes here,
  // SetGlasPreis, which deletes nothing, can take the new one without a leak.
  m_Preis.Reset();
  switch (art) {
    case GZA_NotSet:
    case GZA_EinzelPreis:
    case GZA_Preisgruppe:
    // Price group and rate have fields of their own in the surcharge, yet these kinds get a single
    // price record too.
    case GZA_Prozentsatz:
      return new Z_GlasPreis_EinzelPreis;
    case GZA_Preisliste:
      return new Z_GlasPreis_PreisListe;
    case GZA_Preistabelle:
      return new Z_GlasPreis_PreisTabelle;
    // Reached by GZA_Stueckliste and by numbers outside the enumeration.
    default:
      return nullptr;
  }
}

void Z_GlasZuschlag::SetEmpty() {
  m_ZuschlagSatz = 0.0;
  m_MindestZuschlagPreis = Z_Currency();
  if (m_Preis) m_Preis->SetEmpty();
}

void Z_GlasZuschlag::CopyData(Z_GlasZuschlag const* source) {
  // Class names are compared, not the surcharge kinds: a source of kind GZA_Prozentsatz and a
  // target of kind GZA_EinzelPreis both hold a single price, so the target keeps its object.
  if (source != nullptr && source->m_Preis && m_Preis && source->m_Preis->GetClassNameW() == m_Preis->GetClassNameW()) {
    // The price is left out because copying the owner would replace the object; its contents
    // follow in the next step.
    CopyFieldsExcept(source, this, &Z_GlasZuschlag::m_Preis);
    m_Preis->CopyData(source->m_Preis.Get());
  } else {
    CopyFields(source, this);
  }
}

Z_GlasZuschlag* Z_GlasZuschlag::CreateCopy() const { return CopyOf(*this); }

int Z_GlasZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// SurchargeOwner

AT_GlasZuschlagArtDef SurchargeOwner::GetZuschlagArt() const {
  return m_Zuschlag.OrEmpty(&Z_GlasZuschlag::GetZuschlagArt);
}

Z_Currency SurchargeOwner::GetZuschlagPreis() const {
  Z_GlasPreis_EinzelPreis const* price = SinglePriceOf(m_Zuschlag);
  // The record's class decides, not the kind: an amount set earlier is still returned after the
  // kind changes to GZA_Prozentsatz.
  return price != nullptr ? price->GetPreisValue() : Z_Currency();
}

double SurchargeOwner::GetZuschlagSatz() const { return m_Zuschlag.OrEmpty(&Z_GlasZuschlag::GetZuschlagSatz); }

Z_ID SurchargeOwner::GetIdPreisgruppe() const { return m_Zuschlag.OrEmpty(&Z_GlasZuschlag::GetPreisgruppe); }

Z_Currency SurchargeOwner::GetMindestZuschlagPreis() const {
  return m_Zuschlag.OrEmpty(&Z_GlasZuschlag::GetMindestZuschlagPreis);
}

void SurchargeOwner::SetZuschlagArt(AT_GlasZuschlagArtDef const& art) {
  // The price record does not follow the kind. After a change from single price to GZA_Preisliste,
  // SetZuschlagPreis still writes to the old single price.
  if (m_Zuschlag) m_Zuschlag->SetZuschlagArt(art);
}

void SurchargeOwner::SetZuschlagPreis(Z_Currency const& amount) {
  if (Z_GlasPreis_EinzelPreis* price = SinglePriceOf(m_Zuschlag)) price->SetPreisValue(amount);
}

void SurchargeOwner::SetZuschlagSatz(double rate) {
  if (m_Zuschlag) m_Zuschlag->SetZuschlagSatz(rate);
}

void SurchargeOwner::SetPreisgruppe(Z_ID const& zid) {
  if (m_Zuschlag) m_Zuschlag->SetPreisgruppe(zid);
}

void SurchargeOwner::SetMindestZuschlagPreis(Z_Currency const& amount) {
  if (m_Zuschlag) m_Zuschlag->SetMindestZuschlagPreis(amount);
}

void SurchargeOwner::SetGlasZuschlag(Z_GlasZuschlag const* surcharge) { m_Zuschlag.ResetToCopyOf(surcharge); }

// The kind also selects the price record, so GZA_Preisliste gives an empty price list and
// GZA_Stueckliste none.
void SurchargeOwner::MakeSurcharge(AT_GlasPreisBezugDef bezug, AT_GlasZuschlagArtDef art) {
  m_Zuschlag.Reset(new Z_GlasZuschlag(art, bezug));
}

void SurchargeOwner::EmptySurcharge() {
  // Unlike MakeSurcharge this keeps the object with its kind, reference and price group.
  if (m_Zuschlag) m_Zuschlag->SetEmpty();
}
