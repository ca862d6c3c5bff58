// What the two lists that say how a thickness is built up have in common. Such a list owns its elements.
#pragma once

#include "Vitrea/framework/Lists.h"

namespace vitrea {

template <class Element>
class ZRL_TEMPLATE BuildUpList : public CatalogueList<Element> {
 public:
  /// A new element with a fresh key, which is the caller's and in no list; null when memory is short.
  static Element* CreateItem() { return zrl::UnlessOutOfMemory(MakeWithFreshKey<Element>); }

  /// `pos` receives the element's position, and is reset when there is none.
  Element* GetElementByZid(Z_ID const& zid, Z_ListPos& pos) const {
    Element* element = this->FindBy(&Element::GetZid, zid);
    pos = this->PositionOf(element);
    return element;
  }

  /// Deletes the first element with that key. False when there is none.
  bool RemoveElementByZid(Z_ID const& zid) { return this->RemoveElement(this->FindBy(&Element::GetZid, zid)); }

  /// Replaces the elements by copies of the source's, with their keys. Always true.
  bool CopyData(BuildUpList const& source) { return source.CopyEachTo(this); }

 protected:
  explicit BuildUpList(ListForm<Element> const& form) : CatalogueList<Element>(form) {}
};

}  // namespace vitrea
