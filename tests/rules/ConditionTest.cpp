// Values, terms and whole conditions.
#include "tests/rules/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using namespace Z_Checkup;
using ConditionValues = Quiet;

/// Finds all texts equal, and counts how often it is asked.
struct AllEqual : IComparator {
  int Compare(Z_LStringW const&, Z_LStringW const&) const override { return ++calls, 0; }
  mutable int calls = 0;
};

class Conditions : public Quiet {
 protected:
  Conditions() { values.AddTail(Named(L"x", L"yes")); }

  /// An entry with that result.
  static Z_CheckupObjectEntry* Is(bool result, int combination = EC_None) {
    return NewEntry(CO_Equal, Named(L"x", result ? L"yes" : L"no"), AT_ExpressionCombination{combination});
  }
  static Z_CheckupObjectTerm* Term(std::initializer_list<Z_CheckupObjectEntryBase*> entries,
                                   AT_ExpressionCombination combination = EC_None) {
    auto* term = new Z_CheckupObjectTerm;
    for (auto* entry : entries) term->AddEntry(entry);
    term->SetCombination(combination);
    return term;
  }
  bool Matches(Z_CheckupObject const& tested) { return tested.DoesMatch(values, error); }
  bool Joined(std::initializer_list<Z_CheckupObjectEntryBase*> entries) {
    return Own(Term(entries))->DoesMatch(values, error);
  }

  Z_CheckupItemListe values;
  Z_Error error;
  Z_CheckupObject condition;
  AllEqual const allEqual{};
};

Bytes ValueRecord(int type) {
  return Pack(V(1), X_String(L"Glas"), type, true, 12, 2.5, L"^(ESG|VSG) \\d+", Z_Date(2024, 2, 29), Z_Currency(9.75));
}

/// A term's record up to its first entry.
Bytes TermHead(int combination, int count) { return Pack(V(1), combination, V(1), V(1), count); }

TEST_F(ConditionValues, KeepAllSixValuesAndAnyStoredType) {
  auto const value = Filled<Z_CheckupItem>();
  EXPECT_EQ(Pack(*value), ValueRecord(4));
  ASSERT_TRUE(Load(*value, ValueRecord(6)));
  EXPECT_EQ(Pack(*value), ValueRecord(6));
  EXPECT_FALSE(Z_CheckupItem().IsFilled());
  EXPECT_EQ(Z_CheckupItem::BuildKeyPath(L"Glas", L""), L"Glas");
  EXPECT_EQ(Z_CheckupItem::BuildKeyPath(L"", L"Dicke"), L"\\Dicke");
}

TEST_F(ConditionValues, ItemsCarryNothingAndReadingThemEmpties) {
  Z_CheckupItemListe list;
  list.AddTail(nullptr);
  AddFilled<Z_CheckupItem>(list);
  Z_CheckupItem* value = list.GetElementByPath(L"Glas");
  ASSERT_EQ(value, list[1]);
  EXPECT_EQ(Dump(*Written(*value)), "v1");
  EXPECT_TRUE(Read(*value, MakeItem(1)));
  EXPECT_EQ(Pack(*value), Pack(V(1), X_String(L"Glas"), 0, false, 0, 0.0, L"", Z_Date(), Z_Currency()));

  EXPECT_EQ(list.ClassName(), L"Z_CheckupItemList");
  EXPECT_EQ(Dump(*Written(list)), "");
  EXPECT_TRUE(Read(list, MakeItem(0)));
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Conditions, JoinFromLeftToRight) {
  EXPECT_FALSE(Joined({}));
  EXPECT_TRUE(Joined({Is(true, EC_And), Is(false, EC_Or)}));
  EXPECT_FALSE(Joined({Is(false, EC_Or), Is(true, EC_And)}));
  EXPECT_TRUE(Joined({Is(true), Is(false, EC_And), Is(true, EC_Or)}));
  EXPECT_FALSE(Joined({Is(true), Is(false, EC_Or), Is(false, EC_And)}));
  EXPECT_FALSE(Joined({Is(true), Is(false)}));
  EXPECT_TRUE(Joined({Is(true), Term({Is(false), Is(false, EC_And)}, EC_Or)}));
  EXPECT_FALSE(Joined({Is(false), Term({Is(true), Is(true, EC_Or)}, EC_And)}));
}

TEST_F(Conditions, EvaluateEveryEntryUpToAnUnknownCombination) {
  for (int const combination : {0, 2, 2, 3, 2}) condition.AddEntry(Is(true, combination));
  condition.SetComparator(&allEqual);
  EXPECT_FALSE(Matches(condition));
  EXPECT_EQ(allEqual.calls, 4);
}

TEST_F(Conditions, PrepareTheirPatternsAtEachEvaluation) {
  Z_CheckupObjectEntry* entry = NewEntry(CO_Contains, Named(L"x", L"e"));
  condition.AddEntry(Term({entry}));
  EXPECT_TRUE(Matches(condition));
  entry->GetCheckupItem().SetStringValue(L"x", L"s");
  EXPECT_TRUE(Matches(condition));
}

TEST_F(Conditions, NumberTheirEntriesAndNameTheirFields) {
  Fill(condition);
  EXPECT_EQ(condition.AddEntry(nullptr), -1);
  EXPECT_EQ(condition.AddEntry(new Z_CheckupObjectEntry(L"Breite")), 2);
  EXPECT_EQ(condition.GetEntry(3), nullptr);
  EXPECT_EQ(condition.GetEntry(-1), nullptr);
  Z_String_Set paths;
  EXPECT_TRUE(condition.EnumUsedFields(paths));
  EXPECT_EQ(std::vector(paths.begin(), paths.end()), (std::vector<Z_LStringW>{L"Breite", L"Glas", L"Hoehe"}));
}

