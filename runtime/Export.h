// Marks what the runtime library exports.
#pragma once

#if defined(_WIN32)
#ifdef ZRL32U_EXPORTS
#define ZRL_API __declspec(dllexport)
#else
#define ZRL_API __declspec(dllimport)
#endif
#define ZRL_TEMPLATE
#else
#define ZRL_API __attribute__((visibility("default")))
// A polymorphic template has one run-time type in all modules only if it is visible in each.
#define ZRL_TEMPLATE __attribute__((visibility("default")))
#endif
