#pragma once
// Whether the check records a chapter reads belong to the model as it is:
// missing, stale, not this model's, damaged; the one Italian line a chapter
// writes instead of its table, the paragraph then listed among the skipped
// ones. Every check chapter asks here before its table, and the results
// chapters that read check records (plinth pressures, drifts) too: a stale
// or empty table must never read as a check.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
enum class TFamigliaRecord : uint8_t;
}

namespace report {

// Not valid: of another model, or not as the check run left them (cut
// short, zeroed, changed), or of a run that did not end.
enum class TStatoRecordVerifiche { Validi, Mancanti, Obsoleti, Danneggiati, NonValidi };

// The state of the check records of the working file `suffisso` (".Colonne",
// ".Campate") of the report's project: missing when the file is absent or
// holds no record, stale when the model changed after its calculation or the
// check run's stamp names another calculation, not valid when the stamp
// (or, in an archive without it, the record count against the model's
// check numbering) says they are not this model's whole records, damaged
// when they cannot be read.
TStatoRecordVerifiche StatoRecordVerifiche(const nubrel::TInputMovra& m, const std::string& suffisso);
// The state by the check run's stamp of a family of check records (see
// checkdata::ControllaFamigliaRecord).
TStatoRecordVerifiche StatoTimbroRecordVerifiche(const nubrel::TInputMovra& m, checkdata::TFamigliaRecord f);
// While it lives (a report run, which writes no record) each family's
// records are checked once: the chapters that read them ask again without
// reading a gigabyte of spans each time.
class TMemoTimbroRelazione {
public:
    TMemoTimbroRelazione();
    ~TMemoTimbroRelazione();
    TMemoTimbroRelazione(const TMemoTimbroRelazione&) = delete;
    TMemoTimbroRelazione& operator=(const TMemoTimbroRelazione&) = delete;
};
// The same for a typed file of records of `dimRecord` bytes (0: any size)
// that the caller reads itself: missing, stale, or damaged when it does not
// hold whole records; valid says nothing of what the records hold.
TStatoRecordVerifiche StatoFileRecordVerifiche(const nubrel::TInputMovra& m, const std::string& suffisso,
                                               std::size_t dimRecord);
// The Italian line a chapter writes instead of its table ("" when valid).
// `elementi` with its article: "dei pilastri", "delle travi".
std::string MessaggioRecordVerifiche(TStatoRecordVerifiche stato, const std::string& elementi);
// A chapter's one line instead of its table (why nothing is shown), the
// paragraph listed among the skipped ones.
void ParagrafoNonVerificato(int id, const std::string& msg);
// Before a chapter's table: the records of `suffisso` must belong to the
// model as it is, and `presente` (which may throw on a damaged file) must
// find an element holding the chapter's check. Otherwise the chapter's one
// line: `mancante` when no element holds it, else why the records cannot be
// used (`elementi` with its article).
bool RecordCapitoloUtilizzabili(const nubrel::TInputMovra& m, int id, const std::string& suffisso,
                                const std::string& elementi, const std::string& mancante,
                                const std::function<bool()>& presente);

} // namespace report
