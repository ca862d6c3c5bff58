// The exchange form. A class describes its item once, in Item(form, self), and a writer and a reader walk that
// description. `self` is constant for the writer.
//
//   form.Version(2);                                  the version entry; readers accept 1 and 2
//   form.Version(1, self.LowerClassName());           the entry of a kind, after its base's Item
//   form(u"kurzbez", self.m_KurzBez);                 a value; absent or null, it leaves the field as it is
//   form.Or(u"id_preisgruppe", self.m_Id, Z_ID());    a value; absent or null, it gives the field a fixed one
//   form.Part(u"techwerte", self.m_Werte);            a sub-item; absent, it empties the part
//   form.Blob(u"archiv", Blob(self));                 a blob, described in the class's Blob (see RecordForm.h)
//   form.Blob(u"archiv", BlobOf(1, self.m_Texte));    a version byte and fields, where only the item reads them
//
// A value is a bool, Int32, enumeration (normalised when read), double, text, key or amount, a nullable one of these,
// or the handle of a blob that is kept unread. Once a reader has refused a version or met a damaged blob it reads no
// more and its result is false. Plain code beside the description asks form.IsGood() first.
#pragma once

#include "Vitrea/framework/RecordForm.h"
#include "runtime/ZExchange.h"

namespace vitrea {

/// Sends one message to the active error handler. Gives false, for the caller to return.
VITREA_API bool Report(Z_LStringW const& message);

/// Reports a null item with the given text or, without one, "<class without Z_>-ExchangeClass invalid!". Gives false.
VITREA_API bool ReportNoItem(Z_LStringW const& className, Z_FixedText text = {});

/// A class name without its leading "Z_".
Z_LStringW WithoutPrefix(Z_LStringW const& className);

/// The text of the item's value of that name; `absent` when there is none or it is null.
VITREA_API Z_LStringW TextOr(Z_ExchangeItemClass const& item, Z_FixedText key, Z_LStringW const& absent = {});

/// What the writer and the reader share. Node is the class item, constant for the reader.
template <class Node>
class ItemForm {
 public:
  ItemForm(Node& item, Z_ExchangeContainerInfo* info) : m_Item(item), m_Info(info) {}

  Node& Item() const { return m_Item; }
  Z_ExchangeContainerInfo* Info() const { return m_Info; }
  bool IsGood() const { return m_Good; }
  /// Makes the result false unless the condition holds. Gives IsGood.
  bool Require(bool condition) { return m_Good = m_Good && condition; }

 private:
  Node& m_Item;
  Z_ExchangeContainerInfo* m_Info;
  bool m_Good = true;
};

class ItemWriter : public ItemForm<Z_ExchangeItemClass> {
 public:
  static constexpr bool kReads = false;
  using ItemForm::ItemForm;

  bool Version(int version, Z_LStringW const& part = {}) {
    Item().AddVersionEntry(version, part);
    return IsGood();
  }

  void operator()(Z_FixedText key, bool field);
  void operator()(Z_FixedText key, std::int32_t field);
  void operator()(Z_FixedText key, double field);
  void operator()(Z_FixedText key, Z_LStringW const& field);
  void operator()(Z_FixedText key, Z_ID field);
  void operator()(Z_FixedText key, Z_Currency field);
  void operator()(Z_FixedText key, BlobHandle const& field);
  void operator()(Z_FixedText key, Z_ExchangeValue::Content const& nullable);

  template <class T>
  void Or(Z_FixedText key, T const& field, std::type_identity_t<T> const&) {
    (*this)(key, field);
  }

  template <class T>
  void Part(Z_FixedText key, T const& part) {
    auto child = std::make_unique<Z_ExchangeItemClass>(key);
    part.ToExchangeItem(child.get(), Info());
    Item().AddItem(std::move(child));
  }

  template <class Describe>
  void Blob(Z_FixedText key, Describe describe) {
    BlobHandle const blob = WriteBlob(describe);
    if (Require(!blob->HasFailed())) (*this)(key, blob);
  }
};

class ItemReader : public ItemForm<Z_ExchangeItemClass const> {
 public:
  static constexpr bool kReads = true;
  using ItemForm::ItemForm;

  bool Version(int newest, Z_LStringW const& part = {}) {
    return Require(Item().CheckVersionRange(part, 1, newest) >= 1);
  }

  /// The value when it is present and not null and the reader is still reading.
  Z_ExchangeValue const* Find(Z_FixedText key) const { return IsGood() ? Item().GetItemValueNotNull(key) : nullptr; }

  /// Each gives whether the field was set.
  bool operator()(Z_FixedText key, bool& field) const;
  bool operator()(Z_FixedText key, std::int32_t& field) const;
  bool operator()(Z_FixedText key, double& field) const;
  bool operator()(Z_FixedText key, Z_LStringW& field) const;
  bool operator()(Z_FixedText key, Z_ID& field) const;
  bool operator()(Z_FixedText key, Z_Currency& field) const;
  bool operator()(Z_FixedText key, BlobHandle& field) const;
  template <class T>
  bool operator()(Z_FixedText key, T& field) const {
    if constexpr (std::is_enum_v<T>) {
      std::int32_t number = 0;
      if (!(*this)(key, number)) return false;
      field = Normalised<T>(number);
    } else {
      typename T::Plain plain{};
      if (!(*this)(key, plain)) return false;
      field.SetValue(std::move(plain));
    }
    return true;
  }

  template <class T>
  void Or(Z_FixedText key, T& field, std::type_identity_t<T> const& absent) const {
    if (IsGood() && !(*this)(key, field)) field = absent;
  }

  /// The part's own result is ignored: a newer peer may send a version of it that we refuse.
  template <class T>
  void Part(Z_FixedText key, T& part) const {
    if (!IsGood()) return;
    if (Z_ExchangeItemClass const* child = Item().GetItemClass(key)) {
      part.FromExchangeItem(child, Info());
    } else {
      part.SetEmpty();
    }
  }

  template <class Describe>
  void Blob(Z_FixedText key, Describe describe) {
    if (Z_ExchangeValue const* value = Find(key)) Require(ReadBlob(value->GetBlobValue(), describe));
  }
};

// The bodies of a class's ToExchangeItem and FromExchangeItem. `noItem` is the message for a null item, where that
// departs from the rule of ReportNoItem.

template <class T>
bool WriteItem(T const& object, Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info, Z_FixedText noItem = {}) {
  if (item == nullptr) return ReportNoItem(T::StaticClassName(), noItem);
  ItemWriter writer(*item, info);
  Access::Item(writer, object);
  return writer.IsGood();
}

template <class T>
bool ReadItem(T& object, Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info, Z_FixedText noItem = {}) {
  if (item == nullptr) return ReportNoItem(T::StaticClassName(), noItem);
  ItemReader reader(*item, info);
  Access::Item(reader, object);
  return reader.IsGood();
}

}  // namespace vitrea
