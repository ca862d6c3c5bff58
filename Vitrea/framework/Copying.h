// The partial copies behind CreateCopy, CopyData and CopyDataTo. All of them build on a class's own assignment, so a
// new field is copied without being named again. None carries the bulk-update mark, which belongs to one object.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Vitrea/framework/IGlasDataObject.h"
#include "Vitrea/framework/Owned.h"

namespace vitrea {

/// Moves a value out of the way and puts it back when the scope ends, however it ends.
template <class T>
class Preserved {
 public:
  explicit Preserved(T& place) : m_Place(place), m_Value(std::move(place)) {}
  Preserved(Preserved const&) = delete;
  Preserved& operator=(Preserved const&) = delete;
  ~Preserved() { m_Place = std::move(m_Value); }

 private:
  T& m_Place;
  T m_Value;
};

/// A new object with all of the source's fields. The caller owns it.
template <class T>
T* CopyOf(T const& source) {
  T* copy = Access::Clone(source);
  if constexpr (std::is_base_of_v<IGlasDataObject, T>) copy->SetBulkDataUpdate(false);
  return copy;
}

/// Gives the target all fields of class T. False when either is null; an object may be given itself.
template <class T>
bool CopyFields(T const* source, std::type_identity_t<T>* target) {
  if (source == nullptr || target == nullptr) return false;
  if (source == target) return true;
  if constexpr (std::is_base_of_v<IGlasDataObject, T>) {
    bool const bulk = target->GetBulkDataUpdate();
    Access::Assign(*target, *source);
    target->SetBulkDataUpdate(bulk);
  } else {
    Access::Assign(*target, *source);
  }
  return true;
}

/// CopyFields, but the target keeps the named members, and an owned part among them stays the same object.
template <class T, class Member, class... Members>
bool CopyFieldsExcept(T const* source, std::type_identity_t<T>* target, Member kept, Members... alsoKept) {
  if (source == nullptr || target == nullptr || source == target) return CopyFields(source, target);
  Preserved const preserved(target->*kept);
  if constexpr (sizeof...(alsoKept) == 0) {
    return CopyFields(source, target);
  } else {
    return CopyFieldsExcept(source, target, alsoKept...);
  }
}

/// CopyFieldsExcept, with the first member a map of language texts into which the source's texts are merged.
template <class T, class Texts, class... Members>
bool CopyMergingTexts(T const* source, std::type_identity_t<T>* target, Texts texts, Members... kept) {
  if (!CopyFieldsExcept(source, target, texts, kept...)) return false;
  (target->*texts).CopyFrom(source->*texts);
  return true;
}

/// A new T, built from the arguments and filled by the source's CopyDataTo. The caller owns it.
template <class T, class... Arguments>
T* CopyDataToNew(T const& source, Arguments const&... arguments) {
  auto copy = std::make_unique<T>(arguments...);
  source.CopyDataTo(copy.get());
  return copy.release();
}

/// Copies an owned list with its CopyDataTo, so that the target's list stays the same object.
template <class List>
void CopyListInto(Owned<List> const& source, Owned<List>& target) {
  source.OrEmpty([&](List const& list) { list.CopyDataTo(&target.Ensure()); });
}

/// The same by assignment.
template <class List>
void AssignListInto(Owned<List> const& source, Owned<List>& target) {
  source.OrEmpty([&](List const& list) { target.Ensure() = list; });
}

}  // namespace vitrea
