/*
 * Stores a typed value under a key path and looks such values up by that path. The archive record
 * carries the whole value, while the exchange item carries only a version, so a value survives the
 * first and not the second.
 */
#include "Vitrea/rules/ZCheckupItem.h"

#include "Vitrea/framework/Copying.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kSource = u"Vitrea\\ZCheckupItem";
constexpr Z_FixedText kNoItem = u"Z_CheckupItem-ExchangeClass invalid!";
constexpr ListForm<Z_CheckupItem> kList{.noItem = u"Z_CheckupItemListe-ExchangeClass invalid!"};

}  // namespace

template <class Form, class Self>
void Z_CheckupItem::Record(Form& form, Self& self) {
  form.Version(StaticClassName(), kSource, 1);
  // All six values are stored, whatever m_DataType says, so those that are not current survive
  // too.
  form(self.m_KeyPath, self.m_DataType, self.m_BoolValue, self.m_Int32Value, self.m_DoubleValue);
  form(self.m_StringValue, self.m_DateValue, self.m_CurrencyValue);
}

template <class Form, class Self>
void Z_CheckupItem::Item(Form& form, [[maybe_unused]] Self& self) {
  form.Version(1);
  if constexpr (Form::kReads) {
    // A form that is not good leaves the object untouched. Otherwise only the key path remains.
    if (form.IsGood()) self.SetEmpty();
  }
}

Z_LStringW Z_CheckupItem::BuildKeyPath(Z_LStringW const& parent, Z_LStringW const& child) {
  // For example, "a" and "b" give "a\b". An empty parent is not special: with "b" it gives "\b".
  return child.IsEmpty() ? parent : parent + u"\\"_text + child;
}

void Z_CheckupItem::SetEmpty() {
  // The guard must be a named object that lives until the end of the method, because the
  // assignment below overwrites the key path.
  Preserved const path(m_KeyPath);
  *this = Z_CheckupItem();
}

bool Z_CheckupItem::CopyData(Z_CheckupItem const& source) { return CopyFields(&source, this); }

int Z_CheckupItem::GetArchiveSize() const { return SizeOfRecord(*this, nullptr); }

void Z_CheckupItem::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { StoreRecord(*this, archive, info); }

void Z_CheckupItem::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { LoadRecord(*this, archive, info); }

bool Z_CheckupItem::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info, kNoItem);
}

bool Z_CheckupItem::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  return ReadItem(*this, item, info, kNoItem);
}

// Z_CheckupItemListe

Z_CheckupItemListe::Z_CheckupItemListe() : TypedList(kList) {}

Z_CheckupItem* Z_CheckupItemListe::GetElementByPath(Z_LStringW const& path) const {
  // With duplicate paths the first value in list order is found.
  return FindFirst([&](Z_CheckupItem const& value) { return value.m_KeyPath.GetValue() == path; });
}

bool Z_CheckupItemListe::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) const {
  return item != nullptr || Report(kList.noItem);
}

bool Z_CheckupItemListe::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo*) {
  // The check comes before RemoveAll, so a null item leaves the list as it was.
  if (item == nullptr) return Report(kList.noItem);
  RemoveAll();
  return true;
}
