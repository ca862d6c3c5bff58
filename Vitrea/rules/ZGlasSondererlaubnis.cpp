#include "Vitrea/rules/ZGlasSondererlaubnis.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZGlasSondererlaubnis";
constexpr ListForm<Z_GlasSondererlaubnis> kList{.source = kSource, .make = MakeWithFreshKey};

}  // namespace

template <class Form, class Self>
void Z_GlasSondererlaubnis::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 2);
  form(self.m_Zid, self.m_UserId, self.m_UserPassword);
}

template <class Form, class Self>
void Z_GlasSondererlaubnis::Item(Form& form, Self& self) {
  form.Version(1);
  form(u"zid", self.m_Zid);
  form(u"id_sondererlaubnis", self.m_UserId);
  form.Blob(u"archiv", BlobOf(1, self.m_UserPassword));
}

void Z_GlasSondererlaubnis::SetEmpty() {
  m_UserPassword.Empty();
  m_UserShortName.Empty();
  m_UserName.Empty();
}

Z_GlasSondererlaubnis* Z_GlasSondererlaubnis::CreateCopy() const { return CopyOf(*this); }

bool Z_GlasSondererlaubnis::CopyDataTo(Z_GlasSondererlaubnis* target) const { return CopyFields(this, target); }

AT_Ordnung Z_GlasSondererlaubnis::CompareByUserName(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSondererlaubnis>(a, b, &Z_GlasSondererlaubnis::GetUserNameW);
}

AT_Ordnung Z_GlasSondererlaubnis::CompareByUserShortName(IGlasDataObject* a, IGlasDataObject* b) {
  return CompareBy<Z_GlasSondererlaubnis>(a, b, &Z_GlasSondererlaubnis::GetUserShortName);
}

int Z_GlasSondererlaubnis::GetArchiveSize(Z_ArchiveInfo* info) const { return SizeOfRecord(*this, info); }

void Z_GlasSondererlaubnis::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreRecord(*this, archive, info);
}

void Z_GlasSondererlaubnis::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  LoadRecord(*this, archive, info);
}

bool Z_GlasSondererlaubnis::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasSondererlaubnis::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info);
}

// Z_GlasSondererlaubnisListe

Z_GlasSondererlaubnisListe::Z_GlasSondererlaubnisListe() : ExchangedList(kList) {}

Z_GlasSondererlaubnis* Z_GlasSondererlaubnisListe::GetElementByZid(Z_ID const& zid) const {
  return FindBy(&Z_GlasSondererlaubnis::GetZid, zid);
}

Z_GlasSondererlaubnis* Z_GlasSondererlaubnisListe::GetElementByUserId(Z_ID const& user) const {
  return FindBy(&Z_GlasSondererlaubnis::GetUserId, user);
}
