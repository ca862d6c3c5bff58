// A class as the shared contracts see it: a blank object, a filled one, and whichever forms the class has.
//
// A class joins with a global `void Fill(Class&)` in its folder's Samples.h, which gives every field a value that no
// other field has, and with one line in that folder's list of subjects. The line does not build while a member of the
// class's forms is its base's, unless the line says with Inherited why that is right.
#pragma once

#include <cstddef>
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
  /// The item carries something that the record leaves out; the record holds nothing that the item does not.
  bool itemHoldsMore = false;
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

/// The members of the forms, one bit each.
enum FormMembers : unsigned {
  kSize = 1U << 0U,
  kStore = 1U << 1U,
  kLoad = 1U << 2U,
  kWrite = 1U << 3U,
  kRead = 1U << 4U,
  kRecord = kSize | kStore | kLoad,
  kItem = kWrite | kRead,
};

/// The form members that a class leaves to its base, and in a few words why that is right:
///   SubjectOf<Z_Kind, Inherited(kItem, "adds nothing to the item")>({...})
/// Every other member of a form that the class offers must be declared by the class itself, since a kind that forgets
/// one silently uses its base's form. A list's shared template, built for the list's elements, counts as the list's.
struct Inherited {
  static constexpr std::size_t kMostLetters = 64;

  consteval Inherited() = default;
  template <std::size_t N>
  consteval Inherited(unsigned members, char const (&reason)[N]) : forms(members) {
    static_assert(N > 1 && N <= kMostLetters, "say why in a few words");
    for (std::size_t i = 0; i < N; ++i) why[i] = reason[i];
  }

  unsigned forms = 0;
  char why[kMostLetters] = {};
};

namespace detail {

template <class Member>
struct DeclarerOf;
template <class Class, class Type>
struct DeclarerOf<Type Class::*> {
  using type = Class;
};

template <class Declarer, class Element>
constexpr bool kBuiltFor = false;
template <template <class...> class Template, class Element, class... Rest>
constexpr bool kBuiltFor<Template<Element, Rest...>, Element> = true;

// Which members of the forms a class offers.
template <class T>
concept SizedByGetArchiveSize = requires(T const& t) {
  t.GetArchiveSize(nullptr);
};
template <class T>
concept SizedByArchiveSize = requires(T const& t) {
  t.ArchiveSize(nullptr);
};
template <class T>
concept Stores = requires(T const& t, Z_Archive& a) {
  t.StoreToArchive(a, nullptr);
};
template <class T>
concept Loads = requires(T& t, Z_Archive& a) {
  t.LoadFromArchive(a, nullptr);
};
template <class T>
concept Writes = requires(T const& t) {
  t.ToExchangeItem(nullptr, nullptr);
};
template <class T>
concept Reads = requires(T& t) {
  t.FromExchangeItem(nullptr, nullptr);
};

template <class T>
constexpr unsigned kOffered = (SizedByGetArchiveSize<T> || SizedByArchiveSize<T> ? kSize : 0U) |
                              (Stores<T> ? kStore : 0U) | (Loads<T> ? kLoad : 0U) | (Writes<T> ? kWrite : 0U) |
                              (Reads<T> ? kRead : 0U);

/// Whether T declares the member itself, or, for a list of Element, its shared template does. A pointer to member
/// names the class that declares it.
template <class T, class Element, class Member>
constexpr bool kOwn =
    std::is_same_v<typename DeclarerOf<Member>::type, T> || kBuiltFor<typename DeclarerOf<Member>::type, Element>;

/// A member must be the class's own exactly when the subject does not say that it is inherited, so that neither a
/// forgotten member nor a stale opt-out passes. The failure names the class and the member.
template <class T, class Element, FormMembers member, Inherited inherited, class Member>
void RequireOwn(Member /*pointer*/) {
  static_assert(kOwn<T, Element, Member> != ((inherited.forms & member) != 0),
                "a form member is inherited, or Inherited names it needlessly");
}

}  // namespace detail

/// Whether T declares the member itself.
template <class T, class Member>
constexpr bool OwnMember(Member /*member*/) {
  return detail::kOwn<T, void, Member>;
}

/// The subject for a class whose blank and filled objects are made in a way of their own. For a list, Element is the
/// class of its elements.
template <class T, Inherited inherited = Inherited(), class Element = void>
Subject SubjectOf(Traits traits, std::function<Subject::Object()> blank, std::function<Subject::Object()> filled) {
  static_assert((inherited.forms & ~detail::kOffered<T>) == 0, "Inherited names a member that the class lacks");
  Subject subject{T::StaticClassName().ToUtf8(), std::move(traits), std::move(blank), std::move(filled)};
  if constexpr (detail::SizedByGetArchiveSize<T>) {
    detail::RequireOwn<T, Element, kSize, inherited>(&T::GetArchiveSize);
    subject.size = [](IObject const& o) { return static_cast<T const&>(o).GetArchiveSize(nullptr); };
  } else if constexpr (detail::SizedByArchiveSize<T>) {
    detail::RequireOwn<T, Element, kSize, inherited>(&T::ArchiveSize);
    subject.size = [](IObject const& o) { return static_cast<T const&>(o).ArchiveSize(nullptr); };
  }
  if constexpr (detail::Stores<T>) {
    detail::RequireOwn<T, Element, kStore, inherited>(&T::StoreToArchive);
    subject.store = [](IObject const& o, Z_Archive& a) { static_cast<T const&>(o).StoreToArchive(a, nullptr); };
  }
  if constexpr (detail::Loads<T>) {
    detail::RequireOwn<T, Element, kLoad, inherited>(&T::LoadFromArchive);
    subject.load = [](IObject& o, Z_Archive& a) { static_cast<T&>(o).LoadFromArchive(a, nullptr); };
  }
  if constexpr (detail::Writes<T>) {
    detail::RequireOwn<T, Element, kWrite, inherited>(&T::ToExchangeItem);
    subject.write = [](IObject const& o, Z_ExchangeItemClass* i) {
      return static_cast<T const&>(o).ToExchangeItem(i, nullptr);
    };
  }
  if constexpr (detail::Reads<T>) {
    detail::RequireOwn<T, Element, kRead, inherited>(&T::FromExchangeItem);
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

template <class T, Inherited inherited = Inherited()>
Subject SubjectOf(Traits traits) {
  return SubjectOf<T, inherited>(std::move(traits), Blank<T>, Filled<T>);
}

/// The subject for a list that is filled with one element of each of the classes.
template <class List, Inherited inherited, class... Elements>
Subject ListOf(Traits traits) {
  using Element = std::remove_pointer_t<decltype(List().GetElementByIdx(0))>;
  if (!traits.badChild) {
    traits.badChild =
        (List::StaticClassName().Mid(2) + L": " + Element::StaticClassName().Mid(2) + L"-Class invalid!").ToUtf8();
  }
  return SubjectOf<List, inherited, Element>(std::move(traits), Blank<List>, [] {
    auto list = Blank<List>();
    AddFilled<Elements...>(*list);
    return list;
  });
}

template <class List, class... Elements>
Subject ListOf(Traits traits) {
  return ListOf<List, Inherited{}, Elements...>(std::move(traits));
}

/// For a class that has members of a form but nothing in it.
inline Subject WithoutItem(Subject subject) {
  subject.write = nullptr;
  subject.read = nullptr;
  return subject;
}

}  // namespace test
