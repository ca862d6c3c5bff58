/*
 * Passes debug text to the Windows debugger and to one process-wide listener.
 */
#include "runtime/ZDebug.h"

#include <atomic>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
std::atomic<Z_DebugListener> installedListener = nullptr;
}

void ZDebugOutput(wchar_t const* text) {
#ifdef _WIN32
  OutputDebugStringW(text);
#endif
  // Loaded once, so that a removal on another thread cannot null the pointer between test and
  // call.
  if (Z_DebugListener const listener = installedListener.load()) listener(text);
}

void ZSetDebugListener(Z_DebugListener listener) { installedListener = listener; }
