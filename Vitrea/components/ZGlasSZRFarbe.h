// A colour in which a spacer is made. The list, which the spacer holds, owns its colours.
#pragma once

#include "Vitrea/components/ComponentColour.h"

class VITREA_API Z_GlasSZRFarbe : public IGlasDataObject, public vitrea::ComponentColour {
  VITREA_CLASS(Z_GlasSZRFarbe);

 public:
  explicit Z_GlasSZRFarbe(Z_ID zid, bool init = true);

  static Z_LStringW GetClassNameDef() { return u"GLAS_SZRFarbe"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the key.
  virtual void SetEmpty();
  /// Copies every field, the key included, and merges the long texts into the target's. False for null.
  bool CopyDataTo(Z_GlasSZRFarbe* target) const;
  Z_GlasSZRFarbe* CreateCopy() const;

  /// The key of the catalogue colour that this one stands for.
  Z_ID GetIdAbstandshalterFarbe() const { return m_IdAbstandshalterFarbe; }
  void SetAbstandshalterFarbe(Z_ID const& zid) { m_IdAbstandshalterFarbe = zid; }

  static AT_Ordnung CompareByFarbText(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  /// The item carries neither the price group nor the long texts.
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 protected:
  void Init();

 private:
  Z_ID m_IdAbstandshalterFarbe;
};

class VITREA_API Z_GlasSZRFarbeListe : public vitrea::ComponentColourList<Z_GlasSZRFarbe, IGlasDataObjectListe> {
  VITREA_CLASS(Z_GlasSZRFarbeListe);

 public:
  Z_GlasSZRFarbeListe();

  /// By the key of the catalogue colour.
  Z_GlasSZRFarbe* GetElementByAbstHalterFarbeZid(Z_ID const& zid) const;
};
