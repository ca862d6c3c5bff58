#include "Vitrea/panes/ZGlasSandwichArtikel.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSandwichArtikel";
constexpr Z_FixedText kNoItem = u"SandwichArtikel-ExchangeClass invalid!";
constexpr ListForm<Z_GlasSandwichArtikel> kList{
    .source = kSource,
    .make = MakeWithFreshKey,
    .sequence = u"z_glassandwichartikelliste",
    .noItem = u"SandwichArtikelListe-ExchangeClass invalid!",
    .badChild = u"SandwichArtikelListe: SandwichArtikel-Class invalid!",
};

}  // namespace

template <class Form, class Self>
void Z_GlasSandwichArtikel::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Zid, self.m_ArtikelKurzBez, self.m_ArtikelLangBez, self.m_ArtikelEinheit, self.m_ArtikelPreis);
  form(self.m_ArtikelPreisDeaktiv, self.m_Anzahl, self.m_MitDeckungsbreiteBerechnen, self.m_Dicke, self.m_Deckbreite);
  form(self.m_SandwichArtikelVerlauf, self.m_KorrekturBreite, self.m_KorrekturHoehe);
}

template <class Form, class Self>
void Z_GlasSandwichArtikel::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"sa_id", self.m_Zid);
  form(u"sa_artikelkurzbez", self.m_ArtikelKurzBez);
  form(u"sa_artikellangbez", self.m_ArtikelLangBez);
  form(u"sa_artikeleinheit", self.m_ArtikelEinheit);
  form(u"sa_artikelpreis", self.m_ArtikelPreis);
  form(u"sa_artikelpreisdeaktiv", self.m_ArtikelPreisDeaktiv);
  form(u"sa_anzahl", self.m_Anzahl);
  form(u"sa_mitdeckungsbreite", self.m_MitDeckungsbreiteBerechnen);
  form(u"sa_dicke", self.m_Dicke);
  form(u"sa_deckbreite", self.m_Deckbreite);
  form(u"sa_verlauf", self.m_SandwichArtikelVerlauf);
  form(u"sa_korrekturbreite", self.m_KorrekturBreite);
  form(u"sa_korrekturhoehe", self.m_KorrekturHoehe);
}

void Z_GlasSandwichArtikel::SetEmpty() {
  m_ArtikelPreisDeaktiv = m_MitDeckungsbreiteBerechnen = false;
  m_Anzahl = 0;
  m_Dicke = m_Deckbreite = m_KorrekturBreite = m_KorrekturHoehe = 0.0;
  m_SandwichArtikelVerlauf = AT_SandwichArtikelVerlaufDef{0};
}

Z_GlasSandwichArtikel* Z_GlasSandwichArtikel::CreateCopy() const { return CopyOf(*this); }

int Z_GlasSandwichArtikel::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSandwichArtikel::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSandwichArtikel::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSandwichArtikel::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_GlasSandwichArtikel::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_GlasSandwichArtikelListe

Z_GlasSandwichArtikelListe::Z_GlasSandwichArtikelListe() : BuildUpList(kList) {}
