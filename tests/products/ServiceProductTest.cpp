#include "tests/products/Samples.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

using ServiceProducts = Quiet;

Bytes ServiceRecord(int version, Bytes const& working, Bytes const& origin) {
  return Pack(V(version), Z_ID(71), Z_ID(72), L"ah", L"af", L"sd", L"da", true, 0.04, working, origin,
              PackIf(version >= 2, L"sv", L"re", L"kb"));
}

TEST_F(ServiceProducts, LayoutAndItem) {
  auto const service = Filled<Z_GlasServiceProdukt>();
  EXPECT_EQ(Pack(*service),
            ServiceRecord(2, Pack(*Filled<Z_GlasProduktVariante>()), Pack(*Filled<Z_SandwichProdukt>())));
  EXPECT_EQ(Dump(*Written(*service), 1),
            "v1 svp_idabstandshalterfarbe=#71 svp_iddichtungsausfuehrung=#72 svp_abstandshalter_key='ah' "
            "svp_abstandshalterfarbe_key='af' svp_sekundaerdichtung_key='sd' svp_dichtungsausfuehrung_key='da' "
            "svp_glasstufenverbund_key='sv' svp_randeinfaerbung_key='re' svp_kantenbearbeitung_key='kb' "
            "svp_druckausgleichsventil=true svp_psiwert=0.04 svp_classname_arbeitsprodukt='PRODUKTVARIANTE' "
            "svp_classname_urprodukt='SANDWICHPRODUKT' arbeitsprodukt{...} ursprungsprodukt{...}");
}

TEST_F(ServiceProducts, ReadProductsOfOtherKindsThanTheyHold) {
  auto const service = Filled<Z_GlasServiceProdukt>();
  Bytes const other = Pack(*Filled<Z_GlasProduktVorlage>());
  EXPECT_TRUE(Load(*service, ServiceRecord(1, other, other)));
  EXPECT_EQ(Pack(*service), ServiceRecord(2, other, other));
}

TEST_F(ServiceProducts, StoreAProductWithItsRealTag) {
  auto const service = Filled<Z_GlasServiceProdukt>();
  Item const item = With(*Written(*service->GetArbeitsProdukt()), {L"classname", X_String(L"PRODUKTVORLAGE")});
  EXPECT_TRUE(Read(*service->GetArbeitsProduktForChange(), item));
  EXPECT_EQ(Pack(*service), Pack(*Filled<Z_GlasServiceProdukt>()));
}

TEST_F(ServiceProducts, AMissingProductStaysMissing) {
  Z_GlasServiceProdukt half;
  half.SetArbeitsProdukt(Filled<Z_GlasProduktVorlage>().get());
  auto const loaded = Filled<Z_GlasServiceProdukt>();
  Z_GlasServiceProdukt read;
  EXPECT_TRUE(Load(*loaded, Pack(half)) && Read(read, Written(half)));
  for (auto const* result : {loaded.get(), &read}) {
    EXPECT_EQ(result->GetKurzBez(), L"kurz");
    EXPECT_EQ(result->GetUrsprungsProdukt(), nullptr);
  }
  EXPECT_EQ(Own(half.CreateCopy())->GetUrsprungsProdukt(), nullptr);
}

TEST_F(ServiceProducts, AMissingProductLeavesTheFieldsAfterItInPlace) {
  Bytes const missing = Pack(V(0), Z_ID(), L"KEINPRODUKT");
  Bytes const product = Pack(*Filled<Z_GlasProduktVorlage>());
  for (auto const& [working, origin] : {std::pair(missing, missing), {product, missing}, {missing, product}}) {
    Bytes const record = ServiceRecord(2, working, origin);
    Z_GlasServiceProdukt service;
    ASSERT_TRUE(Load(service, record));
    EXPECT_EQ(
        Pack(service.GetGlasStufenVerbund_Key(), service.GetRandeinfaerbung_Key(), service.GetKantenbearbeitung_Key()),
        Pack(L"sv", L"re", L"kb"));
    EXPECT_EQ(Pack(service), record);
    EXPECT_EQ(service.GetArchiveSize(nullptr), static_cast<int>(record.size()));
  }
}

TEST_F(ServiceProducts, WithoutAWorkingProductNothingIsReachedOrChanged) {
  Z_GlasServiceProdukt service;
  service.SetZidAbstandshalter(Z_ID(5));
  service.GetGlasProduktScheibe1ForChange().SetGlasDicke(4.0);
  EXPECT_EQ(service.GetZidAbstandshalter(), Z_ID());
  EXPECT_EQ(service.GetGesamtDicke(), 0.0);
  EXPECT_EQ(service.GetArbeitsProdukt(), nullptr);
}

TEST_F(ServiceProducts, AnItemWithAnUnknownTagLeavesTheHeldProduct) {
  auto const service = Filled<Z_GlasServiceProdukt>();
  Item const item = Written(*service);
  EXPECT_FALSE(Read(*service, Without(*item, L"svp_classname_arbeitsprodukt")));
  EXPECT_FALSE(Read(*service, With(*item, {L"svp_classname_urprodukt", X_String(L"other")})));
  EXPECT_EQ(Pack(*service), Pack(*Filled<Z_GlasServiceProdukt>()));

  EXPECT_TRUE(Read(*service, Without(*item, L"arbeitsprodukt")));
  EXPECT_EQ(Pack(service->GetKurzBez(), service->GetArbeitsProdukt()->GetZid()), Pack(L"", Z_ID(1)));
}

TEST_F(ServiceProducts, TakeCopiesWithTheirKeysEvenOfTheirOwnProducts) {
  auto const service = Filled<Z_GlasServiceProdukt>();
  service->SetDataByGlasProdukt(nullptr, service->GetUrsprungsProdukt());
  service->SetDataByGlasProdukt(service->GetArbeitsProdukt(), service->GetUrsprungsProdukt());
  EXPECT_EQ(Pack(*service),
            ServiceRecord(2, Pack(*Filled<Z_SandwichProdukt>()), Pack(*Filled<Z_GlasProduktVariante>())));
  service->SetDataByGlasProdukt(service->GetUrsprungsProdukt(), nullptr);
  EXPECT_EQ(Pack(*service->GetArbeitsProdukt()), Pack(*Filled<Z_GlasProduktVariante>()));
  EXPECT_NE(Own(service->CreateCopy())->GetArbeitsProdukt()->GetZid(), Z_ID(1));
  EXPECT_EQ(service->GetGesamtDicke(), 46.5);
  EXPECT_EQ(service->GetArbeitsProdukt()->GetCachedGesamtDicke(), 46.5);
}

}  // namespace
}  // namespace test
