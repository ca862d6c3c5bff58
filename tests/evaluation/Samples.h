#pragma once

#include "Vitrea/evaluation/ZEvaluationInputDaten.h"
#include "Vitrea/evaluation/ZEvaluationOutputDaten.h"
#include "Vitrea/evaluation/ZGlasRequestInSprosse.h"
#include "Vitrea/evaluation/ZGlasRequestProdukt.h"
#include "tests/products/Samples.h"

void Fill(Z_EvaluationScheibe& pane);
void Fill(Z_EvaluationSprosse& muntin);
void Fill(Z_EvaluationStufe& step);
/// Loads InputRecord(2).
void Fill(Z_EvaluationInputDaten& input);
/// Without a time sequence, which writing would take away.
void Fill(Z_EvaluationArtikel& article);
void Fill(Z_EvaluationOutputDaten& result);
/// Every flag is set.
void Fill(Z_GlasRequestProdukt& request);
/// Every flag is set.
void Fill(Z_GlasRequestInSprosse& request);

namespace test {

/// The record of an input with three panes, two cavities, a muntin and a step, in that version.
Bytes InputRecord(int version);

// The library has no writers for the input. These play the part of the evaluation's caller, through the getters.
Bytes RecordOf(Z_EvaluationScheibe const& pane);
Bytes RecordOf(Z_EvaluationSprosse const& muntin);
Bytes RecordOf(Z_EvaluationStufe const& step);
template <class Row>
Bytes RecordOf(vitrea::InputList<Row> const& list) {
  Z_Archive archive(Pack(V(1), list.Anzahl()));
  for (Row const* row : list) archive.StoreBytes(RecordOf(*row));
  return {archive.Bytes().begin(), archive.Bytes().end()};
}
Bytes RecordOf(Z_EvaluationInputDaten const& input);
void WriteInput(Z_EvaluationInputDaten const& input, Z_ExchangeItemClass& item);

Subjects EvaluationSubjects();

}  // namespace test
