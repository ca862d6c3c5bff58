// The pointer to an owned part. It copies the part with its owner, so an owner's copy operations can be defaulted.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vitrea {

template <class T>
class Owned {
 public:
  Owned() = default;
  /// Takes the part over.
  explicit Owned(T* part) : m_Part(part) {}
  Owned(Owned const& other) : m_Part(other ? other->Clone() : nullptr) {}
  Owned(Owned&&) noexcept = default;
  Owned& operator=(Owned const& other) {
    if (this != &other) *this = Owned(other);
    return *this;
  }
  Owned& operator=(Owned&&) noexcept = default;
  ~Owned() = default;

  template <class... Arguments>
  static Owned Make(Arguments&&... arguments) {
    return Owned(new T(std::forward<Arguments>(arguments)...));
  }

  T* Get() const { return m_Part.get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *m_Part; }
  explicit operator bool() const { return m_Part != nullptr; }

  /// The part, made by its default constructor if there is none.
  T& Ensure() {
    if (!m_Part) *this = Make();
    return *m_Part;
  }
  /// Calls `use` with the part for reading, or with an empty stand-in if there is none.
  template <class Use>
  auto OrEmpty(Use use) const {
    if (m_Part) return std::invoke(use, std::as_const(*m_Part));
    T const empty;
    return std::invoke(use, empty);
  }

  /// Takes the part over and deletes the one before it, unless it is the same.
  void Reset(T* part = nullptr) {
    if (part != Get()) m_Part.reset(part);
  }
  /// Takes the part over. The one before it is not deleted: it is the caller's from now on.
  void ResetWithoutDeleting(T* part) {
    Release();
    m_Part.reset(part);
  }
  /// Holds a copy of the part, which may be the one held. Null changes nothing.
  void ResetToCopyOf(T const* part) {
    if (part != nullptr && part != Get()) m_Part.reset(part->Clone());
  }
  /// Hands the part to the caller.
  T* Release() { return m_Part.release(); }

 private:
  std::unique_ptr<T> m_Part;
};

}  // namespace vitrea
