// The price record behind a surcharge or an area band, and its three kinds: a single price, a price list tiered by
// area, and a price table by width and height. A record owns its lists. Finding a price in them is the host's work.
//
// A record does not read the archive record or item of another kind: it fails the archive or returns false, and
// keeps its data.
#pragma once

#include "Vitrea/framework/Kinds.h"
#include "Vitrea/prices/ZGlasStaffelpreis.h"
#include "Vitrea/prices/ZGlasTabellenRaster.h"
#include "Vitrea/prices/ZGlasTabellenValue.h"

class VITREA_API Z_GlasPreis : public IObject {
  VITREA_CLASS(Z_GlasPreis);

 public:
  Z_GlasPreis() = default;
  explicit Z_GlasPreis(Z_ID zid) : m_Zid(zid) {}
  Z_GlasPreis& operator=(Z_GlasPreis const&) = delete;

  virtual bool IstGlasEinzelPreis() const = 0;
  virtual bool IstGlasPreisListe() const = 0;
  virtual bool IstGlasPreisTabelle() const = 0;
  virtual Z_LStringW GetClassNameW() const = 0;

  virtual Z_ID GetZid() const { return m_Zid; }
  virtual void SetZid(Z_ID const& zid) { m_Zid = zid; }

  /// Only a single price has something to empty; lists and tables keep their rows.
  virtual void SetEmpty() {}
  /// The caller owns the copy.
  virtual Z_GlasPreis* CreateCopy() const = 0;
  /// Takes the key and the prices of a record of the same kind. Any other source changes nothing.
  virtual void CopyData(Z_GlasPreis const* source) = 0;

  virtual int GetArchiveSize(Z_ArchiveInfo* info) const;
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 protected:
  Z_GlasPreis(Z_ID zid, Z_LStringW tag) : m_Zid(zid), m_Tag(std::move(tag)) {}
  Z_GlasPreis(Z_GlasPreis const&) = default;

  /// Gives the target this record's key and stored tag. False for null.
  bool CopyBaseDataTo(Z_GlasPreis* target) const;
  /// The common part of CopyData. Gives the source when it is another record of that kind, else null.
  template <class Kind>
  Kind const* TakeBaseData(Z_GlasPreis const* source);

 private:
  Z_ID m_Zid;
  /// The tag that the forms carry. It starts as the kind's type tag and then follows what was read.
  Z_LStringW m_Tag;
};

class VITREA_API Z_GlasPreis_EinzelPreis : public Z_GlasPreis {
  VITREA_CLASS(Z_GlasPreis_EinzelPreis);

 public:
  Z_GlasPreis_EinzelPreis() : Z_GlasPreis_EinzelPreis(Z_ID()) {}
  explicit Z_GlasPreis_EinzelPreis(Z_ID zid) : Z_GlasPreis(zid, GetClassNameDef()) {}

  bool IstGlasEinzelPreis() const override { return true; }
  bool IstGlasPreisListe() const override { return false; }
  bool IstGlasPreisTabelle() const override { return false; }
  static Z_LStringW GetClassNameDef() { return u"GLASEINZELPREIS"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }

  Z_Currency GetPreisValue() const { return m_PreisValue; }
  void SetPreisValue(Z_Currency const& amount) { m_PreisValue = amount; }

  void SetEmpty() override { m_PreisValue = Z_Currency(); }
  Z_GlasPreis* CreateCopy() const override;
  void CopyData(Z_GlasPreis const* source) override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_GlasPreis_EinzelPreis(Z_GlasPreis_EinzelPreis const&) = default;

  template <class Self>
  static auto Blob(Self& self);

  Z_Currency m_PreisValue;
};

class VITREA_API Z_GlasPreis_PreisListe : public Z_GlasPreis {
  VITREA_CLASS(Z_GlasPreis_PreisListe);

 public:
  Z_GlasPreis_PreisListe() : Z_GlasPreis_PreisListe(Z_ID()) {}
  explicit Z_GlasPreis_PreisListe(Z_ID zid);

