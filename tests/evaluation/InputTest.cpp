// The evaluation input: its archive record and its exchange item.
#include "Vitrea/prices/ZGlasStufenZuschlag.h"
#include "tests/evaluation/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

// Feeds the evaluation input from an archive record or an exchange item and compares the record
// that it then gives. The fixture writes a filled input into `sample`. Tests derive variants of it
// with Replacing and WithBuildUp and read them with Take, which returns the keys reported as
// missing. Reading an item appends to the lists and can leave earlier values in place, so a test
// either relies on that or starts over with TakeAfresh. The shared contract tests are run here for
// the evaluation subjects as well.
INSTANTIATE_TEST_SUITE_P(Evaluation, Contract, testing::ValuesIn(EvaluationSubjects()),
                         testing::PrintToStringParamName());

using Input = Z_EvaluationInputDaten;
using Numbers = Z_Real_Array<double>;
using Content = std::optional<Z_ExchangeValue::Content>;

void CopyReplacing(Z_ExchangeNode const& source, Z_ExchangeNode& target, Z_LStringW const& key,
                   Content const& content) {
  for (int index = 0; index < source.GetCount(); ++index) {
    Z_ExchangeItem const& child = *source.GetItemByIdx(index);
    // The name is compared before the kind of child, so a whole item or list can also be replaced
    // by a plain value.
    if (child.GetName() == key) {
      if (content) target.AddItem(new Z_ExchangeValue(key, *content));
    } else if (child.GetExchangeValue() != nullptr) {
      target.AddItem(child.Clone());
    } else {
      // A child without a value is rebuilt instead of cloned, so that matches deeper down are
      // reached. A rebuilt plain item gets version 0, whatever the source had.
      std::unique_ptr<Z_ExchangeNode> node = MakeItem(0, {}, child.GetName());
      // A list must stay a list, or readers that ask for a sequence of that name would no longer
      // find it.
      if (child.GetExchangeItemSequence() != nullptr) node = std::make_unique<Z_ExchangeItemSequence>(child.GetName());
      CopyReplacing(static_cast<Z_ExchangeNode const&>(child), *node, key, content);
      target.AddItem(std::move(node));
    }
  }
}

/// A copy in which everything of that name, at any depth, is this value or is left out.
Item Replacing(Item const& item, Z_LStringW const& key, Content const& content = {}) {
  Item copy = MakeItem(0);
  CopyReplacing(*item, *copy, key, content);
  return copy;
}

class Inputs : public Quiet {
 protected:
  /// Notes each error at the moment that it is asked to handle it.
  struct Collector : Z_Error {
    // It looks at the newest error alone. The list of keys is therefore complete only if the
    // reader asks for handling after each error, not once at the end.
    void HandleErrors() override {
      EXPECT_EQ(GetCode(Anzahl() - 1), L"ZAF_ERR_MISSING_XVALUE");
      keys.push_back(GetKey(Anzahl() - 1).ToUtf8());
    }
    Lines keys;
  };

  Inputs() { WriteInput(*Filled<Input>(), *sample); }

  /// Reads the item into `input` and gives the keys reported as missing.
  Lines Take(Item const& item) {
    Collector error;
    bool const complete = input.TakeExchangeItemData(*item, error);
    // The return value and the reports must agree: reading is complete exactly when no key was
    // missing.
    EXPECT_EQ(complete, error.keys.empty());
    return error.keys;
  }
  Lines TakeAfresh(Item const& item) {
    // A new input is needed, because rows and values of an earlier reading would otherwise remain.
    input = Input();
    return Take(item);
  }
  Item WithBuildUp(std::initializer_list<Item> layers) const {
    // Removes the panes and cavities but keeps the empty list `scheibenaufbau`, which then takes
    // the given layers in their order. The layers are cloned, because the list keeps what is added
    // and the caller still holds its own.
    Item item = Replacing(Replacing(sample, L"scheibe"), L"szr");
    for (Item const& layer : layers) item->GetItemSequence(L"scheibenaufbau")->AddItem(layer->Clone());
    return item;
  }
  // The name can be changed to test how a layer with another spelling is treated.
  static Item Pane(Z_LStringW const& name = L"scheibe") {
    return MakeItem(0, {{L"sckey", X_String(L"A")}, {L"scdicke", X_Double(4)}}, name);
  }
  static Item Cavity(Z_LStringW const& gas) {
    return MakeItem(0, {{L"szgaskey", X_String(gas)}, {L"szdicke", X_Double(16)}}, L"szr");
  }

  Item const sample = MakeItem(0);
  Input input;
};

