// The archive form. A class describes its record once, in Record(form, self), and three forms walk that description:
// a sizer, a writer and a reader. `self` is constant for the first two.
//
//   form.Version(StaticClassName(), kSource, 5);   the version byte; readers accept 1 to 5 and report any other
//   form(self.m_Zid, self.m_KurzBez);              fields that every version has, in order
//   form.Since(3, self.m_BezeichnungT);            an older record leaves these fields as they are
//   form.SinceOr(4, self.m_Lieferzeit, 0);         an older record gives this field a fixed value
//   if (version == 1) form.Skip(Z_LStringW());     a value without a field: written as given, read and dropped
//
// A field is a bool, byte, Int32, double or enumeration (normalised when read), or anything with the three archive
// members, held by value or in an Owned. A missing Owned part is stored as an empty one and made when read. A kind
// first calls its base's Record. Plain code that only readers run stands under `if constexpr (Form::kReads)`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Vitrea/framework/ClassIdentity.h"
#include "Vitrea/framework/Enumerations.h"
#include "Vitrea/framework/Owned.h"
#include "runtime/XDataType.h"

namespace vitrea {

/// The version that a class writes and those that it reads.
struct Versions {
  int written;
  int oldest = 1;
  int newest = written;
};

template <class T>
concept SingleValue = std::is_arithmetic_v<T> || std::is_same_v<T, Z_LStringW>;

/// An enumeration is stored as an Int32, so the sizer and StoreAll may count it by its own size.
template <class T>
concept StoredAsInt32 = std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t);

/// What Z_Archive::StoreAll takes. It copies each value's memory, which is the archive form of a key and an amount only
/// while each is its Int64 and nothing else.
template <class T>
concept StoredDirectly = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, double> ||
    StoredAsInt32<T> || std::is_same_v<T, Z_LStringW> || std::is_same_v<T, Z_ID> || std::is_same_v<T, Z_Currency>;
static_assert(sizeof(Z_ID) == sizeof(std::int64_t) && std::is_trivially_copyable_v<Z_ID>);
static_assert(sizeof(Z_Currency) == sizeof(std::int64_t) && std::is_trivially_copyable_v<Z_Currency>);

class RecordWriter;

template <class Enumeration>
constexpr Enumeration Normalised(std::int32_t number) {
  static_assert(!std::is_null_pointer_v<decltype(kNormaliser<Enumeration>)>, "The enumeration names no normaliser");
  return kNormaliser<Enumeration>(number);
}

/// `self` as its base class, so that all kinds of a family share one compiled copy of a long base description.
template <class Base, class Self>
std::conditional_t<std::is_const_v<Self>, Base const&, Base&> AsBase(Self& self) {
  return self;
}

/// The vocabulary, in terms of the Field that each of the three forms supplies.
template <class Form>
class RecordForm {
 public:
  /// Gives the version written or found, of the record or of a kind's part after its base's; the gates that follow
  /// are judged on it.
  int Version(Z_LStringW const& className, Z_FixedText source, Versions versions, int line = __builtin_LINE()) {
    m_Version = VersionByte(versions.written);
    if constexpr (Form::kReads) {
      if (m_Version < versions.oldest || m_Version > versions.newest) [[unlikely]] {
        This().Archive().VersionError(className, source, line, m_Version, versions.oldest, versions.newest);
      }
    }
    return m_Version;
  }
  int Version(Z_LStringW const& className, Z_FixedText source, int written, int line = __builtin_LINE()) {
    return Version(className, source, Versions{written}, line);
  }
  /// A version byte that readers do not judge. Opening a blob, it sets the gates that follow. Anywhere later it is
  /// that of a part written inline, which has no say over the gates of the record around it.
  int BlobVersion(int written) {
    int const version = VersionByte(written);
    if (m_Version == kNotOpened) m_Version = version;
    return version;
  }

  template <class... Fields>
  void operator()(Fields&... fields) {
    if constexpr (std::is_same_v<Form, RecordWriter> && (StoredDirectly<std::remove_const_t<Fields>> && ...)) {
      This().Archive().StoreAll(fields...);
    } else {
      (This().Field(fields), ...);
    }
  }
  template <class... Fields>
  void Since(int version, Fields&... fields) {
    if (m_Version >= version) (*this)(fields...);
  }
  template <class T>
  void SinceOr(int version, T& field, [[maybe_unused]] std::type_identity_t<T> const& older) {
    if (m_Version >= version) {
      (*this)(field);
    } else if constexpr (Form::kReads) {
      field = older;
    }
  }
  template <class T>
  void Skip(T value) {
    (*this)(value);
  }
  /// Nullable fields as their plain values. The record has no place for null, so reading sets them.
  template <class... Nullables>
  void Plain(Nullables&... fields) {
    if constexpr (Form::kReads) {
      (ReadPlain(fields), ...);
    } else {
      (*this)(fields.GetValue()...);
    }
  }

  Z_ArchiveInfo* Info() const { return m_Info; }

 protected:
  explicit RecordForm(Z_ArchiveInfo* info) : m_Info(info) {}

 private:
  static constexpr int kNotOpened = -1;

  Form& This() { return static_cast<Form&>(*this); }

  int VersionByte(int written) {
    auto byte = static_cast<std::uint8_t>(written);
    This().Field(byte);
    return byte;
  }

  template <class Nullable>
  void ReadPlain(Nullable& field) {
    auto value = field.GetValue();
    (*this)(value);
    if (!This().HasFailed()) field.SetValue(value);
  }

  Z_ArchiveInfo* m_Info;
  int m_Version = kNotOpened;
};

