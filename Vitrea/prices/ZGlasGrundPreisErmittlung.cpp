#include "Vitrea/prices/ZGlasGrundPreisErmittlung.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasGrundPreisErmittlung";
constexpr ListForm<Z_GlasGrundPreisErmittlung> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasGrundPreisErmittlung::Record(Form& form, Self& self) {
  int const version = form.Version(StaticClassName(), kSource, 4);
  form(self.m_Zid, self.m_IDLieferant, self.m_KurzBez);
  if (version < 3) form.Skip(Z_LStringW());
  form(self.m_LangBez);
  form.Since(2, self.m_BezeichnungT);
  form(self.m_Aktiv, self.m_Rastersprung, self.m_GroessenZuschlaege, self.m_Preisermittlungen);
  form.SinceOr(4, self.m_GroessenZuschlagBerechnung, AT_GroessenZuschlagBerechnungDef{1});
}

template <class Self>
auto Z_GlasGrundPreisErmittlung::BandsBlob(Self& self) {
  return BlobOf(1, self.m_Preisermittlungen);
}

template <class Self>
auto Z_GlasGrundPreisErmittlung::SizesBlob(Self& self) {
  return BlobOf(1, self.m_GroessenZuschlaege);
}

template <class Form, class Self>
void Z_GlasGrundPreisErmittlung::Item(Form& form, Self& self) {
  form.Version(1);
  KeysAndNames(form, self);
  form(u"aktiv", self.m_Aktiv);
  form(u"rastersprung", self.m_Rastersprung);
  form(u"groessenzuschlag_berechnung", self.m_GroessenZuschlagBerechnung);
  form.Blob(u"preisermittlungliste", BandsBlob(self));
  form.Blob(u"grossenzuschlagliste", SizesBlob(self));
  form(u"archiv", self.m_Archiv);
}

Z_GlasGrundPreisErmittlung::Z_GlasGrundPreisErmittlung(Z_ID zid, Z_ID supplier)
    : SupplierEntry(zid, supplier),
      m_GroessenZuschlaege(new Z_GlasGroessenZuschlagListe),
      m_Preisermittlungen(new Z_GlasPreisermittlungListe) {}

void Z_GlasGrundPreisErmittlung::SetEmpty() {
  EmptyNames();
  m_Rastersprung = 0;
  m_GroessenZuschlagBerechnung = AT_GroessenZuschlagBerechnungDef{1};
  m_Archiv = {};
  m_GroessenZuschlaege.Ensure().RemoveAll();
  m_Preisermittlungen.Ensure().RemoveAll();
}

bool Z_GlasGrundPreisErmittlung::CopyDataTo(Z_GlasGrundPreisErmittlung* target) const {
  using Scheme = Z_GlasGrundPreisErmittlung;
  if (!CopyFieldsExcept(this, target, &Scheme::m_Zid, &Scheme::m_GroessenZuschlaege, &Scheme::m_Preisermittlungen))
    return false;
  CopyListInto(m_GroessenZuschlaege, target->m_GroessenZuschlaege);
  CopyListInto(m_Preisermittlungen, target->m_Preisermittlungen);
  return true;
}

AT_Ordnung Z_GlasGrundPreisErmittlung::CompareByAktiv(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasGrundPreisErmittlung>(a, b, &Z_GlasGrundPreisErmittlung::GetAktiv);
}

int Z_GlasGrundPreisErmittlung::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasGrundPreisErmittlung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasGrundPreisErmittlung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasGrundPreisErmittlung::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasGrundPreisErmittlung::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

void Z_GlasGrundPreisErmittlung::SetDataFromArchive(BlobHandle&, BlobHandle& bands, BlobHandle& sizes) {
  ReadBlob(bands, BandsBlob(*this));
  ReadBlob(sizes, SizesBlob(*this));
}

// Z_GlasGrundPreisErmittlungListe

Z_GlasGrundPreisErmittlungListe::Z_GlasGrundPreisErmittlungListe() : ExchangedList(kList) {}

Z_GlasGrundPreisErmittlung* Z_GlasGrundPreisErmittlungListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&SupplierEntry::GetZid, zid);
}

Z_GlasGrundPreisErmittlung* Z_GlasGrundPreisErmittlungListe::GetElementByIdLieferantUndKurzBez(
    Z_ID supplier, Z_LStringW const& name) const {
  return FindOfSupplier(supplier, name);
}
