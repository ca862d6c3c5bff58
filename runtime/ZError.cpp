/*
 * Keeps the process-wide error handler in an atomic pointer, where null stands for a default that
 * writes UTF-8 lines to standard error, and reads collected errors with a check of the index.
 */
#include "runtime/ZError.h"

#include <cstdio>

namespace {

class StandardErrorHandler : public IErrorHandler {
 public:
  void HandleError(Z_LStringW const& message) override { std::fputs((message.ToUtf8() + '\n').c_str(), stderr); }
};

std::atomic<IErrorHandler*> installedHandler = nullptr;

IErrorHandler* OrDefault(IErrorHandler* handler) {
  static StandardErrorHandler standard;
  return handler != nullptr ? handler : &standard;
}

}  // namespace

IErrorHandler::~IErrorHandler() = default;

IErrorHandler* ZGetActiveErrorHandler() { return OrDefault(installedHandler.load()); }

// Swaps in one atomic step. The result is never null, so a caller can hand it back later to
// restore the earlier handler.
IErrorHandler* ZSetActiveErrorHandler(IErrorHandler* handler) { return OrDefault(installedHandler.exchange(handler)); }

void Z_Error::HandleErrors() {}

Z_Error::Entry Z_Error::At(int index) const {
  return index >= 0 && index < Anzahl() ? m_Entries[static_cast<std::size_t>(index)] : Entry();
}

char const* Z_NullPtrException::what() const noexcept { return "Z_NullPtrException"; }
