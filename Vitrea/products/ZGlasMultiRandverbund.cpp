/*
 * Maps the edge seal summary to the binary archive and to the exchange item, and empties or copies
 * it. Record and Item both have to name a new field, or it is lost in the format that leaves it
 * out. Emptying is the special case, since it spares the four ids that copying takes along.
 */
#include "Vitrea/products/ZGlasMultiRandverbund.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasMultiRandverbund";
constexpr Z_FixedText kNoItem = u"GlasServiceProdukt-ExchangeClass invalid!";
}  // namespace

template <class Form, class Self>
void Z_GlasMultiRandverbund::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // Ids first, then the key texts in the same order of parts, then the flags. The record has no
  // names, so this order must stay.
  form(self.m_ZidAbstandshalter, self.m_ZidAbstandshalterFarbe, self.m_ZidSekundaerDichtung,
       self.m_ZidDichtungsAusfuehrung);
  form(self.m_KeyAbstandshalter, self.m_KeyAbstandshalterFarbe, self.m_KeySekundaerDichtung,
       self.m_KeyDichtungsAusfuehrung);
  form(self.m_DruckausgleichsVentil, self.m_AbstandshalterMultiple, self.m_AbstandshalterFarbeMultiple);
  form(self.m_SekundaerDichtungMultiple, self.m_DichtungsAusfuehrungMultiple, self.m_DruckausgleichsVentilMultiple);
}

template <class Form, class Self>
void Z_GlasMultiRandverbund::Item(Form& form, Self& self) {
  form.Version(1);
  // The prefixes ah, af, sd and da mark the same four parts in the ids, the key texts and the
  // flags; dra marks the flag of the valve.
  form(u"ahzid", self.m_ZidAbstandshalter);
  form(u"afzid", self.m_ZidAbstandshalterFarbe);
  form(u"sdzid", self.m_ZidSekundaerDichtung);
  form(u"dazid", self.m_ZidDichtungsAusfuehrung);
  form(u"ahkey", self.m_KeyAbstandshalter);
  form(u"afkey", self.m_KeyAbstandshalterFarbe);
  form(u"sdkey", self.m_KeySekundaerDichtung);
  form(u"dakey", self.m_KeyDichtungsAusfuehrung);
  form(u"druckausgleich", self.m_DruckausgleichsVentil);
  form(u"ah_multiple", self.m_AbstandshalterMultiple);
  form(u"af_multiple", self.m_AbstandshalterFarbeMultiple);
  form(u"sd_multiple", self.m_SekundaerDichtungMultiple);
  form(u"da_multiple", self.m_DichtungsAusfuehrungMultiple);
  form(u"dra_multiple", self.m_DruckausgleichsVentilMultiple);
}

void Z_GlasMultiRandverbund::SetEmpty() {
  using Summary = Z_GlasMultiRandverbund;
  // Copies every field of a fresh object except the ids listed here. The key texts are not on the
  // list, so afterwards an id can be set while its text is empty. A field added to the class is
  // emptied too unless it is listed.
  Summary const empty;
  CopyFieldsExcept(&empty, this, &Summary::m_ZidAbstandshalter, &Summary::m_ZidAbstandshalterFarbe,
                   &Summary::m_ZidSekundaerDichtung, &Summary::m_ZidDichtungsAusfuehrung);
}

void Z_GlasMultiRandverbund::CopyData(Z_GlasMultiRandverbund const* source) { CopyFields(source, this); }

int Z_GlasMultiRandverbund::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasMultiRandverbund::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasMultiRandverbund::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasMultiRandverbund::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasMultiRandverbund::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}
