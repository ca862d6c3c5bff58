// The comparators that most catalogue entries offer for a list's Sort. An entry class inherits them.
#pragma once

#include "Vitrea/framework/Comparing.h"

namespace vitrea {

/// Entry has GetKurzBez and GetLangBez.
template <class Entry>
struct ZRL_TEMPLATE NameOrders {
  static AT_Ordnung CompareByKurzBez(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::GetKurzBez);
  }
  static AT_Ordnung CompareByLangBez(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::GetLangBez);
  }
};

/// Entry also has IstAktiv.
template <class Entry>
struct ZRL_TEMPLATE EntryOrders : NameOrders<Entry> {
  /// Inactive entries come first.
  static AT_Ordnung CompareByAktiv(IGlasDataObject* a, IGlasDataObject* b) {
    return CompareBy<Entry>(a, b, &Entry::IstAktiv);
  }
};

}  // namespace vitrea
