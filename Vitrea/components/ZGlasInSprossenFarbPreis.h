// The price of a muntin of one thickness in one colour, in three kinds: by field and profile length, as surcharge
// amounts, or as surcharge rates. The list, which a muntin thickness holds, owns its prices.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasInSprossenFarbPreis : public IObject {
  VITREA_CLASS(Z_GlasInSprossenFarbPreis);

 public:
  Z_GlasInSprossenFarbPreis() = default;

  virtual bool IstSprossenFeldProfilPreis() const = 0;
  virtual bool IstSprossenZuschlagPreis() const = 0;
  virtual bool IstSprossenZuschlagSatz() const = 0;
  virtual Z_LStringW GetClassNameW() const = 0;
  /// Empties the common fields; an empty price is active. A kind empties only its own fields instead.
  virtual void SetEmpty();
  virtual Z_GlasInSprossenFarbPreis* CreateCopy() const = 0;
  /// Copies the kind's own fields and leaves the common ones. Null and a price of another kind change nothing.
  virtual void CopyData(Z_GlasInSprossenFarbPreis const* source) = 0;
  /// Copies the common fields and the tag field. False for null.
  bool CopyBaseDataTo(Z_GlasInSprossenFarbPreis* target) const;

  /// The key of the muntin's colour.
  Z_ID GetIdGlasSprossenFarbe() const { return m_IdGlasSprossenFarbe; }
  void SetIdGlasSprossenFarbe(Z_ID const& zid) { m_IdGlasSprossenFarbe = zid; }
  /// The key of the discount group.
  Z_ID GetIdRabattgruppe() const { return m_IdRabattgruppe; }
  void SetIdRabattgruppe(Z_ID const& zid) { m_IdRabattgruppe = zid; }
  Z_LStringW GetBestellcode() const { return m_Bestellcode; }
  void SetBestellcode(Z_LStringW const& text) { m_Bestellcode = text; }
  int GetLieferzeit() const { return m_Lieferzeit; }
  void SetLieferzeit(int value) { m_Lieferzeit = value; }
  bool IstAktiv() const { return m_Aktiv; }
  void SetAktiv(bool value) { m_Aktiv = value; }

  virtual int GetArchiveSize(Z_ArchiveInfo* info) const;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  /// A kind refuses an item whose "classname" names another kind, and stays as it is.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  explicit Z_GlasInSprossenFarbPreis(Z_LStringW tag) : m_TypeTag(std::move(tag)) {}
  Z_GlasInSprossenFarbPreis(Z_GlasInSprossenFarbPreis const&) = default;
  Z_GlasInSprossenFarbPreis& operator=(Z_GlasInSprossenFarbPreis const&) = default;

  // The bodies of a kind's members. A kind lists its own fields once, in OwnFields.
  template <class Form, class Kind>
  static void KindRecord(Form& form, Kind& self);
  template <class Form, class Kind>
  static void KindItem(Form& form, Kind& self);
  template <class Kind>
  static void CopyKind(Z_GlasInSprossenFarbPreis const* source, Kind& target);

 private:
  /// The second "archiv" blob of a kind's item: its own fields, without a version byte.
  template <class Kind>
  static auto KindBlob(Kind& self);

  Z_LStringW m_TypeTag;
  Z_ID m_IdGlasSprossenFarbe;
  Z_ID m_IdRabattgruppe;
  Z_LStringW m_Bestellcode;
  int m_Lieferzeit = 0;
  bool m_Aktiv = true;
};

