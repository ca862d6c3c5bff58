// Letter case and accents of the Latin, Greek and Cyrillic scripts, one UTF-16 unit at a time and without a locale.
// Every other unit stands for itself.
#pragma once

#include "runtime/Export.h"

namespace zrl {

ZRL_API char16_t ToLower(char16_t unit);
/// The one form that all spellings of a letter share when case is ignored.
ZRL_API char16_t FoldCase(char16_t unit);
/// The small letter without its accent, beside which a letter sorts.
ZRL_API char16_t BaseLetter(char16_t unit);

}  // namespace zrl
