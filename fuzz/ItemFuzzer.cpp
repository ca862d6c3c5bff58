// Gives any tree to every exchange reader and page reader.
#include "fuzz/Fuzzing.h"

namespace {

/// A page may start at row ten million. That is tested elsewhere; here it would only eat the time.
bool IsFarPage(Z_ExchangeItemClass const& page) {
  Z_ExchangeValue const* start = page.GetItemValue(u"startidx"_text);
  return start != nullptr && start->GetInt32Value() > 1000 && start->GetInt32Value() <= 10'000'000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  fuzz::Silence();
  fuzz::Input input = std::as_bytes(std::span(data, size));
  fuzz::Choice const choice(input);
  test::Item const item = fuzz::Decode(input);
  for (auto const reader : {choice.subject->read, IsFarPage(*item) ? nullptr : choice.subject->readPage}) {
    if (reader == nullptr) continue;
    auto const object = choice.Start();
    reader(*object, item.get());
    choice.Exercise(*object);
  }
  return 0;
}
