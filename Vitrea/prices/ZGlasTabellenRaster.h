// One step of a price table's width or height grid, and the grid: a list that owns its steps and that its readers
// leave in ascending order.
#pragma once

#include "Vitrea/framework/Lists.h"

class VITREA_API Z_GlasTabellenRaster : public IObject {
  VITREA_CLASS(Z_GlasTabellenRaster);

 public:
  Z_GlasTabellenRaster() = default;
  explicit Z_GlasTabellenRaster(double const& raster) : m_Raster(raster) {}

  static Z_LStringW GetClassNameDef() { return u"GLAS_TABELLENRASTER"_text; }
  virtual Z_LStringW GetClassNameW() const { return GetClassNameDef(); }
  void SetEmpty() { m_Raster = 0.0; }
  Z_GlasTabellenRaster* CreateCopy() const { return new Z_GlasTabellenRaster(*this); }

  double GetRaster() const { return m_Raster; }
  void SetRaster(double const& value) { m_Raster = value; }

  /// Comparisons are exact, so a step that is not a number equals nothing.
  bool operator==(Z_GlasTabellenRaster const& other) const { return m_Raster == other.m_Raster; }
  std::partial_ordering operator<=>(Z_GlasTabellenRaster const& other) const { return m_Raster <=> other.m_Raster; }
  Z_GlasTabellenRaster operator*(int factor) const { return Z_GlasTabellenRaster(m_Raster * factor); }
  Z_GlasTabellenRaster operator*(double factor) const { return Z_GlasTabellenRaster(m_Raster * factor); }
  Z_GlasTabellenRaster operator+(Z_GlasTabellenRaster const& other) const {
    return Z_GlasTabellenRaster(m_Raster + other.m_Raster);
  }
  Z_GlasTabellenRaster operator-(Z_GlasTabellenRaster const& other) const {
    return Z_GlasTabellenRaster(m_Raster - other.m_Raster);
  }
  Z_GlasTabellenRaster operator-() const { return Z_GlasTabellenRaster(-m_Raster); }
  Z_GlasTabellenRaster const& operator*=(int factor) { return *this = *this * factor; }
  Z_GlasTabellenRaster const& operator*=(double factor) { return *this = *this * factor; }
  Z_GlasTabellenRaster const& operator+=(Z_GlasTabellenRaster const& other) { return *this = *this + other; }
  Z_GlasTabellenRaster const& operator-=(Z_GlasTabellenRaster const& other) { return *this = *this - other; }

  int GetArchiveSize(Z_ArchiveInfo* info) const;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  virtual bool FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info);

 private:
  double m_Raster = 0.0;
};

class VITREA_API Z_GlasTabellenRasterListe : public vitrea::RowList<Z_GlasTabellenRaster, Z_ListSingleTyp> {
  VITREA_CLASS(Z_GlasTabellenRasterListe);

 public:
  Z_GlasTabellenRasterListe();

  /// Keeps the source's order, as assignment does.
  void CopyData(Z_GlasTabellenRasterListe const* source);
  /// The copy is in ascending order.
  Z_GlasTabellenRasterListe* CreateCopy() const;
  AT_Ordnung CompareElements(void const* first, void const* second) const override;
};
