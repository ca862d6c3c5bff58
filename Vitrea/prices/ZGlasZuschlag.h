// A surcharge: how an extra charge on a catalogue entry is priced. It owns at most one price record. Working out the
// charge is the host's work. SurchargeOwner is the base of the classes that own a surcharge.
#pragma once

#include "Vitrea/prices/ZGlasPreis.h"

/// Which of a surcharge's values applies.
enum AT_GlasZuschlagArtDef : std::int32_t {
  GZA_NotSet = 1,
  GZA_EinzelPreis = 2,   ///< the amount of the single price
  GZA_Preisgruppe = 3,   ///< the price group
  GZA_Preisliste = 4,    ///< the tiers of the price list
  GZA_Preistabelle = 5,  ///< the price table
  GZA_Prozentsatz = 6,   ///< the rate
  GZA_Stueckliste = 7,   ///< a piece list, for which there is no price record
};

/// What a price refers to: 1 to 4, with the meanings that the host gives them.
enum AT_GlasPreisBezugDef : std::int32_t {};

namespace vitrea {

constexpr AT_GlasZuschlagArtDef ToGlasZuschlagArt(std::int32_t number) {
  return InRangeOr<AT_GlasZuschlagArtDef>(number, GZA_NotSet, GZA_Stueckliste, GZA_NotSet);
}
template <>
inline constexpr auto kNormaliser<AT_GlasZuschlagArtDef> = ToGlasZuschlagArt;

/// What any number outside 1 to 4 becomes when it is read. A surcharge made without a reference, and a gas fill, edge
/// colouring or area band that nothing has given one yet, hold it too.
inline constexpr AT_GlasPreisBezugDef kUnknownPreisBezug{3};
/// What the surcharge that an entry makes for itself starts with, unless the entry names another; and what a new gas
/// fill, edge colouring or stepped laminate starts with.
inline constexpr AT_GlasPreisBezugDef kNewPreisBezug{1};
/// What the parts of an edge seal start with instead: a new spacer, a spacer's colour surcharge, a seal surcharge.
inline constexpr AT_GlasPreisBezugDef kNewEdgeSealPreisBezug{2};

constexpr AT_GlasPreisBezugDef ToGlasPreisBezug(std::int32_t number) {
  return InRangeOr<AT_GlasPreisBezugDef>(number, 1, 4, kUnknownPreisBezug);
}
template <>
inline constexpr auto kNormaliser<AT_GlasPreisBezugDef> = ToGlasPreisBezug;

}  // namespace vitrea

class VITREA_API Z_GlasZuschlag : public IObject, public vitrea::KeyAndTextLength {
  VITREA_CLASS(Z_GlasZuschlag);

 public:
  /// Without a price record. Such a surcharge stores an empty single price in its place.
  Z_GlasZuschlag() = default;
  /// With an empty price record that suits the kind.
  Z_GlasZuschlag(AT_GlasZuschlagArtDef art, AT_GlasPreisBezugDef bezug);

  static Z_LStringW GetClassNameDef() { return u"GLAS_ZUSCHLAG"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }

  /// Changing the kind leaves the price record as it is.
  AT_GlasZuschlagArtDef GetZuschlagArt() const { return m_ZuschlagArt; }
  void SetZuschlagArt(AT_GlasZuschlagArtDef const& value) { m_ZuschlagArt = value; }
  bool IsNotSet() const { return m_ZuschlagArt == GZA_NotSet; }
  bool IsEinzelPreis() const { return m_ZuschlagArt == GZA_EinzelPreis; }
  bool IsPreisgruppe() const { return m_ZuschlagArt == GZA_Preisgruppe; }
  bool IsPreisliste() const { return m_ZuschlagArt == GZA_Preisliste; }
  bool IsPreistabelle() const { return m_ZuschlagArt == GZA_Preistabelle; }
  bool IsProzentsatz() const { return m_ZuschlagArt == GZA_Prozentsatz; }
  bool IsStueckliste() const { return m_ZuschlagArt == GZA_Stueckliste; }

