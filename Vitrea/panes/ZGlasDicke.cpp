/*
 * Stores, exchanges, copies and searches the thickness options of a pane. Each option class lists
 * its fields once in Record for the archive and once in Item for the exchange, and both templates
 * serve reading as well as writing. A laminate or sandwich option passes on its plain part first
 * and then adds its build-up. The list makes its options from its two flags alone, so the flags
 * must be right before options are read or copied into it.
 */
#include "Vitrea/panes/ZGlasDicke.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/Thicknesses.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasDicke";
constexpr ListForm<Z_GlasDicke> kList{.source = kSource, .sequence = u"z_glasdickeliste"};

template <class Kind>
bool Is(Z_GlasDicke const& option) {
  return dynamic_cast<Kind const*>(&option) != nullptr;
}

}  // namespace

template <class Form, class Self>
void Z_GlasDicke::Record(Form& form, Self& self) {
  // The order of the calls below is the layout of the record, so a field can be moved, added or
  // dropped only under a new version.
  int const version = form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_Dicke);
  // Version 1 had three flags between the thickness and the step width. They are read into one
  // variable and forgotten, so that the step width is read from the right place.
  if (version == 1) {
    bool dropped = false;
    form(dropped, dropped, dropped);
  }
  form(self.m_MaxStufenBreite, self.m_BestellCode, self.m_Zuschlag, self.m_MassGrenzen);
}

template <class Form, class Self>
void Z_GlasDicke::Item(Form& form, Self& self) {
  form.Version(2);
  form(u"zid", self.m_Zid);
  form(u"dicke", self.m_Dicke);
  form(u"stufenbreite", self.m_MaxStufenBreite);
  form(u"bestellcode", self.m_BestellCode);
  // The surcharge and the size limits have no named values. They share a blob, whose version 1
  // counts apart from the item's version 2.
  form.Blob(u"archiv", BlobOf(1, self.m_Zuschlag, self.m_MassGrenzen));
}

// CopyData relies on the surcharge made here: it calls into m_Zuschlag without a test for null.
Z_GlasDicke::Z_GlasDicke(Z_ID zid) : m_Zid(zid) { MakeSurcharge(); }

void Z_GlasDicke::SetEmpty() {
  m_Dicke = m_MaxStufenBreite = 0.0;
  m_BestellCode.Empty();
  EmptySurcharge();
  m_MassGrenzen.SetEmpty();
}

void Z_GlasDicke::CopyData(Z_GlasDicke const* source) {
  if (source == nullptr) return;
  m_Zid = source->GetZid();
  m_Dicke = source->GetDicke();
  m_MassGrenzen.CopyData(&source->GetMassGrenzen());
  // Copied into the surcharge that this option already owns, so the two options do not come to
  // share one.
  m_Zuschlag->CopyData(source->GetGlasZuschlag());
  m_MaxStufenBreite = source->GetMaxStufenBreite();
  m_BestellCode = source->GetBestellCode();
}

Z_GlasDicke* Z_GlasDicke::CreateCopy() const { return CopyOf(*this); }

AT_Ordnung Z_GlasDicke::CompareByDicke(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasDicke>(a, b, &Z_GlasDicke::GetDicke);
}

int Z_GlasDicke::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDicke::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_GlasDicke::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasDicke::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasDicke::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasDicke_Verbund

template <class Form, class Self>
void Z_GlasDicke_Verbund::Record(Form& form, Self& self) {
  Z_GlasDicke::Record(form, AsBase<Z_GlasDicke>(self));
  // A second version, under the laminate's own name, follows the plain part.
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_VerbundAufbau);
}

template <class Form, class Self>
void Z_GlasDicke_Verbund::Item(Form& form, Self& self) {
  Z_GlasDicke::Item(form, AsBase<Z_GlasDicke>(self));
  form.Version(1, self.LowerClassName());
  form.Blob(u"vb_aufbau", BlobOf(1, self.m_VerbundAufbau));
}

Z_GlasDicke_Verbund* Z_GlasDicke_Verbund::CreateCopy() const { return CopyOf(*this); }

int Z_GlasDicke_Verbund::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDicke_Verbund::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDicke_Verbund::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasDicke_Verbund::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasDicke_Verbund::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasDicke_Sandwich

