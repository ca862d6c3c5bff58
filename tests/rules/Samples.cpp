/*
 * Builds the sample objects for the rule classes and lists those classes as subjects for the
 * shared tests. The Fill overloads nest: a rule fills its limitations and validators, a limitation
 * fills its results, and a condition fills its entries. Fields that could be confused mostly get
 * different values, so that a swapped or lost one shows in a comparison. Named and NewEntry build
 * single values and comparisons for tests that need only those, while RuleSubjects ties the
 * classes to the traits in which they differ.
 */
#include "tests/rules/Samples.h"

#include "tests/prices/Samples.h"

using namespace test;
using namespace Z_Checkup;

namespace {

// One body serves the six overloads of Named, because the setter comes in as a pointer to member.
// Such a pointer carries no default arguments and cannot be deduced from an overloaded name, so
// each setter used here must have a single form that takes path and value.
template <class Setter, class T>
Z_CheckupItem MadeBy(Setter setter, Z_LStringW const& path, T const& value) {
  Z_CheckupItem item;
  (item.*setter)(path, value);
  return item;
}

// Fills what limitations and validators have in common. The callers pass different numbers (4 and
// 9, 3 and 7), so that the two kinds of part cannot be mistaken for each other.
void FillPart(vitrea::ConditionalPart& part, int key, int component) {
  part.SetZid(Z_ID(key));
  part.SetKomponente(AT_ProduktKomponenteDef{component});
  part.SetKurzBez(L"kurz");
  part.SetLangBez(L"lang");
  Fill(part.GetCheckupObjectForChange());
}

/// Its item carries none of its values.
Subject ValueSubject() {
  return SubjectOf<Z_CheckupItem>(
      {.source = "ZCheckupItem", .noItem = "Z_CheckupItem-ExchangeClass invalid!", .formsDiffer = true});
}

/// It has no record.
Subject ValueListSubject() {
  Subject subject = ListOf<Z_CheckupItemListe, Inherited(kRecord, "it lives in memory only"), Z_CheckupItem>(
      {.noItem = "Z_CheckupItemListe-ExchangeClass invalid!"});
  // ListOf builds a complete subject, so what does not apply is taken out afterwards: without a
  // record there is nothing to size, store or load.
  subject.traits.badChild.reset();
  subject.size = nullptr;
  subject.store = nullptr;
  subject.load = nullptr;
  return subject;
}

template <class Entry>
Subject EntrySubject() {
  // The type of a pointer to member names the class that declares the member. That lets the check
  // tell an own GetArchiveSize from an inherited one and stop the build for an entry type that
  // lacks it.
  static_assert(OwnMember<Entry>(&Entry::GetArchiveSize), "an entry's size with its tag is its own");
  return SubjectOf<Entry, Inherited(kSize, "it sizes by the kind's GetArchiveSize")>(
      {.source = "ZCheckupObjectEntryBase", .clonesEmpty = true});
}

}  // namespace

Z_CheckupItem test::Named(Z_LStringW const& path, bool value) {
  return MadeBy(&Z_CheckupItem::SetBoolValue, path, value);
}

Z_CheckupItem test::Named(Z_LStringW const& path, int value) {
  return MadeBy(&Z_CheckupItem::SetInt32Value, path, value);
}

Z_CheckupItem test::Named(Z_LStringW const& path, double value) {
  return MadeBy(&Z_CheckupItem::SetDoubleValue, path, value);
}

// String literals depend on this overload. Without it the pointer would convert to bool, since a
// built-in conversion wins over one to a class type, and the text would silently become true.
Z_CheckupItem test::Named(Z_LStringW const& path, wchar_t const* value) {
  return MadeBy(&Z_CheckupItem::SetStringValue, path, value);
}

Z_CheckupItem test::Named(Z_LStringW const& path, Z_Date value) {
  return MadeBy(&Z_CheckupItem::SetDateValue, path, value);
}

Z_CheckupItem test::Named(Z_LStringW const& path, Z_Currency value) {
  return MadeBy(&Z_CheckupItem::SetCurrencyValue, path, value);
}

// The caller owns the returned entry until it hands it to a term.
Z_CheckupObjectEntry* test::NewEntry(AT_CompareOperation operation, Z_CheckupItem const& constant,
                                     AT_ExpressionCombination combination) {
  auto* entry = new Z_CheckupObjectEntry;
  entry->GetCheckupItem() = constant;
  entry->SetOperation(operation);
  entry->SetCombination(combination);
  return entry;
}

void Fill(Z_CheckupItem& value) {
  value.SetBoolValue(L"", true);
  value.SetInt32Value(L"", 12);
  value.SetDoubleValue(L"", 2.5);
  value.SetDateValue(L"", Z_Date(2024, 2, 29));
  value.SetCurrencyValue(L"", Z_Currency(9.75));
  // Must stay the last call, since the text is to be the current value. It is a pattern, which
  // suits the CO_MatchRegExp of the entry below: "VSG 8" would match, "Float 8" would not.
  value.SetStringValue(L"Glas", L"^(ESG|VSG) \\d+");
}

