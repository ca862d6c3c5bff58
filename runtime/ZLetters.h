// Letter case and accents of the Latin, Greek and Cyrillic scripts, one UTF-16 unit at a time and without a locale.
// Every other unit stands for itself.
#pragma once

#include <array>

#include "runtime/Export.h"

namespace zrl {

ZRL_API char16_t ToLower(char16_t unit);
/// The one form that all spellings of a letter share when case is ignored.
ZRL_API char16_t FoldCase(char16_t unit);
/// All units that fold to the same form as this one, that form first. It also fills the places that are left over.
ZRL_API std::array<char16_t, 3> Spellings(char16_t unit);
/// The small letter without its accent, beside which a letter sorts.
ZRL_API char16_t BaseLetter(char16_t unit);

}  // namespace zrl
