/*
 * Exercises the product group tree through one small sample tree that the fixture rebuilds for
 * each test. The tests look up positions by key, change the tree, and compare the outcome either
 * as a text made by Shape or as archive bytes made by Pack. A position is passed by reference to
 * the calls that remove a group, which step it back, so later checks depend on the order of the
 * calls before them.
 */
#include "tests/products/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using Tree = Z_GlasProduktgruppenTree;

/// The texts in walk order, each with its children in parentheses.
std::string Shape(Tree const& tree, Z_TListPos const& pos) {
  // The recursion goes one call deeper per tree level, so this suits the small trees here and not
  // the chains of the depth test.
  std::string text = tree.pCurr(pos)->GetTreeText().ToUtf8();
  Z_TListPos child;
  // A null from pChild marks the end of the children. The opening parenthesis comes with the first
  // child and the closing one from HasChilds, so both must agree about whether there are children.
  for (int index = 0; tree.pChild(pos, index, child) != nullptr; ++index)
    text.append(index == 0 ? "(" : " ").append(Shape(tree, child));
  return tree.HasChilds(pos) ? text + ")" : text;
}

// A default position makes pNext start at the first root. Further roots do not show up in the
// text, which is why some tests check Anzahl as well.
std::string Shape(Tree const& tree) {
  Z_TListPos root;
  return tree.pNext(root) != nullptr ? Shape(tree, root) : "";
}

// The raw pointer goes straight into a tree call and is not deleted by the tests. The group gets
// no key here, so At cannot look it up by a number of the test's choosing.
Z_GlasProduktgruppe* Group(Z_LStringW const& text) {
  auto* group = new Z_GlasProduktgruppe;
  group->SetTreeText(text);
  return group;
}

class GroupTrees : public Quiet {
 protected:
  GroupTrees() { Fill(tree); }
  // The result of pFindKey is not checked, so an unknown key such as 99 gives the position as the
  // failed lookup leaves it.
  Z_TListPos At(int key) {
    Z_TListPos pos;
    tree.pFindKey(Z_ID(key), pos);
    return pos;
  }

  Tree tree;
};

TEST_F(GroupTrees, Layouts) {
  EXPECT_EQ(Pack(*Filled<Z_GlasProduktgruppe>()), Pack(V(1), Z_ID(1), Z_ID(2), L"text", L"550\\text", 1, 4));
  EXPECT_EQ(Pack(Tree()), Pack(V(1), 0));
  // A standard tree holds one system group. Its path is the root key as text, 450, and not the
  // root's text.
  EXPECT_EQ(Pack(Tree(true, L"Std")), Pack(V(1), 1, 0, V(1), Z_ID(450), Z_ID(), L"Std", L"450", 1, 0));
  // Each group is stored behind the number of its children. The stored sequence 3, 1, 0, 0, 0 in
  // walk order is enough to rebuild the shape.
  auto const node = [&](int children, int key) { return Pack(children, *tree.pCurr(At(key))); };
  EXPECT_EQ(Pack(tree), Pack(V(1), 5, node(3, 550), node(1, 1), node(0, 11), node(0, 2), node(0, 3)));
}

TEST_F(GroupTrees, WalkBothWaysAndKnowTheirSiblings) {
  Z_LStringW backward;
  // From a default position pPrev starts at the last group. The walk order Root, A, A1, B, C
  // therefore reads C, B, A1, A, Root.
  for (Z_TListPos pos; tree.pPrev(pos) != nullptr;) backward += tree.pCurr(pos)->GetTreeText();
  EXPECT_EQ(backward, L"CBA1ARoot");
  // Each row is key, first, last. The root counts as neither, the sole child 11 as both, and the
  // unknown key 99 as neither.
  for (auto const [key, first, last] :
       {std::array{550, 0, 0}, {1, 1, 0}, {11, 1, 1}, {2, 0, 0}, {3, 0, 1}, {99, 0, 0}}) {
    EXPECT_EQ(tree.IsFirstChild(At(key)), first == 1) << key;
    EXPECT_EQ(tree.IsLastChild(At(key)), last == 1) << key;
  }
}

TEST_F(GroupTrees, MoveGroupsButNeverBelowThemselves) {
  // A cannot go below its own child A1, so this leaves the tree as it was. The next move takes A
  // together with A1 below C.
  tree.Move(At(1), At(11));
  tree.Move(At(1), At(3));
  // C changes places with B and is then in front, so the same request fails the second time.
  EXPECT_TRUE(tree.MoveChildPosition(At(3), true));
  EXPECT_FALSE(tree.MoveChildPosition(At(3), true));
  // Add places D beside C, right after it, where AddChild would place it below.
  tree.Add(At(3), Group(L"D"));
  EXPECT_EQ(Shape(tree), "Root(C(A(A1)) D B)");
}

TEST_F(GroupTrees, RemoveWholeBranchesAndStepBack) {
  Z_TListPos pos = At(2);
  // After the removal the position stands on the group that came before B in walk order, which is
  // A1 and not the sibling A.
  tree.RemoveAt(pos);
  EXPECT_EQ(pos, At(11));
  Z_GlasProduktgruppeListe extracted;
  pos = At(1);
  // The whole branch moves into the list, with A1 at index 1 behind its parent, and the position
  // steps back to the root.
  EXPECT_EQ(tree.ExtractAliveAt(pos, extracted)->GetTreeText(), L"A");
  EXPECT_EQ(Shape(tree), "Root(C)");
  Z_ListPos place;
  EXPECT_EQ(extracted.GetElement(Z_ID(11), place), extracted[1]);
  EXPECT_EQ(place, Z_ListPos(1));
  // The position is on the root by now, so this takes C along and leaves the tree empty. The
  // position is then unusable, and each of the calls below has to throw.
  tree.RemoveAt(pos);
  EXPECT_EQ(tree.Anzahl(), 0);
  EXPECT_THROW(tree.RemoveAt(pos), Z_NullPtrException);
  EXPECT_THROW(tree.ExtractAliveAt(pos, extracted), Z_NullPtrException);
  EXPECT_THROW(tree.UpdateAt(pos, nullptr, false), Z_NullPtrException);
}

