/*
 * Checks that each subject's record, item, size, clone and assignment agree with one another,
 * using a filled and a blank object made anew for each test. Record and ItemOf turn an object into
 * its two stored forms, and State joins both into one text for comparing before and after. A
 * subject may lack some operations; the tests that need them then return early or skip that part.
 * Expected error messages have to be taken from the handler, or Quiet fails the test at its end.
 */
#include "tests/support/Contracts.h"

namespace test {
namespace {

constexpr int kForeignVersion = 200;

// An empty message stands for silence, so it becomes no lines rather than one blank line.
Lines Expected(std::string const& message) { return message.empty() ? Lines() : Lines{message}; }

}  // namespace

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Contract);

Bytes Contract::Record(IObject const& object) const {
  Z_Archive archive;
  if (subject.store) subject.store(object, archive);
  EXPECT_FALSE(archive.HasFailed());
  return {archive.Bytes().begin(), archive.Bytes().end()};
}

Item Contract::ItemOf(IObject const& object) const {
  Item item = MakeItem(0);
  EXPECT_TRUE(!subject.write || subject.write(object, item.get()));
  return item;
}

std::string Contract::State(IObject const& object) const {
  // The record is added to the item as a blob, so a field that only one of the two forms holds
  // still counts.
  return DumpWithBlobs(*With(*ItemOf(object), {L"(record)", Blob(Record(object))}));
}

TEST_P(Contract, NamesItself) {
  EXPECT_EQ(filled->ClassName().ToUtf8(), subject.name);
  EXPECT_EQ(filled->LowerClassName(), filled->ClassName().MakeLower());
}

TEST_P(Contract, SizeIsTheBytesWritten) {
  if (!subject.size) return;
  for (IObject const* object : {blank.get(), filled.get()}) {
    auto const written = static_cast<int>(Record(*object).size());
    // For an upper bound, the smaller of the two equals the bytes written only if the bound is
    // large enough: 12 against 10 passes, 8 against 10 fails.
    EXPECT_EQ(subject.traits.sizeIsUpperBound ? std::min(subject.size(*object), written) : subject.size(*object),
              written);
  }
}

TEST_P(Contract, RecordReadsBack) {
  if (!subject.store || !subject.load) return;
  ASSERT_NE(Record(*filled), Record(*blank)) << "the sample is not filled";
  Z_Archive archive(Record(*filled));
  // The second round reads into an object that is already full and shows that the reader replaces
  // content. A reader that appends would double it, so it gets one round.
  for (int round = 0; round < (subject.traits.readerAppends ? 1 : 2); ++round) {
    archive.Reset();
    subject.load(*blank, archive);
    EXPECT_FALSE(archive.HasFailed());
    EXPECT_EQ(archive.Remaining(), 0U);
    EXPECT_EQ(Record(*blank), Record(*filled));
  }
  // A member that writes or reads its base's record in place of the class's own shows in the item.
  if (!subject.traits.formsDiffer && !subject.traits.itemHoldsMore) {
    EXPECT_EQ(DumpWithBlobs(*ItemOf(*blank)), DumpWithBlobs(*ItemOf(*filled)));
  }
  Z_Archive empty(Record(*subject.blank()));
  subject.load(*subject.blank(), empty);
  EXPECT_FALSE(empty.HasFailed());
}

TEST_P(Contract, RecordCutShortIsReportedOnceAndLeavesAUsableObject) {
  if (!subject.store || !subject.load) return;
  Bytes const record = Record(*filled);
  // Every length from 0 to one byte short of the whole is tried, so a cut falls inside each field
  // and nested part.
  for (std::size_t length = 0; length < record.size(); ++length) {
    Z_Archive archive({record.data(), length});
    Subject::Object const object = subject.blank();
    subject.load(*object, archive);
    ASSERT_TRUE(archive.HasFailed()) << "cut at " << length;
    ASSERT_EQ(messages.Take().size(), 1U) << "cut at " << length;
    // The object left by the failed load is cloned, and the clone's record must load without
    // error; a half-built object would show here.
    Z_Archive again(Record(*Own(object->Clone())));
    subject.load(*subject.blank(), again);
    ASSERT_FALSE(again.HasFailed()) << "cut at " << length;
  }
}

