// A host's own order of texts. Whoever is given a comparator only refers to it.
#pragma once

#include "runtime/ZString.h"

class ZRL_API IComparator {
 public:
  virtual ~IComparator();
  /// A negative number, 0 or a positive number as `left` comes before `right`, equals it or comes after it.
  virtual int Compare(Z_LStringW const& left, Z_LStringW const& right) const = 0;
};