  bool IstGlasEinzelPreis() const override { return false; }
  bool IstGlasPreisListe() const override { return true; }
  bool IstGlasPreisTabelle() const override { return false; }
  static Z_LStringW GetClassNameDef() { return u"GLASPREISLISTE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }

  Z_GlasStaffelpreisListe const* GetGlasStaffelpreisListe() const { return m_Staffelpreise.Get(); }
  Z_GlasStaffelpreisListe* GetGlasStaffelpreisListeForChange() { return m_Staffelpreise.Get(); }
  /// Takes the list over. The one before it is not deleted: that is up to the caller. A missing list is stored as an
  /// empty one.
  void SetStaffelreisListe(Z_GlasStaffelpreisListe* tiers) { m_Staffelpreise.ResetWithoutDeleting(tiers); }

  Z_GlasPreis* CreateCopy() const override;
  void CopyData(Z_GlasPreis const* source) override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  Z_GlasPreis_PreisListe(Z_GlasPreis_PreisListe const&) = default;

  vitrea::Owned<Z_GlasStaffelpreisListe> m_Staffelpreise;
};

class VITREA_API Z_GlasPreis_PreisTabelle : public Z_GlasPreis {
  VITREA_CLASS(Z_GlasPreis_PreisTabelle);

 public:
  Z_GlasPreis_PreisTabelle() : Z_GlasPreis_PreisTabelle(Z_ID()) {}
  explicit Z_GlasPreis_PreisTabelle(Z_ID zid);

  bool IstGlasEinzelPreis() const override { return false; }
  bool IstGlasPreisListe() const override { return false; }
  bool IstGlasPreisTabelle() const override { return true; }
  static Z_LStringW GetClassNameDef() { return u"GLASPREISTABELLE"_text; }
  Z_LStringW GetClassNameW() const override { return GetClassNameDef(); }

  /// The width grid, the height grid and the cells.
  Z_GlasTabellenRasterListe const* GetGlasBreitenRaster() const { return m_BreitenRaster.Get(); }
  Z_GlasTabellenRasterListe* GetGlasBreitenRaster() { return m_BreitenRaster.Get(); }
  Z_GlasTabellenRasterListe const* GetGlasHoehenRaster() const { return m_HoehenRaster.Get(); }
  Z_GlasTabellenRasterListe* GetGlasHoehenRaster() { return m_HoehenRaster.Get(); }
  Z_GlasTabellenValueListe const* GetGlasTabellenValues() const { return m_Values.Get(); }
  Z_GlasTabellenValueListe* GetGlasTabellenValues() { return m_Values.Get(); }
  /// Each takes the list over. The one before it is not deleted: that is up to the caller. A missing list is stored
  /// as an empty one.
  void SetBreitenRaster(Z_GlasTabellenRasterListe* grid) { m_BreitenRaster.ResetWithoutDeleting(grid); }
  void SetHoehenRaster(Z_GlasTabellenRasterListe* grid) { m_HoehenRaster.ResetWithoutDeleting(grid); }
  void SetGlasTabellenValues(Z_GlasTabellenValueListe* cells) { m_Values.ResetWithoutDeleting(cells); }

  Z_GlasPreis* CreateCopy() const override;
  void CopyData(Z_GlasPreis const* source) override;

  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) override;

 private:
  /// The copies of the grids are in ascending order, whatever order the host left.
  Z_GlasPreis_PreisTabelle(Z_GlasPreis_PreisTabelle const& source);

  vitrea::Owned<Z_GlasTabellenRasterListe> m_BreitenRaster;
  vitrea::Owned<Z_GlasTabellenRasterListe> m_HoehenRaster;
  vitrea::Owned<Z_GlasTabellenValueListe> m_Values;
};

namespace vitrea {
using PriceKinds = Kinds<Z_GlasPreis, Z_GlasPreis_EinzelPreis, Z_GlasPreis_PreisListe, Z_GlasPreis_PreisTabelle>;
}
