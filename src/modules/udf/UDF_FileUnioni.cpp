/*
 * Writes and reads the working file that carries a model's nodes, members and joints, and puts its
 * content back into the joint model. The writer and LeggiFileUnioni walk the same sequence of
 * counts and records, so a change to one must be made in the other. CaricaFileUnioni checks the
 * read copy before it replaces anything in the model, and CaricaUnioniProgetto then restores the
 * member ends that the load blanks. Separate mark files beside the working file feed the notice
 * text.
 */
#include "modules/udf/UDF_FileUnioni.h"

#include <fstream>

#include "modules/udf/UDF_DefUnioni.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"

namespace udf {

// nubrel keeps its own number for the format it reads; raising only one of the two stops the
// build.
static_assert(VersioneFileUnioni == nubrel::VersioneUnioniDiForzaLetta);

// The suffix goes after the full name, extension included: "casa.tmp" gives
// "casa.tmp.UnioniDiForza".
std::filesystem::path PercorsoFileUnioni(const std::filesystem::path& nomeFileTmp)
{
    return nomeFileTmp.string() + ".UnioniDiForza";
}

int32_t VersioneFileUnioniSu(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw vantor::EErroreIO("Impossibile leggere il file \"" + file.string() + "\"");
    int32_t v = 0;
    if (!in.read(reinterpret_cast<char*>(&v), sizeof v))
        throw vantor::EFileDanneggiato("File delle unioni di forza \"" + file.string() + "\" incompleto");
    return v;
}

void ScriviFileUnioni(const TUdf_Dati& d, const std::filesystem::path& file)
{
    vantor::TFlussoMemoria s;
    s.ScriviInteger(VersioneFileUnioni);
    s.ScriviInteger(d.NumGruppoUnione);
    // The group number takes the first 4 of the 40 header bytes, so 36 zeros follow and the node
    // count starts at byte 44.
    s.ScriviZeri(IntestazioneFileUnioni - 4);
    s.ScriviInteger(d.NumNodi);
    for (int32_t i = 1; i <= d.NumNodi; ++i)
        d.Nodo(i).Scrivi(s);
    s.ScriviInteger(d.NumAste);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        d.Asta(i).Scrivi(s);
    s.ScriviInteger(static_cast<int32_t>(d.Unioni.size()));
    for (const auto& u : d.Unioni)
        u.Scrivi(s);
    s.ScriviInteger(static_cast<int32_t>(d.UnioniUce.size()));
    for (const auto& u : d.UnioniUce)
        u.Scrivi(s);
    s.ScriviInteger(static_cast<int32_t>(d.UnioniUdf.size()));
    for (const auto& u : d.UnioniUdf)
        u.Scrivi(s);
    s.SalvaSuFile(file);
}

TFileUnioni LeggiFileUnioni(const std::filesystem::path& file)
{
    vantor::TFlussoMemoria s;
    s.CaricaDaFile(file);
    const std::string nome = "\"" + file.string() + "\"";
    TFileUnioni f;
    try {
        const int32_t v = s.LeggiInteger();
        // A newer number gets its own text: 11 stops here, 9 falls to the next test, and only 10
        // is read further.
        if (v > VersioneFileUnioni)
            throw vantor::EVersioneFile(nubrel::TestoUnioniPiuRecenti(file, v));
        if (v != VersioneFileUnioni)
            throw vantor::EVersioneFile("Il file delle unioni di forza " + nome + " è di un'altra versione (" +
                                        std::to_string(v) + ", attesa " + std::to_string(VersioneFileUnioni) +
                                        "): non viene letto");
        f.NumGruppoUnione = s.LeggiInteger();
        s.Salta(IntestazioneFileUnioni - 4);
        const auto leggi = [&](auto& v, std::size_t dim, std::size_t primo) {
            const int32_t n = s.LeggiConteggio(dim);
            // `primo` keeps the unused element 0 of nodes and members: 3 nodes give size 4 and
            // fill 1..3, while 3 joints give size 3 and fill 0..2.
            v.resize(primo + static_cast<std::size_t>(n));
            for (std::size_t i = primo; i < v.size(); ++i)
                v[i].Leggi(s);
        };
        leggi(f.Nodi, TUdf_Dati_Nodo::Dimensione, 1);
        leggi(f.Aste, TUdf_Dati_Asta::Dimensione, 1);
        leggi(f.Unioni, TUdf_Dati_DatiUnioni::Dimensione, 0);
        leggi(f.UnioniUce, TUdf_Dati_DatiUnioniUce::Dimensione, 0);
        leggi(f.UnioniUdf, TUdf_Dati_DatiUnioniUdf::Dimensione, 0);
    } catch (const vantor::EVersioneFile&) {
        throw;
    } catch (const vantor::EFileDanneggiato& e) {
        throw vantor::EFileDanneggiato("File delle unioni di forza " + nome + " incompleto o danneggiato: " +
                                       e.Messaggio());
    }
    return f;
}

void CaricaFileUnioni(TUdf_Dati& d, const std::filesystem::path& file)
{
    TFileUnioni f = LeggiFileUnioni(file);
    // A welded or lapped joint without its stored record would come back
    // as a joint nobody can report, draw or design again. The formwork plans
    // draw only the steel-member plates and read such a file all the same.
    for (std::size_t i = 0; i < f.Unioni.size(); ++i) {
        const auto& u = f.Unioni[i];
        if (!u.Pres || DefUnione(u.EnumUnione).Famiglia != 2)
            continue;
        // The sign is tested before the cast, which would turn -1 into a huge index. With 2
        // records only 0 and 1 pass, and the record must also be marked present.
        if (u.IndUnione < 0 || static_cast<std::size_t>(u.IndUnione) >= f.UnioniUce.size() ||
            !f.UnioniUce[static_cast<std::size_t>(u.IndUnione)].Pres)
            throw vantor::EFileDanneggiato("File delle unioni di forza \"" + file.string() +
                                           "\" incompleto o danneggiato: l'unione " + std::to_string(i + 1) + " (\"" +
                                           DefUnione(u.EnumUnione).Descrizione + "\") non ha i suoi dati di progetto");
    }
    d.NumGruppoUnione = f.NumGruppoUnione;
    // The count is the size less the empty element 0, and has to be taken before the move empties
    // the vector.
    d.NumNodi = static_cast<int32_t>(f.Nodi.size()) - 1;
    d.Nodi = std::move(f.Nodi);
    d.NumAste = static_cast<int32_t>(f.Aste.size()) - 1;
    d.Aste = std::move(f.Aste);
    d.EstremiModello.assign(d.Aste.size(), {});
    d.Unioni = std::move(f.Unioni);
    d.UnioniUce = std::move(f.UnioniUce);
    d.UnioniUdf = std::move(f.UnioniUdf);
}

bool CaricaUnioniProgetto(TUdf_Dati& d)
{
    if (d.NomeFileTmp.empty())
        return false;
    const std::filesystem::path f = PercorsoFileUnioni(d.NomeFileTmp);
    std::error_code ec;
    // With the error code, a failed query counts as no file instead of throwing.
    if (!std::filesystem::exists(f, ec))
        return false;
    // Copied beforehand because the load blanks EstremiModello. The ends go back by position, so
    // when the member counts differ they stay blank.
    const auto estremi = d.EstremiModello;
    const int32_t aste = d.NumAste;
    CaricaFileUnioni(d, f);
    if (d.NumAste == aste && estremi.size() == d.Aste.size())
        d.EstremiModello = estremi;
    return true;
}

std::string AvvisoSegniUnioni(const std::filesystem::path& nomeFileTmp)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string t;
    const fs::path annullate = nubrel::FileUnioniAnnullate(nomeFileTmp);
    if (fs::exists(annullate, ec)) {
        t = nubrel::TestoSegnoUnioni(annullate);
        // A failed removal is ignored; the mark would then be told again at the next opening.
        fs::remove(annullate, ec);
    }
    const fs::path daVerificare = nubrel::FileUnioniDaVerificare(nomeFileTmp);
    if (fs::exists(daVerificare, ec))
        t += (t.empty() ? "" : "\n") + nubrel::TestoSegnoUnioni(daVerificare);
    return t;
}

} // namespace udf
