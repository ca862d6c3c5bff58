// What the parts of a product rule (validators, limitations and their results) and their lists have in common.
#pragma once

#include "Vitrea/framework/Lists.h"

/// The component of a product that a part of a rule addresses: 1 to 15, or 0 for none. The meanings are the host's.
enum AT_ProduktKomponenteDef : std::int32_t {};

namespace vitrea {

/// No component: what any number outside 1 to 15 becomes when it is read, and what a new limitation addresses.
inline constexpr AT_ProduktKomponenteDef kNoKomponente{0};
/// What a new validator or limitation result addresses.
inline constexpr AT_ProduktKomponenteDef kNewKomponente{2};

constexpr AT_ProduktKomponenteDef ToProduktKomponente(std::int32_t number) {
  return InRangeOr<AT_ProduktKomponenteDef>(number, 1, 15, kNoKomponente);
}
template <>
inline constexpr auto kNormaliser<AT_ProduktKomponenteDef> = ToProduktKomponente;

template <class Part>
class ZRL_TEMPLATE RulePartList : public CatalogueList<Part> {
 public:
  /// A new part with a fresh key. It is not added; the caller owns it.
  static Part* CreateItem() { return MakeWithFreshKey<Part>(); }

  Part* GetElementByZid(Z_ID const& zid) const { return this->FindBy(&Part::GetZid, zid); }
  /// Deletes the first part with that key. False when there is none.
  bool RemoveElementByZid(Z_ID const& zid) { return this->RemoveElement(GetElementByZid(zid)); }
  /// Replaces the parts by what CreateCopy makes of the source's.
  bool CopyData(RulePartList const& source) { return source.CopyEachTo(this); }

  using Z_List::SwapElements;
  /// An index outside the list changes nothing.
  void SwapElements(int first, int second) { SwapElements(Z_ListPos(first), Z_ListPos(second)); }

 protected:
  explicit RulePartList(ListForm<Part> const& form) : CatalogueList<Part>(form) {}

  Part* MakeForItem(Z_LStringW const&) const override { return CreateItem(); }
};

}  // namespace vitrea