/// The record of an input on which nothing but the lists and the keys of stepped glass is set.
Bytes EmptyRecord(Bytes const& panes, Bytes const& steppedKeys, Bytes const& muntins, Bytes const& steps) {
  Bytes const noChange = Pack(0, 0.0, 0.0, 0.0);
  // The block of four zeros is stored twice, once before the muntins and once before the steps.
  return Pack(V(2), L"", L"", 2, panes, L"", 0, L"", L"", L"", L"", false, false, steppedKeys, 0.0, 0.0, 0.0, 0, 0, 1,
              1, 0.0, false, noChange, muntins, noChange, steps);
}

TEST_F(Inputs, RecordReplacesWhatWasHeld) {
  // Fills the lists first, so that the record has something to replace. Appending would show up as
  // extra rows.
  Take(sample);
  ASSERT_TRUE(Load(input, InputRecord(2)));
  EXPECT_EQ(RecordOf(input), InputRecord(2));
  EXPECT_EQ(input.GetKalkUmfang(), 2.5);
  // Reading the sample item had set this flag. Loading a record clears it.
  EXPECT_FALSE(input.GetStufenGlas());
  EXPECT_EQ(input.ClassName(), L"Z_EvaluationInputData");

  ASSERT_TRUE(Load(input, InputRecord(1)));
  // After a version 1 record the list of steps is empty, but the keys gsv and kab are still there.
  EXPECT_EQ(input.GetStufenListe()->Anzahl(), 0);
  EXPECT_EQ(input.GetGlasStufenVerbundKey() + input.GetKantenBearbeitungKey(), L"gsvkab");
  EXPECT_EQ(input.GetSprossenModellZuschlagSatz(), 18.0);

  // A version outside the range does not count as a failed load: the call returns true and leaves
  // a message.
  EXPECT_TRUE(Load(input, InputRecord(0)));
  EXPECT_TRUE(messages.Take().at(0).starts_with("Z_EvaluationInputData: archive version 0 is outside 1 to 2"));
}

TEST_F(Inputs, SetEmptyKeepsTheListsAndTheKeysOfSteppedGlass) {
  Bytes const none = Pack(V(1), 0);
  EXPECT_EQ(RecordOf(input), EmptyRecord(none, Pack(L"", L"", L""), none, none));
  // One pane, one muntin and one step are read, so the expected record below holds one row of each
  // next to the three kept keys.
  Take(WithBuildUp({Pane(), Cavity(L"gas")}));
  input.SetEmpty();
  EXPECT_EQ(RecordOf(input), EmptyRecord(Pack(V(1), 1, V(1), L"A", 4.0, false), Pack(L"ref", L"gsv", L"kab"),
                                         Pack(V(1), 1, RecordOf(*Filled<Z_EvaluationSprosse>())),
                                         Pack(V(1), 1, RecordOf(*Filled<Z_EvaluationStufe>()))));
  EXPECT_FALSE(input.GetStufenGlas());
}

TEST_F(Inputs, ListKeepsTheRowsThatWereReadWhole) {
  Z_EvaluationScheibeListe panes;
  // The count promises two rows, but the bytes end inside the second. Loading fails, and the first
  // row stays.
  EXPECT_FALSE(Load(panes, Pack(V(1), 2, V(1), L"A", 4.0, true, V(1), L"B")));
  EXPECT_EQ(messages.Take().size(), 1U);
  EXPECT_EQ(panes.Anzahl(), 1);
  // A negative count is read as an empty list. It succeeds and drops the row held before.
  EXPECT_TRUE(Load(panes, Pack(V(1), -1)));
  EXPECT_EQ(panes.GetElementByIdx(0), nullptr);
}

TEST_F(Inputs, CopyHasElementsOfItsOwnWithTheSameAttachments) {
  Z_GlasStufenZuschlag surcharge;
  Fill(input);
  input.GetStufenListeForChange()->GetElementByIdx(0)->SetStufenZuschlag(&surcharge);
  Input const copy = input;
  // Removing the rows of the original shows that the copy owns its elements. The attached
  // surcharge is shared by pointer and is not duplicated.
  input.GetStufenListeForChange()->RemoveAll();
  EXPECT_EQ(copy.GetStufenListe()->GetElementByIdx(0)->GetStufenZuschlag(), &surcharge);
}

