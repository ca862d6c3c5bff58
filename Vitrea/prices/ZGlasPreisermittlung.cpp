#include "Vitrea/prices/ZGlasPreisermittlung.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasPreisermittlungListe";
constexpr ListForm<Z_GlasPreisermittlung> kList{.source = kSource, .make = MakeEmpty};

Z_GlasPreisermittlung* NewBand(void (Z_GlasPreisermittlung::*create)()) {
  auto band = std::make_unique<Z_GlasPreisermittlung>();
  std::invoke(create, *band);
  return band.release();
}

}  // namespace

template <class Form, class Self>
void Z_GlasPreisermittlung::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, {.written = 1, .newest = 2});
  form(self.m_Tag, self.m_PreisBezug, self.m_FlaecheBis, self.m_GroessenZuschlagAktiv);
  if constexpr (Form::kReads) {
    self.Init();
    PriceKinds::LoadInto(self.m_Preis, form);
  } else if (self.m_Preis) {
    form(*self.m_Preis);
  } else if (self.WantsTable()) {
    form.Skip(Z_GlasPreis_PreisTabelle());
  } else {
    form.Skip(Z_GlasPreis_EinzelPreis());
  }
}

void Z_GlasPreisermittlung::Init() {
  if (m_Preis) return;
  if (IstEinzelPreis()) m_Preis.Reset(new Z_GlasPreis_EinzelPreis);
  if (WantsTable()) m_Preis.Reset(new Z_GlasPreis_PreisTabelle);
}

void Z_GlasPreisermittlung::InitAs(Z_LStringW const& tag) {
  m_Tag = tag;
  Init();
}

Z_GlasPreisermittlung* Z_GlasPreisermittlung::CreateCopy() const { return CopyOf(*this); }

int Z_GlasPreisermittlung::ArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasPreisermittlung::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasPreisermittlung::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

// Z_GlasPreisermittlungListe

Z_GlasPreisermittlungListe::Z_GlasPreisermittlungListe() : ArchivedList(kList) {}

Z_GlasPreisermittlung* Z_GlasPreisermittlungListe::CreateGrundpreis_Einzelpreis() {
  return NewBand(&Z_GlasPreisermittlung::CreateGlasEinzelPreis);
}

Z_GlasPreisermittlung* Z_GlasPreisermittlungListe::CreateGrundpreis_PreisListe() {
  return NewBand(&Z_GlasPreisermittlung::CreateGlasPreisliste);
}

Z_GlasPreisermittlung* Z_GlasPreisermittlungListe::CreateGrundpreis_PreisTabelle() {
  return NewBand(&Z_GlasPreisermittlung::CreateGlasPreistabelle);
}

Z_GlasPreisermittlung* Z_GlasPreisermittlungListe::GetElementByFlaeche(double const& flaeche) const {
  return FindNear(&Z_GlasPreisermittlung::GetFlaecheBis, flaeche);
}

bool Z_GlasPreisermittlungListe::CopyDataTo(Z_GlasPreisermittlungListe* target) const { return CopyEachTo(target); }

Z_GlasPreisermittlungListe* Z_GlasPreisermittlungListe::CreateCopy() const { return CopyEachToNew(*this); }
