// What keeps stored files readable. catalogue-1.bin holds one of each list, as a name and a blob with its record, and
// is never changed. When a record gets a new version, this file must still load: add the one that WriteCatalogue.cpp
// writes as the next catalogue, and raise kNewest.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/library/AllSubjects.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

constexpr int kNewest = 1;

Bytes Catalogue(int number) {
  std::ifstream file(VITREA_CATALOGUES "/catalogue-" + std::to_string(number) + ".bin", std::ios::binary);
  std::vector<char> const text(std::istreambuf_iterator<char>(file), {});
  auto const bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

using StoredCatalogues = Quiet;

TEST_F(StoredCatalogues, LoadAndTheNewestIsWrittenAgainByteForByte) {
  Subjects const lists = StoredLists();
  for (int number = 1; number <= kNewest; ++number) {
    Z_Archive catalogue(Catalogue(number));
    std::size_t count = 0;
    for (Z_LStringW name; catalogue.Remaining() > 0 && catalogue.LoadText(name); ++count) {
      SCOPED_TRACE(name.ToUtf8());
      X_Blob blob;
      blob.LoadFromArchive(catalogue);
      auto const list = std::ranges::find(lists, name.ToUtf8(), &Subject::name);
      ASSERT_TRUE(list != lists.end() && !blob.IsNull());
      Z_Archive& record = *blob.GetValue();
      Subject::Object const object = list->blank();
      list->load(*object, record);
      EXPECT_TRUE(!record.HasFailed() && record.Remaining() == 0);
      Z_Archive again;
      list->store(*object, again);
      EXPECT_TRUE(number < kNewest || std::ranges::equal(again.Bytes(), record.Bytes()));
    }
    EXPECT_TRUE(number < kNewest ? count > 0 : count == lists.size());
  }
}

}  // namespace
}  // namespace test
