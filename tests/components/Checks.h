// Checks that the tests of several components share.
#pragma once

#include "tests/components/Samples.h"
#include "tests/support/Contracts.h"

namespace test {

inline Bytes const kNoRows = Pack(V(1), 0);
inline Bytes const kNoTexts = Pack(V(0), 0);

/// The record of a list that holds one sample.
template <class Row>
Bytes OneRow() {
  return Pack(V(1), 1, *Filled<Row>());
}

/// `record(version)` is the sample's record in that version. Each is read into a sample and handed to `check`.
template <class T, class Record, class Check>
void ExpectVersions(int newest, Record record, Check check) {
  EXPECT_EQ(Pack(*Filled<T>()), record(newest));
  auto const blank = Blank<T>();
  for (int version = 1; version <= newest; ++version) {
    SCOPED_TRACE(version);
    auto const object = Filled<T>();
    EXPECT_TRUE(Load(*object, record(version)));
    EXPECT_TRUE(Load(*blank, record(version)));
    check(version, *object, *blank);
  }
}

/// Pins the sample's item and its blob, and reads the blob by itself.
template <class T>
void ExpectItem(std::string const& dump, Bytes const& blob) {
  Item const item = Written(*Filled<T>());
  EXPECT_EQ(Dump(*item), dump);
  EXPECT_EQ(BlobBytes(*item), blob);
  if constexpr (requires { &T::SetDataFromArchive; }) {
    auto const object = Blank<T>();
    auto handle = Blob(blob).GetValue();
    object->SetDataFromArchive(handle);
    EXPECT_EQ(BlobBytes(*Written(*object)), blob);
  }
}

/// CopyDataTo of the sample gives the target all that is stored, but for the key, and leaves it its other languages.
template <class T>
void ExpectCopiedTo(T& target, Z_ID keyAfterwards) {
  auto source = Filled<T>();
  EXPECT_FALSE(source->CopyDataTo(nullptr));
  EXPECT_TRUE(source->CopyDataTo(source.get()));
  target.GetLangTexteForChange().SetAt(L"it", L"own");
  EXPECT_TRUE(source->CopyDataTo(&target));
  source = Filled<T>();
  source->SetZid(keyAfterwards);
  EXPECT_EQ(TextIn(target.GetLangTexte(), L"it"), L"own");
  EXPECT_EQ(TextIn(target.GetLangTexte(), L"fr"), L"text fr");
  target.SetLangTexte(source->GetLangTexte());
  EXPECT_EQ(Pack(target), Pack(*source));
}

/// The comparator puts a sample after one that differs from it only by `lessen`.
template <class T, class Value, class Setter>
void ExpectOrder(IGlasDataObjectListe::CompareFunction compare, Setter lessen, Value const& value) {
  auto const greater = Filled<T>();
  auto const less = Filled<T>();
  std::invoke(lessen, *less, value);
  EXPECT_EQ(compare(less.get(), greater.get()), ORD_Less) << testing::PrintToString(value);
}

}  // namespace test
