// A family of classes whose members are told apart by a type tag.
#pragma once

#include "Vitrea/framework/RecordForm.h"

namespace vitrea {

/// Each of the kinds derives from Base and has a static GetClassNameDef. Tags compare without regard to case.
template <class Base, class... Kind>
struct Kinds {
  static bool Knows(Z_LStringW const& tag) { return (tag.EqualsNoCase(Kind::GetClassNameDef()) || ...); }

  /// Whether the tag names a kind of the family, but not that of `held`, which may be null.
  static bool NamesAnother(Z_LStringW const& tag, Base const* held) {
    return (held == nullptr || !tag.EqualsNoCase(held->GetClassNameW())) && Knows(tag);
  }

  /// A new object of the kind that the tag names, built from the arguments; the caller owns it. Null for any other
  /// tag and when memory is short.
  template <class... Arguments>
  static Base* Make(Z_LStringW const& tag, Arguments const&... arguments) {
    return zrl::UnlessOutOfMemory([&] {
      Base* made = nullptr;
      (void)((tag.EqualsNoCase(Kind::GetClassNameDef()) && (made = new Kind(arguments...), true)) || ...);
      return made;
    });
  }

  /// The tag of the record that comes next and opens with a version byte, a key and its tag; nothing is read. A
  /// record that is cut short gives the tag of `held`, and its reader will report it.
  static Z_LStringW PeekTag(Z_Archive const& archive, Base const* held) {
    Z_LStringW tag = held != nullptr ? held->GetClassNameW() : Z_LStringW();
    archive.PeekText(1 + static_cast<std::size_t>(Z_ID().ArchiveSize()), tag);
    return tag;
  }

  /// Reads such a record into a held part. Where the record's tag names another kind than the one held, or none is
  /// held, the part is first replaced by one of that kind. Without a part to read into, the archive fails.
  static void LoadInto(Owned<Base>& held, RecordReader& reader) {
    if (reader.HasFailed()) return;
    Z_LStringW const tag = PeekTag(reader.Archive(), held.Get());
    if (!held || NamesAnother(tag, held.Get())) {
      Base* made = Make(tag);
      if (made == nullptr) return FailForTag(reader.Archive(), Base::StaticClassName(), tag);
      held.Reset(made);
    }
    reader(*held);
  }
};

}  // namespace vitrea