TEST_F(Inputs, ItemFillsEveryFieldAndAppends) {
  EXPECT_EQ(Take(sample), Lines());
  EXPECT_EQ(RecordOf(input), InputRecord(2));
  EXPECT_TRUE(input.GetStufenGlas());
  EXPECT_FALSE(input.TransferBinaryData());
  // A second reading adds to the lists: three panes become six, and the widths 16 and 12 appear
  // twice. Plain fields are simply overwritten.
  Take(sample);
  EXPECT_EQ(input.GetScheibenListe()->Anzahl(), 6);
  EXPECT_EQ(input.GetSZRDickenListe(), Numbers({16, 12, 16, 12}));
  EXPECT_EQ(input.GetSprossenListe()->Anzahl(), 2);
  EXPECT_EQ(input.GetStufenListe()->Anzahl(), 2);
}

TEST_F(Inputs, MandatoryValueThatIsAbsentNullOrOfAnotherTypeIsReportedEachTime) {
  // The number says how often the key is reported. The sample has three panes and two cavities,
  // yet `szgaskey` counts once, because the gas is required of the second layer alone.
  std::pair<wchar_t const*, std::size_t> const mandatory[] = {{L"likey", 1},          {L"pdkey", 1},
                                                              {L"scheibenaufbau", 1}, {L"sckey", 3},
                                                              {L"scdicke", 3},        {L"szgaskey", 1},
                                                              {L"szdicke", 2},        {L"randverbund", 1},
                                                              {L"ahkey", 1},          {L"afkey", 1},
                                                              {L"sdkey", 1},          {L"dakey", 1},
                                                              {L"druckausgleich", 1}, {L"konstruktionsdaten", 1},
                                                              {L"hoehe", 1},          {L"breite", 1},
                                                              {L"umfang", 1},         {L"sprkey", 1},
                                                              {L"sprfarbekey", 1},    {L"glasstufe_form", 1}};
  for (auto const& [key, count] : mandatory) {
    // Absent, null and of another type. An empty double is a null for a number but the wrong type
    // for a text, and the currency fits none of these keys.
    for (Content const& content :
         {Content(), Content(X_Double()), Content(X_String()), Content(X_Currency(Z_Currency(1)))}) {
      EXPECT_EQ(TakeAfresh(Replacing(sample, key, content)), Lines(count, Z_LStringW(key).ToUtf8()));
      // The steps still have their row, so an earlier error did not end the reading.
      EXPECT_EQ(input.GetStufenListe()->Anzahl(), 1) << "reading stopped";
    }
  }
  // For an empty item the four top entries are reported, but not the values that would stand
  // inside them.
  EXPECT_EQ(Take(MakeItem(0)), Lines({"likey", "pdkey", "scheibenaufbau", "konstruktionsdaten"}));
}

TEST_F(Inputs, MissingMandatoryValueLeavesItsField) {
  Take(sample);
  // One value is absent, one has the wrong type and one is missing inside a layer. All three keep
  // what the first reading set.
  Take(Replacing(Replacing(Replacing(sample, L"umfang"), L"hoehe", X_Int32(1)), L"szgaskey"));
  EXPECT_EQ(input.GetKalkUmfang(), 2.5);
  EXPECT_EQ(input.GetHoehe(), 800.0);
  EXPECT_EQ(input.GetGasFuellungKey(), L"gas");
}

TEST_F(Inputs, ElementInheritsNothingFromItsNeighbour) {
  // Complete elements come first and empty ones follow. The empty ones must end up like new
  // objects, with width 0 instead of the neighbour's 16.
  Item const item = WithBuildUp({Pane(), Cavity(L"gas"), MakeItem(0, {}, L"scheibe"), MakeItem(0, {}, L"szr")});
  item->GetItemSequence(L"sprossenliste")->AddItem(MakeItem(0));
  item->GetItemSequence(L"stufenliste")->AddItem(MakeItem(0));
  // `szgaskey` is not in the list, because the empty cavity is the fourth layer and not the
  // second.
  EXPECT_EQ(Take(item), Lines({"sckey", "scdicke", "szdicke", "sprkey", "sprfarbekey", "glasstufe_form"}));
  EXPECT_EQ(input.GetSZRDickenListe(), Numbers({16, 0}));
  EXPECT_EQ(RecordOf(*input.GetScheibenListe()->pLast()), RecordOf(Z_EvaluationScheibe()));
  EXPECT_EQ(RecordOf(*input.GetSprossenListe()->pLast()), RecordOf(Z_EvaluationSprosse()));
  EXPECT_EQ(RecordOf(*input.GetStufenListe()->pLast()), RecordOf(Z_EvaluationStufe()));
}

