// A tour of Vitrea: a small host that prices one insulating-glass unit. Start reading at Tour(), near the end.
//
// The library holds, stores and exchanges the records. What a price means, how it is worked out and what happens when
// a rule objects is the host's business, so all of that is here. The class names are German: Glas is glass, Scheibe a
// pane, SZR the cavity between two panes, Dicke thickness, Zuschlag a surcharge, KurzBez a short name, Zid a key.
#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vitrea/Vitrea.h"

namespace {

std::ostream& operator<<(std::ostream& out, Z_LStringW const& text) { return out << text.ToUtf8(); }

void Expect(bool condition, char const* what) {
  if (!condition) throw std::runtime_error(what);
}

/// A lookup that finds nothing gives null.
template <class T>
T& Found(T* entry) {
  Expect(entry != nullptr, "an entry is not in the catalogue");
  return *entry;
}

// 1. The catalogue. Each kind of entry has a list, which owns its entries. Entries refer to each other by key.

constexpr Z_ID kSupplier(1), kFloat(11), kLowE(12), kToughened(13), kSpacer(21), kArgon(31), kSizeRule(41);

struct Catalogue {
  Z_GlasGlasListe panes;
  Z_GlasAbstandshalterListe spacers;
  Z_GlasGasFuellungListe gasFills;
  Z_GlasProduktRegelListe rules;
  Z_GlasProduktListe products;

