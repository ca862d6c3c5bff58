#include "Vitrea/prices/ZGlasDichtungZuschlag.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasDichtungZuschlag";
constexpr ListForm<Z_GlasDichtungZuschlag> kList{.source = kSource, .make = MakeEmpty};
}  // namespace

template <class Form, class Self>
void Z_GlasDichtungZuschlag::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 6);
  form(self.m_ZidDichtungsAusf, self.m_Hoehe, self.m_Zuschlag, self.m_MinSZRMass, self.m_MaxSZRMass,
       self.m_Bestellcode);
  form.SinceOr(2, self.m_StandardDichtungZuschlag, false);
  form.SinceOr(3, self.m_KeyDichtungsAusf, {});
  form.SinceOr(4, self.m_Zid, Z_ID(0));
  form.SinceOr(5, self.m_BezDichtungsAusf, {});
  form.Since(6, self.m_BezeichnungT);
}

template <class Form, class Self>
void Z_GlasDichtungZuschlag::Item(Form& form, Self& self) {
  form.Version(3);
  form(u"zid", self.m_Zid);
  form(u"dichtungsausf_key", self.m_KeyDichtungsAusf);
  form(u"dichtungsausf", self.m_ZidDichtungsAusf);
  form(u"dichtungsausf_bez", self.m_BezDichtungsAusf);
  form(u"bezeichnungt", self.m_BezeichnungT);
  form(u"hoehe", self.m_Hoehe);
  form(u"minszrmass", self.m_MinSZRMass);
  form(u"maxszrmass", self.m_MaxSZRMass);
  form(u"bestellcode", self.m_Bestellcode);
  form(u"standardzuschlag", self.m_StandardDichtungZuschlag);
  form.Blob(u"archiv", BlobOf(1, self.m_Zuschlag));
}

Z_GlasDichtungZuschlag::Z_GlasDichtungZuschlag(Z_ID zid, Z_ID const& dichtungsAusf) : m_Zid(zid) {
  Init();
  m_ZidDichtungsAusf = dichtungsAusf;
}

void Z_GlasDichtungZuschlag::Init() {
  MakeSurcharge(kNewEdgeSealPreisBezug);
  SetEmpty();
}

void Z_GlasDichtungZuschlag::SetEmpty() {
  m_KeyDichtungsAusf.Empty();
  m_ZidDichtungsAusf = Z_ID(0);
  m_BezDichtungsAusf.Empty();
  m_BezeichnungT.Empty();
  m_Hoehe = m_MinSZRMass = m_MaxSZRMass = 0.0;
  m_Bestellcode.Empty();
  m_StandardDichtungZuschlag = false;
  EmptySurcharge();
}

bool Z_GlasDichtungZuschlag::CopyDataTo(Z_GlasDichtungZuschlag* target) const { return CopyFields(this, target); }

Z_GlasDichtungZuschlag* Z_GlasDichtungZuschlag::CreateCopy() const { return CopyOf(*this); }

int Z_GlasDichtungZuschlag::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDichtungZuschlag::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDichtungZuschlag::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasDichtungZuschlag::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasDichtungZuschlag::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasDichtungZuschlagListe

Z_GlasDichtungZuschlagListe::Z_GlasDichtungZuschlagListe() : ExchangedList(kList) {}

Z_GlasDichtungZuschlag* Z_GlasDichtungZuschlagListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasDichtungZuschlag::GetZid, zid);
}

Z_GlasDichtungZuschlag* Z_GlasDichtungZuschlagListe::GetElementByDichtungsAusfZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasDichtungZuschlag::GetZidDichtungsAusf, zid);
}

Z_GlasDichtungZuschlag* Z_GlasDichtungZuschlagListe::GetElementByKey(Z_LStringW const& key) const {
  return FindIgnoringCase(&Z_GlasDichtungZuschlag::GetKeyDichtungsAusf, key);
}

bool Z_GlasDichtungZuschlagListe::CopyDataTo(Z_GlasDichtungZuschlagListe* target) const { return CopyEachTo(target); }
