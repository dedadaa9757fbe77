/*
 * Judges whether the check records saved beside the report's temporary file can be used for the
 * open model, and puts a notice in the report when they can't. A chapter enters through
 * RecordCapitoloUtilizzabili, which asks for a state that is settled in layers: file presence,
 * calculation, stamp, then record content. The first layer that fails decides the state, and so
 * the message. Stamp results are shared through a memo that exists only while a
 * TMemoTimbroRelazione is alive; outside that span every question checks the stamp again.
 */
#include "report/engine/UStatoRecordVerifiche.h"

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;

namespace report {

namespace {
// The families checked in the report run in hand (none outside a run).
std::optional<std::map<checkdata::TFamigliaRecord, TStatoRecordVerifiche>>& MemoTimbroRel()
{
    // An empty optional means no run is in hand, while an engaged but empty map means a run that
    // has checked no family yet.
    static std::optional<std::map<checkdata::TFamigliaRecord, TStatoRecordVerifiche>> m;
    return m;
}
} // namespace

// Keep one instance alive at a time: construction discards any map already there, and destruction
// drops the current one.
TMemoTimbroRelazione::TMemoTimbroRelazione() { MemoTimbroRel().emplace(); }
TMemoTimbroRelazione::~TMemoTimbroRelazione() { MemoTimbroRel().reset(); }

// The memo is keyed by family alone, so the model and NomeFileTmpRel must stay the same for the
// whole run; a change of either would still get the earlier answer.
TStatoRecordVerifiche StatoTimbroRecordVerifiche(const nubrel::TInputMovra& m, checkdata::TFamigliaRecord f)
{
    auto& memo = MemoTimbroRel();
    if (memo) {
        if (const auto it = memo->find(f); it != memo->end())
            return it->second;
    }
    // Starting from NonValidi means a stamp state not listed below is refused, not accepted.
    TStatoRecordVerifiche s = TStatoRecordVerifiche::NonValidi;
    switch (checkdata::ControllaFamigliaRecord(NomeFileTmpRel, f, &m).Stato) {
    case checkdata::TStatoFamigliaRecord::Validi: s = TStatoRecordVerifiche::Validi; break;
    case checkdata::TStatoFamigliaRecord::Mancanti: s = TStatoRecordVerifiche::Mancanti; break;
    case checkdata::TStatoFamigliaRecord::Obsoleti: s = TStatoRecordVerifiche::Obsoleti; break;
    case checkdata::TStatoFamigliaRecord::NonValidi: break;
    }
    if (memo)
        (*memo)[f] = s;
    return s;
}

TStatoRecordVerifiche StatoFileRecordVerifiche(const nubrel::TInputMovra& m, const std::string& suffisso,
                                               std::size_t dimRecord)
{
    const fs::path file = NomeFileTmpRel + suffisso;
    // With an error code the file queries don't throw; a failed lookup counts as a file that isn't
    // there.
    std::error_code ec;
    if (NomeFileTmpRel.empty() || !fs::exists(file, ec))
        return TStatoRecordVerifiche::Mancanti;
    // Any change of the model resets its calculation, and a new calculation
    // leaves every check behind it.
    if (m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo != 2)
        return TStatoRecordVerifiche::Obsoleti;
    const fs::path calcolo = NomeFileTmpRel + calcrun::SuffissoCalcolo;
    if (!fs::exists(calcolo, ec))
        return TStatoRecordVerifiche::Obsoleti;
    // Which calculation and which model the records were made on, and
    // whether they are whole, the check run's stamp says: never the files'
    // times, which an archive's unpacking sets in its own order.
    if (const auto f = checkdata::FamigliaConFile(suffisso)) {
        // A suffix that belongs to no family has no stamp to consult and goes straight to the size
        // test.
        if (const auto s = StatoTimbroRecordVerifiche(m, *f); s != TStatoRecordVerifiche::Validi)
            return s;
    }
    // A dimRecord of 0 skips the size test. With 100-byte records, a 250-byte file leaves 50 over
    // and is Danneggiati, while an empty file leaves 0 and passes as Validi.
    if (dimRecord > 0) {
        const auto dim = fs::file_size(file, ec);
        if (ec || dim % dimRecord != 0)
            return TStatoRecordVerifiche::Danneggiati;
    }
    return TStatoRecordVerifiche::Validi;
}

TStatoRecordVerifiche StatoRecordVerifiche(const nubrel::TInputMovra& m, const std::string& suffisso)
{
    const fs::path file = NomeFileTmpRel + suffisso;
    std::error_code ec;
    // Passes 0 because the content is measured below by record type.
    if (const auto s = StatoFileRecordVerifiche(m, suffisso, 0); s != TStatoRecordVerifiche::Validi)
        return s;
    try {
        // Stays inside the try, so an exception here also ends as Danneggiati.
        CartellaRecordRelazione();
        if (suffisso == ".Platee") {
            // A typed file of whole raft records; a part record is damage.
            const auto dim = fs::file_size(file, ec);
            if (ec || dim % sizeof(checkdata::TPLatea) != 0)
                return TStatoRecordVerifiche::Danneggiati;
            // Unlike StatoFileRecordVerifiche, an empty file here counts as checks not run.
            return dim == 0 ? TStatoRecordVerifiche::Mancanti : TStatoRecordVerifiche::Validi;
        }
        // Any suffix not named here is counted as TCampata, so a new record type needs its own
        // branch.
        const int64_t n = suffisso == ".Colonne"    ? checkdata::TColonna::FileSize()
                          : suffisso == ".Pareti"   ? checkdata::TParete::FileSize()
                          : suffisso == ".NodiStru" ? checkdata::TNodoStru::FileSize()
                                                    : checkdata::TCampata::FileSize();
        if (n <= 0)
            return TStatoRecordVerifiche::Mancanti;
    } catch (const std::exception&) {
        return TStatoRecordVerifiche::Danneggiati;
    }
    return TStatoRecordVerifiche::Validi;
}

// The text of elementi must carry its own preposition: "dei pilastri" gives "Verifiche dei
// pilastri non eseguite". Validi yields an empty string.
std::string MessaggioRecordVerifiche(TStatoRecordVerifiche stato, const std::string& elementi)
{
    switch (stato) {
    case TStatoRecordVerifiche::Mancanti:
        return "Verifiche " + elementi + " non eseguite: eseguire le verifiche prima di creare la relazione.";
    case TStatoRecordVerifiche::Obsoleti:
        return "Le verifiche " + elementi +
               " sono precedenti alle ultime modifiche del modello o del calcolo: eseguire di nuovo le verifiche.";
    case TStatoRecordVerifiche::Danneggiati:
        return "Il file delle verifiche " + elementi + " è danneggiato o incompleto: eseguire di nuovo le verifiche.";
    case TStatoRecordVerifiche::NonValidi:
        return "Risultati delle verifiche " + elementi + " non validi per questo modello: eseguire di nuovo le verifiche.";
    case TStatoRecordVerifiche::Validi: break;
    }
    return {};
}

void ParagrafoNonVerificato(int id, const std::string& msg)
{
    StampaRigaFormattata(msg, true, 3);
    RigaVuota(2);
    // Keeps the same message that was printed, with the caption, so the list of skipped paragraphs
    // agrees with the text.
    ParagrafiSaltati.push_back({id, DidascaliaParagrafo(id), msg});
}

// On false the notice is already printed and recorded, so the caller only has to leave the
// paragraph out. presente runs only on Validi records; its false means they hold nothing for this
// paragraph, and mancante is printed.
bool RecordCapitoloUtilizzabili(const nubrel::TInputMovra& m, int id, const std::string& suffisso,
                                const std::string& elementi, const std::string& mancante,
                                const std::function<bool()>& presente)
{
    auto stato = StatoRecordVerifiche(m, suffisso);
    if (stato == TStatoRecordVerifiche::Validi) {
        try {
            if (presente())
                return true;
            ParagrafoNonVerificato(id, mancante);
            return false;
        } catch (const std::exception&) {
            // Records that pass the state checks can still fail while being read; they then share
            // the notice for damaged files below.
            stato = TStatoRecordVerifiche::Danneggiati;
        }
    }
    ParagrafoNonVerificato(id, MessaggioRecordVerifiche(stato, elementi));
    return false;
}

} // namespace report
