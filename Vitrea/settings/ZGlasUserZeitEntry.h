// An entry of a user's time table: a time, a workstation and a formula, which the host evaluates. The list owns its
// entries.
#pragma once

#include "Vitrea/framework/Lists.h"

// A plain value object. Its setters take what they are given, with no range check on the time or
// the workstation number.
class VITREA_API Z_GlasUserZeitEntry : public IGlasDataObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasUserZeitEntry);

 public:
  // SetEmpty is virtual, but during construction the call reaches the version of this class, so an
  // override in a derived class does not run here.
  Z_GlasUserZeitEntry() { Init(); }

  static Z_LStringW GetClassNameDef() { return u"GLAS_USERZEITENTRY"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  virtual void SetEmpty();
  Z_GlasUserZeitEntry* CreateCopy() const;

  double GetZeit() const { return m_Zeit; }
  void SetZeit(double const& value) { m_Zeit = value; }
  /// The number of the workstation.
  int GetPlatzNr() const { return m_PlatzNr; }
  void SetPlatzNr(int const& value) { m_PlatzNr = value; }
  Z_LStringW GetFormel() const { return m_Formel; }
  void SetFormel(Z_LStringW const& text) { m_Formel = text; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 protected:
  void Init() { SetEmpty(); }

 private:
  // These initialisers repeat what SetEmpty assigns. The constructor runs SetEmpty after them, so
  // a changed default has to be changed in both places to stay consistent.
  double m_Zeit = 0.0;
  int m_PlatzNr = 0;
  Z_LStringW m_Formel;
};

class VITREA_API Z_GlasUserZeitEntryListe : public vitrea::CatalogueList<Z_GlasUserZeitEntry> {
  VITREA_CLASS(Z_GlasUserZeitEntryListe);

 public:
  Z_GlasUserZeitEntryListe();
};
