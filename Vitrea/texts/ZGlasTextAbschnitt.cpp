#include "Vitrea/texts/ZGlasTextAbschnitt.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasTextAbschnitt";
constexpr ListForm<Z_GlasTextAbschnitt> kList{.source = kSource, .make = MakeEmpty};

}  // namespace

template <class Form, class Self>
void Z_GlasTextAbschnitt::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_KurzBez, self.m_LangBez, self.m_CheckupObject, self.m_DruckTexte, self.m_TextArchive);
}

template <class Form, class Self>
void Z_GlasTextAbschnitt::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"kurzbez", self.m_KurzBez);
  form(u"langbez", self.m_LangBez);
  form.Blob(u"archiv", BlobOf(1, self.m_CheckupObject, self.m_DruckTexte, self.m_TextArchive));
}

void Z_GlasTextAbschnitt::SetEmpty() {
  m_KurzBez = m_LangBez = Z_LStringW();
  m_CheckupObject.RemoveEntries();
  m_DruckTexte.RemoveAll();
  m_TextArchive = X_Blob();
}

Z_GlasTextAbschnitt* Z_GlasTextAbschnitt::CreateCopy() const {
  auto copy = std::make_unique<Z_GlasTextAbschnitt>(m_Zid);
  copy->m_KurzBez = m_KurzBez;
  copy->m_LangBez = m_LangBez;
  copy->m_CheckupObject.CopyData(m_CheckupObject);
  copy->m_DruckTexte.CopyFrom(m_DruckTexte);
  copy->m_TextArchive = m_TextArchive;
  return copy.release();
}

int Z_GlasTextAbschnitt::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasTextAbschnitt::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasTextAbschnitt::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasTextAbschnitt::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasTextAbschnitt::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasTextAbschnittListe

Z_GlasTextAbschnittListe::Z_GlasTextAbschnittListe() : ExchangedList(kList) {}

Z_GlasTextAbschnitt* Z_GlasTextAbschnittListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasTextAbschnitt::GetZid, zid);
}

bool Z_GlasTextAbschnittListe::CopyData(Z_GlasTextAbschnittListe const& source) { return source.CopyEachTo(this); }

bool Z_GlasTextAbschnittListe::RemoveElementByZid(Z_ID const& zid) { return RemoveElement(GetElementByZid(zid)); }