TEST_F(Inputs, OptionalValueGetsItsDefaultButAnOptionalItemChangesNothing) {
  Take(sample);
  // An optional value of the wrong type is treated like an absent one: it gets its default and no
  // error is reported.
  Item item = Replacing(Replacing(sample, L"nkstellen", X_Double(4)), L"preiszuschlag", X_Double(5));
  for (wchar_t const* key : {L"montageart", L"gsvkey", L"sprossenliste"}) item = Replacing(item, key);
  EXPECT_EQ(Take(item), Lines());
  EXPECT_EQ(input.GetWaehrungsNKStellen(), 2);
  EXPECT_EQ(input.GetMontageart(), 0);
  EXPECT_EQ(input.GetGlasStufenVerbundKey(), L"");
  EXPECT_EQ(input.GetGlaspreisZuschlag(), Z_Currency());
  EXPECT_EQ(input.GetSprossenZuschlagPreis(), Z_Currency(16.75)) << "read without a muntin list";

  // When a whole optional item is absent, the fields that it would fill keep the values of the
  // earlier reading.
  EXPECT_EQ(Take(Replacing(Replacing(sample, L"stufenglas"), L"glaspreisaenderung")), Lines());
  EXPECT_EQ(input.GetRandEinfaerbungKey(), L"ref");
  EXPECT_EQ(input.GetGlasZuschlagSatz(), 13.0);
}

TEST_F(Inputs, BuildUpDecidesWhatElseIsRead) {
  // With a single layer the edge seal is neither read nor missed, although the item still contains
  // it.
  EXPECT_EQ(Take(WithBuildUp({Pane()})), Lines());
  EXPECT_EQ(input.GetAbstandshalterKey() + input.GetRandEinfaerbungKey(), L"");

  // The gas comes from the second layer, so "third" does not replace it. The name is
  // case-sensitive: "Scheibe" is not taken as a pane.
  EXPECT_EQ(TakeAfresh(WithBuildUp({Cavity(L"first"), Cavity(L"second"), Pane(L"Scheibe"), Cavity(L"third")})),
            Lines());
  EXPECT_EQ(input.GetGasFuellungKey(), L"second");
  EXPECT_EQ(input.GetScheibenListe()->Anzahl(), 0);

  // Children that are no class items are skipped, but they count.
  EXPECT_EQ(TakeAfresh(Replacing(sample, L"scheibe", X_Int32(1))), Lines());
  EXPECT_EQ(input.GetGasFuellungKey() + input.GetAbstandshalterKey(), L"gasah");
}

TEST_F(Inputs, ResultFlagSelectsTheCavitiesOfAMuntin) {
  Item const item = Replacing(sample, L"sprdickeszr3");
  // Indexed by flag + 1, since the loop starts at -1. The flag is not a bit mask: 3 selects the
  // third cavity alone, 4 the first two, and 7 all three. The third width is 0, because its key
  // was removed. Values outside 1 to 7 select nothing.
  Numbers const expected[] = {{}, {}, {18}, {26}, {0}, {18, 26}, {18, 0}, {26, 0}, {18, 26, 0}, {}};
  for (int flag = -1; flag <= 8; ++flag) {
    Take(Replacing(item, L"sprresultflag", X_Int32(flag)));
    EXPECT_EQ(input.GetSprossenListe()->pLast()->GetDickenListe(), expected[flag + 1]) << flag;
  }
}

TEST_F(Inputs, BinaryItemCarriesTheRecordAndNothingElse) {
  auto const binary = [](Bytes const& record) {
    // The extra `likey` must have no effect, since the binary record takes precedence over the
    // other entries.
    return MakeItem(0, {{L"bindata", X_Bool(true)}, {L"binarchive", Blob(record)}, {L"likey", X_String(L"other")}});
  };
  Item const item = binary(InputRecord(2));
  // Reading twice gives the same content, because a record replaces the lists instead of adding to
  // them.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(Take(item), Lines());
  EXPECT_TRUE(input.TransferBinaryData());
  // A missing archive is reported like any mandatory value, and the input keeps its content.
  EXPECT_EQ(Take(Without(*item, L"binarchive")), Lines{"binarchive"});
  EXPECT_EQ(RecordOf(input), InputRecord(2));

  EXPECT_EQ(Take(binary(InputRecord(3))), Lines());
  EXPECT_EQ(messages.Take().size(), 1U);

  Z_Error error;
  // Called directly, because Take expects a false result to come with a missing key. Here the
  // record is merely cut short after its second field.
  EXPECT_FALSE(input.TakeExchangeItemData(*binary(Pack(V(2), L"li")), error));
  EXPECT_EQ(messages.Take().size(), 1U);

  // A mark that is not a bool does not count as set, so the ordinary entries are read and the
  // binary flag is cleared.
  EXPECT_EQ(Take(With(*sample, {L"bindata", X_Int32(1)})), Lines());
  EXPECT_FALSE(input.TransferBinaryData());
}

}  // namespace
}  // namespace test
