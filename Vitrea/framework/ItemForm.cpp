#include "Vitrea/framework/ItemForm.h"

#include "runtime/ZError.h"

namespace vitrea {
namespace {

void Add(Z_ExchangeItemClass& item, Z_FixedText key, Z_ExchangeValue::Content content) {
  item.AddItem(std::make_unique<Z_ExchangeValue>(key, std::move(content)));
}

template <class T>
bool Take(Z_ExchangeValue const* value, T (Z_ExchangeValue::*getter)() const, T& field) {
  if (value != nullptr) field = (value->*getter)();
  return value != nullptr;
}

}  // namespace

bool Report(Z_LStringW const& message) {
  ZGetActiveErrorHandler()->HandleError(message);
  return false;
}

bool ReportNoItem(Z_LStringW const& className, Z_FixedText text) {
  return Report(text.IsEmpty() ? WithoutPrefix(className) + u"-ExchangeClass invalid!"_text : text);
}

Z_LStringW WithoutPrefix(Z_LStringW const& className) {
  return className.View().starts_with(u"Z_") ? className.Mid(2) : className;
}

Z_LStringW TextOr(Z_ExchangeItemClass const& item, Z_FixedText key, Z_LStringW const& absent) {
  Z_ExchangeValue const* value = item.GetItemValueNotNull(key);
  return value != nullptr ? value->GetStringValue() : absent;
}

void ItemWriter::operator()(Z_FixedText key, bool field) { Add(Item(), key, X_Bool(field)); }
void ItemWriter::operator()(Z_FixedText key, std::int32_t field) { Add(Item(), key, X_Int32(field)); }
void ItemWriter::operator()(Z_FixedText key, double field) { Add(Item(), key, X_Double(field)); }
void ItemWriter::operator()(Z_FixedText key, Z_LStringW const& field) { Add(Item(), key, X_String(field)); }
void ItemWriter::operator()(Z_FixedText key, Z_ID field) { Add(Item(), key, X_Id(field)); }
void ItemWriter::operator()(Z_FixedText key, Z_Currency field) { Add(Item(), key, X_Currency(field)); }
void ItemWriter::operator()(Z_FixedText key, BlobHandle const& field) { Add(Item(), key, X_Blob(field)); }
void ItemWriter::operator()(Z_FixedText key, Z_ExchangeValue::Content const& nullable) { Add(Item(), key, nullable); }

bool ItemReader::operator()(Z_FixedText key, bool& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetBoolValue, field);
}

bool ItemReader::operator()(Z_FixedText key, std::int32_t& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetInt32Value, field);
}

bool ItemReader::operator()(Z_FixedText key, double& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetDoubleValue, field);
}

bool ItemReader::operator()(Z_FixedText key, Z_LStringW& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetStringValue, field);
}

bool ItemReader::operator()(Z_FixedText key, Z_ID& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetZidValue, field);
}

bool ItemReader::operator()(Z_FixedText key, Z_Currency& field) const {
  return Take(Find(key), &Z_ExchangeValue::GetCurrencyValue, field);
}

bool ItemReader::operator()(Z_FixedText key, BlobHandle& field) const {
  Z_ExchangeValue const* value = Find(key);
  return value != nullptr && value->GetDataType() == XDT_Blob && Take(value, &Z_ExchangeValue::GetBlobValue, field);
}

}  // namespace vitrea
