/*
 * Builds the default list of responsibilities, tests and corrects a user's list against it, and
 * moves a list to and from its binary file. The default list is the single reference: the
 * fixed-topic test and the correction both look topics up in a fresh copy of it by exact text, so
 * rewording a default topic also changes which saved topics count as fixed. The three vectors of a
 * list are parallel, and NumArg counts the rows in use, not the vectors' length.
 */
#include "modules/ovrum/UOvrumCompetenze.h"

#include <algorithm>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace ovrum {

namespace fs = std::filesystem;

TRespComp CompetenzeDefault()
{
    struct TVoce {
        const char* argomento;
        bool committente, progettista;
    };
    static const TVoce voci[] = {
        {"Livelli di sicurezza", true, true},
        {"Modello di calcolo", true, true},
        {"Vita nominale e classe d'uso", true, true},
        {"Situazioni contingenti", false, true},
        {"Combinazioni di carico", false, true},
        {"Azioni di calcolo", false, true},
        {"Prestazioni in esercizio", true, true},
        {"Limiti di deformabilità", true, true},
        {"Valutazione azione termica", false, true},
        {"Modellazione dinamica int. Terreno-Struttura", true, true},
        {"Valutazione azioni antropiche", false, true},
        {"Piano delle indagini geotecniche", false, true},
        {"Termine di vita di servizio costr. esist.", true, false},
        {"Verifiche strutturali", true, true},
    };
    TRespComp c;
    for (const auto& v : voci) {
        c.Argomento.push_back(v.argomento);
        c.Committente.push_back(v.committente);
        c.Progettista.push_back(v.progettista);
    }
    // Taken before the blank entry is appended: the 14 topics give NumArg 14 and three vectors of
    // 15.
    c.NumArg = static_cast<int32_t>(c.Argomento.size());
    c.Argomento.emplace_back();
    c.Committente.push_back(false);
    c.Progettista.push_back(false);
    return c;
}

bool ArgomentoAssegnatoFisso(const std::string& argomento)
{
    const TRespComp d = CompetenzeDefault();
    for (int i = 0; i < d.NumArg; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The loop stops before the blank last entry, so an empty topic is never fixed. Unequal
        // flags mean one party only: "Combinazioni di carico" (false, true) is fixed, "Verifiche
        // strutturali" (true, true) is not.
        if (d.Argomento[k] == argomento)
            return d.Committente[k] != d.Progettista[k];
    }
    return false;
}

void FissaCompetenze(TRespComp& c)
{
    const TRespComp d = CompetenzeDefault();
    for (std::size_t i = 0; i < c.Argomento.size() && static_cast<int>(i) < c.NumArg; ++i) {
        if (!ArgomentoAssegnatoFisso(c.Argomento[i]))
            continue;
        // The test above has just found this topic among the same defaults, so the search cannot
        // end at end() and j is a valid index.
        const auto j = static_cast<std::size_t>(
            std::find(d.Argomento.begin(), d.Argomento.end(), c.Argomento[i]) - d.Argomento.begin());
        // Flag lists shorter than the topics are lengthened first, or the assignments below would
        // write past their end.
        if (c.Committente.size() <= i)
            c.Committente.resize(i + 1, false);
        if (c.Progettista.size() <= i)
            c.Progettista.resize(i + 1, false);
        c.Committente[i] = d.Committente[j];
        c.Progettista[i] = d.Progettista[j];
    }
}

void SalvaListaCompetenze(const fs::path& file, const TRespComp& c)
{
    const auto n = static_cast<std::size_t>(std::max(0, c.NumArg)) + 1;
    vantor::TFlussoMemoria f;
    f.ScriviInteger(c.NumArg);
    for (const auto* v : {&c.Committente, &c.Progettista}) {
        f.ScriviInteger(static_cast<int32_t>(n));
        // A flag the vector does not hold is written as false, so the lists on file all have n
        // entries whatever the vectors' sizes.
        for (std::size_t i = 0; i < n; ++i) f.ScriviBoolean(i < v->size() && (*v)[i]);
    }
    f.ScriviInteger(static_cast<int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) f.ScriviShortString(i < c.Argomento.size() ? Corta(c.Argomento[i], 50) : "", 50);
    f.SalvaSuFile(file);
}

bool CaricaListaCompetenze(const fs::path& file, TRespComp& c)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return false;
    vantor::TFlussoMemoria f;
    f.CaricaDaFile(file);
    // Everything is read into a local list and moved to `c` only after the last check, which is
    // what keeps `c` intact on a throw.
    TRespComp l;
    l.NumArg = f.LeggiInteger();
    if (l.NumArg < 0)
        throw vantor::EFileDanneggiato("Lista delle competenze danneggiata: " + file.string());
    for (auto* v : {&l.Committente, &l.Progettista}) {
        // The argument is the size of one entry on file: 1 byte for a flag, 51 for a topic (a
        // length byte and 50 characters).
        const int32_t n = f.LeggiConteggio(1);
        v->resize(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) (*v)[static_cast<std::size_t>(i)] = f.LeggiBoolean();
    }
    const int32_t n = f.LeggiConteggio(51);
    for (int32_t i = 0; i < n; ++i) l.Argomento.push_back(f.LeggiShortString(50));
    const auto righe = static_cast<std::size_t>(l.NumArg);
    // Longer lists pass, as the extra entry needs; shorter ones would let a row below NumArg index
    // past the end.
    if (l.Argomento.size() < righe || l.Committente.size() < righe || l.Progettista.size() < righe)
        throw vantor::EFileDanneggiato("Lista delle competenze danneggiata: " + file.string());
    c = std::move(l);
    return true;
}

int ArgomentoNonAssegnato(const TRespComp& c)
{
    for (int i = 0; i < c.NumArg; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A flag beyond the end of its list counts as not assigned.
        const bool comm = k < c.Committente.size() && c.Committente[k];
        const bool prog = k < c.Progettista.size() && c.Progettista[k];
        if (!comm && !prog)
            return i;
    }
    return -1;
}

std::string ArgomentoTroppoLungo(const std::string& argomento)
{
    // Not argomento.size(), which counts UTF-8 bytes: "Limiti di deformabilità" has 23 characters
    // but 24 bytes.
    const std::size_t n = vantor::LunghezzaAnsi(argomento);
    if (n <= static_cast<std::size_t>(LunghezzaArgomento))
        return {};
    return "L'argomento ha " + std::to_string(n) + " caratteri: la lista delle competenze ne conserva al più " +
           std::to_string(LunghezzaArgomento) + ". Accorciarlo.";
}

} // namespace ovrum
