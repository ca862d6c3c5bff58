// Stores, loads, exchanges and searches a catalogue of triple-pane products, and prints each figure beside its peer.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>

#include "Vitrea/products/ZGlasProdukt.h"
#include "bench/Peers.h"

namespace {

constexpr int kProducts = 10'000;
constexpr int kManyProducts = 100'000;

/// The texts of the product with that number.
struct Names {
  explicit Names(int index) : number(std::to_string(index)) {}

  std::string number;
  std::string kurz = "ISO3-" + number;
  std::string lang = "Dreifach-Isolierglas Ug 0,6 Nr. " + number;
  std::string bez = "Waermeschutz " + number;
  std::string code = "B-" + number;
  std::string dokument = "PZ-2019/" + number;
  std::string aufbau = "4-14-4-14-4";
  std::string sort = "S" + number;
  std::string de = "Dreifachglas mit warmer Kante " + number;
  std::string en = "Triple glazing with warm edge " + number;
};

template <class Text>
Text As(std::string const& text) {
  return Text(text.begin(), text.end());
}

Z_LStringW Wide(std::string const& text) { return As<std::wstring>(text); }

Z_GlasProdukt* MakeProduct(int index) {
  Names const names(index);
  auto* product = new Z_GlasProduktVorlage(Z_ID(1000 + index), Z_ID(2), Z_ID(3));
  product->SetKurzBez(Wide(names.kurz));
  product->SetLangBez(Wide(names.lang));
  product->SetBezeichnungT(Wide(names.bez));
  product->SetBestellcode(Wide(names.code));
  product->SetPruefDokument(Wide(names.dokument));
  product->SetProduktAufbau(Wide(names.aufbau));
  product->SetSortierKennung(Wide(names.sort));
  product->GetLangTexteForChange().SetAt(L"de", Wide(names.de));
  product->GetLangTexteForChange().SetAt(L"en", Wide(names.en));
  product->SetProduktAufbauArt(PAA_Dreifach);
  product->SetZidProduktRegeln({Z_ID(7), Z_ID(8), Z_ID(9)});
  product->SetZuschlagArt(GZA_EinzelPreis);
  product->SetZuschlagPreis(Z_Currency(12.5));
  Z_GlasProduktScheibe const pane(Z_ID(41), 4.0, false);
  product->GetGlasProduktScheibe1ForChange() = product->GetGlasProduktScheibe2ForChange() = pane;
  product->GetGlasProduktScheibe3ForChange() = pane;
  product->GetGlasProduktSZR1ForChange() = product->GetGlasProduktSZR2ForChange() = {Z_ID(51), 14.0};
  Z_GlasProduktEigenschaften const unstated;
  product->GetEigenschaftenForChange().CopyData(&unstated);
  product->GetEigenschaftenForChange().SetWaermeschutz(true);
  Z_GlasTechnischeWerte const zeros;
  product->GetTechnischeWerteForChange().CopyData(&zeros);
  return product;
}

Z_GlasProduktListe MakeCatalogue(int count, int first = 0) {
  Z_GlasProduktListe list;
  for (int index = first; index < first + count; ++index) list.AddTail(MakeProduct(index));
  return list;
}

template <class Text>
std::vector<peer::Product<Text>> MakePeerCatalogue() {
  std::vector<peer::Product<Text>> products(kProducts);
  for (int index = 0; auto& product : products) {
    Names const names(index++);
    product.tag = As<Text>("PRODUKTVORLAGE");
    product.kurz = As<Text>(names.kurz);
    product.lang = As<Text>(names.lang);
    product.bez = As<Text>(names.bez);
    product.code = As<Text>(names.code);
    product.dokument = As<Text>(names.dokument);
    product.aufbau = As<Text>(names.aufbau);
    product.sort = As<Text>(names.sort);
    product.blob.texts = {{As<Text>("de"), As<Text>(names.de)}, {As<Text>("en"), As<Text>(names.en)}};
    product.blob.rules = {7, 8, 9};
    product.blob.priceTag = As<Text>("GLASEINZELPREIS");
    for (auto& pane : product.panes) pane.tag = As<Text>("ProduktScheibe");
    for (auto& cavity : product.cavities) cavity.tag = As<Text>("ProduktSZR");
  }
  return products;
}

std::unique_ptr<Z_Archive> Stored(Z_GlasProduktListe const& list) {
  auto archive = std::make_unique<Z_Archive>(list.GetArchiveSize(nullptr));
  list.StoreToArchive(*archive, nullptr);
  return archive;
}

void Store(benchmark::State& state) {
  Z_GlasProduktListe const list = MakeCatalogue(static_cast<int>(state.range()));
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Stored(list));
}

void Load(benchmark::State& state) {
  auto const archive = Stored(MakeCatalogue(static_cast<int>(state.range())));
  for ([[maybe_unused]] auto _ : state) {
    Z_GlasProduktListe list;
    archive->Reset();
    list.LoadFromArchive(*archive, nullptr);
    if (list.Anzahl() != state.range()) state.SkipWithError("the list did not load");
  }
}

void PageIn(benchmark::State& state) {
  int const total = static_cast<int>(state.range());
  int const rows = Z_GlasProduktListe::GetVirtualTransportSize();
  std::vector<std::unique_ptr<Z_ExchangeItemClass>> pages;
  for (int start = 0; start < total; start += rows) {
    auto& page = *pages.emplace_back(new Z_ExchangeItemClass(L"page"));
    MakeCatalogue(rows, start).ToExchangeItem(&page, nullptr);
    page.AddItem(new Z_ExchangeValue(L"startidx", X_Int32(start)));
    page.AddItem(new Z_ExchangeValue(L"anzahl", X_Int32(total)));
  }
  for ([[maybe_unused]] auto _ : state) {
    Z_GlasProduktListe list;
    for (auto const& page : pages) list.AddFromExchangeItem(page.get(), nullptr);
    if (!list.IsListCompletlyLoaded()) state.SkipWithError("rows are missing");
  }
}