namespace vitrea {

/// The amounts for the places where muntins end and meet.
class VITREA_API MuntinJointPrices {
 public:
  /// Per straight, oblique and curved joint.
  Z_Currency GetAnschlusspreis_Gerade() const { return m_Anschlusspreis_Gerade; }
  void SetAnschlusspreis_Gerade(Z_Currency const& amount) { m_Anschlusspreis_Gerade = amount; }
  Z_Currency GetAnschlusspreis_Schraeg() const { return m_Anschlusspreis_Schraeg; }
  void SetAnschlusspreis_Schraeg(Z_Currency const& amount) { m_Anschlusspreis_Schraeg = amount; }
  Z_Currency GetAnschlusspreis_Rund() const { return m_Anschlusspreis_Rund; }
  void SetAnschlusspreis_Rund(Z_Currency const& amount) { m_Anschlusspreis_Rund = amount; }
  /// Per cross joint, straight or not.
  Z_Currency GetKreuzpreis_Gerade() const { return m_Kreuzpreis_Gerade; }
  void SetKreuzpreis_Gerade(Z_Currency const& amount) { m_Kreuzpreis_Gerade = amount; }
  Z_Currency GetKreuzpreis_Ungerade() const { return m_Kreuzpreis_Ungerade; }
  void SetKreuzpreis_Ungerade(Z_Currency const& amount) { m_Kreuzpreis_Ungerade = amount; }
  /// Per T-connector, straight or not.
  Z_Currency GetTVerbinderpreis_Gerade() const { return m_TVerbinderpreis_Gerade; }
  void SetTVerbinderpreis_Gerade(Z_Currency const& amount) { m_TVerbinderpreis_Gerade = amount; }
  Z_Currency GetTVerbinderpreis_Ungerade() const { return m_TVerbinderpreis_Ungerade; }
  void SetTVerbinderpreis_Ungerade(Z_Currency const& amount) { m_TVerbinderpreis_Ungerade = amount; }

 protected:
  void EmptyJointPrices() { *this = MuntinJointPrices(); }
  template <class Form, class Self>
  static void JointFields(Form& form, Self& self);

 private:
  Z_Currency m_Anschlusspreis_Gerade;
  Z_Currency m_Anschlusspreis_Schraeg;
  Z_Currency m_Anschlusspreis_Rund;
  Z_Currency m_Kreuzpreis_Gerade;
  Z_Currency m_Kreuzpreis_Ungerade;
  Z_Currency m_TVerbinderpreis_Gerade;
  Z_Currency m_TVerbinderpreis_Ungerade;
};

}  // namespace vitrea

/// A price by muntin field and by profile length, and prices for the joints.
class VITREA_API Z_GlasInSprossenFeldProfilPreis : public Z_GlasInSprossenFarbPreis, public vitrea::MuntinJointPrices {
  VITREA_CLASS(Z_GlasInSprossenFeldProfilPreis);

 public:
  Z_GlasInSprossenFeldProfilPreis() : Z_GlasInSprossenFarbPreis(GetClassNameDef()) {}

