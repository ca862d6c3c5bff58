#include "Vitrea/prices/ZGlasPreis.h"

#include <array>

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasPreis";
constexpr Z_FixedText kNoSinglePriceItem = u"Z_GlasPreis_EinzelPreis-ExchangeClass invalid!";
constexpr Z_FixedText kNoListItem = u"Z_GlasPreis_PreisListe-ExchangeClass invalid!";
constexpr Z_FixedText kNoTableItem = u"Z_GlasPreis_PreisTabelle-ExchangeClass invalid!";

/// Each list adds a sequence "liste" to the price's own item. The blob carries nothing; it marks that they are there.
template <class... List>
void WriteRows(ItemWriter& form, Owned<List> const&... lists) {
  (lists.OrEmpty([&](List const& rows) { form.Require(rows.ToExchangeItem(&form.Item(), form.Info())); }), ...);
  form(u"archiv", BlobHandle(new Z_Archive, false));
}

/// The sequences of a price table share one name, so only their order tells them apart.
std::array<Z_ExchangeItemSequence const*, 3> TableSequences(Z_ExchangeItemClass const& item) {
  std::array<Z_ExchangeItemSequence const*, 3> sequences = {};
  std::size_t found = 0;
  for (int index = 0; index < item.GetCount() && found < sequences.size(); ++index) {
    Z_ExchangeItemSequence const* sequence = item.GetItemByIdx(index)->GetExchangeItemSequence();
    if (sequence != nullptr && sequence->GetName() == u"liste"_text) sequences[found++] = sequence;
  }
  return sequences;
}

}  // namespace

template <class Form, class Self>
void Z_GlasPreis::Record(Form& form, Self& self) {
  if constexpr (Form::kReads) {
    if (Z_LStringW const tag = PriceKinds::PeekTag(form.Archive(), &self); PriceKinds::NamesAnother(tag, &self)) {
      form.Archive().Fail(self.ClassName() + u" cannot read a record of the kind "_text + tag);
    }
  }
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_Tag);
}

template <class Form, class Self>
void Z_GlasPreis::Item(Form& form, Self& self) {
  if constexpr (Form::kReads) form.Require(!PriceKinds::NamesAnother(TextOr(form.Item(), u"classname"), &self));
  form(u"zid", self.m_Zid);
  form(u"classname", self.m_Tag);
}

bool Z_GlasPreis::CopyBaseDataTo(Z_GlasPreis* target) const {
  if (target == nullptr) return false;
  target->m_Zid = m_Zid;
  target->m_Tag = m_Tag;
  return true;
}

template <class Kind>
Kind const* Z_GlasPreis::TakeBaseData(Z_GlasPreis const* source) {
  auto const* kind = dynamic_cast<Kind const*>(source);
  if (kind == nullptr || source == this) return nullptr;
  m_Zid = source->GetZid();
  m_Tag = source->GetClassNameW();
  return kind;
}

int Z_GlasPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_GlasPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasPreis_EinzelPreis

template <class Form, class Self>
void Z_GlasPreis_EinzelPreis::Record(Form& form, Self& self) {
  Z_GlasPreis::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_PreisValue);
}

/// The blob has no version byte of its own.
template <class Self>
auto Z_GlasPreis_EinzelPreis::Blob(Self& self) {
  return [&self](auto& blob) { blob(self.m_PreisValue); };
}

template <class Form, class Self>
void Z_GlasPreis_EinzelPreis::Item(Form& form, Self& self) {
  form.Version(1);
  Z_GlasPreis::Item(form, self);
  form.Blob(u"archiv", Blob(self));
}

Z_GlasPreis* Z_GlasPreis_EinzelPreis::CreateCopy() const { return new Z_GlasPreis_EinzelPreis(*this); }

void Z_GlasPreis_EinzelPreis::CopyData(Z_GlasPreis const* source) {
  if (auto const* single = TakeBaseData<Z_GlasPreis_EinzelPreis>(source)) m_PreisValue = single->m_PreisValue;
}

int Z_GlasPreis_EinzelPreis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreis_EinzelPreis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasPreis_EinzelPreis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasPreis_EinzelPreis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoSinglePriceItem);
}

bool Z_GlasPreis_EinzelPreis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoSinglePriceItem);
}