void Exchange(benchmark::State& state) {
  Z_GlasProduktListe const list = MakeCatalogue(kProducts);
  for ([[maybe_unused]] auto _ : state) {
    Z_ExchangeItemClass item(L"products");
    Z_GlasProduktListe read;
    if (!list.ToExchangeItem(&item, nullptr) || !read.FromExchangeItem(&item, nullptr)) state.SkipWithError("refused");
  }
}

void Lookup(benchmark::State& state) {
  Z_GlasProduktListe const list = MakeCatalogue(kProducts);
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(list.GetElementByZid(Z_ID(1)));
}

void LookupByCast(benchmark::State& state) {
  Z_GlasProduktListe const list = MakeCatalogue(kProducts);
  for ([[maybe_unused]] auto _ : state) {
    for (int index = 0; index < list.Anzahl(); ++index) {
      auto const* product = dynamic_cast<Z_GlasProdukt const*>(list[index]);
      if (product != nullptr && product->GetZid() == Z_ID(1)) state.SkipWithError("found");
    }
  }
}

constexpr std::size_t kPeerRoom = 2000 * kProducts;

void StoreCereal(benchmark::State& state) {
  auto const products = MakePeerCatalogue<std::u16string>();
  for ([[maybe_unused]] auto _ : state) {
    auto const bytes = std::make_unique_for_overwrite<char[]>(kPeerRoom);
    benchmark::DoNotOptimize(peer::Store(products, {bytes.get(), kPeerRoom}));
  }
}

void LoadCereal(benchmark::State& state) {
  std::vector<char> bytes(kPeerRoom);
  peer::Store(MakePeerCatalogue<std::u16string>(), bytes);
  for ([[maybe_unused]] auto _ : state) {
    std::vector<peer::Product<std::u16string>> products;
    peer::Load(products, bytes);
    benchmark::DoNotOptimize(products);
  }
}

void ExchangeJson(benchmark::State& state) {
  auto products = MakePeerCatalogue<std::string>();
  for ([[maybe_unused]] auto _ : state) {
    peer::Json item;
    peer::Json& rows = item["liste"];
    for (auto& product : products) rows.push_back(peer::ToJson(product));
    std::vector<peer::Product<std::string>> read(rows.size());
    for (std::size_t index = 0; index < read.size(); ++index) peer::FromJson(rows[index], read[index]);
    benchmark::DoNotOptimize(read);
  }
}

BENCHMARK(Store)->Arg(kProducts)->Arg(kManyProducts);
BENCHMARK(StoreCereal);
BENCHMARK(Load)->Arg(kProducts)->Arg(kManyProducts);
BENCHMARK(LoadCereal);
BENCHMARK(Lookup);
BENCHMARK(LookupByCast);
BENCHMARK(Exchange);
BENCHMARK(ExchangeJson);
BENCHMARK(PageIn)->Arg(kProducts)->Arg(kManyProducts);

/// Keeps each benchmark's best time in milliseconds.
class Times : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(Context const&) override { return true; }
  void ReportRuns(std::vector<Run> const& runs) override {
    for (Run const& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      double const time = 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
      double& best = m_Best.try_emplace(run.benchmark_name(), time).first->second;
      best = std::min(best, time);
    }
  }
  double operator[](std::string const& name) const { return m_Best.contains(name) ? m_Best.at(name) : std::nan(""); }

 private:
  std::map<std::string, double> m_Best;
};

void PrintRow(char const* work, double own, char const* peer, double other, char const* unit, double target) {
  std::printf("| %s | %.3f %s | %s: %.3f %s | %.2f | %.1f%s |\n", work, own, unit, peer, other, unit, own / other,
              target, own / other <= target ? "" : " (missed)");
}

double MegabytesInUse() {
  auto const heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void PrintMemoryRow() {
  auto const archive = Stored(MakeCatalogue(kProducts));
  double const before = MegabytesInUse();
  Z_GlasProduktListe list;
  list.LoadFromArchive(*archive, nullptr);
  PrintRow("memory of the loaded list", MegabytesInUse() - before, "its archive",
           static_cast<double>(archive->Bytes().size()) / 1e6, "MB", 2.5);
}

}  // namespace

int main(int argc, char** argv) {
  // The allocator would otherwise return large blocks to the system and small ones not, and the figures would show
  // whose pages the kernel has to clear again.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);

  benchmark::Initialize(&argc, argv);
  Times times;
  benchmark::RunSpecifiedBenchmarks(&times);

  std::printf("| Work | Vitrea | Peer | Ratio | Target |\n|---|---|---|---|---|\n");
  PrintRow("size and store", times["Store/10000"], "cereal", times["StoreCereal"], "ms", 0.5);
  PrintRow("load and destroy", times["Load/10000"], "cereal", times["LoadCereal"], "ms", 0.8);
  PrintRow("write the item and read it", times["Exchange"], "json", times["ExchangeJson"], "ms", 1.0);
  PrintRow("lookup that finds nothing", times["Lookup"], "dynamic_cast", times["LookupByCast"], "ms", 0.5);
  PrintMemoryRow();
  PrintRow("store 100,000, per 10,000", times["Store/100000"] / 10, "10,000", times["Store/10000"], "ms", 1.5);
  PrintRow("load 100,000, per 10,000", times["Load/100000"] / 10, "10,000", times["Load/10000"], "ms", 1.5);
  PrintRow("page in 100,000, per 10,000", times["PageIn/100000"] / 10, "10,000", times["PageIn/10000"], "ms", 1.5);
}