TEST_F(GroupTrees, AReplacementTakesThePlaceOfTheOldGroup) {
  Z_TListPos pos = At(2);
  tree.UpdateAt(pos, Group(L"X"), false);
  pos = At(1);
  // With true the new group inherits the children of the old one, so A1 stays below Y.
  tree.UpdateAt(pos, Group(L"Y"), true);
  EXPECT_EQ(Shape(tree), "Root(Y(A1) X C)");
  // The replacement is itself a child of the group being replaced, so it has to survive the
  // removal of that group's branch.
  tree.UpdateAt(pos, tree.pChild(pos, 0), false);
  EXPECT_EQ(Shape(tree), "Root(A1 X C)");
  pos = At(550);
  tree.UpdateAt(pos, Group(L"Z"), false);
  EXPECT_TRUE(Shape(tree) == "Z" && tree.Anzahl() == 1);
}

TEST_F(GroupTrees, MergeWhatTheyLackByPath) {
  Tree const source = tree;
  Z_TListPos pos = At(1);
  tree.RemoveAt(pos);
  // Rank 7 on B makes the siblings' highest rank differ from that of the last child C, which is 2.
  // The merged group must get 7 + 1 = 8.
  tree.pCurr(At(2))->SetRang(7);
  // The first merge brings A and A1 back. The second finds their paths present, and merging the
  // tree with itself or with null adds nothing.
  for (auto const* other : std::initializer_list<Tree const*>{&source, &source, &tree, nullptr}) tree.MergeTree(other);
  EXPECT_EQ(Shape(tree), "Root(B C A(A1))");
  Z_GlasProduktgruppe const* merged = tree.pFindPath(L"550\\A", pos);
  EXPECT_EQ(merged->GetRang(), 8);
  EXPECT_NE(merged->GetZid(), Z_ID(1));
  EXPECT_EQ(Pack(tree.pChild(pos, 0)->GetParentId(), tree.pChild(pos, 0)->GetRang()), Pack(merged->GetZid(), 0));

  Tree standard(true, L"Std");
  // The paths of the source begin with 550 and this root's path is 450, so nothing is taken over.
  standard.MergeTree(&source);
  EXPECT_EQ(Shape(standard), "Std");
}

TEST_F(GroupTrees, RenamingTheRootRewritesThePathsButNoKey) {
  // The root keeps its key 550 while its path and those of the groups below now begin with 450.
  tree.ReplaceRootText(L"New", Z_ID(450));
  EXPECT_EQ(Pack(*tree.pRoot()), Pack(V(1), Z_ID(550), Z_ID(), L"New", L"450", 1, 0));
  EXPECT_EQ(tree.pCurr(At(11))->GetTreePath(), L"450\\A\\A1");
}

TEST_F(GroupTrees, OnlyARootKeyAtTheHeadOfAPathIsReplaced) {
  // The head must match as a whole: 550 inside a later part stays, and 5500 is not taken for 550.
  for (auto const [path, shown] :
       {std::array{L"550", L"Glas"}, {L"450\\Typ 550\\450", L"Glas\\Typ 550\\450"}, {L"5500\\550", L"5500\\550"}}) {
    Z_GlasProduktgruppe group;
    group.SetTreePath(path);
    EXPECT_EQ(group.GetTTreePath(L"Glas"), shown);
    EXPECT_EQ(group.GetTTreePath(L""), path);
  }
}

TEST_F(GroupTrees, CreateCopyRenewsTheKeysAndTakesTheFirstRootOnly) {
  tree.AddChild(tree.AddRoot(Group(L"Second")), Group(L"S1"));
  Tree copy(true, L"Std");
  // Copying a tree onto itself must leave it unchanged, since the next line copies from it again.
  tree.CreateCopy(&tree);
  tree.CreateCopy(&copy);
  EXPECT_TRUE(Shape(copy) == "Root(A(A1) B C)" && copy.Anzahl() == 5);
  Z_TListPos pos;
  EXPECT_EQ(copy.pFindKey(Z_ID(550), pos), nullptr);
  // The path still begins with 550 and A1 still names 1 as its parent, both as in the source.
  EXPECT_EQ(copy.pFindPath(L"550\\A\\A1", pos)->GetParentId(), Z_ID(1));
  EXPECT_TRUE(Load(copy, Pack(tree)));
  EXPECT_EQ(copy.Anzahl(), 5);
}

TEST_F(GroupTrees, MayBeOfAnyDepthButAreArchivedTo256Levels) {
  // 256 is the deepest chain that is stored whole and 257 the first that is cut. At 100,000
  // levels, code that recurses once per level would risk running out of stack.
  for (int const depth : {256, 257, 100'000}) {
    Tree chain, loaded;
    Z_TListPos pos = chain.AddRoot(Group(L""));
    for (int level = 1; level < depth; ++level) pos = chain.AddChild(pos, Group(L""));
    EXPECT_EQ(Load(loaded, Pack(Tree(chain))), depth == 256);
    // A chain that is too deep fails to load but still delivers its first 256 levels.
    EXPECT_EQ(loaded.Anzahl(), 256);
    EXPECT_EQ(messages.Take().size(), depth == 256 ? 0U : 2U);  // one from storing and one from loading
  }
}

}  // namespace
}  // namespace test
