// The typed pointer array, and the runtime's list under it.
#include "tests/framework/Entries.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Array = Z_PtrArray<Z_Probe, Z_ListGrundTyp>;

/// An array that fills in the hooks for order and search.
class OrderedArray : public Array {
 public:
  using Array::Array;
  // The element pointers arrive untyped. Both go through ElementNumber, so order and number search
  // rest on the same value.
  AT_Ordnung CompareElements(void const* a, void const* b) const override {
    return vitrea::Order(ElementNumber(a), ElementNumber(b));
  }
  int ElementNumber(void const* element) const override { return static_cast<Z_Probe const*>(element)->number; }
  // Only a 2 has a text, so a text search that hits must have come upon a 2.
  wchar_t const* ElementText(void const* element) const override { return ElementNumber(element) == 2 ? L"Two" : L""; }
};

// Every Z_Probe raises the count when built or copied and lowers it when destroyed. Zero after
// each test means that nothing leaked and nothing was deleted twice.
class Arrays : public Quiet {
  void TearDown() override {
    Quiet::TearDown();
    EXPECT_EQ(Z_Probe::alive, 0);
  }
};

TEST_F(Arrays, DeleteWhatTheyRemoveOnlyWhenTheyOwnIt) {
  // Taking out 2, popping 4 from the tail and removing 1 leaves 3. The probes taken out now belong
  // to the test, so three are alive at the end.
  Array array{new Z_Probe(1), new Z_Probe(2), new Z_Probe(3), new Z_Probe(4)};
  auto const extracted = Own(array.ExtractAliveAt(array.GetListPos(1)));
  auto const popped = Own(array.PopAlive());
  array.RemoveAt(array.GetListPos(0));
  // Puts the element back in its own slot. An owner that deleted the old element first would keep
  // a dangling pointer.
  array.UpdateAt(array.GetListPos(0), array[0]);
  EXPECT_EQ(Show(array), "3");
  // Built with false, the view does not own its elements. Its copy holds the same pointer, and
  // emptying it deletes nothing.
  Array view(false);
  view.AddTail(extracted.get());
  EXPECT_EQ(Array(view)[0], extracted.get());
  view.RemoveAll();
  EXPECT_EQ(Z_Probe::alive, 3);
}

// The inserts build 1 2 3 4, since each insert returns the position of the new element.
TEST_F(Arrays, AddAndReplaceWithCopies) {
  Array array;
  array.Push(Z_Probe(2));
  array.AddHead(Z_Probe(1));
  array.InsertBefore(array.InsertAfter(array.GetListPos(1), Z_Probe(4)), Z_Probe(3));
  // Index 5 lies beyond the four elements, so slot 4 stays empty and shows as a dash. The source
  // is an element of the array that grows.
  array.UpdateAtGrow(5, *array[0]);
  array.UpdateAt(array.GetListPos(1), Z_Probe(7));
  EXPECT_EQ(Show(array), "1 7 3 4 - 1");
}

// Unset, negative, just past the end and huge positions must all have no effect. TearDown would
// notice a leaked copy of the 9.
TEST_F(Arrays, TouchNothingOutside) {
  Array array{new Z_Probe(1), new Z_Probe(2)};
  for (Z_ListPos const outside : {Z_ListPos(), Z_ListPos(-5), array.GetAfterLastPos(), Z_ListPos(INT32_MAX)}) {
    EXPECT_EQ(array.pCurr(outside), nullptr);
    EXPECT_EQ(array.ExtractAliveAt(outside), nullptr);
    array.RemoveAt(outside);
    array.UpdateAt(outside, Z_Probe(9));
    array.SwapElements(array.GetListPos(0), outside);
  }
  array.SwapElements(array.GetListPos(0), array.GetListPos(1));
  EXPECT_EQ(Show(array), "2 1");
}

TEST_F(Arrays, WalkBothWaysAndAround) {
  Array array;
  Z_ListPos pos;
  EXPECT_TRUE(array.begin() == array.end() && array.rbegin() == array.rend() && array.pCycleF(pos) == nullptr);
  array = Array{new Z_Probe(1), new Z_Probe(2)};
  EXPECT_EQ(std::vector(array.rbegin(), array.rend()), (std::vector{array[1], array[0]}));
  array.Reset(pos);
  // Braces evaluate from left to right, which matters because each call moves pos. The cycling
  // calls wrap at either end, whereas pNext gives null after the last element and pPrev then
  // returns to it.
  EXPECT_EQ((std::vector{array.pCycleF(pos), array.pCycleF(pos), array.pCycleF(pos), array.pCycleB(pos),
                         array.pNext(pos), array.pPrev(pos)}),
            (std::vector<Z_Probe*>{array[0], array[1], array[0], array[1], nullptr, array[1]}));
}

TEST_F(Arrays, InsertAfterEqualElements) {
  OrderedArray array(ST_Ascending);
  for (Z_Probe const& probe : {Z_Probe(2, 'a'), Z_Probe(3), Z_Probe(2, 'b'), Z_Probe(1)}) array.AddElement(probe);
  EXPECT_EQ(Show(array), "1 2a 2b 3");
  // Merges the array with itself, which must end after the four original elements. Each copy lands
  // behind its equals, giving 2a 2b 2a 2b.
  array.AddListSortiert(array);
  // From here on AddElement appends, so the 0 comes last.
  array.SetUnsorted();
  array.AddElement(Z_Probe(0));
  EXPECT_EQ(Show(array), "1 1 2a 2b 2a 2b 3 3 0");
}

TEST_F(Arrays, SearchThroughTheHooks) {
  OrderedArray array{new Z_Probe(2), new Z_Probe(1), new Z_Probe(2)};
  // The search starts at position 1, passes over the 2 at index 0 and moves pos to the hit.
  Z_ListPos pos(1);
  EXPECT_EQ(array.pFindNumber(2, pos), array[2]);
  EXPECT_EQ(pos, Z_ListPos(2));
  EXPECT_EQ(*array.pFind(Z_Probe(1)), array[1]);
  EXPECT_EQ(*array.pFindNCText(L"TWO"), array[0]);
  EXPECT_EQ(*array.pFindNCString(L"two"), array[0]);
  // These two searches heed case. A miss by pFindText comes back as cbefore_begin, so compare with
  // that and not with cend().
  EXPECT_TRUE(array.pFindText(L"TWO") == array.cbefore_begin() && array.pFindString(L"two") != array.cend());
}

// The default probe has number 0, which is what the copied list shows. The other list kind answers
// null.
TEST_F(Arrays, OnlyTheSingleTypeKindCreatesElements) {
  Z_PtrArray<Z_Probe, Z_ListSingleTyp> single;
  single.AddTailV(single.pCreateElement());
  EXPECT_EQ(Show(*Own(single.pCreateCopy(CM_Deep))), "0");
  EXPECT_EQ(Array().pCreateElement(), nullptr);
  EXPECT_TRUE(single.IsKindOf(17) && single.ClassString() == L"17");
}

}  // namespace
}  // namespace test
