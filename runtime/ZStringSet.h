// A set of texts, held by value and walked in the order of Compare. Texts that differ only in case are different.
#pragma once

#include <set>

#include "runtime/ZString.h"

class Z_String_Set {
 public:
  /// False when the text is there already.
  bool Add(Z_LStringW const& text) { return m_Texts.insert(text).second; }
  bool Contains(Z_LStringW const& text) const { return m_Texts.contains(text); }
  void RemoveAll() { m_Texts.clear(); }

  int Anzahl() const { return static_cast<int>(m_Texts.size()); }
  bool IsEmpty() const { return m_Texts.empty(); }
  auto begin() const { return m_Texts.begin(); }
  auto end() const { return m_Texts.end(); }

 private:
  struct Before {
    bool operator()(Z_LStringW const& a, Z_LStringW const& b) const { return a.Compare(b) < 0; }
  };

  std::set<Z_LStringW, Before> m_Texts;
};