  std::array<IGlasDataObjectListe*, 5> Lists() { return {&panes, &spacers, &gasFills, &rules, &products}; }
};

/// Adds a new entry of the supplier to the list, which takes it over.
template <class Entry>
Entry& Add(IGlasDataObjectListe& list, Z_ID key, Z_LStringW const& shortName, Z_LStringW const& longName) {
  auto* entry = new Entry(key);
  list.AddTail(entry);
  entry->SetIDLieferant(kSupplier);
  entry->SetKurzBez(shortName);
  entry->SetLangBez(longName);
  return *entry;
}

/// This host takes every single price as a price per square metre.
template <class Entry>
void SetPrice(Entry& entry, double price) {
  entry.SetZuschlagArt(GZA_EinzelPreis);
  entry.SetZuschlagPreis(Z_Currency(price));
}

void Offer(Z_GlasGlas& pane, double thickness, double price) {
  Z_GlasDicke* option = pane.GetDickeListe().CreateItem();
  pane.GetDickeListeForChange().AddTail(option);
  Found(option).SetDicke(thickness);
  SetPrice(*option, price);
}

/// A rule with one validator, whose condition is: area > 3.5 and thinnest pane < 6.
void AddSizeRule(Catalogue& catalogue) {
  auto* validator = new Z_GlasProduktValidator(Z_ZidFactory::GetNewZid());
  auto& rule = Add<Z_GlasProduktRegel>(catalogue.rules, kSizeRule, L"SIZE", L"Size limits");
  rule.GetAuswertungsValidatorListeForChange().AddTail(validator);
  validator->GetMeldungsTexteForChange().SetAt(L"en", L"Above 3.5 square metres every pane must be 6 mm thick.");

  auto* large = new Z_CheckupObjectEntry;
  large->GetCheckupItem().SetDoubleValue(L"area", 3.5);
  large->SetOperation(Z_Checkup::CO_Greater);
  validator->GetCheckupObjectForChange().AddEntry(large);

  auto* thin = new Z_CheckupObjectEntry;
  thin->GetCheckupItem().SetDoubleValue(L"thinnest pane", 6);
  thin->SetOperation(Z_Checkup::CO_Less);
  thin->SetCombination(Z_Checkup::EC_And);
  validator->GetCheckupObjectForChange().AddEntry(thin);
}

Z_GlasProdukt& AddUnit(Catalogue& catalogue, Z_LStringW const& shortName, Z_LStringW const& longName, double price) {
  auto& unit = Add<Z_GlasProduktVorlage>(catalogue.products, Z_ZidFactory::GetNewZid(), shortName, longName);
  unit.SetZidAbstandshalter(kSpacer);
  unit.SetZidProduktRegeln({kSizeRule});
  unit.SetLieferZeit(10);
  SetPrice(unit, price);
  return unit;
}

Catalogue BuildCatalogue() {
  Catalogue catalogue;
  auto& clear = Add<Z_GlasEinfachGlas>(catalogue.panes, kFloat, L"FLOAT", L"Clear float glass");
  Offer(clear, 4, 6.20);
  Offer(clear, 6, 11.80);
  auto& coated = Add<Z_GlasEinfachGlas>(catalogue.panes, kLowE, L"LOWE", L"Low-emissivity glass");
  Offer(coated, 4, 14.50);
  Offer(coated, 6, 21.90);
  Offer(Add<Z_GlasEinfachESGlas>(catalogue.panes, kToughened, L"ESG", L"Toughened safety glass"), 6, 38.00);

  // Each cavity width comes with the price of a pressure-equalisation valve.
  auto& spacer = Add<Z_GlasAbstandshalter>(catalogue.spacers, kSpacer, L"WARM", L"Warm-edge spacer");
  for (double const width : {12.0, 14.0, 16.0}) {
    spacer.GetGlasSZRDickeListeForChange()->AddTail(new Z_GlasSZRDicke(width, Z_Currency(9.50)));
  }
  SetPrice(Add<Z_GlasGasFuellung>(catalogue.gasFills, kArgon, L"ARGON", L"Argon fill"), 3.20);
  AddSizeRule(catalogue);

  auto& twin = AddUnit(catalogue, L"ISO2", L"Double glazing", 19.00);
  twin.SetProduktAufbauArt(PAA_Zweifach);
  twin.GetGlasProduktScheibe1ForChange() = {kFloat, 4, false};
  twin.GetGlasProduktSZR1ForChange() = {kArgon, 16};
  twin.GetGlasProduktScheibe2ForChange() = {kLowE, 4, false};

  auto& triple = AddUnit(catalogue, L"ISO3", L"Triple glazing", 31.00);
  triple.SetProduktAufbauArt(PAA_Dreifach);
  triple.GetGlasProduktScheibe1ForChange() = {kLowE, 4, true};
  triple.GetGlasProduktSZR1ForChange() = {kArgon, 14};
  triple.GetGlasProduktScheibe2ForChange() = {kFloat, 4, false};
  triple.GetGlasProduktSZR2ForChange() = {kArgon, 14};
  triple.GetGlasProduktScheibe3ForChange() = {kLowE, 4, false};
  return catalogue;
}

// 2. Archives. The library opens no files: a host keeps the bytes wherever it likes.

std::vector<std::byte> Store(Catalogue& catalogue) {
  Z_Archive archive;
  for (auto const* list : catalogue.Lists()) list->StoreToArchive(archive, nullptr);
  Expect(!archive.HasFailed(), "the catalogue cannot be stored");
  return {archive.Bytes().begin(), archive.Bytes().end()};
}

/// A failed archive ignores further reads, so it is enough to ask once at the end.
bool Load(Catalogue& catalogue, std::span<std::byte const> bytes) {
  Z_Archive archive(bytes);
  for (auto* list : catalogue.Lists()) list->LoadFromArchive(archive, nullptr);
  return !archive.HasFailed();
}

// 3. The input. It arrives as an exchange item, a tree of named values. Here we play the module that sends it.

using Values = std::initializer_list<Z_ExchangeValue>;

std::unique_ptr<Z_ExchangeItemClass> Item(Z_LStringW const& name, Values values) {
  auto item = std::make_unique<Z_ExchangeItemClass>(name);
  for (Z_ExchangeValue const& value : values) item->AddItem(value.Clone());
  return item;
}

/// A triple unit of that size in millimetres. X_Double() is a null value.
std::unique_ptr<Z_ExchangeItemClass> Order(X_Double width, X_Double height) {
  auto layers = std::make_unique<Z_ExchangeItemSequence>(L"scheibenaufbau");
  for (wchar_t const* glass : {L"LOWE", L"FLOAT", L"LOWE"}) {
    if (layers->GetCount() > 0)
      layers->AddItem(Item(L"szr", {{L"szgaskey", X_String(L"ARGON")}, {L"szdicke", X_Double(14)}}));
    layers->AddItem(Item(L"scheibe", {{L"sckey", X_String(glass)}, {L"scdicke", X_Double(4)}}));
  }
  auto order = Item(L"eingabe", {{L"likey", X_String(L"NORD")}, {L"pdkey", X_String(L"ISO3")}});
  order->AddItem(std::move(layers));
  order->AddItem(Item(L"randverbund", {{L"ahkey", X_String(L"WARM")},
                                       {L"afkey", X_String(L"BLACK")},
                                       {L"sdkey", X_String(L"PU")},
                                       {L"dakey", X_String(L"STANDARD")},
                                       {L"druckausgleich", X_Bool(true)}}));
  X_Double const circumference(2 * (width.ToDouble() + height.ToDouble()));
  order->AddItem(Item(L"konstruktionsdaten", {{L"breite", width}, {L"hoehe", height}, {L"umfang", circumference}}));
  return order;
}

/// Reads the item, which names its panes by text key, and attaches the catalogue's panes. They stay the catalogue's.
Z_EvaluationInputDaten Receive(Z_ExchangeItemClass const& item, Catalogue const& catalogue) {
  Z_EvaluationInputDaten input;
  Z_Error missing;
  Expect(input.TakeExchangeItemData(item, missing), "the input is incomplete");
  for (Z_EvaluationScheibe* pane : *input.GetScheibenListeForChange()) {
    pane->SetGlasGlas(&Found(catalogue.panes.GetElementByKey(pane->GetKey())));
  }
  return input;
}

double Area(Z_EvaluationInputDaten const& input) { return input.GetBreite() / 1000 * input.GetHoehe() / 1000; }

// 4. The rules. The host supplies the values that a condition names, and decides what a match means.

/// The message of the first validator whose condition holds; empty when there is none.
Z_LStringW Objection(Z_EvaluationInputDaten const& input, Catalogue const& catalogue) {
  double thinnest = std::numeric_limits<double>::max();
  for (auto const* pane : *input.GetScheibenListe()) thinnest = std::min(thinnest, pane->GetDicke());
  Z_CheckupItem area, thickness;
  area.SetDoubleValue(L"area", Area(input));
  thickness.SetDoubleValue(L"thinnest pane", thinnest);
  Z_CheckupItemListe values;
  values.AddTail(area);
  values.AddTail(thickness);

  Z_Error error;
  Z_LStringW message;
  for (Z_ID const key : Found(catalogue.products.GetElementByKey(input.GetProduktKey())).GetZidProduktRegeln()) {
    auto const& validators = Found(catalogue.rules.GetElementByZid(key)).GetAuswertungsValidatorListe();
    for (int index = 0; index < validators.Anzahl(); ++index) {
      Z_GlasProduktValidator const& validator = Found(validators.GetElementByIdx(index));
      if (!validator.GetCheckupObject().DoesMatch(values, error)) continue;
      Expect(validator.GetMeldungsTexte().Lookup(L"en", message), "a validator has no English message");
      return message;
    }
  }
  return message;
}

// 5. The price. The host works it out and fills the result.

Z_EvaluationOutputDaten Evaluate(Z_EvaluationInputDaten const& input, Catalogue const& catalogue) {
  auto const& product = Found(catalogue.products.GetElementByKey(input.GetProduktKey()));
  auto const& gas = Found(catalogue.gasFills.GetElementByIdLieferantUndKurzBez(kSupplier, input.GetGasFuellungKey()));
  auto const& spacer = Found(catalogue.spacers.GetElementByKey(input.GetAbstandshalterKey()));
  auto const forArea = [&input](Z_Currency pricePerSquareMetre) {
    Z_Currency amount = pricePerSquareMetre * Area(input);
    Z_StdRunderAufNkStellen(input.GetWaehrungsNKStellen()).Runde(amount);
    return amount;
  };

  Z_EvaluationOutputDaten result;
  Z_Currency glass, fill, valves;
  for (Z_EvaluationScheibe const* pane : *input.GetScheibenListe()) {
    auto const& option = Found(pane->GetGlasGlas()->GetDickeListe().GetElementByDicke(pane->GetDicke()));
    Z_EvaluationArtikel article(pane->GetKey());
    article.SetBezeichnung(pane->GetGlasGlas()->GetLangBez());
    article.SetDicke(pane->GetDicke());
    article.SetPreis(option.GetZuschlagPreis());
    article.SetPreisModus(L"IENUM_BASISEINHEIT_QM");
    article.SetArtikelPreis(forArea(article.GetPreis()));
    glass += article.GetArtikelPreis();
    result.GetArtikelListeForChange()->AddTail(article);
  }
  for (double const width : input.GetSZRDickenListe()) {
    auto const& cavity = Found(spacer.GetGlasSZRDickeListe()->GetElementByDicke(width));
    fill += forArea(gas.GetZuschlagPreis());
    if (input.WithDruckausgleich()) valves += cavity.GetDruckausgleichPreis();
  }
  Z_Currency const unit = forArea(product.GetZuschlagPreis());

  result.SetKalkZuschlag_Produkt(unit);
  result.SetKalkZuschlag_Glas(glass);
  result.SetKalkZuschlag_GasFuellung(fill);
  result.SetKalkZuschlag_DruckAusgleich(valves);
  result.SetKalkGesamtMaterialPreis(unit + glass + fill + valves);
  result.SetKalkBreite(input.GetBreite());
  result.SetKalkHoehe(input.GetHoehe());
  result.SetKalkFlaeche(Area(input));
  result.SetLieferzeit(product.GetLieferZeit());
  return result;
}

/// Prints an exchange tree without its zeros and empty texts.
void Print(Z_ExchangeNode const& node, std::string const& indent) {
  for (int index = 0; index < node.GetCount(); ++index) {
    Z_ExchangeItem const& child = *node.GetItemByIdx(index);
    Z_ExchangeValue const* value = child.GetExchangeValue();
    if (value == nullptr) {
      std::cout << indent << child.GetName() << '\n';
      Print(static_cast<Z_ExchangeNode const&>(child), indent + "  ");
      continue;
    }
    Z_LStringW text = value->GetStringValue();
    if (double const number = value->GetDoubleValue(); number != 0) {
      text = value->GetDataType() == XDT_Currency ? MakeString(number, 2, true) : MakeString(number, 4, false);
    }
    if (!text.IsEmpty()) std::cout << indent << std::left << std::setw(13) << child.GetName() << text << '\n';
  }
}

// 6. Bad data. Nothing is thrown: a call gives false or the archive fails, and the host is told why.

void ShowMissingValue() {
  Z_EvaluationInputDaten input;
  Z_Error missing;
  bool const complete = input.TakeExchangeItemData(*Order(X_Double(1230), X_Double()), missing);
  Expect(!complete && missing.Anzahl() == 1, "the missing height went unnoticed");
  std::cout << "   An input without a height: " << missing.GetCode(0) << " for \"" << missing.GetKey(0) << "\"\n";
}

/// Takes the library's messages while it lives. Without a handler they go to standard error.
struct LastMessage : IErrorHandler {
  LastMessage() { ZSetActiveErrorHandler(this); }
  ~LastMessage() override { ZSetActiveErrorHandler(nullptr); }
  void HandleError(Z_LStringW const& message) override { text = message; }
  Z_LStringW text;
};

void ShowTruncatedArchive(std::span<std::byte const> bytes) {
  LastMessage message;
  Catalogue damaged;
  Expect(!Load(damaged, bytes.first(bytes.size() - 1)), "the truncated archive went unnoticed");
  std::cout << "   A catalogue without its last byte: \"" << message.text << "\"\n"
            << "   What was read whole stays: " << damaged.products.Anzahl() << " of the 2 products.\n";
}

void Tour() {
  std::cout << "1. Build a catalogue\n";
  Catalogue built = BuildCatalogue();
  for (int index = 0; index < built.products.Anzahl(); ++index) {
    Z_GlasProdukt& product = Found(built.products.GetElementByIdx(index));
    std::cout << "   " << product.GetKurzBez() << "  " << product.GetLangBez() << ", "
              << product.GetRefreshedProduktAufbau() << ", " << product.GetRefreshedGesamtDicke() << " mm\n";
  }

  std::cout << "\n2. Store it and load it back\n";
  std::vector<std::byte> const bytes = Store(built);
  Catalogue catalogue;
  Expect(Load(catalogue, bytes), "the catalogue cannot be loaded");
  std::cout << "   " << bytes.size() << " bytes. From here on only the loaded catalogue is used.\n";

  std::cout << "\n3. Read an evaluation input and attach the catalogue's panes\n";
  Z_EvaluationInputDaten const input = Receive(*Order(X_Double(1230), X_Double(1480)), catalogue);
  std::cout << "   " << input.GetProduktKey() << ", " << input.GetBreite() << " x " << input.GetHoehe() << " mm\n";
  for (Z_EvaluationScheibe const* pane : *input.GetScheibenListe()) {
    std::cout << "   " << pane->GetDicke() << " mm " << pane->GetGlasGlas()->GetLangBez() << '\n';
  }

  std::cout << "\n4. Check the product's rules\n";
  Expect(Objection(input, catalogue).IsEmpty(), "a window of the usual size was refused");
  Z_LStringW const objection = Objection(Receive(*Order(X_Double(2000), X_Double(2400)), catalogue), catalogue);
  Expect(!objection.IsEmpty(), "an oversized unit was accepted");
  std::cout << "   1230 x 1480 mm: no objection\n   2000 x 2400 mm: " << objection << '\n';

  std::cout << "\n5. Work out the price and write the result (shown without its zeros)\n";
  Z_EvaluationOutputDaten const result = Evaluate(input, catalogue);
  Expect(result.GetKalkGesamtMaterialPreis() == Z_Currency(151.18), "the price is wrong");
  Z_ExchangeItemClass answer(L"ausgabe");
  Expect(result.ToExchangeItem(&answer, nullptr), "the result cannot be written");
  Print(answer, "   ");

  std::cout << "\n6. What a host sees of bad data\n";
  ShowMissingValue();
  ShowTruncatedArchive(bytes);
}

}  // namespace

int main() {
  try {
    Tour();
    return 0;
  } catch (std::exception const& failure) {
    std::cerr << "The tour went wrong: " << failure.what() << '\n';
    return 1;
  }
}
