// Constructs, derives from, calls and destroys the library's classes from outside.
#include <Vitrea/Vitrea.h>

#include <iostream>
#include <memory>

namespace {

/// A host's own class. Its virtual table names every virtual member of T, so each must have been exported.
template <class T>
struct Derived : T {
  using T::T;
  Z_LStringW ClassName() const override { return L"Z_Host"; }
};

template <class T, class... Arguments>
bool Works(Arguments... arguments) {
  auto const object = std::make_unique<Derived<T>>(arguments...);
  std::unique_ptr<IObject> const clone(object->Clone());
  bool good = object->LowerClassName() == L"z_host" && clone && clone->ClassName() == T::StaticClassName();
  if constexpr (requires(Z_Archive & archive) {
                  object->StoreToArchive(archive, nullptr), object->LoadFromArchive(archive, nullptr);
                }) {
    Z_Archive archive;
    object->StoreToArchive(archive, nullptr);
    object->LoadFromArchive(archive, nullptr);
    good = good && !archive.HasFailed();
  }
  if (!good) std::cerr << T::StaticClassName().ToUtf8() << " does not work for a host\n";
  return good;
}

/// For classes that are built from a key or from nothing.
template <class... T>
bool AllWork() {
  auto const works = []<class One>(One*) {
    if constexpr (std::is_constructible_v<One, Z_ID>) {
      return Works<One>(Z_ID(1));
    } else {
      return Works<One>();
    }
  };
  return (works(static_cast<T*>(nullptr)) && ...);
}

}  // namespace

int main() {
  bool const good = AllWork<Z_GlasPreisgruppe>();
  return good ? 0 : 1;
}