  bool IstSprossenFeldProfilPreis() const override { return true; }
  bool IstSprossenZuschlagPreis() const override { return false; }
  bool IstSprossenZuschlagSatz() const override { return false; }
  static Z_LStringW GetClassNameDef() { return u"SPROSSENFELDPROFILPREIS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  void SetEmpty() override;
  Z_GlasInSprossenFarbPreis* CreateCopy() const override;
  void CopyData(Z_GlasInSprossenFarbPreis const* source) override;

  /// The price per field, the least number of fields charged and the least field price.
  Z_Currency GetFeldpreis() const { return m_Feldpreis; }
  void SetFeldpreis(Z_Currency const& amount) { m_Feldpreis = amount; }
  int GetMinAnzahlFelder() const { return m_MinAnzahlFelder; }
  void SetMinAnzahlFelder(int const& value) { m_MinAnzahlFelder = value; }
  Z_Currency GetMinFeldpreis() const { return m_MinFeldpreis; }
  void SetMinFeldpreis(Z_Currency const& amount) { m_MinFeldpreis = amount; }
  /// The price per length of profile, and the least length charged.
  Z_Currency GetProfilpreis() const { return m_Profilpreis; }
  void SetProfilpreis(Z_Currency const& amount) { m_Profilpreis = amount; }
  double GetMinProfillaenge() const { return m_MinProfillaenge; }
  void SetMinProfillaenge(double const& value) { m_MinProfillaenge = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  friend class Z_GlasInSprossenFarbPreis;
  template <class Form, class Self>
  static void OwnFields(Form& form, Self& self);

  Z_Currency m_Feldpreis;
  int m_MinAnzahlFelder = 0;
  Z_Currency m_MinFeldpreis;
  Z_Currency m_Profilpreis;
  double m_MinProfillaenge = 0.0;
};

/// Surcharges for the joints, as amounts.
class VITREA_API Z_GlasInSprossenZuschlagPreis : public Z_GlasInSprossenFarbPreis, public vitrea::MuntinJointPrices {
  VITREA_CLASS(Z_GlasInSprossenZuschlagPreis);

 public:
  Z_GlasInSprossenZuschlagPreis() : Z_GlasInSprossenFarbPreis(GetClassNameDef()) {}

  bool IstSprossenFeldProfilPreis() const override { return false; }
  bool IstSprossenZuschlagPreis() const override { return true; }
  bool IstSprossenZuschlagSatz() const override { return false; }
  static Z_LStringW GetClassNameDef() { return u"SPROSSENZUSCHLAGPREIS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  void SetEmpty() override;
  Z_GlasInSprossenFarbPreis* CreateCopy() const override;
  void CopyData(Z_GlasInSprossenFarbPreis const* source) override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  friend class Z_GlasInSprossenFarbPreis;
  template <class Form, class Self>
  static void OwnFields(Form& form, Self& self);
};

/// Surcharges for the joints, as rates.
class VITREA_API Z_GlasInSprossenZuschlagSatz : public Z_GlasInSprossenFarbPreis {
  VITREA_CLASS(Z_GlasInSprossenZuschlagSatz);

 public:
  Z_GlasInSprossenZuschlagSatz() : Z_GlasInSprossenFarbPreis(GetClassNameDef()) {}

  bool IstSprossenFeldProfilPreis() const override { return false; }
  bool IstSprossenZuschlagPreis() const override { return false; }
  bool IstSprossenZuschlagSatz() const override { return true; }
  static Z_LStringW GetClassNameDef() { return u"SPROSSENZUSCHLAGSATZ"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }
  void SetEmpty() override;
  Z_GlasInSprossenFarbPreis* CreateCopy() const override;
  void CopyData(Z_GlasInSprossenFarbPreis const* source) override;

  double GetAnschlussSatz_Gerade() const { return m_AnschlussSatz_Gerade; }
  void SetAnschlussSatz_Gerade(double const& value) { m_AnschlussSatz_Gerade = value; }
  double GetAnschlussSatz_Schraeg() const { return m_AnschlussSatz_Schraeg; }
  void SetAnschlussSatz_Schraeg(double const& value) { m_AnschlussSatz_Schraeg = value; }
  double GetAnschlussSatz_Rund() const { return m_AnschlussSatz_Rund; }
  void SetAnschlussSatz_Rund(double const& value) { m_AnschlussSatz_Rund = value; }
  double GetKreuzSatz_Gerade() const { return m_KreuzSatz_Gerade; }
  void SetKreuzSatz_Gerade(double const& value) { m_KreuzSatz_Gerade = value; }
  double GetKreuzSatz_Ungerade() const { return m_KreuzSatz_Ungerade; }
  void SetKreuzSatz_Ungerade(double const& value) { m_KreuzSatz_Ungerade = value; }
  double GetTVerbinderSatz_Gerade() const { return m_TVerbinderSatz_Gerade; }
  void SetTVerbinderSatz_Gerade(double const& value) { m_TVerbinderSatz_Gerade = value; }
  double GetTVerbinderSatz_Ungerade() const { return m_TVerbinderSatz_Ungerade; }
  void SetTVerbinderSatz_Ungerade(double const& value) { m_TVerbinderSatz_Ungerade = value; }

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  friend class Z_GlasInSprossenFarbPreis;
  template <class Form, class Self>
  static void OwnFields(Form& form, Self& self);

  double m_AnschlussSatz_Gerade = 0.0;
  double m_AnschlussSatz_Schraeg = 0.0;
  double m_AnschlussSatz_Rund = 0.0;
  double m_KreuzSatz_Gerade = 0.0;
  double m_KreuzSatz_Ungerade = 0.0;
  double m_TVerbinderSatz_Gerade = 0.0;
  double m_TVerbinderSatz_Ungerade = 0.0;
};

class VITREA_API Z_GlasInSprossenFarbPreisListe : public vitrea::RowList<Z_GlasInSprossenFarbPreis> {
  VITREA_CLASS(Z_GlasInSprossenFarbPreisListe);

 public:
  Z_GlasInSprossenFarbPreisListe();

  /// A new price of the kind that the tag names, ignoring case; the caller owns it. Null for any other tag.
  static Z_GlasInSprossenFarbPreis* CreateItemByClassName(Z_LStringW const& tag);
  /// By the colour's key, since a price has none of its own.
  Z_GlasInSprossenFarbPreis* GetElementByZid(Z_ID const& zid) const;
  bool CopyDataTo(Z_GlasInSprossenFarbPreisListe* target) const;
  Z_GlasInSprossenFarbPreisListe* CreateCopy() const;
};
