// The library's entry function. It only tells a debugger when the library comes and goes.
#include "runtime/ZDebug.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

void Attach() { ZDebugOutput(L"ZVitrea.DLL attach\n"); }
void Detach() { ZDebugOutput(L"ZVitrea.DLL detach\n"); }

#ifndef _WIN32
__attribute__((constructor)) void OnLoad() { Attach(); }
__attribute__((destructor)) void OnUnload() { Detach(); }
#endif

}  // namespace

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Attach();
  if (reason == DLL_PROCESS_DETACH) Detach();
  return TRUE;
}
#endif
