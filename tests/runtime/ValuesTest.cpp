// Texts, keys, amounts and the other values.
#include <climits>
#include <cmath>

#include "runtime/ZArray.h"
#include "runtime/ZRGBAValue.h"
#include "tests/support/Contracts.h"

namespace test {
namespace {

Bytes Raw(std::initializer_list<int> values) {
  Bytes bytes;
  for (int const value : values) bytes.push_back(static_cast<std::byte>(value));
  return bytes;
}

// Numbers are little-endian: 550 is 0x226 and gives 26 02. An amount is a count of
// ten-thousandths, so 1.5 is 15000, or 0x3A98. A text is its number of UTF-16 units followed by
// the units, whatever the size of wchar_t. The X_ types put a null flag in front and write a
// default value even when they are null.
TEST(Values, HaveTheSameBytesOnEveryPlatform) {
  EXPECT_EQ(Pack(V(7), true, -2), Raw({7, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Pack(1.5), Raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
  EXPECT_EQ(Pack(L"ä\U0001F600"), Raw({3, 0, 0, 0, 0xE4, 0, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(Pack(Z_ID(550)), Raw({0x26, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Pack(Z_Currency(1.5)), Raw({0x98, 0x3A, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Pack(Z_RGBA_Value(1, 2, 300, 4)), Raw({1, 2, 255, 4}));
  EXPECT_EQ(Pack(Z_Int32_Array{5, 6}), Pack(2, 5, 6));
  EXPECT_EQ(Pack(X_Double(), X_String(L"x")), Pack(true, 0.0, false, L"x"));
  EXPECT_EQ(Pack(X_Blob(), Blob(Pack(9))), Pack(true, 0, false, 4, 9));
}

// The second argument is the target and must differ from the value, or the checks prove nothing. A
// record that lacks its last byte must fail and leave the target as it was; the whole record must
// then replace it.
template <class T>
void ExpectReadsBack(T const& value, T other) {
  Bytes const bytes = Pack(value);
  Bytes const before = Pack(other);
  EXPECT_EQ(value.ArchiveSize(), static_cast<int>(bytes.size()));
  Messages messages;
  EXPECT_FALSE(Load(other, Bytes(bytes.begin(), bytes.end() - 1)));
  EXPECT_EQ(Pack(other), before);
  EXPECT_TRUE(Load(other, bytes));
  EXPECT_EQ(Pack(other), bytes);
}

TEST(Values, ReadBackWholeOrNotAtAll) {
  ExpectReadsBack<Z_LStringW>(L"text", L"held");
  ExpectReadsBack(Z_RGBA_Value(1, 2, 3, 4), Z_RGBA_Value());
  ExpectReadsBack(Z_Zid_Array{Z_ID(1), Z_ID(2)}, Z_Zid_Array{Z_ID(3)});
  ExpectReadsBack(Z_Real_Array<double>(), Z_Real_Array<double>{2.5});
  ExpectReadsBack(X_String(), X_String(L"held"));
  ExpectReadsBack(X_Currency(Z_Currency(2.0)), X_Currency());
  ExpectReadsBack(Blob(Bytes()), X_Blob());
}

TEST(Texts, ConvertWithoutLoss) {
  std::wstring const text = L"Aä€\U0001F600";
  // The emoji takes two units and the other three characters one each, also where wchar_t has 32
  // bits and the wide string holds only four elements.
  EXPECT_EQ(Z_LStringW(text).GetLength(), 5);
  EXPECT_EQ(Z_LStringW(text).ToStdWString(), text);
  EXPECT_EQ(Z_LStringW(text).ToUtf8(), "Aä€\U0001F600");
  EXPECT_TRUE(Z_LStringW(static_cast<wchar_t const*>(nullptr)).IsEmpty());
}

TEST(Texts, CopiesShareTheirUnitsUntilOneChanges) {
  Z_LStringW text = L"Float";
  Z_LStringW const copy = text;
  EXPECT_EQ(copy.View().data(), text.View().data());
  // Appending a text to itself is the hard case, as source and target are the same units, which
  // the copy shares as well.
  text += text;
  EXPECT_EQ(text.MakeLower(), L"floatfloat");
  EXPECT_EQ(copy, L"Float");
}

TEST(Texts, IgnoreCaseInLatinGreekAndCyrillic) {
  // The signs at the end guard the borders of the letter ranges: × lies among the Latin capitals,
  // and @ and [ enclose A to Z. None of them may change.
  EXPECT_EQ(Z_LStringW(L"ÄÖÜ ŁŸȘ ΆΩ ЁЯҐ ×_@[").MakeLower(), L"äöü łÿș άω ёяґ ×_@[");
  // The final ς must equal Σ, although lowering Σ gives σ.
  EXPECT_TRUE(Z_LStringW(L"ΟΔΟΣ").EqualsNoCase(L"οδος"));
  EXPECT_NE(Z_LStringW(L"a").Compare(L"A"), 0);
}

TEST(Texts, CollateLikeADictionary) {
  // An accent counts only when the letters are otherwise equal: Ä follows a, but Äb precedes ac
  // because b precedes c. In the same way ёж precedes Ел, as ж precedes л.
  Z_LStringW const ascending[] = {L"", L"4", L"a", L"Ä", L"Äb", L"ac", L"B", L"Öl", L"Oz", L"z", L"ёж", L"Ел"};
  for (std::size_t i = 1; i < std::size(ascending); ++i) {
    EXPECT_LT(ascending[i - 1].CollateNoCase(ascending[i]), 0) << i;
    EXPECT_GT(ascending[i].CollateNoCase(ascending[i - 1]), 0) << i;
  }
  EXPECT_EQ(Z_LStringW(L"Äb").CollateNoCase(L"äB"), 0);
}

TEST(Texts, PartsStayInsideTheText) {
  Z_LStringW const text = L"4-16";
  // Mid(2, INT_MAX) gives the final "16"; adding start and count would overflow an int. The other
  // three calls together give the whole text once.
  EXPECT_EQ(text.Left(-1) + text.Mid(9) + text.Mid(-1) + text.Mid(2, INT_MAX), L"4-1616");
  EXPECT_EQ(text.GetAt(4), 0);
  EXPECT_EQ(text.FindOneOf(L"6-"), 1);
  EXPECT_EQ(text.Find(L"61"), -1);
}

TEST(Texts, Numbers) {
  EXPECT_EQ(MakeString(100.0, 1, false), L"100");
  // Removing trailing zeros must stop at the decimal point, or 100 would shrink to 1.
  EXPECT_EQ(MakeString(100.0, 0, false), L"100");
  EXPECT_EQ(MakeString(8.76, 1, false), L"8.8");
  // Rounds to zero and must then lose its sign.
  EXPECT_EQ(MakeString(-0.01, 1, false), L"0");
  EXPECT_EQ(MakeString(-2.5, 3, true), L"-2.500");
  EXPECT_EQ(Z_LStringW(L" +12.5mm").GetReal(), 12.5);
  EXPECT_EQ(Z_LStringW(L"-12.5").GetInt(), -12);
  // A number too large for an int reads as 0, as an empty text does.
  EXPECT_EQ(Z_LStringW(L"99999999999").GetInt() + Z_LStringW().GetInt(), 0);
}

TEST(Keys, FreshOnesAreLargeAndDistinct) {
  EXPECT_EQ(Z_ID(), Z_ID(0));
  // There are two keys that name nothing. They differ from each other, yet both are invalid.
  EXPECT_NE(Z_ID(), Z_ZidFactory::GetZidKeinenEintrag());
  EXPECT_FALSE(Z_ID().IsValid() || Z_ZidFactory::GetZidKeinenEintrag().IsValid());
  Z_ID const first = Z_ZidFactory::GetNewZid();
  EXPECT_GT(first, Z_ID(1'700'000'000'000'000'000));  // beyond every key of a run before 2023
  EXPECT_GT(Z_ZidFactory::GetNewZid(), first);
}

TEST(Amounts, RoundToNearestAndCutTowardZero) {
  Z_Currency amount(-2.75006);
  EXPECT_EQ(amount.ToString(), L"-2.7501");
  // Units and fractions both carry the sign. The amount was rounded to -2.7501 first, and a
  // quarter of that, -0.687525, is cut to -0.6875.
  EXPECT_EQ(amount.GetUnitsV(), -2);
  EXPECT_EQ(amount.GetFractionsV(), -7501);
  EXPECT_EQ((amount / 4).ToString(), L"-0.6875");
  // A full 10,000 fractions carry over into the units: 1 + 1 = 2.
  amount.SetUnitsFractions(1, 10'000);
  EXPECT_EQ(amount, Z_Currency(2.0));
}

TEST(Amounts, StopAtTheEndsOfTheirRange) {
  Z_Currency const most = Z_Currency::FromTenThousandths(INT64_MAX);
  Z_Currency const least = Z_Currency::FromTenThousandths(INT64_MIN);
  // Results beyond the range stick at its end instead of wrapping. The least amount has no
  // positive counterpart in 64 bits, so negating it must also give the greatest.
  for (Z_Currency const result :
       {Z_Currency(1e300), most + most, most * 2, most * 1.5, -least, least / -1, most - least}) {
    EXPECT_EQ(result, most);
  }
  // Downward the product stops at -most, which is one ten-thousandth above the least amount.
  EXPECT_EQ(most * -2, -most);
  EXPECT_EQ(Z_Currency(std::nan("")), Z_Currency());
  EXPECT_EQ(most / 0, Z_Currency());
  EXPECT_EQ(least.ToString(), L"-922337203685477.5808");
}

using Archives = Quiet;

TEST_F(Archives, GrowBeyondTheirCapacity) {
  Z_Archive archive(1);
  for (int i = 0; i < 100; ++i) archive.StoreInt32(i);
  EXPECT_EQ(archive.Bytes().size(), 400U);
  // 396 is the offset of the last number, 99 times 4 bytes, and its low byte comes first.
  EXPECT_EQ(archive.Bytes()[396], std::byte{99});
}

TEST_F(Archives, FailOnceAndThenReadNothingUntilReset) {
  Z_Archive archive(Pack(7));
  double real = 1.0;
  int number = 1;
  // Four bytes are too few for the double. The int would fit, but the archive has already failed
  // and must refuse it without a second message.
  EXPECT_FALSE(archive.LoadDouble(real) || archive.LoadInt32(number));
  EXPECT_TRUE(archive.HasFailed() && real == 1.0 && number == 1);
  EXPECT_EQ(messages.Take().size(), 1U);
  archive.Reset();
  EXPECT_TRUE(archive.LoadInt32(number) && number == 7 && !archive.HasFailed());
}

TEST_F(Archives, RefuseLengthsThatCannotFit) {
  // Only four bytes follow the length, so even 3 is too much: three units need six bytes and three
  // keys need 24. The extremes would overflow if the size were multiplied out as an int.
  for (int const length : {-1, 3, INT_MAX, INT_MIN}) {
    Z_LStringW text;
    Z_Zid_Array keys;
    EXPECT_FALSE(Z_Archive(Pack(length, 0)).PeekText(0, text));
    EXPECT_FALSE(Load(text, Pack(length, 0)) || Load(keys, Pack(length, 0)));
    // One message for each of the two loads; PeekText refuses in silence.
    EXPECT_EQ(messages.Take().size(), 2U);
  }
}

TEST_F(Archives, AVersionErrorIsReportedButDoesNotFail) {
  Z_Archive archive;
  archive.VersionError(L"Z_Glas", L"Vitrea\\ZGlas", 12, 9, 1, 4);
  EXPECT_EQ(messages.Take(), Lines{"Z_Glas: archive version 9 is outside 1 to 4 (Vitrea\\ZGlas, line 12)"});
  // Loading can go on after the report, so a caller that wants to stop must do so itself.
  EXPECT_FALSE(archive.HasFailed());
}

TEST(ExchangeTrees, FindTheLastChildOfANameAndKind) {
  Item const item = MakeItem(2, {{L"a", X_Int32(1)}, {L"a", X_Int32(2)}, {L"none", X_Id()}});
  item->AddItem(MakeItem(0, {}, L"a"));
  EXPECT_EQ(item->GetItemValue(L"a")->GetInt32Value(), 2);
  EXPECT_EQ(item->GetItem(L"a"), item->GetItemClass(L"a"));
  // The last child named a is a class and not a sequence, so a search by the wrong kind finds
  // nothing.
  EXPECT_EQ(item->GetItemSequence(L"a"), nullptr);
  EXPECT_EQ(item->GetItem(L"A"), nullptr);
  EXPECT_EQ(item->GetItemValueNotNull(L"none"), nullptr);
  // The item has four children, with indexes 0 to 3.
  EXPECT_EQ(item->GetItemByIdx(4), nullptr);
  EXPECT_EQ(Dump(*Own(item->Clone())), "v2 a=1 a=2 none=null a{}");
}

TEST(ExchangeTrees, CheckEachPartsVersion) {
  Item const item = MakeItem(2);
  item->AddVersionEntry(5, L"kind");
  EXPECT_EQ(item->CheckVersionRange(1, 4), 2);
  EXPECT_EQ(item->CheckVersionRange(1, 1), 0);
  EXPECT_EQ(item->CheckVersionRange(L"kind", 1, 5), 5);
  // 0 means that the check failed, even here, where 0 lies inside the range asked for.
  EXPECT_EQ(item->CheckVersionRange(L"other", 0, 9), 0);
}

// Fractions are cut toward zero, numbers out of range stop at the end of the int range, and NaN
// gives 0. A text or a number asked for as another kind gives that kind's empty value. An empty
// blob is still not null.
TEST(ExchangeTrees, ConvertBetweenNumbersOnly) {
  auto const value = [](Z_ExchangeValue::Content content) { return Z_ExchangeValue(L"v", std::move(content)); };
  EXPECT_EQ(value(X_Double(-2.9)).GetInt32Value(), -2);
  EXPECT_EQ(value(X_Double(1e300)).GetInt32Value(), INT_MAX);
  EXPECT_EQ(value(X_Double(std::nan(""))).GetInt32Value(), 0);
  EXPECT_EQ(value(X_Int32(3)).GetCurrencyValue(), Z_Currency(3.0));
  EXPECT_TRUE(value(X_Int32(3)).GetBoolValue());
  EXPECT_EQ(value(X_String(L"5")).GetDoubleValue(), 0.0);
  EXPECT_EQ(value(X_Int32(5)).GetZidValue(), Z_ID());
  EXPECT_FALSE(value(Blob(Bytes())).IsNull());
}

TEST(ErrorCollectors, KeepTheirErrorsAndSendNothing) {
  Messages messages;
  Z_Error errors;
  errors.AddTailErrKey(L"CODE", L"key");
  errors.HandleErrors();
  // GetKey(1) is past the end and adds an empty text. The first error is still there after
  // HandleErrors.
  EXPECT_EQ(errors.GetCode(0) + errors.GetKey(0) + errors.GetKey(1), L"CODEkey");
  EXPECT_EQ(messages.Take(), Lines());
}

}  // namespace
}  // namespace test
