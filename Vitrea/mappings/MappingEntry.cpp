#include "Vitrea/mappings/MappingEntry.h"

namespace vitrea {

void MappingEntry::BareBlob(ItemWriter& form) { form.Blob(u"archiv", BlobOf(1)); }

void MappingEntry::BareBlob(ItemReader const& form) {
  if (BlobHandle blob; form(u"archiv", blob)) ReadBareBlob(blob);
}

void MappingEntry::ReadBareBlob(BlobHandle const& blob) {
  if (blob && !blob->Bytes().empty()) ReadBlob(blob, BlobOf(1));
}

}  // namespace vitrea