class RecordSizer : public RecordForm<RecordSizer> {
 public:
  static constexpr bool kReads = false;
  explicit RecordSizer(Z_ArchiveInfo* info) : RecordForm(info) {}
  int Size() const { return static_cast<int>(std::min<std::int64_t>(m_Size, std::numeric_limits<int>::max())); }

  template <class T>
  void Field(T const& field) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      static_assert(!std::is_enum_v<T> || StoredAsInt32<T>, "An enumeration is stored as an Int32");
      m_Size += static_cast<int>(sizeof(T));
    } else if constexpr (requires { field.GetArchiveSize(Info()); }) {
      m_Size += field.GetArchiveSize(Info());
    } else {
      m_Size += field.ArchiveSize(Info());
    }
  }
  template <class T>
  void Field(Owned<T> const& field) {
    field.OrEmpty([this](T const& part) { this->Field(part); });
  }

 private:
  std::int64_t m_Size = 0;
};

class RecordWriter : public RecordForm<RecordWriter> {
 public:
  static constexpr bool kReads = false;
  RecordWriter(Z_Archive& archive, Z_ArchiveInfo* info) : RecordForm(info), m_Archive(archive) {}
  Z_Archive& Archive() const { return m_Archive; }

  template <class T>
  void Field(T const& field) {
    if constexpr (SingleValue<T>) {
      zrl::StoreValue(m_Archive, field);
    } else if constexpr (std::is_enum_v<T>) {
      m_Archive.StoreInt32(field);
    } else {
      field.StoreToArchive(m_Archive, Info());
    }
  }
  template <class T>
  void Field(Owned<T> const& field) {
    field.OrEmpty([this](T const& part) { this->Field(part); });
  }

 private:
  Z_Archive& m_Archive;
};

class RecordReader : public RecordForm<RecordReader> {
 public:
  static constexpr bool kReads = true;
  RecordReader(Z_Archive& archive, Z_ArchiveInfo* info) : RecordForm(info), m_Archive(archive) {}
  Z_Archive& Archive() const { return m_Archive; }
  bool HasFailed() const { return m_Archive.HasFailed(); }

  template <class T>
  void Field(T& field) {
    if constexpr (SingleValue<T>) {
      zrl::LoadValue(m_Archive, field);
    } else if constexpr (std::is_enum_v<T>) {
      if (std::int32_t number = 0; m_Archive.LoadInt32(number)) field = Normalised<T>(number);
    } else if (!HasFailed()) {
      field.LoadFromArchive(m_Archive, Info());
    }
  }
  template <class T>
  void Field(Owned<T>& field) {
    if (!HasFailed()) Field(field.Ensure());
  }

 private:
  Z_Archive& m_Archive;
};

// The bodies of a class's GetArchiveSize, StoreToArchive and LoadFromArchive.

template <class T>
int SizeOfRecord(T const& object, Z_ArchiveInfo* info) {
  RecordSizer sizer(info);
  Access::Record(sizer, object);
  return sizer.Size();
}

template <class T>
void StoreRecord(T const& object, Z_Archive& archive, Z_ArchiveInfo* info) {
  RecordWriter writer(archive, info);
  Access::Record(writer, object);
}

template <class T>
void LoadRecord(T& object, Z_Archive& archive, Z_ArchiveInfo* info) {
  RecordReader reader(archive, info);
  Access::Record(reader, object);
}

// A blob is a record in an archive of its own, which an item carries as one value under "archiv" or a key of its own.
// It is described by a function that is called with a form, like Record. A class names that description once, in a
// static Blob(self) (or a name of its own for each, where the item has several), and the item's form.Blob and the
// class's SetDataFromArchive both take it from there:
//
//   template <class Self>
//   auto Z_GlasGasFuellung::Blob(Self& self) {
//     return [&self](auto& blob) {
//       blob.BlobVersion(2);                       the blob's own version byte, which readers do not judge
//       blob(self.m_Zuschlag, self.m_LangTexte);   then the words of Record
//       blob.Since(2, self.m_GlasPreisBezug);      gates judged on the blob's version, not the record's or the item's
//     };
//   }
//
//   form.Blob(u"archiv", Blob(self));               in Item
//   ReadBlob(blob, Blob(*this));                    in SetDataFromArchive
//
// The usual blob, a version byte and then fields that every version has, is described by BlobOf(version, fields...),
// and Blob(self) then returns that. Where nothing but the item reads such a blob, the BlobOf stands in Item itself.
// Any other blob has a Blob(self). One without a version byte says so, and can have no gates: no version opens it.

using BlobHandle = Z_RefBasis_SC<Z_Archive>;

/// Describes the usual blob: a version byte and then fields that every version has.
template <class... Fields>
auto BlobOf(int version, Fields&... fields) {
  return [version, &fields...](auto& blob) {
    blob.BlobVersion(version);
    blob(fields...);
  };
}

template <class Describe>
BlobHandle WriteBlob(Describe describe) {
  RecordSizer sizer(nullptr);
  describe(sizer);
  BlobHandle blob(new Z_Archive(sizer.Size()), false);
  RecordWriter writer(*blob, nullptr);
  describe(writer);
  return blob;
}

inline void Rewind(BlobHandle const& blob) {
  if (blob) blob->Reset();
}

/// Reads the blob from its start. False for an empty handle and for a damaged blob.
template <class Describe>
bool ReadBlob(BlobHandle const& blob, Describe describe) {
  if (!blob) return false;
  blob->Reset();
  RecordReader reader(*blob, nullptr);
  describe(reader);
  return !blob->HasFailed();
}

/// Fails the archive because no object can be made for a type tag.
VITREA_API void FailForTag(Z_Archive& archive, Z_LStringW const& className, Z_LStringW const& tag);

}  // namespace vitrea
