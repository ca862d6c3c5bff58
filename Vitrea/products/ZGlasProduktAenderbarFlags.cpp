#include "Vitrea/products/ZGlasProduktAenderbarFlags.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasProduktAenderbarFlags";
}

template <class Form, class Self>
void Z_GlasProduktAenderbarFlags::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  form(self.m_Abstandshalter, self.m_AbstandshalterFarbe, self.m_SekundaerDichtung);
  form(self.m_Rueckenabdeckung, self.m_DruckausgleichsVentil);
  form(self.m_Scheibe1, self.m_Scheibe2, self.m_Scheibe3, self.m_Scheibe4, self.m_SZR);
  form(self.m_Scheibe1Dicke, self.m_Scheibe2Dicke, self.m_Scheibe3Dicke, self.m_Scheibe4Dicke);
  form(self.m_SZR1Dicke, self.m_SZR2Dicke, self.m_SZR3Dicke);
}

template <class Form, class Self>
void Z_GlasProduktAenderbarFlags::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"gpaf_abstandshalter", self.m_Abstandshalter);
  form(u"gpaf_abstandshalterfarbe", self.m_AbstandshalterFarbe);
  form(u"gpaf_sekundaerdichtung", self.m_SekundaerDichtung);
  form(u"gpaf_rueckenabdeckung", self.m_Rueckenabdeckung);
  form(u"gpaf_druckausgleichsventil", self.m_DruckausgleichsVentil);
  form(u"gpaf_scheibe1", self.m_Scheibe1);
  form(u"gpaf_scheibe2", self.m_Scheibe2);
  form(u"gpaf_scheibe3", self.m_Scheibe3);
  form(u"gpaf_scheibe4", self.m_Scheibe4);
  form(u"gpaf_szr", self.m_SZR);
  form(u"gpaf_scheibe1dicke", self.m_Scheibe1Dicke);
  form(u"gpaf_scheibe2dicke", self.m_Scheibe2Dicke);
  form(u"gpaf_scheibe3dicke", self.m_Scheibe3Dicke);
  form(u"gpaf_scheibe4dicke", self.m_Scheibe4Dicke);
  form(u"gpaf_szr1dicke", self.m_SZR1Dicke);
  form(u"gpaf_szr2dicke", self.m_SZR2Dicke);
  form(u"gpaf_szr3dicke", self.m_SZR3Dicke);
}

void Z_GlasProduktAenderbarFlags::SetEmpty() { *this = Z_GlasProduktAenderbarFlags(); }

void Z_GlasProduktAenderbarFlags::CopyData(Z_GlasProduktAenderbarFlags const* source) { CopyFields(source, this); }

int Z_GlasProduktAenderbarFlags::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasProduktAenderbarFlags::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasProduktAenderbarFlags::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasProduktAenderbarFlags::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasProduktAenderbarFlags::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}
