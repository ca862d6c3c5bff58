// The price in one cell of a price table, and the list that owns the cells in the order in which they were added.
// Which cell belongs to which pair of grid steps is the host's knowledge.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasTabellenValue : public IObject {
  VITREA_CLASS(Z_GlasTabellenValue);

 public:
  Z_GlasTabellenValue() = default;
  explicit Z_GlasTabellenValue(Z_Currency const& preis) : m_Preis(preis) {}

  virtual void SetEmpty() { m_Preis = Z_Currency(); }
  static Z_LStringW GetClassNameDef() { return u"GLAS_TabellenValue"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  Z_GlasTabellenValue* CreateCopy() const { return new Z_GlasTabellenValue(*this); }

  Z_Currency GetPreis() const { return m_Preis; }
  void SetPresi(Z_Currency const& amount) { m_Preis = amount; }

  bool operator==(Z_GlasTabellenValue const& other) const { return m_Preis == other.m_Preis; }
  std::strong_ordering operator<=>(Z_GlasTabellenValue const& other) const { return m_Preis <=> other.m_Preis; }
  Z_GlasTabellenValue operator*(int factor) const { return Z_GlasTabellenValue(m_Preis * factor); }
  Z_GlasTabellenValue operator*(double factor) const { return Z_GlasTabellenValue(m_Preis * factor); }
  Z_GlasTabellenValue operator+(Z_GlasTabellenValue const& other) const {
    return Z_GlasTabellenValue(m_Preis + other.m_Preis);
  }
  Z_GlasTabellenValue operator-(Z_GlasTabellenValue const& other) const {
    return Z_GlasTabellenValue(m_Preis - other.m_Preis);
  }
  Z_GlasTabellenValue operator-() const { return Z_GlasTabellenValue(-m_Preis); }
  Z_GlasTabellenValue const& operator*=(int factor) { return *this = *this * factor; }
  /// Not offered; without this a double would quietly be cut to an integer.
  Z_GlasTabellenValue const& operator*=(double) = delete;
  Z_GlasTabellenValue const& operator+=(Z_GlasTabellenValue const& other) { return *this = *this + other; }
  Z_GlasTabellenValue const& operator-=(Z_GlasTabellenValue const& other) { return *this = *this - other; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  Z_Currency m_Preis;
};

class VITREA_API Z_GlasTabellenValueListe : public vitrea::RowList<Z_GlasTabellenValue> {
  VITREA_CLASS(Z_GlasTabellenValueListe);

 public:
  Z_GlasTabellenValueListe();

  void CopyData(Z_GlasTabellenValueListe const* source);
  Z_GlasTabellenValueListe* CreateCopy() const;
  /// By price. It applies only when the host sorts the list.
  AT_Ordnung CompareElements(void const* first, void const* second) const override;
};
