/*
 * Writes and reads the "archiv" blob of mappings without further data; both directions share the
 * layout from Bare().
 */
#include "Vitrea/mappings/MappingEntry.h"

namespace vitrea {

namespace {
auto Bare() { return BlobOf(1); }
}  // namespace

void MappingEntry::BareBlob(ItemWriter& form) { form.Blob(u"archiv", Bare()); }

void MappingEntry::BareBlob(ItemReader const& form) {
  if (BlobHandle blob; form(u"archiv", blob)) ReadBareBlob(blob);
}

// A missing or empty blob is skipped without any version check.
void MappingEntry::ReadBareBlob(BlobHandle const& blob) {
  if (blob && !blob->Bytes().empty()) ReadBlob(blob, Bare());
}

}  // namespace vitrea