TEST_F(Conditions, OnlyAssignmentCarriesTheComparator) {
  condition.AddEntry(Term({Is(false)}));
  condition.SetComparator(&allEqual);
  Z_CheckupObject copy = condition;
  EXPECT_TRUE(Matches(copy));
  EXPECT_TRUE(copy.CopyData(copy));
  EXPECT_TRUE(Matches(copy));
  EXPECT_TRUE(copy.CopyData(condition));
  EXPECT_FALSE(Matches(copy));
  EXPECT_EQ(Pack(copy), Pack(condition));
  ASSERT_TRUE(Load(condition, Pack(copy)));
  EXPECT_FALSE(Matches(condition));
}

TEST_F(Conditions, AnEntryIsCopiedByCloneAndCopyFrom) {
  Z_CheckupObjectEntryList entries;
  AddFilled<Z_CheckupObjectEntry, Z_CheckupObjectEntryFieldToField, Z_CheckupObjectTerm>(entries);
  for (int index = 0; index < 3; ++index) {
    Z_CheckupObjectEntryBase const& source = *entries[index];
    auto const copy = Own(source.Clone());
    copy->CopyFrom(*entries[(index + 1) % 3]);
    EXPECT_EQ(Pack(*copy), Pack(*Own(Z_CheckupObjectEntryBase::CreateEntry(source.ClassName()))));
    copy->CopyFrom(source);
    EXPECT_EQ(Pack(*copy), Pack(source));
    EXPECT_EQ(source.GetArchiveSize(), static_cast<int>(Pack(source.ClassName(), source).size()));
  }
  EXPECT_EQ(Pack(*Own(entries.pCreateCopy(CM_Deep))), Pack(entries));
  entries.SwapElements(0, 2);
  EXPECT_NE(entries[0]->GetTerm(), nullptr);
}

TEST_F(Conditions, ATermMayBeGivenItsOwnPart) {
  Bytes const inner = Pack(*Filled<Z_CheckupObjectTerm>());
  Fill(condition);
  condition.GetTerm().CopyFrom(*condition.GetEntry(1));
  EXPECT_EQ(Pack(condition.GetTerm()), inner);
  condition.AddEntry(Filled<Z_CheckupObjectTerm>().release());
  condition.GetTerm() = *condition.GetEntry(1)->GetTerm();
  EXPECT_EQ(Pack(condition.GetTerm()), inner);
}

TEST_F(Conditions, Record) {
  Fill(condition);
  EXPECT_EQ(Pack(condition), Pack(V(1), TermHead(0, 2), L"Z_CheckupObjectEntry", V(1), 1, V(1), ValueRecord(4), 6,
                                  L"Z_CheckupObjectTerm", TermHead(2, 1), L"Z_CheckupObjectEntryFieldToField", V(1), 2,
                                  V(1), Z_CheckupItem(L"Breite"), Z_CheckupItem(L"Hoehe"), 4));
}

TEST_F(Conditions, EachKindJudgesItsOwnVersionAndKeepsUnknownNumbers) {
  for (auto const& [name, rest] : {std::pair{"CheckupObjectEntry", Pack(ValueRecord(4), 77)},
                                   {"CheckupObjectEntryFieldToField", Pack(ValueRecord(4), ValueRecord(4), -3)},
                                   {"CheckupObjectTerm", Pack(V(1), 0)}}) {
    std::string const kind = name;
    auto const entry = Own(Z_CheckupObjectEntryBase::CreateEntry(L"Z_" + std::wstring(kind.begin(), kind.end())));
    ASSERT_TRUE(Load(*entry, Pack(V(1), 9, V(2), rest)));
    EXPECT_EQ(Pack(*entry), Pack(V(1), 9, V(1), rest));
    Lines const lines = messages.Take();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(lines[0].starts_with("Z_" + kind + ": archive version 2 is outside 1 to 1 (Vitrea\\Z" + kind + ","))
        << lines[0];
  }
}

TEST_F(Conditions, AnUnknownEntryClassFailsTheArchive) {
  Bytes const entry = Pack(L"Z_CheckupObjectEntry", *Own(Is(true)));
  Z_Archive archive(Pack(V(1), TermHead(0, 4), entry, entry, L"z_checkupobjectentry", *Own(Is(true)), entry));
  condition.LoadFromArchive(archive, nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(messages.Take().size(), 1U);
  EXPECT_EQ(condition.GetEntryCount(), 2);
}

TEST_F(Conditions, MoreThan256LevelsFailLoadingAndStoring) {
  auto const nested = [](int levels) {
    Z_Archive archive;
    archive.StoreUByte(1);
    Bytes const level = Pack(TermHead(0, 1), L"Z_CheckupObjectTerm");
    while (--levels > 0) archive.StoreBytes(level);
    archive.StoreBytes(TermHead(0, 0));
    return Bytes(archive.Bytes().begin(), archive.Bytes().end());
  };
  for (int const levels : {257, 50'000}) {
    EXPECT_FALSE(Load(condition, nested(levels)));
    EXPECT_EQ(messages.Take().size(), 1U);
  }
  ASSERT_TRUE(Load(condition, nested(256)));
  EXPECT_EQ(Pack(condition), nested(256));

  Z_GlasProduktValidator validator;
  validator.GetCheckupObjectForChange().AddEntry(new Z_CheckupObjectTerm(condition.GetTerm()));
  EXPECT_EQ(Written(validator), nullptr);
  EXPECT_EQ(messages.Take().size(), 1U);
}

}  // namespace
}  // namespace test
