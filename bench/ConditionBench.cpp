// Evaluates a condition of 20 entries, five of them with patterns, against 50 values. Only the first evaluation may
// allocate.
#include <benchmark/benchmark.h>

#include "Vitrea/rules/ZCheckupObject.h"
#include "tests/support/Allocations.h"

namespace {

using namespace Z_Checkup;

// Builds fifty values and a condition that they satisfy, then times DoesMatch on that pair. One
// evaluation runs before the timed loop, and inside it the allocation count is read before and
// after each call. A false result or a single counted allocation turns the run into an error.
constexpr int kValues = 50;
constexpr int kFirstText = 40;

Z_LStringW Path(int index) { return Z_CheckupItem::BuildKeyPath(L"Produkt", L"Wert" + MakeString(index)); }

/// Numbers, and from kFirstText on texts.
void FillValues(Z_CheckupItemListe& values) {
  for (int index = 0; index < kValues; ++index) {
    Z_CheckupItem value;
    if (index < kFirstText) {
      value.SetDoubleValue(Path(index), 100.0 * index);
    } else {
      value.SetStringValue(Path(index), L"VSG 8 Wärmeschutz");
    }
    values.AddTail(value);
  }
}

// The returned item is part of the entry that the condition now holds, so callers fill in path and
// constant after the entry was added.
Z_CheckupItem& AddEntry(Z_CheckupObject& condition, AT_CompareOperation operation) {
  auto* entry = new Z_CheckupObjectEntry;
  entry->SetOperation(operation);
  entry->SetCombination(EC_And);
  condition.AddEntry(entry);
  return entry->GetCheckupItem();
}

/// Every entry holds.
void FillCondition(Z_CheckupObject& condition) {
  // The largest value compared here is that of Path(36), 3600, which is still below 6000.
  for (int index = 0; index < 13; ++index) AddEntry(condition, CO_Less).SetDoubleValue(Path(3 * index), 6000.0);
  int index = kFirstText;
  // The first element fixes the type of the list, which the bare braces after it could not do.
  for (auto const& [operation, constant] : {std::pair{CO_MatchRegExp, L"^(ESG|VSG) \\d+"},
                                            {CO_NoMatchRegExp, L"Ornament|Draht"},
                                            {CO_Equal, L"vsg ? *"},
                                            {CO_Contains, L"wärme"},
                                            {CO_NotContains, L"Schall"},
                                            {CO_InList, L"Float 4;ESG 6;VSG 8 Wärmeschutz"},
                                            {CO_NotEqual, L"Float 4"}}) {
    AddEntry(condition, operation).SetStringValue(Path(index++), constant);
  }
}

void EvaluateCondition(benchmark::State& state) {
  Z_CheckupItemListe values;
  Z_CheckupObject condition;
  Z_Error error;
  FillValues(values);
  FillCondition(condition);
  // Patterns are compiled during this call, so the loop measures only repeated evaluations.
  bool matches = condition.DoesMatch(values, error);
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::size_t const before = test::AllocationCount();
    // DoesMatch stands on the left of && so that it still runs after an earlier result was false.
    matches = condition.DoesMatch(values, error) && matches;
    allocations += test::AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (!matches) state.SkipWithError("the condition does not match");
  if (allocations != 0) state.SkipWithError("an evaluation after the first one allocated");
}
BENCHMARK(EvaluateCondition)->Unit(benchmark::kMicrosecond);

}  // namespace
