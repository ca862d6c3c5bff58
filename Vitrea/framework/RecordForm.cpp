#include "Vitrea/framework/RecordForm.h"

namespace vitrea {

void FailForTag(Z_Archive& archive, Z_LStringW const& className, Z_LStringW const& tag) {
  constexpr int kLongestQuote = 60;
  archive.Fail(className + u" cannot create an object for the type tag \""_text + tag.Left(kLongestQuote) + u"\""_text);
}

}  // namespace vitrea
