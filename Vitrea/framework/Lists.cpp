#include "Vitrea/framework/Lists.h"

namespace vitrea {

bool ReportBadChild(Z_LStringW const& listName, Z_LStringW const& elementName, Z_FixedText text) {
  if (!text.IsEmpty()) return Report(text);
  return Report(WithoutPrefix(listName) + u": "_text + WithoutPrefix(elementName) + u"-Class invalid!"_text);
}

}  // namespace vitrea
