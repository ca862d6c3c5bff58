// A special permission of one user of the suite, with its password. The list owns its permissions.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasSondererlaubnis : public IGlasDataObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasSondererlaubnis);

 public:
  Z_GlasSondererlaubnis() = default;
  explicit Z_GlasSondererlaubnis(Z_ID zid) : m_Zid(zid) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_SONDERERLAUBNIS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  /// Keeps the two keys.
  virtual void SetEmpty();
  /// With the same key. The caller owns it.
  virtual Z_GlasSondererlaubnis* CreateCopy() const;
  /// Copies the key too. False for null.
  bool CopyDataTo(Z_GlasSondererlaubnis* target) const;

  Z_ID GetZid() const { return m_Zid; }
  void SetZid(Z_ID const& zid) { m_Zid = zid; }
  Z_ID GetUserId() const { return m_UserId; }
  void SetUserId(Z_ID const& zid) { m_UserId = zid; }
  /// Record and exchange item hold the password as it is given. The library does not encrypt it.
  Z_LStringW GetUserPassword() const { return m_UserPassword; }
  void SetUserPassword(Z_LStringW const& text) { m_UserPassword = text; }
  /// The host fills in the two names for display. They are neither stored nor exchanged.
  Z_LStringW GetUserShortName() const { return m_UserShortName; }
  void SetUserShortName(Z_LStringW const& text) { m_UserShortName = text; }
  Z_LStringW GetUserNameW() const { return m_UserName; }
  void SetUserName(Z_LStringW const& text) { m_UserName = text; }

  static AT_Ordnung CompareByUserName(IGlasDataObject* a, IGlasDataObject* b);
  static AT_Ordnung CompareByUserShortName(IGlasDataObject* a, IGlasDataObject* b);

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;
  /// Only rewinds the blob.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive>& blob) { vitrea::Rewind(blob); }

 private:
  Z_ID m_Zid;
  Z_ID m_UserId;
  Z_LStringW m_UserPassword;
  Z_LStringW m_UserShortName;
  Z_LStringW m_UserName;
};

class VITREA_API Z_GlasSondererlaubnisListe : public vitrea::CatalogueList<Z_GlasSondererlaubnis> {
  VITREA_CLASS(Z_GlasSondererlaubnisListe);

 public:
  Z_GlasSondererlaubnisListe();

  Z_GlasSondererlaubnis* GetElementByZid(Z_ID const& zid) const;
  Z_GlasSondererlaubnis* GetElementByUserId(Z_ID const& user) const;
};
