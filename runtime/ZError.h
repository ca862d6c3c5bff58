// How failures reach the host: the process-wide error handler, and a collector of error codes.
#pragma once

#include <exception>
#include <vector>

#include "runtime/IObject.h"

class ZRL_API IErrorHandler {
 public:
  virtual ~IErrorHandler();
  /// Takes one message and returns. It is called on the thread that met the failure.
  virtual void HandleError(Z_LStringW const& message) = 0;
};

/// Never null. The default handler writes to standard error.
ZRL_API IErrorHandler* ZGetActiveErrorHandler();
/// Installs a handler, which stays the caller's, and returns the one before it. Null restores the default.
ZRL_API IErrorHandler* ZSetActiveErrorHandler(IErrorHandler* handler);

/// Collects error codes, each with the key that it concerns, for the host to read.
class ZRL_API Z_Error : public IObject {
 public:
  void AddTailErrKey(Z_LStringW const& code, Z_LStringW const& key) { m_Entries.push_back({code, key}); }
  /// Called after each addition, for a derived collector to act on. This one keeps its errors and sends nothing.
  virtual void HandleErrors();

  int Anzahl() const { return static_cast<int>(m_Entries.size()); }
  /// GetCode and GetKey give the empty text for an index outside the collection.
  Z_LStringW GetCode(int index) const { return At(index).code; }
  Z_LStringW GetKey(int index) const { return At(index).key; }
  void RemoveAll() { m_Entries.clear(); }

 private:
  struct Entry {
    Z_LStringW code;
    Z_LStringW key;
  };
  Entry At(int index) const;

  std::vector<Entry> m_Entries;
};

/// Thrown where an operation needs an object and is given none.
class ZRL_API Z_NullPtrException : public std::exception {
 public:
  char const* what() const noexcept override;
};
