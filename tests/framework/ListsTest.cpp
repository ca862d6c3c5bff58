// Sorting, copying, the two forms and paging, which all lists share.
#include <climits>

#include "Vitrea/framework/Copying.h"
#include "tests/framework/Entries.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Lists = Quiet;
using Pages = Quiet;

// Builds one page as a host would send it: the index of its first row, the total number of rows
// and the rows themselves. The total is free to differ from the number of rows given.
Item Page(int start, int total, std::initializer_list<int> numbers) {
  Item page = MakeItem(0, {{L"startidx", X_Int32(start)}, {L"anzahl", X_Int32(total)}});
  auto rows = std::make_unique<Z_ExchangeItemSequence>(L"liste");
  for (int const number : numbers) rows->AddItem(MakeItem(0, {{L"n", X_Int32(number)}}));
  page->AddItem(std::move(rows));
  return page;
}

bool AddPage(Z_ProbeListe& list, int start, int total, std::initializer_list<int> numbers) {
  return list.AddFromExchangeItem(Page(start, total, numbers).get(), nullptr);
}

TEST_F(Lists, ADerivedClassIsNamedByItsOwnName) {
  // LowerClassName has to ask the virtual ClassName, or a host's class would go by the name of its
  // base.
  struct Derived : Z_Probe {
    Z_LStringW ClassName() const override { return L"Z_HostProbe"; }
  };
  EXPECT_EQ(Z_Probe().LowerClassName(), L"z_probe");
  EXPECT_EQ(Derived().LowerClassName(), L"z_hostprobe");
}

// The copy constructor hands the mark on through the base class, while CopyFields and CopyOf leave
// it behind.
TEST_F(Lists, OnlyWholeCopiesCarryTheBulkMark) {
  Z_Probe marked, target;
  marked.SetBulkDataUpdate(true);
  EXPECT_TRUE(Z_Probe(marked).GetBulkDataUpdate());
  vitrea::CopyFields(&marked, &target);
  EXPECT_FALSE(target.GetBulkDataUpdate() || Own(vitrea::CopyOf(marked))->GetBulkDataUpdate());
}

// The letters show whether equal numbers keep their order. Descending order must not turn them
// round, so 2a 2b 2c stays as it is both ways.
TEST_F(Lists, SortStablyInBothDirections) {
  Z_ProbeListe list;
  for (Z_Probe const& probe : {Z_Probe(2, 'a'), Z_Probe(3), Z_Probe(2, 'b'), Z_Probe(1), Z_Probe(2, 'c')})
    list.AddTail(probe);
  list.Sort(Z_Probe::CompareByNumber, true);
  EXPECT_EQ(Show(list), "1 2a 2b 2c 3");
  list.Sort(Z_Probe::CompareByNumber, false);
  // Without a comparison the call changes neither the order nor the settings. The 4 is therefore
  // still placed in descending order, at the front.
  list.Sort(nullptr, true);
  list.AddElement(Z_Probe(4));
  EXPECT_EQ(Show(list), "4 3 2a 2b 2c 1");
  EXPECT_EQ(Z_Probe::CompareByNumber(nullptr, list[0]), ORD_Greater);
}

// A host's comparison may contradict itself, which std::sort does not allow for. The second sort
// brings the numbers back into sequence, so a lost or doubled element would show up at its index.
TEST_F(Lists, SortKeepsEveryElementWhateverTheAnswers) {
  Z_ProbeListe list;
  for (int number = 0; number < 1000; ++number) list.AddTail(Z_Probe(number));
  list.Sort(
      [](IGlasDataObject*, IGlasDataObject*) {
        // A static state lets the lambda do without captures. The answers run from -2 to 2, for
        // example 7 % 5 - 2 = 0.
        static unsigned state = 1;
        state = state * 1103515245 + 12345;
        return static_cast<AT_Ordnung>(static_cast<int>(state >> 16) % 5 - 2);
      },
      true);
  list.Sort(Z_Probe::CompareByNumber, true);
  for (int number = 0; number < 1000; ++number) ASSERT_EQ(list.GetElementByIdx(number)->number, number);
}

// The order is set while the target is empty and outlives the assignment, so 2 goes between 3 and
// 1. Reading from an item, by contrast, leaves the list unsorted.
TEST_F(Lists, AssignmentKeepsTheTargetsOrderSettings) {
  Z_ProbeListe target;
  target.Sort(Z_Probe::CompareByNumber, false);
  target = Z_ProbeListe{3, 1};
  target.AddElement(Z_Probe(2));
  EXPECT_EQ(Show(target), "3 2 1");
  EXPECT_TRUE(Read(target, Written(target)));
  EXPECT_FALSE(target.IsSorted());
}

TEST_F(Lists, RecordKeepsTheElementsReadWhole) {
  Z_ProbeListe list{9};
  // A negative count is read as an empty list, without a message, and the 9 is gone.
  EXPECT_TRUE(Load(list, Pack(V(1), -3)));
  EXPECT_EQ(Pack(list), Pack(V(1), 0));
  // The third element is cut short, so loading fails but keeps the two read before it.
  EXPECT_FALSE(Load(list, Pack(V(1), 3, 7, 8, V(0))));
  EXPECT_EQ(Show(list), "7 8");
  // This count is more than the bytes can hold. It is turned down before any element is read, so
  // not even 7 and 8 arrive.
  EXPECT_FALSE(Load(list, Pack(V(1), INT_MAX, 7, 8)));
  EXPECT_EQ(Show(list), "");
  EXPECT_EQ(messages.Take().size(), 2U);
}

