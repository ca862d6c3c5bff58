/*
 * Stores a blob as null flag, length and bytes, and replaces the held archive on loading only if
 * both reads succeed.
 */
#include "runtime/XDataType.h"

void X_Blob::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo*) const {
  // The flag tells a null blob from an empty one, as both have length 0.
  archive.StoreBool(IsNull());
  archive.StoreInt32(static_cast<std::int32_t>(Bytes().size()));
  archive.StoreBytes(Bytes());
}

void X_Blob::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo*) {
  bool null = false;
  std::span<std::byte const> bytes;
  if (archive.LoadBool(null) && archive.LoadRun(1, bytes))
    m_Archive = null ? Plain() : Plain(new Z_Archive(bytes), false);
}
