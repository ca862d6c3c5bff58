/*
 * Describes the fields of the two property classes once for each format: Record for the binary
 * archive, where position tells the flags apart, and Item for the exchange item, where a name
 * does. The public size, store, load and exchange methods hand the object to the shared helpers.
 * The product class puts its own five flags after the five of its base in both formats, so the
 * base description has to run first.
 */
#include "Vitrea/products/ZGlasEigenschaften.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasEigenschaften";
// Handed to the item helpers by the product class only; the glass class calls them without a text.
constexpr Z_FixedText kNoProductItem = u"ProduktEigenschaften-ExchangeClass invalid!";
}  // namespace

template <class Form, class Self>
void Z_GlasEigenschaften::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // The order of the arguments is the layout of the record. All five have the same type, so
  // swapping two would load existing archives into the wrong flags without any error.
  form.Plain(self.m_Waermeschutz, self.m_Sonnenschutz, self.m_Selbstreinigend, self.m_Entspiegelt, self.m_Verspiegelt);
}

// Passes the X_Bool members themselves under fixed names. The names are part of the format: a
// renamed one no longer matches items written before.
template <class Form, class Self>
void Z_GlasEigenschaften::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"waerme", self.m_Waermeschutz);
  form(u"sonne", self.m_Sonnenschutz);
  form(u"reinigend", self.m_Selbstreinigend);
  form(u"entspiegelt", self.m_Entspiegelt);
  form(u"verspiegelt", self.m_Verspiegelt);
}

// Assigns a fresh object, whose flags start as null. On a product object this reaches the base
// part only, since the assignment is that of this class.
void Z_GlasEigenschaften::SetEmpty() { *this = Z_GlasEigenschaften(); }

void Z_GlasEigenschaften::CopyData(Z_GlasEigenschaften const* source) { CopyFields(source, this); }

// Goes through the getters, so two objects can be equal here while their exchange items differ,
// one carrying null and the other false.
bool Z_GlasEigenschaften::Equals(Z_GlasEigenschaften const& other) const {
  return IstWaermeschutz() == other.IstWaermeschutz() && IstSonnenschutz() == other.IstSonnenschutz() &&
         IstSelbstreinigend() == other.IstSelbstreinigend() && IstEntspiegelt() == other.IstEntspiegelt() &&
         IstVerspiegelt() == other.IstVerspiegelt();
}

int Z_GlasEigenschaften::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasEigenschaften::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasEigenschaften::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_GlasEigenschaften::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasEigenschaften::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasProduktEigenschaften

template <class Form, class Self>
void Z_GlasProduktEigenschaften::Record(Form& form, Self& self) {
  Z_GlasEigenschaften::Record(form, self);
  form.Version(StaticClassName(), kSource, 1);
  form.Plain(self.m_Schallschutz, self.m_Durchwurfhemmend, self.m_Durchbruchhemmend, self.m_UeberkopfAusstattung,
             self.m_StufenglasZulassung);
}

template <class Form, class Self>
void Z_GlasProduktEigenschaften::Item(Form& form, Self& self) {
  Z_GlasEigenschaften::Item(form, self);
  // The base has already put its unnamed version into the same item, so this one goes under the
  // class name to keep the two apart.
  form.Version(1, self.LowerClassName());
  form(u"schall", self.m_Schallschutz);
  form(u"durchwurf", self.m_Durchwurfhemmend);
  form(u"durchbruch", self.m_Durchbruchhemmend);
  form(u"ueberkopf", self.m_UeberkopfAusstattung);
  form(u"stufen", self.m_StufenglasZulassung);
}

// The base method is not virtual, so this one hides it: a call through a base reference empties
// the other five flags instead.
void Z_GlasProduktEigenschaften::SetEmpty() {
  m_Schallschutz = m_Durchwurfhemmend = m_Durchbruchhemmend = m_UeberkopfAusstattung = m_StufenglasZulassung = X_Bool();
}

void Z_GlasProduktEigenschaften::CopyData(Z_GlasProduktEigenschaften const* source) {
  // The check for the object itself is needed: the setters below would turn its own null product
  // flags into false.
  if (source == nullptr || source == this) return;
  Z_GlasEigenschaften::CopyData(source);
  // For example, a null sound insulation reads as false, SetSchallschutz(false) stores it, and
  // GetDBSchallschutz() on the target then gives 0 where the source gives null.
  SetSchallschutz(source->IstSchallschutz());
  SetDurchwurfhemmend(source->IstDurchwurfhemmend());
  SetDurchbruchhemmend(source->IstDurchbruchhemmend());
  SetUeberkopfAusstattung(source->IstUeberkopfAusstattung());
  SetStufenglasZulassung(source->IstStufenglasZulassung());
}

bool Z_GlasProduktEigenschaften::Equals(Z_GlasProduktEigenschaften const& other) const {
  return Z_GlasEigenschaften::Equals(other) && IstSchallschutz() == other.IstSchallschutz() &&
         IstDurchwurfhemmend() == other.IstDurchwurfhemmend() &&
         IstDurchbruchhemmend() == other.IstDurchbruchhemmend() &&
         IstUeberkopfAusstattung() == other.IstUeberkopfAusstattung() &&
         IstStufenglasZulassung() == other.IstStufenglasZulassung();
}

// The three archive methods are not virtual, so the static type picks the layout. Store and load
// through the same type, or ten flags are written and five read.
int Z_GlasProduktEigenschaften::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktEigenschaften::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktEigenschaften::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktEigenschaften::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoProductItem);
}

bool Z_GlasProduktEigenschaften::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoProductItem);
}
