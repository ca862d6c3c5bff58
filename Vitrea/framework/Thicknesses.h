// The text in which panes, spacers and muntins list their thicknesses: "/4/6/8/".
#pragma once

#include "Vitrea/framework/Export.h"
#include "runtime/ZString.h"

namespace vitrea {

/// The text for a list whose elements have GetDicke, with at most one decimal place. Empty when there are none.
template <class List>
Z_LStringW ThicknessText(List const& list) {
  Z_LStringW text;
  for (int index = 0; index < list.Anzahl(); ++index) {
    if (auto const* element = list.GetElementByIdx(index))
      text += u"/"_text + MakeString(element->GetDicke(), 1, false);
  }
  return text.IsEmpty() ? text : text + u"/"_text;
}

/// "4/6/8" for "/4/6/8/", and the empty text for "/". A text that lacks the slash at either end stays as it is.
VITREA_API Z_LStringW WithoutOuterSlashes(Z_LStringW const& text);

}  // namespace vitrea
