/*
 * Checks the hash map and the maps built on it: the order inside a bucket, walking, removal,
 * copying and loading from archive records. Small tables force keys to collide, so that the order
 * inside a bucket becomes visible. The tests for texts pack records by hand, which lets them hold
 * repeated codes, a wrong count or a foreign version.
 */
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Maps = Quiet;
using NumberMap = Z_KeyValueList_Map<Z_LStringW, int>;

// With a single bucket all keys collide. Each value is the number of entries before the call, so
// the second d replaces 1 by 4.
NumberMap InOneBucket(bool sorted) {
  NumberMap map(sorted);
  map.InitHashTable(1, true);
  for (auto const* key : {L"b", L"d", L"a", L"c", L"d"}) map.SetAt(key, map.Anzahl());
  return map;
}

Z_LStringW Show(NumberMap const& map) {
  Z_LStringW text;
  map.ForEach([&](Z_LStringW const& key, int value) { text += key + MakeString(value); });
  return text;
}

// Without sorting a new key goes to the front, but a replaced one keeps its place: d4 stays
// between a2 and b0.
TEST_F(Maps, BucketsAreSortedOrNewestFirst) {
  EXPECT_EQ(Show(InOneBucket(true)), L"a2b0c3d4");
  EXPECT_EQ(Show(InOneBucket(false)), L"c3a2d4b0");
}

TEST_F(Maps, KeysHeedCaseAndCopiesAreIndependent) {
  Z_GlasStdVerwendungMap map;
  map.SetAt(L"de", 1);
  Z_GlasStdVerwendungMap const copy = map;
  // A failed lookup must leave the 7 alone. The sum also proves that the map is empty.
  int value = 7;
  EXPECT_FALSE(map.Lookup(L"DE", value) || map.RemoveKey(L"DE"));
  EXPECT_TRUE(map.RemoveKey(L"de"));
  EXPECT_FALSE(map.Lookup(L"de", value));
  EXPECT_EQ(value + map.Anzahl(), 7);
  EXPECT_EQ(Show(copy), L"de1");
  EXPECT_TRUE(map.ClassString() == L"24" && map.IsKindOf(22));
}

TEST_F(Maps, AWalkGoesBothWaysAndCanRemove) {
  NumberMap map(true);
  map.InitHashTable(3, true);
  for (int number = 0; number < 7; ++number) map.SetAt(MakeString(number), number);
  std::vector<void*> forward, backward;
  // One position serves all three walks. A walk that has run out leaves it ready to start again
  // from either end.
  Z_MapPos pos;
  while (void* value = map.pNextV(pos)) forward.push_back(value);
  while (void* value = map.pPrevV(pos)) backward.insert(backward.begin(), value);
  EXPECT_EQ(forward, backward);
  while (void const* value = map.pNextV(pos)) {
    // Removing the current entry must leave pos fit for the next step.
    if (*static_cast<int const*>(value) != 3) map.RemoveAt(pos);
  }
  EXPECT_EQ(Show(map), L"33");
}

TEST_F(Maps, TextsAreReplacedByLoadingAndMergedByAddingAndCopyFrom) {
  Z_GlasIsoCodeTextMap texts(10), other;
  FillTexts(texts, L"old");
  Bytes const record = Pack(V(0), 2, L"de", L"first", L"de", L"later");
  Z_Archive archive(record);
  // Adding keeps fr and replaces de, where the later of the two texts wins.
  texts.AddFromArchive(archive, nullptr);
  // Copying a map onto itself must change nothing.
  texts.CopyFrom(texts);
  EXPECT_EQ(Pack(texts), Pack(V(0), 2, L"fr", L"old fr", L"de", L"later"));
  EXPECT_EQ(texts.GetArchiveSize(), static_cast<int>(Pack(texts).size()));
  other.SetAt(L"it", L"own");
  other.CopyFrom(texts);
  EXPECT_EQ(other.Anzahl(), 3);
  EXPECT_TRUE(Load(texts, record));
  EXPECT_EQ(Pack(texts), Pack(V(0), 1, L"de", L"later"));
}

TEST_F(Maps, ARecordSizesOnlyAnUnsizedTable) {
  // An unsized table gets its buckets from the count in the record, here 100 or 200. One made with
  // 10 keeps them.
  for (auto const [held, count, buckets] : {std::array{0, 10, 100}, {0, 4000, 200}, {10, 4000, 10}}) {
    Bytes record = Pack(V(0), count);
    record.resize(record.size() + 8 * static_cast<std::size_t>(count));  // empty codes and texts
    Z_GlasIsoCodeTextMap texts(held);
    EXPECT_TRUE(Load(texts, record));
    EXPECT_EQ(texts.HashTableSize(), buckets);
  }
}

// The first pair is complete, yet it must not be set either.
TEST_F(Maps, ACountThatTheBytesCannotHoldFailsBeforeAnythingIsSet) {
  Z_GlasIsoCodeTextMap texts;
  EXPECT_FALSE(Load(texts, Pack(V(0), 5, L"de", L"x")));
  EXPECT_TRUE(texts.IsEmpty() && texts.HashTableSize() == 0);
  EXPECT_EQ(messages.Take().size(), 1U);
}

TEST_F(Maps, AForeignVersionIsReportedAndReadOn) {
  Z_GlasIsoCodeTextMap texts;
  EXPECT_TRUE(Load(texts, Pack(V(1), 1, L"de", L"text")));
  EXPECT_EQ(messages.Take(), Lines{"24: archive version 1 is outside 0 to 0 (Vitrea\\ZGlasIsoCodeTextMap, line 90)"});
  EXPECT_EQ(TextIn(texts, L"de"), L"text");
}

}  // namespace
}  // namespace test
