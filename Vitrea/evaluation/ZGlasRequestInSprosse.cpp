/*
 * Carries a muntin request to and from an exchange item through one field list, which runs in
 * either direction depending on Form::kReads. The colours lie in a nested sequence with one entry,
 * or two for a two-coloured muntin, so a separate pair of methods handles them. Flags read early
 * in the list decide whether that sequence is looked at.
 */
#include "Vitrea/evaluation/ZGlasRequestInSprosse.h"

#include "Vitrea/framework/Copying.h"
#include "Vitrea/framework/ItemForm.h"

using namespace vitrea;

namespace {

constexpr Z_FixedText kColoursKey = u"sprossenfarben";

// Serves both directions: a writer takes its values from the references, a reader fills them. Text
// is deduced so that a const string can be passed when writing.
template <class Form, class Text>
void ColourItem(Form form, int& red, int& green, int& blue, Text& ral) {
  form(u"sprossefarbe_rgbrot", red);
  form(u"sprossefarbe_rgbblau", blue);
  form(u"sprossefarbe_rgbgruen", green);
  form(u"sprossefarbe_ral", ral);
}

void WriteColour(Z_ExchangeItemSequence& colours, Z_RGBA_Value const& rgb, Z_LStringW const& ral) {
  auto item = std::make_unique<Z_ExchangeItemClass>(u"sprossefarbe"_text);
  int red = rgb.R(), green = rgb.G(), blue = rgb.B();
  ColourItem(ItemWriter(*item, nullptr), red, green, blue, ral);
  colours.AddItem(std::move(item));
}

/// Each component is taken as an unsigned byte.
void ReadColour(Z_ExchangeItem const* child, Z_RGBA_Value& rgb, Z_LStringW& ral) {
  Z_ExchangeItemClass const* item = child != nullptr ? child->GetExchangeItemClass() : nullptr;
  if (item == nullptr) return;
  // A component that the reader leaves untouched counts as 0.
  int red = 0, green = 0, blue = 0;
  ColourItem(ItemReader(*item, nullptr), red, green, blue, ral);
  // Masking keeps the low byte and does not clamp: 300 becomes 44 and -1 becomes 255.
  rgb = Z_RGBA_Value(red & 0xFF, green & 0xFF, blue & 0xFF);
}

}  // namespace

template <class Form, class Self>
void Z_GlasRequestInSprosse::Item(Form& form, Self& self) {
  if (!form.Version(1)) return;
  form(u"sys_sprkey", self.m_SprossenBasisKey);
  form(u"sys_sprfarbekey", self.m_SprossenFarbeKey);
  form(u"sys_sprfarbeaussen", self.m_SystemFarbeKeyAussen);
  form(u"sys_sprfarbeinnen", self.m_SystemFarbeKeyInnen);
  form(u"sys_sprlagekey", self.m_SprossenParamBasisKey);
  form(u"likey", self.m_LieferantKey);
  form(u"szrdicke1", self.m_SZRDicke1);
  form(u"szrdicke2", self.m_SZRDicke2);
  form(u"szrdicke3", self.m_SZRDicke3);
  form(u"sprbemerkung", self.m_Bemerkung);
  form(u"sprossenfarbe_changed", self.m_SprossenFarbeChanged);
  form(u"sprossenfarbe_aus_einzelfabren", self.m_AusEinzelFarben);
  form(u"sprossenfarbe_zweifarbig", self.m_Zweifarbig);
  form(u"take_absthfarbe", self.m_AusAbstHalterFarbe);
  form(u"sprossenfarbe_fixed", self.m_SprossenFarbeFixed);
  form(u"sprfarbeinput", self.m_SprossenFarbeInput);
  form(u"sprossenfarbeaussen_failed", self.m_FarbeKeyAussenFailed);
  form(u"sprossenfarbeinnen_failed", self.m_FarbeKeyInnenFailed);
  // Writing puts the colours out regardless. Reading needs one of the two flags, so their lines
  // must stay above this one; with neither set, this block leaves the description and colours as
  // they were.
  if (!Form::kReads || self.m_AusEinzelFarben || self.m_SprossenFarbeChanged) {
    form(u"sprossenfarbe_bez", self.m_FarbBezeichnung);
    // A plain if would also compile ReadColours for writing, where the request is const and cannot
    // call it.
    if constexpr (Form::kReads) {
      self.ReadColours(form.Item());
    } else {
      self.WriteColours(form.Item());
    }
  }
  form(u"lang1", self.m_DrucktextSprache1);
  form(u"lang2", self.m_DrucktextSprache2);
}

void Z_GlasRequestInSprosse::WriteColours(Z_ExchangeItemClass& item) const {
  auto colours = std::make_unique<Z_ExchangeItemSequence>(kColoursKey);
  WriteColour(*colours, m_RGB_Farbe, m_RAL_Farbe);
  if (m_Zweifarbig) WriteColour(*colours, m_RGB_FarbeInnen, m_RAL_FarbeInnen);
  item.AddItem(std::move(colours));
}

void Z_GlasRequestInSprosse::ReadColours(Z_ExchangeItemClass const& item) {
  Z_ExchangeItemSequence const* colours = item.GetItemSequence(kColoursKey);
  if (colours == nullptr) return;
  // The number of entries overrides the flag read from "sprossenfarbe_zweifarbig": 2 gives true, 1
  // or 3 gives false, and then the inner colour is not read. Without a sequence the flag stands.
  m_Zweifarbig = colours->GetCount() == 2;
  ReadColour(colours->GetItemByIdx(0), m_RGB_Farbe, m_RAL_Farbe);
  if (m_Zweifarbig) ReadColour(colours->GetItemByIdx(1), m_RGB_FarbeInnen, m_RAL_FarbeInnen);
}

void Z_GlasRequestInSprosse::SetEmpty() {
  using Request = Z_GlasRequestInSprosse;
  Request const empty;
  // The RAL texts are not listed, so they are emptied while the RGB values stay.
  CopyFieldsExcept(&empty, this, &Request::m_SprossenFarbeChanged, &Request::m_RGB_Farbe, &Request::m_RGB_FarbeInnen,
                   &Request::m_DrucktextSprache1, &Request::m_DrucktextSprache2);
}

bool Z_GlasRequestInSprosse::ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
  return WriteItem(*this, item, info);
}

bool Z_GlasRequestInSprosse::FromExchangeItem(Z_ExchangeItemClass const* item, Z_ExchangeContainerInfo* info) {
  // A null item gives false and leaves the request unchanged.
  return item != nullptr && ReadItem(*this, item, info);
}
