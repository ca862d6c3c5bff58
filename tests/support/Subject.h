// A class as the shared contracts see it: a blank object, a filled one, and whichever forms the class has.
//
// A class joins with a global `void Fill(Class&)` in its folder's Samples.h, which gives every field a value that no
// other field has, and with one line in that folder's list of subjects.
#pragma once

#include <functional>
#include <optional>

#include "tests/support/Forms.h"

namespace test {

/// A new object as a list's reader would make it.
template <class T>
std::unique_ptr<T> Blank() {
  if constexpr (std::is_constructible_v<T, Z_ID>) {
    return std::make_unique<T>(Z_ID());
  } else {
    return std::make_unique<T>();
  }
}

template <class T>
std::unique_ptr<T> Filled() {
  std::unique_ptr<T> object = Blank<T>();
  Fill(*object);
  return object;
}

/// Adds one filled element of each of the classes.
template <class... Elements, class List>
void AddFilled(List& list) {
  (list.AddTail(Filled<Elements>().release()), ...);
}

/// What the contracts have to know about a class. A message that is not given follows the rule; "" is no message.
struct Traits {
  /// The source name in version errors, after "Vitrea\".
  std::string source = {};
  std::optional<std::string> noItem = {};
  std::optional<std::string> noItemToWrite = {};
  /// The message of a list for a child that is no class item. ListOf fills it in by rule.
  std::optional<std::string> badChild = {};
  /// The item leaves out something that the record holds, or the other way round.
  bool formsDiffer = false;
  /// A reader adds to what the object holds.
  bool readerAppends = false;
  /// GetArchiveSize may be more than the bytes written.
  bool sizeIsUpperBound = false;
  /// Clone gives an empty object of the class.
  bool clonesEmpty = false;
};

struct Subject {
  using Object = std::unique_ptr<IObject>;

  std::string name;
  Traits traits;
  std::function<Object()> blank;
  std::function<Object()> filled;
  // Each is null where the class does not offer it.
  int (*size)(IObject const&) = nullptr;
  void (*store)(IObject const&, Z_Archive&) = nullptr;
  void (*load)(IObject&, Z_Archive&) = nullptr;
  bool (*write)(IObject const&, Z_ExchangeItemClass*) = nullptr;
  bool (*read)(IObject&, Z_ExchangeItemClass const*) = nullptr;
  bool (*readPage)(IObject&, Z_ExchangeItemClass const*) = nullptr;
  void (*assign)(IObject&, IObject const&) = nullptr;
};
using Subjects = std::vector<Subject>;

inline void PrintTo(Subject const& subject, std::ostream* out) { *out << subject.name; }

/// The subject for a class whose blank and filled objects are made in a way of their own.
template <class T>
Subject SubjectOf(Traits traits, std::function<Subject::Object()> blank, std::function<Subject::Object()> filled) {
  Subject subject{T::StaticClassName().ToUtf8(), std::move(traits), std::move(blank), std::move(filled)};
  if constexpr (requires(T const& t) { t.GetArchiveSize(nullptr); }) {
    subject.size = [](IObject const& o) { return static_cast<T const&>(o).GetArchiveSize(nullptr); };
  } else if constexpr (requires(T const& t) { t.ArchiveSize(nullptr); }) {
    subject.size = [](IObject const& o) { return static_cast<T const&>(o).ArchiveSize(nullptr); };
  }
  if constexpr (requires(T const& t, Z_Archive& a) { t.StoreToArchive(a, nullptr); }) {
    subject.store = [](IObject const& o, Z_Archive& a) { static_cast<T const&>(o).StoreToArchive(a, nullptr); };
  }
  if constexpr (requires(T & t, Z_Archive & a) { t.LoadFromArchive(a, nullptr); }) {
    subject.load = [](IObject& o, Z_Archive& a) { static_cast<T&>(o).LoadFromArchive(a, nullptr); };
  }
  if constexpr (requires(T const& t) { t.ToExchangeItem(nullptr, nullptr); }) {
    subject.write = [](IObject const& o, Z_ExchangeItemClass* i) {
      return static_cast<T const&>(o).ToExchangeItem(i, nullptr);
    };
  }
  if constexpr (requires(T & t) { t.FromExchangeItem(nullptr, nullptr); }) {
    subject.read = [](IObject& o, Z_ExchangeItemClass const* i) {
      return static_cast<T&>(o).FromExchangeItem(i, nullptr);
    };
  }
  if constexpr (requires(T & t) { t.AddFromExchangeItem(nullptr, nullptr); }) {
    subject.readPage = [](IObject& o, Z_ExchangeItemClass const* i) {
      return static_cast<T&>(o).AddFromExchangeItem(i, nullptr);
    };
  }
  if constexpr (std::is_copy_assignable_v<T>) {
    subject.assign = [](IObject& o, IObject const& source) { static_cast<T&>(o) = static_cast<T const&>(source); };
  }
  return subject;
}

template <class T>
Subject SubjectOf(Traits traits) {
  return SubjectOf<T>(std::move(traits), Blank<T>, Filled<T>);
}

/// The subject for a list that is filled with one element of each of the classes.
template <class List, class... Elements>
Subject ListOf(Traits traits) {
  using Element = std::remove_pointer_t<decltype(List().GetElementByIdx(0))>;
  if (!traits.badChild) {
    traits.badChild =
        (List::StaticClassName().Mid(2) + L": " + Element::StaticClassName().Mid(2) + L"-Class invalid!").ToUtf8();
  }
  return SubjectOf<List>(std::move(traits), Blank<List>, [] {
    auto list = Blank<List>();
    AddFilled<Elements...>(*list);
    return list;
  });
}

/// For a class that has members of a form but nothing in it.
inline Subject WithoutItem(Subject subject) {
  subject.write = nullptr;
  subject.read = nullptr;
  return subject;
}

}  // namespace test
