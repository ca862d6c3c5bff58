// The base of the catalogue lists. It owns its entries, sorts them by a function of the caller's, and knows how many
// rows it stands for. Lists.h builds the typed lists and their forms on it.
#pragma once

#include "Vitrea/framework/IGlasDataObject.h"
#include "Vitrea/framework/ZPtrArray.h"

class VITREA_API IGlasDataObjectListe : public Z_PtrArray<IGlasDataObject, Z_ListGrundTyp> {
  VITREA_CLASS(IGlasDataObjectListe);

 public:
  /// One of the static CompareBy... members of the entry class.
  using CompareFunction = AT_Ordnung (*)(IGlasDataObject*, IGlasDataObject*);

  IGlasDataObjectListe() = default;

  /// Also sets the total to 0.
  void RemoveAll() override;
  AT_Ordnung CompareElements(void const* first, void const* second) const override;

  /// The number of rows that the list stands for. Pages announce it; adding or removing one entry does not change it.
  virtual int GetGesamtAnzahl() const { return m_GesamtAnzahl; }
  /// Sets the total to the number of slots.
  virtual void ResetGesamtAnzahl() { m_GesamtAnzahl = Anzahl(); }

  /// Sorts, and keeps the order for later sorted insertions. A null function changes nothing.
  virtual void Sort(CompareFunction compare, bool ascending);
  using Z_List::Sort;

 protected:
  void SetGesamtAnzahl(int total) { m_GesamtAnzahl = total; }

 private:
  CompareFunction m_Compare = nullptr;
  bool m_Ascending = false;
  int m_GesamtAnzahl = 0;
};
