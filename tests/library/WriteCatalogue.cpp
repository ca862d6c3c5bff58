// Writes the filled sample of each list to the named file. See StoredCatalogueTest.cpp.
#include <fstream>

#include "tests/library/AllSubjects.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Z_Archive catalogue;
  for (test::Subject const& list : test::StoredLists()) {
    X_Blob const blob({new Z_Archive, false});
    list.store(*list.filled(), *blob.GetValue());
    catalogue.StoreText(std::wstring(list.name.begin(), list.name.end()));
    blob.StoreToArchive(catalogue);
  }
  std::ofstream file(argv[1], std::ios::binary);
  file.write(reinterpret_cast<char const*>(catalogue.Bytes().data()), std::ssize(catalogue.Bytes()));
  return file.flush() ? 0 : 1;
}