TEST_F(Lists, ItemIsAllOrNothingToWriteAndStopsAtAFailureToRead) {
  EXPECT_EQ(Dump(*Written(Z_ProbeListe{})), "liste[]");
  EXPECT_EQ(Dump(*Written(Z_ProbeListe{1, 2})), "liste[z_probe{n=1} z_probe{n=2}]");
  Item const item = MakeItem(0);
  // The second element refuses to be written, and the item must then stay without the first one
  // too.
  EXPECT_FALSE(Z_ProbeListe({1, -1}).ToExchangeItem(item.get(), nullptr));
  EXPECT_EQ(Dump(*item), "");

  Z_ProbeListe list{9};
  // Reading stops at -1, so the 1 stays and the 3 is never reached.
  EXPECT_FALSE(Read(list, Page(0, 0, {1, -1, 3})));
  EXPECT_EQ(Show(list), "1");
  // A child of the right name that is no sequence counts as an empty list and not as a failure.
  EXPECT_TRUE(Read(list, MakeItem(0, {{L"liste", X_Int32(1)}})));
  EXPECT_EQ(Show(list), "");
}

TEST_F(Lists, TakeTheLastChildNamedListeAndOnlyAsASequence) {
  for (auto* last : std::initializer_list<Z_ExchangeItem*>{new Z_ExchangeValue(L"liste", X_Int32(1)),
                                                           new Z_ExchangeItemClass(L"liste")}) {
    Item const page = Page(0, 2, {1, 2});
    // The page now has two children of that name. The last one decides although it holds no rows,
    // so 1 and 2 are not taken from the first.
    page->AddItem(last);
    Z_ProbeListe list{9}, paged{9};
    EXPECT_TRUE(Read(list, page) && paged.AddFromExchangeItem(page.get(), nullptr));
    EXPECT_EQ(Show(list) + Show(paged), "");
  }
}

TEST_F(Pages, ArePlacedByRowAndNeverReplaceOne) {
  Z_ProbeListe list;
  // Rows 0 to 2 are not there yet and are held open by empty slots.
  EXPECT_TRUE(AddPage(list, 3, 6, {3, 4}));
  EXPECT_EQ(Show(list), "- - - 3 4");
  // Only row 2 is free. Reading a -1 into row 3 or 4 would make the call fail.
  EXPECT_TRUE(AddPage(list, 2, 6, {2, -1, -1}));  // the two that could not be read are not read
  EXPECT_TRUE(AddPage(list, 0, 6, {0, 1}));
  EXPECT_FALSE(list.IsListCompletlyLoaded());
  // A page without a total leaves the known total of 6 as it is.
  EXPECT_TRUE(list.AddFromExchangeItem(Without(*Page(5, 0, {5}), L"anzahl").get(), nullptr));
  EXPECT_EQ(Show(list), "0 1 2 3 4 5");
  EXPECT_TRUE(list.IsListCompletlyLoaded() && list.GetGesamtAnzahl() == 6);
  // An item with no list at all empties the list and resets the total.
  EXPECT_TRUE(list.AddFromExchangeItem(MakeItem(0).get(), nullptr));
  EXPECT_TRUE(list.IsEmpty() && list.GetGesamtAnzahl() == 0);
}

TEST_F(Pages, TellWhichRowToFetchFrom) {
  Z_ProbeListe list;
  AddPage(list, 5, 40, {5});
  AddPage(list, 30, 40, {30});
  for (auto const [row, missing, start] :
       {std::array{-1, 0, -1}, {5, 0, 5}, {9, 1, 9}, {10, 1, 0}, {15, 1, 15}, {35, 1, 35}, {40, 0, 40}}) {
    // No case expects 99, so the call has to set the start even when it answers false. Rows 9, 15
    // and 35 are fetched from themselves, but row 10 from 0.
    int from = 99;
    EXPECT_EQ(list.HasItemItemToBeLoaded(row, from), missing == 1) << row;
    EXPECT_EQ(from, start) << row;
  }
}

// A refused page gives one message and leaves both the elements and the total untouched.
TEST_F(Pages, WithAnImpossibleStartAreRefused) {
  for (int const start : {-1, 10'000'001, INT_MAX}) {
    Z_ProbeListe list{1};
    EXPECT_FALSE(AddPage(list, start, 50, {2}));
    EXPECT_EQ(messages.Take().size(), 1U);
    EXPECT_TRUE(Show(list) == "1" && list.GetGesamtAnzahl() == 0);
  }
}

TEST_F(Pages, HalfAListDoesNotPassForAWholeOne) {
  Z_ProbeListe source, list;
  // Of four rows only 1 and 2 are loaded, so slot 0 is empty and row 3 has no slot yet.
  AddPage(source, 1, 4, {2, 1});
  list = source;
  EXPECT_EQ(list.GetGesamtAnzahl(), 4);
  // Two numbers of four bytes leave five for version and count, so the empty slot adds nothing.
  EXPECT_EQ(list.GetArchiveSize(nullptr), 13);
  // Sorting would move elements away from their row numbers, so the order stays. This, writing and
  // storing are the three refusals that the messages stand for.
  list.Sort(Z_Probe::CompareByNumber, true);
  EXPECT_EQ(Show(list), "- 2 1");
  EXPECT_EQ(Written(list), nullptr);
  Z_Archive archive;
  list.StoreToArchive(archive, nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(messages.Take().size(), 3U);
}

}  // namespace
}  // namespace test