void Fill(Z_CheckupObjectEntry& entry) {
  entry.SetCombination(EC_And);
  Fill(entry.GetCheckupItem());
  entry.SetOperation(CO_MatchRegExp);
}

void Fill(Z_CheckupObjectEntryFieldToField& entry) {
  entry.SetCombination(EC_Or);
  entry.GetLhsCheckupItem() = Z_CheckupItem(L"Breite");
  entry.GetRhsCheckupItem() = Z_CheckupItem(L"Hoehe");
  entry.SetOperation(CO_Greater);
}

void Fill(Z_CheckupObjectTerm& term) {
  term.SetCombination(EC_Or);
  // The term takes over the raw pointer. Without release the temporary owner would delete the
  // entry at the end of the statement.
  term.AddEntry(Filled<Z_CheckupObjectEntryFieldToField>().release());
}

// The field-to-field entry is not added here but comes inside the term, which makes the condition
// two levels deep.
void Fill(Z_CheckupObject& condition) {
  condition.AddEntry(Filled<Z_CheckupObjectEntry>().release());
  condition.AddEntry(Filled<Z_CheckupObjectTerm>().release());
}

void Fill(Z_GlasLimitationResult& result) {
  result.SetZid(Z_ID(5));
  result.SetKomponente(AT_ProduktKomponenteDef{15});
  result.SetBezeichnung(L"bez");
  result.SetResultReaktion(AT_GlasResultReaktionDef{1});
  result.GetEntryListeForChange() = {Z_ID(6), Z_ID(7)};
  result.GetDickenListeForChange() = {4.0, 6.5};
  result.GetEnumListeForChange() = {8};
}

void Fill(Z_GlasProduktLimitation& limitation) {
  FillPart(limitation, 4, 9);
  AddFilled<Z_GlasLimitationResult>(limitation.GetResultListeForChange());
}

void Fill(Z_GlasProduktValidator& validator) {
  FillPart(validator, 3, 7);
  validator.SetReaktion(AT_ValidatorReaktionDef{3});
  FillTexts(validator.GetMeldungsTexteForChange(), L"meldung");
}

void Fill(Z_GlasProduktRegel& rule) {
  FillEntry(rule);
  rule.SetAktiv(true);
  rule.SetAufbauart(PAA_Dreifach);
  AddFilled<Z_GlasProduktLimitation>(rule.GetLimitationListeForChange());
  AddFilled<Z_GlasProduktValidator>(rule.GetAufbauValidatorListeForChange());
  // Holds a bare validator with only a key, unlike the filled one in the list above, so that
  // mixing up the two lists would show.
  rule.GetAuswertungsValidatorListeForChange().AddTail(new Z_GlasProduktValidator(Z_ID(10)));
}

void Fill(Z_GlasSondererlaubnis& permission) {
  permission.SetZid(Z_ID(1));
  permission.SetUserId(Z_ID(2));
  permission.SetUserPassword(L"sesam");
  permission.SetUserShortName(L"kurz");
  permission.SetUserName(L"name");
}

// Most classes appear twice, once alone and once in their list. The entry list names three child
// types because its children may be of different kinds.
Subjects test::RuleSubjects() {
  return {
      ValueSubject(),
      ValueListSubject(),
      EntrySubject<Z_CheckupObjectEntry>(),
      EntrySubject<Z_CheckupObjectEntryFieldToField>(),
      EntrySubject<Z_CheckupObjectTerm>(),
      ListOf<Z_CheckupObjectEntryList, Z_CheckupObjectEntry, Z_CheckupObjectEntryFieldToField, Z_CheckupObjectTerm>(
          {"ZCheckupObjectEntryBase"}),
      SubjectOf<Z_CheckupObject>({"ZCheckupObject"}),
      SubjectOf<Z_GlasLimitationResult>({.source = "ZGlasLimitationResult", .readerAppends = true}),
      ListOf<Z_GlasLimitationResultListe, Z_GlasLimitationResult, Z_GlasLimitationResult>({"ZGlasLimitationResult"}),
      SubjectOf<Z_GlasProduktLimitation>({"ZGlasProduktLimitation"}),
      ListOf<Z_GlasProduktLimitationListe, Z_GlasProduktLimitation>({"ZGlasProduktLimitation"}),
      SubjectOf<Z_GlasProduktValidator>({"ZGlasProduktValidator"}),
      ListOf<Z_GlasProduktValidatorListe, Z_GlasProduktValidator>({"ZGlasProduktValidator"}),
      SubjectOf<Z_GlasProduktRegel>({"ZGlasProduktRegel"}),
      ListOf<Z_GlasProduktRegelListe, Z_GlasProduktRegel>({"ZGlasProduktRegel"}),
      SubjectOf<Z_GlasSondererlaubnis>({"ZGlasSondererlaubnis"}),
      ListOf<Z_GlasSondererlaubnisListe, Z_GlasSondererlaubnis, Z_GlasSondererlaubnis>({"ZGlasSondererlaubnis"}),
  };
}
