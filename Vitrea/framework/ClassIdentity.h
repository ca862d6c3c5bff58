// What every class of the library says about itself: its name, how it is cloned, and where its forms are described.
#pragma once

#include <cstddef>
#include <type_traits>

#include "Vitrea/framework/Export.h"
#include "runtime/IObject.h"

/// Opens the body of a class derived from IObject. It gives the class-name members and Clone, which uses the copy
/// constructor even where that is private. It also declares the two descriptions, Record (see RecordForm.h) and Item
/// (see ItemForm.h); the class's source file defines those that it needs.
#define VITREA_CLASS(Name)                                                                          \
 public:                                                                                            \
  static Z_LStringW StaticClassName() { return Z_FixedText(u"" #Name); }                            \
  static Z_LStringW StaticClassString() { return StaticClassName(); }                               \
  Z_LStringW ClassName() const override { return StaticClassName(); }                               \
  Z_LStringW LowerClassName() const override { return vitrea::LowerClassNameOf<u"" #Name>(*this); } \
  Name* Clone() const override { return vitrea::Access::Clone(*this); }                             \
                                                                                                    \
 protected:                                                                                         \
  template <class Form, class Self>                                                                 \
  static void Record(Form& form, Self& self);                                                       \
  template <class Form, class Self>                                                                 \
  static void Item(Form& form, Self& self);                                                         \
                                                                                                    \
 private:                                                                                           \
  friend struct vitrea::Access

namespace vitrea {

/// A class name in lower case, made while compiling.
template <std::size_t N>
struct LowerCase {
  constexpr LowerCase(char16_t const (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      units[i] = name[i] >= u'A' && name[i] <= u'Z' ? static_cast<char16_t>(name[i] - u'A' + u'a') : name[i];
    }
  }
  char16_t units[N] = {};
};

/// Allocates only for a host's derived class, which has a name of its own.
template <LowerCase Name, class T>
Z_LStringW LowerClassNameOf(T const& object) {
  static constexpr LowerCase kName = Name;
  Z_LStringW name = object.ClassName();
  return name == T::StaticClassName() ? Z_LStringW(Z_FixedText(kName.units)) : name.MakeLower();
}

/// A base for the classes whose Clone gives a new, empty object. Their lists must copy them in another way.
struct ClonedEmpty {};

/// The shared machinery's way to what a class keeps from its users.
struct Access {
  template <class T>
  static T* Clone([[maybe_unused]] T const& object) {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else if constexpr (std::is_base_of_v<ClonedEmpty, T>) {
      return new T;
    } else {
      return new T(object);
    }
  }
  template <class T>
  static void Assign(T& target, T const& source) {
    target = source;
  }
  template <class Form, class Self>
  static void Record(Form& form, Self& self) {
    Self::Record(form, self);
  }
  template <class Form, class Self>
  static void Item(Form& form, Self& self) {
    Self::Item(form, self);
  }
};

/// A base for the classes that tell a host's input fields how long a short name and a text may be. The library
/// itself cuts nothing.
struct KeyAndTextLength {
  static constexpr int GetKeyLength() { return 20; }
  static constexpr int GetTextLength() { return 100; }
};

}  // namespace vitrea
