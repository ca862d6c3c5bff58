// What the catalogues that belong to no supplier have in common: the colours and the component kinds. Each is a family
// with an abstract base, derived from MasterEntry and MasterOrders, several kinds, and one MasterList that owns them.
//
// The family's base describes its forms with BaseRecord and BaseItem. A kind follows its base's Record with KindRecord,
// has KindItem as its Item, and reads its blob with ReadBlob(blob, Blob(*this)). A kind with fields of its own
// befriends MasterEntry and declares its own KindFields and, where that is not 1, its KindVersion.
#pragma once

#include "Vitrea/framework/EntryOrders.h"
#include "Vitrea/framework/Kinds.h"
#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

namespace vitrea {

class VITREA_API MasterEntry : public IGlasDataObject {
 public:
  virtual Z_ID GetZid() const { return m_Zid; }
  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }
  /// The user's key for the entry.
  virtual Z_LStringW GetBasisKey() const { return m_BasisKey; }
  virtual void SetBasisKey(Z_LStringW const& text) { m_BasisKey = text; }
  virtual Z_LStringW GetKurzBez() const { return m_KurzBez; }
  virtual void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  virtual Z_LStringW GetLangBez() const { return m_LangBez; }
  virtual void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  virtual Z_LStringW GetBezeichnungT() const { return m_BezeichnungT; }
  virtual void SetBezeichnungT(Z_LStringW const& text) { m_BezeichnungT = text; }
  /// Whether the system supplies the entry.
  virtual bool IstSystemEntry() const { return m_SystemEntry; }
  virtual void SetSystemEntry(bool value) { m_SystemEntry = value; }
  virtual bool IstAktiv() const { return m_Aktiv; }
  virtual void SetAktiv(bool value) { m_Aktiv = value; }

  /// The short texts are written with every record and item, but no reader keeps them.
  virtual Z_GlasIsoCodeTextMap& GetKurzTexte() { return m_KurzTexte; }
  void SetKurzTexte(Z_GlasIsoCodeTextMap const& texts) { m_KurzTexte = texts; }
  virtual Z_GlasIsoCodeTextMap& GetLangTexte() { return m_LangTexte; }
  void SetLangTexte(Z_GlasIsoCodeTextMap const& texts) { m_LangTexte = texts; }

  /// Empties all but the key and the tag. A kind overrides it, and then resets only the fields that it adds.
  virtual void SetEmpty();
  /// Reads the "archiv" blob of the kind's item.
  virtual void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) = 0;

 protected:
  explicit MasterEntry(Z_ID zid);

  /// Copies the key, the tag, the four names and the two flags, but no language texts. False for null.
  bool CopyBaseDataTo(MasterEntry* target) const;

  /// The part of the record that all kinds have. `className` is that of the family's base.
  template <class Form, class Self>
  static void BaseRecord(Form& form, Self& self, Z_LStringW const& className, Z_FixedText source) {
    form.Version(className, source, 2);
    form(self.m_Zid, self.m_TypeTag, self.m_BasisKey, self.m_KurzBez, self.m_LangBez);
    form.Since(2, self.m_BezeichnungT);
    form(self.m_SystemEntry, self.m_Aktiv);
  }

  template <class Form, class Self>
  static void BaseItem(Form& form, Self& self) {
    form(u"zid", self.m_Zid);
    form(u"classname", self.m_TypeTag);
    form(u"key", self.m_BasisKey);
    form(u"kurzbez", self.m_KurzBez);
    form(u"langbez", self.m_LangBez);
    form(u"bezeichnungt", self.m_BezeichnungT);
    form(u"system", self.m_SystemEntry);
    form(u"aktiv", self.m_Aktiv);
  }

  /// The version of a kind's part and the fields that follow its texts, the same in the record and in the blob.
  static constexpr int KindVersion() { return 1; }
  template <class Form, class Self>
  static void KindFields(Form&, Self&) {}

  template <class Form, class Self>
  static void KindRecord(Form& form, Self& self, Z_FixedText source) {
    form.Version(Self::StaticClassName(), source, Self::KindVersion());
    KindPart(form, self);
  }

  /// Family is the Kinds of the family. The item of another kind is refused, since its blob would be misread.
  template <class Family, class Form, class Self>
  static void KindItem(Form& form, Self& self) {
    if (!form.Version(1)) return;
    if constexpr (Form::kReads) {
      if (!form.Require(!Family::NamesAnother(TextOr(form.Item(), u"classname"), &self))) return;
      self.m_KurzTexte.RemoveAll();
    }
    BaseItem(form, AsBase<MasterEntry>(self));
    form.Blob(u"archiv", Blob(self));
  }

  /// The "archiv" blob: the kind's part, after a version byte of its own.
  template <class Self>
  static auto Blob(Self& self) {
    return [&self](auto& blob) {
      blob.BlobVersion(Self::KindVersion());
      KindPart(blob, self);
    };
  }

  /// Set by the kind's constructor, and replaced by what is read.
  Z_LStringW m_TypeTag;
  Z_GlasIsoCodeTextMap m_KurzTexte{10};
  Z_GlasIsoCodeTextMap m_LangTexte{10};

 private:
  template <class Form, class Self>
  static void KindPart(Form& form, Self& self) {
    form(self.m_KurzTexte, self.m_LangTexte);
    Self::KindFields(form, self);
    if constexpr (Form::kReads) self.m_KurzTexte.RemoveAll();
  }

  Z_ID m_Zid;
  Z_LStringW m_BasisKey;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_LStringW m_BezeichnungT;
  bool m_SystemEntry = false;
  bool m_Aktiv = false;
};

/// The comparators of the family whose base is Entry.
template <class Entry>
struct ZRL_TEMPLATE MasterOrders : EntryOrders<Entry> {
  static AT_Ordnung CompareByBasisKey(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::GetBasisKey);
  }
  /// The user's entries come first.
  static AT_Ordnung CompareBySystemEntry(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::IstSystemEntry);
  }
};

/// The list of the family whose base is Entry.
template <class Entry>
class ZRL_TEMPLATE MasterList : public CatalogueList<Entry> {
 public:
  Entry* GetElementByZid(Z_ID const& zid) const { return this->FindBy(&Entry::GetZid, zid); }
  /// By the user's key, without regard to case.
  Entry* GetElementByKey(Z_LStringW const& key) const { return this->FindIgnoringCase(&Entry::GetBasisKey, key); }
  /// By short name, without regard to case.
  Entry* GetElementByBez(Z_LStringW const& name) const { return this->FindIgnoringCase(&Entry::GetKurzBez, name); }

 protected:
  explicit MasterList(ListForm<Entry> const& form) : CatalogueList<Entry>(form) {}
};

}  // namespace vitrea
