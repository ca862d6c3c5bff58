// A program of its own, which does not link the library but loads and unloads it.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "runtime/ZDebug.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#ifdef _WIN32
HMODULE Open() { return LoadLibraryA(VITREA_LIBRARY); }
void Close(HMODULE library) { FreeLibrary(library); }
#else
void* Open() { return dlopen(VITREA_LIBRARY, RTLD_NOW); }
void Close(void* library) { dlclose(library); }
#endif

std::wstring heard;

TEST(Module, TellsTheDebuggerOnceWhenItComesAndOnceWhenItGoes) {
  ZSetDebugListener([](wchar_t const* text) { heard += text; });
  auto const library = Open();
  ASSERT_NE(library, nullptr);
  std::thread([] {}).join();
  EXPECT_EQ(heard, L"ZVitrea.DLL attach\n");
  Close(library);
  EXPECT_EQ(heard, L"ZVitrea.DLL attach\nZVitrea.DLL detach\n");
  ZSetDebugListener(nullptr);
}

}  // namespace
