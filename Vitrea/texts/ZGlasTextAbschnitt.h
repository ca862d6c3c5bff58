// A text section: one piece of a printed text, in several languages, with the condition under which it is printed.
// The list owns its sections and holds them in printing order. The host evaluates the conditions and builds the text.
#pragma once

#include "Vitrea/framework/Lists.h"
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"
#include "Vitrea/rules/ZCheckupObject.h"

class VITREA_API Z_GlasTextAbschnitt : public IGlasDataObject {
  VITREA_CLASS(Z_GlasTextAbschnitt);

 public:
  Z_GlasTextAbschnitt() = default;
  explicit Z_GlasTextAbschnitt(Z_ID zid) : m_Zid(zid) {}

  /// Keeps the key.
  virtual void SetEmpty();
  /// The copy keeps the key and shares the text archive; its condition has no comparator. The caller owns it.
  Z_GlasTextAbschnitt* CreateCopy() const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_LStringW GetKurzBez() const { return m_KurzBez; }
  void SetKurzBez(Z_LStringW const& text) { m_KurzBez = text; }
  Z_LStringW GetLangBez() const { return m_LangBez; }
  void SetLangBez(Z_LStringW const& text) { m_LangBez = text; }
  /// The condition.
  Z_CheckupObject const& GetCheckupObject() const { return m_CheckupObject; }
  Z_CheckupObject& GetCheckupObjectForChange() { return m_CheckupObject; }
  /// The text in each language.
  Z_GlasIsoCodeTextMap const& GetDruckTexte() const { return m_DruckTexte; }
  Z_GlasIsoCodeTextMap& GetDruckTexteForChange() { return m_DruckTexte; }
  /// A blob of the host's, or null. It is stored and exchanged, but never read.
  X_Blob const& GetTextArchive() const { return m_TextArchive; }
  X_Blob& GetTextArchive() { return m_TextArchive; }
  void SetTextArchive(X_Blob const& blob) { m_TextArchive = blob; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_ID m_Zid;
  Z_LStringW m_KurzBez;
  Z_LStringW m_LangBez;
  Z_CheckupObject m_CheckupObject;
  Z_GlasIsoCodeTextMap m_DruckTexte{10};
  X_Blob m_TextArchive;
};

class VITREA_API Z_GlasTextAbschnittListe : public vitrea::CatalogueList<Z_GlasTextAbschnitt> {
  VITREA_CLASS(Z_GlasTextAbschnittListe);

 public:
  Z_GlasTextAbschnittListe();

  /// A new section with a fresh key. It is not added; the caller owns it.
  static Z_GlasTextAbschnitt* CreateItem() { return vitrea::MakeWithFreshKey<Z_GlasTextAbschnitt>(); }
  /// Replaces the sections by the CreateCopy of each of the source's. Always true.
  bool CopyData(Z_GlasTextAbschnittListe const& source);

  Z_GlasTextAbschnitt* GetElementByZid(Z_ID const& zid) const;
  /// Deletes the first section with that key. False when there is none.
  bool RemoveElementByZid(Z_ID const& zid);
  /// An index outside the list changes nothing.
  void SwapElements(int first, int second) { SwapElements(GetListPos(first), GetListPos(second)); }
  using Z_List::SwapElements;

 protected:
  Z_GlasTextAbschnitt* MakeForItem(Z_LStringW const&) const override { return CreateItem(); }
};