  AT_GlasPreisBezugDef GetPreisBezug() const { return m_PreisBezug; }
  void SetPreisBezug(AT_GlasPreisBezugDef const& value) { m_PreisBezug = value; }
  double GetZuschlagSatz() const { return m_ZuschlagSatz; }
  void SetZuschlagSatz(double const& value) { m_ZuschlagSatz = value; }
  Z_ID GetPreisgruppe() const { return m_Preisgruppe; }
  void SetPreisgruppe(Z_ID const& zid) { m_Preisgruppe = zid; }
  Z_Currency GetMindestZuschlagPreis() const { return m_MindestZuschlagPreis; }
  void SetMindestZuschlagPreis(Z_Currency const& amount) { m_MindestZuschlagPreis = amount; }

  /// The price record, or null. Reading a record or an item with another kind of price replaces it.
  Z_GlasPreis const* GetGlasPreis() const { return m_Preis.Get(); }
  Z_GlasPreis* GetGlasPreisForChange() const { return m_Preis.Get(); }
  /// Takes the record over. The one before it is not deleted: that is up to the caller.
  void SetGlasPreis(Z_GlasPreis* preis) { m_Preis.ResetWithoutDeleting(preis); }
  /// Deletes the held price record and gives a new one for the kind, or null for a kind without one. It is the
  /// caller's until it is handed to SetGlasPreis.
  Z_GlasPreis* CreateZuschlagPreis(AT_GlasZuschlagArtDef art) const;

  /// Zeroes the rate, the minimum and a single price. Kind, reference and price group stay.
  void SetEmpty();
  /// Makes this surcharge equal to the source. The price record stays the same object when the kinds agree.
  void CopyData(Z_GlasZuschlag const* source);
  Z_GlasZuschlag* CreateCopy() const;

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  void ReadPrice(vitrea::ItemReader& form);

  AT_GlasZuschlagArtDef m_ZuschlagArt = GZA_NotSet;
  AT_GlasPreisBezugDef m_PreisBezug = vitrea::kUnknownPreisBezug;
  double m_ZuschlagSatz = 0.0;
  Z_ID m_Preisgruppe;
  Z_Currency m_MindestZuschlagPreis;
  mutable vitrea::Owned<Z_GlasPreis> m_Preis;
};

namespace vitrea {

/// Owns a surcharge and forwards to it. While an owner has none, getters give empty values and setters do nothing.
class VITREA_API SurchargeOwner {
 public:
  virtual AT_GlasZuschlagArtDef GetZuschlagArt() const;
  /// The amount of a single price; zero for any other price record.
  virtual Z_Currency GetZuschlagPreis() const;
  virtual double GetZuschlagSatz() const;
  virtual Z_ID GetIdPreisgruppe() const;
  virtual Z_Currency GetMindestZuschlagPreis() const;
  virtual void SetZuschlagArt(AT_GlasZuschlagArtDef const& art);
  /// Does nothing unless the price record is a single price.
  virtual void SetZuschlagPreis(Z_Currency const& amount);
  virtual void SetZuschlagSatz(double rate);
  virtual void SetPreisgruppe(Z_ID const& zid);
  virtual void SetMindestZuschlagPreis(Z_Currency const& amount);
  /// Owners differ in how they spell this getter.
  Z_ID GetIDPreisgruppe() const { return GetIdPreisgruppe(); }

  /// The owned surcharge itself.
  Z_GlasZuschlag* GetGlasZuschlag() const { return m_Zuschlag.Get(); }
  /// Replaces the owned surcharge by a copy of this one. Null changes nothing.
  void SetGlasZuschlag(Z_GlasZuschlag const* surcharge);

 protected:
  SurchargeOwner() = default;
  SurchargeOwner(SurchargeOwner const&) = default;
  SurchargeOwner& operator=(SurchargeOwner const&) = default;
  ~SurchargeOwner() = default;

  /// Replaces the owned surcharge by an empty one with a single price.
  void MakeSurcharge(AT_GlasPreisBezugDef bezug = kNewPreisBezug, AT_GlasZuschlagArtDef art = GZA_NotSet);
  void EmptySurcharge();

  Owned<Z_GlasZuschlag> m_Zuschlag;
};

}  // namespace vitrea
