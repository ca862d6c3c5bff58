// The root classes. Everything derived from IObject takes its memory from the runtime's allocator.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include "runtime/ZMemory.h"
#include "runtime/ZString.h"

/// The result of a comparison.
enum AT_Ordnung : std::int32_t { ORD_Less = -1, ORD_Equal = 0, ORD_Greater = 1 };

class ZRL_API IObject {
 public:
  IObject() = default;
  IObject(IObject const&) = default;
  IObject& operator=(IObject const&) = default;
  virtual ~IObject();

  virtual Z_LStringW ClassName() const;
  virtual Z_LStringW LowerClassName() const;

  /// A new object of the same class with every field, keys included; the caller owns it. Containers copy their
  /// elements with it. Null for a class that does not override it.
  virtual IObject* Clone() const;

  static void* operator new(std::size_t size) { return zrl::RequireMemory(size); }
  static void* operator new(std::size_t size, std::nothrow_t const&) noexcept { return GetMemory(size); }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void* block) noexcept { ReleaseMemory(block); }
  static void operator delete(void* block, std::nothrow_t const&) noexcept { ReleaseMemory(block); }
  static void operator delete(void*, void*) noexcept {}
};

/// The root of the containers, which tell their kind by a type number.
class ZRL_API Z_Basis : public IObject {
 public:
  virtual int Typ() const;
  virtual bool IsKindOf(int typ) const;
  /// The type number as text.
  virtual Z_LStringW ClassString() const;
  Z_LStringW ClassName() const override { return ClassString(); }
};

/// An object that handles can share. It starts with one reference, its creator's.
class ZRL_API Z_RefBasis : public Z_Basis {
 public:
  Z_RefBasis() = default;
  Z_RefBasis(Z_RefBasis const& other) : Z_Basis(other) {}
  Z_RefBasis& operator=(Z_RefBasis const&) { return *this; }

  void AddRef() const { m_References.fetch_add(1, std::memory_order_relaxed); }
  /// Gives up one reference; the last one deletes the object.
  void Release() const;

 private:
  mutable std::atomic<int> m_References = 1;
};

/// A shared handle of a Z_RefBasis object, or an empty one.
template <class T>
class Z_RefBasis_SC {
 public:
  Z_RefBasis_SC() = default;
  /// With `addRef` false the handle takes the caller's reference over; with true the caller keeps its own.
  Z_RefBasis_SC(T* object, bool addRef) : m_Object(object) {
    if (addRef && m_Object != nullptr) m_Object->AddRef();
  }
  Z_RefBasis_SC(Z_RefBasis_SC const& other) : Z_RefBasis_SC(other.m_Object, true) {}
  Z_RefBasis_SC(Z_RefBasis_SC&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
  Z_RefBasis_SC& operator=(Z_RefBasis_SC other) noexcept {
    std::swap(m_Object, other.m_Object);
    return *this;
  }
  ~Z_RefBasis_SC() {
    if (m_Object != nullptr) m_Object->Release();
  }

  T* Get() const { return m_Object; }
  T* operator->() const { return m_Object; }
  T& operator*() const { return *m_Object; }
  explicit operator bool() const { return m_Object != nullptr; }
  bool operator==(Z_RefBasis_SC const&) const = default;

 private:
  T* m_Object = nullptr;
};
