/*
 * Saves and loads the texts as a version, a count and then pairs of code and text. Describe drives
 * both the sizer and the writer, so the computed size and the written record follow one order.
 * AddFromArchive reads without Describe and has to keep to the same order by hand.
 */
#include "Vitrea/framework/ZGlasIsoCodeTextMap.h"

#include <algorithm>

#include "Vitrea/framework/RecordForm.h"

using namespace vitrea;

namespace {
constexpr Z_FixedText kSource = u"Vitrea\\ZGlasIsoCodeTextMap";
constexpr int kSourceLine = 90;
constexpr Versions kVersions{.written = 0, .oldest = 0};
// An entry is two texts, each at least its Int32 length.
constexpr std::size_t kSmallestEntry = 8;
}  // namespace

void Z_GlasIsoCodeTextMap::CopyFrom(Z_GlasIsoCodeTextMap const& source) {
  // Without the test, a copy onto itself would call SetAt on the very map that is being walked.
  if (&source != this) source.ForEach([this](Z_LStringW const& code, Z_LStringW const& text) { SetAt(code, text); });
}

template <class Form>
void Z_GlasIsoCodeTextMap::Describe(Form& form) const {
  form.BlobVersion(kVersions.written);
  form.Skip(Anzahl());
  ForEach([&](Z_LStringW const& code, Z_LStringW const& text) { form(code, text); });
}

int Z_GlasIsoCodeTextMap::ArchiveSize(Z_ArchiveInfo* info) const {
  RecordSizer sizer(info);
  Describe(sizer);
  return sizer.Size();
}

void Z_GlasIsoCodeTextMap::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  RecordWriter writer(archive, info);
  Describe(writer);
}

void Z_GlasIsoCodeTextMap::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  // An archive that has already failed leaves the present texts alone. A failure during the
  // reading comes after RemoveAll.
  if (archive.HasFailed()) return;
  RemoveAll();
  AddFromArchive(archive, info);
}

void Z_GlasIsoCodeTextMap::AddFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  RecordReader reader(archive, info);
  reader.Version(StaticClassString(), kSource, kVersions, kSourceLine);
  int const count = archive.LoadCount(kSmallestEntry);
  if (archive.HasFailed()) return;
  // A table that exists keeps its size. Otherwise 4000 entries get 200 buckets, and anything below
  // 2020 gets 100.
  if (HashTableSize() <= 0) InitHashTable(std::max(count / 20, 100), false);
  Z_LStringW code;
  Z_LStringW text;
  // Stops at the first text that cannot be loaded; the pairs set before it stay in the map.
  for (int left = count; left > 0 && archive.LoadText(code) && archive.LoadText(text); --left) SetAt(code, text);
}
