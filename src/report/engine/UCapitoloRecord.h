#pragma once
// The loop every check chapter runs over a family's records: the records of
// the report's project, the family's file open for the loop (and closed on
// every way out of it), each record read in turn and handed to the chapter,
// which keeps or skips it and writes only its own rows. A chapter with one
// table gets it here with its row of cells: opened by the chapter at its
// first row, closed after the last record, or, when no record gave a row,
// the text's font given back in its place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UStatoRecordVerifiche.h"
#include "report/engine/UTabellaRelazione.h"

namespace report {

// A family's working file and the suffix its state is asked by.
template <class TRecord>
struct TFamigliaRecordRel;
template <>
struct TFamigliaRecordRel<checkdata::TColonna> {
    static constexpr const char* Suffisso = ".Colonne";
    static checkdata::TFileRisultati& File() { return checkdata::FileColonne(); }
};
template <>
struct TFamigliaRecordRel<checkdata::TCampata> {
    static constexpr const char* Suffisso = ".Campate";
    static checkdata::TFileRisultati& File() { return checkdata::FileCampate(); }
};
template <>
struct TFamigliaRecordRel<checkdata::TNodoStru> {
    static constexpr const char* Suffisso = ".NodiStru";
    static checkdata::TFileRisultati& File() { return checkdata::FileNodiStru(); }
};
template <>
struct TFamigliaRecordRel<checkdata::TParete> {
    static constexpr const char* Suffisso = ".Pareti";
    static checkdata::TFileRisultati& File() { return checkdata::FilePareti(); }
};

// How the loop reads each record into its one buffer: over the one before
// (a slot the run never wrote leaves the buffer as it was), or into a
// buffer emptied first (such a slot reads as a blank record).
enum class TLetturaRecordRel { SulPrecedente, Svuotato };

// Reads the family's records one by one into the same buffer and calls
// `record(r, i)` on each with its 0-based number. A `record` that answers
// true stops the loop there: the answer is whether one did.
template <class TRecord, class FRecord>
bool ScorriRecordCapitolo(FRecord&& record, TLetturaRecordRel lettura = TLetturaRecordRel::SulPrecedente)
{
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(TFamigliaRecordRel<TRecord>::File());
    const int64_t n = TRecord::FileSize();
    auto r = std::make_unique<TRecord>();
    for (int64_t i = 0; i < n; ++i) {
        if (lettura == TLetturaRecordRel::Svuotato)
            r->Clear();
        r->FileRead(i);
        if constexpr (std::is_void_v<decltype(record(*r, i))>)
            record(*r, i);
        else if (record(*r, i))
            return true;
    }
    return false;
}

// Whether some record of the family meets `cond`, read in file order.
template <class TRecord, class F>
bool QualcheRecordVer(F cond)
{
    return ScorriRecordCapitolo<TRecord>(
        [&](const TRecord& r, int64_t) { return static_cast<bool>(cond(static_cast<const TRecord&>(r))); });
}

// Before a chapter's table: the family's records belong to the model as it
// is and some record meets `tiene` (the chapter's check ran there);
// otherwise the chapter's one line (see RecordCapitoloUtilizzabili).
template <class TRecord, class F>
bool RecordFamigliaUtilizzabili(const nubrel::TInputMovra& m, int id, const std::string& elementi,
                                const std::string& mancante, F tiene)
{
    return RecordCapitoloUtilizzabili(m, id, TFamigliaRecordRel<TRecord>::Suffisso, elementi, mancante,
                                      [&] { return QualcheRecordVer<TRecord>(tiene); });
}

// A check chapter over a family's records: its numbered title at
// `livello`, the number of its table, then, when the family's records are
// usable and some record meets `tiene`, `corpo(n)` writes the chapter's
// legend and table (`n` the table's number), else the chapter's one line
// says why; two empty lines close it.
template <class TRecord, class FTiene, class FCorpo>
void CapitoloVerificheRel(const nubrel::TInputMovra& m, int livello, const std::string& titolo, int id,
                          const std::string& elementi, const std::string& mancante, FTiene&& tiene, FCorpo&& corpo)
{
    StampaTitoloParagrafoNumerato(livello, titolo);
    const int n = ++NumeroTabella;
    if (RecordFamigliaUtilizzabili<TRecord>(m, id, elementi, mancante, tiene))
        corpo(n);
    RigaVuota(2);
}

// A chapter's one table and its row of cells (a row keeps what the writer
// left in it until the writer empties it).
struct TTabellaCapitoloRel {
    std::optional<TTabellaRel> tabella;
    std::vector<std::string> celle = std::vector<std::string>(MaxColonneTabella);

    void SvuotaCelle(int primo, int ultimo)
    {
        for (int k = primo; k <= ultimo; ++k)
            celle[static_cast<std::size_t>(k)].clear();
    }
    // Writes the row's cells, as many as the table has columns.
    void Riga() { tabella->RigaTesti({celle.begin(), celle.begin() + tabella->Colonne()}); }
};

// The loop of a chapter with one table: `riga(r, i, t)` on each record,
// `t` the chapter's table, then the table closed (or the text's font given
// back when no record gave a row).
template <class TRecord, class FRiga>
void CapitoloRecordRel(FRiga&& riga)
{
    TTabellaCapitoloRel t;
    ScorriRecordCapitolo<TRecord>([&](TRecord& r, int64_t i) { riga(r, i, t); });
    if (t.tabella)
        t.tabella->Chiudi();
    else
        ImpostaCarattereTesto();
}

} // namespace report