TEST_P(Contract, ForeignRecordVersionIsReportedAndReadOn) {
  if (!subject.store || !subject.load) return;
  Bytes record = Record(*filled);
  // The version is the first byte of the record. The number alone is foreign, so the rest still
  // has to load completely after the one message.
  record.front() = std::byte{kForeignVersion};
  Z_Archive archive(record);
  subject.load(*blank, archive);
  Lines const lines = messages.Take();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("archive version 200 is outside"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("(Vitrea\\" + subject.traits.source + ","), std::string::npos) << lines[0];
  EXPECT_FALSE(archive.HasFailed());
  EXPECT_EQ(Record(*blank), Record(*filled));
}

TEST_P(Contract, ItemReadsBack) {
  if (!subject.write || !subject.read) return;
  Item const item = ItemOf(*filled);
  for (int round = 0; round < (subject.traits.readerAppends ? 1 : 2); ++round) {
    EXPECT_TRUE(subject.read(*blank, item.get()));
    EXPECT_EQ(DumpWithBlobs(*ItemOf(*blank)), DumpWithBlobs(*item));
  }
  EXPECT_TRUE(subject.traits.formsDiffer || Record(*blank) == Record(*filled));
}

TEST_P(Contract, NullItemIsRefused) {
  // Without a message of its own, a subject's text comes from its name minus two characters:
  // Z_GlasLieferant gives "GlasLieferant-ExchangeClass invalid!".
  std::string const noItem = subject.traits.noItem.value_or(subject.name.substr(2) + "-ExchangeClass invalid!");
  std::string const before = State(*filled);
  if (subject.read) {
    EXPECT_FALSE(subject.read(*filled, nullptr));
    EXPECT_EQ(messages.Take(), Expected(noItem));
  }
  if (subject.write) {
    EXPECT_FALSE(subject.write(*filled, nullptr));
    EXPECT_EQ(messages.Take(), Expected(subject.traits.noItemToWrite.value_or(noItem)));
  }
  EXPECT_EQ(State(*filled), before);
}

TEST_P(Contract, ForeignItemVersionIsRefusedInSilence) {
  if (!subject.write || !subject.read) return;
  Item const item = ItemOf(*blank);
  if (item->GetVersionEntries().empty()) return;
  std::string const before = State(*filled);
  item->AddVersionEntry(item->CheckVersionRange(1, kForeignVersion) + 1);
  EXPECT_FALSE(subject.read(*filled, item.get()));
  EXPECT_EQ(State(*filled), before);
}

TEST_P(Contract, ListStopsAtAChildThatIsNoClassItem) {
  if (!subject.traits.badChild || !subject.write || !subject.read) return;
  Item const item = ItemOf(*filled);
  std::string const whole = DumpWithBlobs(*item);
  item->GetItemByIdx(0)->GetExchangeItemSequence()->AddItem(new Z_ExchangeValue(L"value", X_Int32(1)));
  EXPECT_FALSE(subject.read(*blank, item.get()));
  EXPECT_EQ(messages.Take(), Expected(*subject.traits.badChild));
  // The elements read before the bad child stay in the list, although the read as a whole fails.
  EXPECT_EQ(DumpWithBlobs(*ItemOf(*blank)), whole);
}

TEST_P(Contract, CopiesAreCompleteAndOutliveTheirSource) {
  std::string const state = State(*filled);
  Subject::Object source = subject.filled();
  Subject::Object const clone(source->Clone());
  if (subject.assign) {
    subject.assign(*blank, *source);
    // Assigning an object to itself must leave it intact; the state check at the end covers this.
    subject.assign(*blank, *blank);
  }
  // The source goes before its copies are examined, so they cannot lean on parts it owned.
  source.reset();
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->ClassName(), filled->ClassName());
  EXPECT_EQ(State(*clone), subject.traits.clonesEmpty ? State(*subject.blank()) : state);
  EXPECT_TRUE(!subject.assign || State(*blank) == state);
}

}  // namespace test
