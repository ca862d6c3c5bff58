// Debugger output. On Windows it goes to the attached debugger; elsewhere only a listener hears it.
#pragma once

#include "runtime/Export.h"

using Z_DebugListener = void (*)(wchar_t const* text);

ZRL_API void ZDebugOutput(wchar_t const* text);
/// Installs a function that hears all debugger output. Null removes it.
ZRL_API void ZSetDebugListener(Z_DebugListener listener);
