#pragma once
// A span record read into a fresh record with its bytes on file kept for
// its rewrite, from one read of the file.
#include <cstdint>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checkdata {

// LeggiCorpoInNuovo of the span at p of `s` into `c` (as built), its bytes
// on file kept in `img` as PrendiImmagineRecord takes them: the record is
// read from the bytes taken at once, not from the file a second time. A
// record that cannot be read fails as its read on the file does, `img`
// then empty.
void LeggiCampataConImmagine(TCampata& c, vantor::TFlusso& s, int64_t p, TImmagineRecord& img);

} // namespace checkdata
