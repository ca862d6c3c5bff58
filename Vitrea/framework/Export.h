// Marks what the library exports.
#pragma once

#if !defined(_WIN32)
#define VITREA_API __attribute__((visibility("default")))
#elif defined(Vitrea32U_EXPORTS)
#define VITREA_API __declspec(dllexport)
#else
#define VITREA_API __declspec(dllimport)
#endif