template <class Form, class Self>
void Z_GlasDicke_Sandwich::Record(Form& form, Self& self) {
  Z_GlasDicke::Record(form, AsBase<Z_GlasDicke>(self));
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_SandwichAufbau);
}

template <class Form, class Self>
void Z_GlasDicke_Sandwich::Item(Form& form, Self& self) {
  Z_GlasDicke::Item(form, AsBase<Z_GlasDicke>(self));
  // The sandwich part has a version named after its class, so it can change without a new version
  // of the plain item.
  form.Version(1, self.LowerClassName());
  form.Blob(u"sw_aufbau", BlobOf(1, self.m_SandwichAufbau));
}

Z_GlasDicke_Sandwich* Z_GlasDicke_Sandwich::CreateCopy() const { return CopyOf(*this); }

int Z_GlasDicke_Sandwich::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasDicke_Sandwich::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasDicke_Sandwich::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasDicke_Sandwich::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasDicke_Sandwich::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasDickeListe

Z_GlasDickeListe::Z_GlasDickeListe() : ExchangedList(kList) {}

Z_GlasDickeListe& Z_GlasDickeListe::operator=(Z_GlasDickeListe const& source) {
  CopyData(source);
  return *this;
}

Z_GlasDicke* Z_GlasDickeListe::MakeOption(Z_ID zid) const {
  // The laminate flag is asked first. ConvertedCopy repeats this precedence in its test and must
  // stay in step.
  if (m_VerbundListe) return new Z_GlasDicke_Verbund(zid);
  return m_SandwichListe ? new Z_GlasDicke_Sandwich(zid) : new Z_GlasDicke(zid);
}

// The tag is ignored, since the flags alone decide the class. The record then brings the stored
// key in place of the fresh one.
Z_GlasDicke* Z_GlasDickeListe::MakeForRecord(Z_LStringW const&) const { return MakeOption(Z_ZidFactory::GetNewZid()); }

Z_GlasDicke* Z_GlasDickeListe::CreateItem() const {
  return zrl::UnlessOutOfMemory([this] { return MakeOption(Z_ZidFactory::GetNewZid()); });
}

Z_GlasDicke* Z_GlasDickeListe::ConvertedCopy(Z_GlasDicke const& option) const {
  // With both flags set, a laminate suits, as the sandwich half compares false with false, while a
  // sandwich option fails the first half. With neither flag, only a plain option suits.
  bool const suits = Is<Z_GlasDicke_Verbund>(option) == m_VerbundListe &&
                     Is<Z_GlasDicke_Sandwich>(option) == (m_SandwichListe && !m_VerbundListe);
  if (suits) return option.CreateCopy();
  // Needs no fresh key, because CopyData brings the source's.
  std::unique_ptr<Z_GlasDicke> converted(MakeOption(Z_ID()));
  converted->CopyData(&option);
  return converted.release();
}

bool Z_GlasDickeListe::CopyData(Z_GlasDickeListe const& source) {
  // The converter goes by the flags of this list, not by those of the source.
  return source.CopyEachTo(this, [this](Z_GlasDicke const& option) { return ConvertedCopy(option); });
}

Z_GlasDicke* Z_GlasDickeListe::GetElementByZid(Z_ID const& zid) const { return FindBy(&Z_GlasDicke::GetZid, zid); }

Z_GlasDicke* Z_GlasDickeListe::GetElementByDicke(double const& thickness) const {
  return FindNear(&Z_GlasDicke::GetDicke, thickness);
}

bool Z_GlasDickeListe::RemoveElementByZid(Z_ID const& zid) { return RemoveElement(GetElementByZid(zid)); }

Z_LStringW Z_GlasDickeListe::GetDickenText() const { return ThicknessText(*this); }

double Z_GlasDickeListe::GetPureGlasDicke(double const& thickness) const {
  if (!m_VerbundListe) return thickness;
  // The cast gives null both when no option is near enough and when the one found is no laminate.
  auto const* option = dynamic_cast<Z_GlasDicke_Verbund const*>(GetElementByDicke(thickness));
  if (option == nullptr) return thickness;
  double const glass = option->GetVerbundAufbau().GetPureGlasDicke();
  // If the build-up tells 8 for a thickness of 8.76, the result is 8; if it tells 0, the result is
  // 8.76.
  return glass > 0.0 ? glass : thickness;
}