// Z_GlasPreis_PreisListe

template <class Form, class Self>
void Z_GlasPreis_PreisListe::Record(Form& form, Self& self) {
  Z_GlasPreis::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Staffelpreise);
}

template <class Form, class Self>
void Z_GlasPreis_PreisListe::Item(Form& form, Self& self) {
  form.Version(1);
  Z_GlasPreis::Item(form, self);
  if constexpr (!Form::kReads) {
    WriteRows(form, self.m_Staffelpreise);
  } else if (form.Find(u"archiv") != nullptr) {
    self.m_Staffelpreise.Ensure().FromExchangeItem(&form.Item(), form.Info());
  }
}

Z_GlasPreis_PreisListe::Z_GlasPreis_PreisListe(Z_ID zid)
    : Z_GlasPreis(zid, GetClassNameDef()), m_Staffelpreise(new Z_GlasStaffelpreisListe) {}

Z_GlasPreis* Z_GlasPreis_PreisListe::CreateCopy() const { return new Z_GlasPreis_PreisListe(*this); }

void Z_GlasPreis_PreisListe::CopyData(Z_GlasPreis const* source) {
  if (auto const* list = TakeBaseData<Z_GlasPreis_PreisListe>(source))
    AssignListInto(list->m_Staffelpreise, m_Staffelpreise);
}

int Z_GlasPreis_PreisListe::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreis_PreisListe::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasPreis_PreisListe::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasPreis_PreisListe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoListItem);
}

bool Z_GlasPreis_PreisListe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoListItem);
}

// Z_GlasPreis_PreisTabelle

template <class Form, class Self>
void Z_GlasPreis_PreisTabelle::Record(Form& form, Self& self) {
  Z_GlasPreis::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_BreitenRaster, self.m_HoehenRaster, self.m_Values);
}

template <class Form, class Self>
void Z_GlasPreis_PreisTabelle::Item(Form& form, Self& self) {
  form.Version(1);
  Z_GlasPreis::Item(form, self);
  if constexpr (!Form::kReads) {
    WriteRows(form, self.m_BreitenRaster, self.m_HoehenRaster, self.m_Values);
  } else if (form.Find(u"archiv") != nullptr) {
    auto const [widths, heights, cells] = TableSequences(form.Item());
    self.m_BreitenRaster.Ensure().FromSequence(widths, form.Info());
    self.m_HoehenRaster.Ensure().FromSequence(heights, form.Info());
    self.m_Values.Ensure().FromSequence(cells, form.Info());
  }
}

Z_GlasPreis_PreisTabelle::Z_GlasPreis_PreisTabelle(Z_ID zid)
    : Z_GlasPreis(zid, GetClassNameDef()),
      m_BreitenRaster(new Z_GlasTabellenRasterListe),
      m_HoehenRaster(new Z_GlasTabellenRasterListe),
      m_Values(new Z_GlasTabellenValueListe) {}

Z_GlasPreis_PreisTabelle::Z_GlasPreis_PreisTabelle(Z_GlasPreis_PreisTabelle const& source)
    : Z_GlasPreis(source),
      m_BreitenRaster(source.m_BreitenRaster ? source.m_BreitenRaster->CreateCopy() : nullptr),
      m_HoehenRaster(source.m_HoehenRaster ? source.m_HoehenRaster->CreateCopy() : nullptr),
      m_Values(source.m_Values) {}

Z_GlasPreis* Z_GlasPreis_PreisTabelle::CreateCopy() const { return new Z_GlasPreis_PreisTabelle(*this); }

void Z_GlasPreis_PreisTabelle::CopyData(Z_GlasPreis const* source) {
  if (auto const* table = TakeBaseData<Z_GlasPreis_PreisTabelle>(source)) {
    AssignListInto(table->m_BreitenRaster, m_BreitenRaster);
    AssignListInto(table->m_HoehenRaster, m_HoehenRaster);
    AssignListInto(table->m_Values, m_Values);
  }
}

int Z_GlasPreis_PreisTabelle::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreis_PreisTabelle::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasPreis_PreisTabelle::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasPreis_PreisTabelle::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoTableItem);
}

bool Z_GlasPreis_PreisTabelle::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoTableItem);
}
