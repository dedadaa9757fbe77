/*
 * Collects the messages of a calculation run and turns them into report lines. Preparation
 * records, the solver's outcome and numeric codes are each reduced to a text and a level, then
 * pass through Aggiungi, the single place where a text is shortened and stored. The level matters
 * later: one entry at error level makes RigheLista close with the line saying that the calculation
 * was not carried out. Entries keep their order of arrival, and repeated texts stay separate
 * entries.
 */
#include "calcrun/linear/UMessaggiCalcolo.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace calcrun {

namespace {

// The list keeps short strings of 255 characters.
std::string Taglia255(const std::string& s)
{
    // i is a byte offset that moves past one whole UTF-8 character per turn, so the cut never
    // falls inside an accented letter. The loop counts characters, not bytes.
    std::size_t i = 0;
    for (int n = 0; n < 255 && i < s.size(); ++n)
        vantor::LeggiCarattereUtf8(s, i);
    return s.substr(0, i);
}

// Delphi's "0.#": at most one decimal, none when it is zero.
std::string Formato0Cancelletto(double v)
{
    char b[64];
    // Rounding comes before the choice of format, so 84.96 becomes 85.0 and prints as 85, while
    // 12.34 becomes 12.3 and keeps its decimal.
    const double r = std::round(v * 10.0) / 10.0;
    if (std::fabs(r - std::round(r)) < 1e-9)
        std::snprintf(b, sizeof b, "%.0f", r);
    else
        std::snprintf(b, sizeof b, "%.1f", r);
    std::string s = b;
    // A small negative value such as -0.04 rounds to minus zero, which snprintf prints with its
    // sign; the sign is dropped here.
    return s == "-0" ? "0" : s;
}

std::string Intero(double v)
{
    char b[64];
    // Whole numbers reach the messages as doubles. Rounding turns 6.9999999 into 7, where the cast
    // alone would give 6.
    std::snprintf(b, sizeof b, "%d", static_cast<int>(std::lround(v)));
    return b;
}

bool Vuoto(const std::string& s)
{
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void TListaMsgErr::Aggiungi(const std::string& testo, uint8_t livello)
{
    voci_.push_back({Taglia255(testo), livello});
}

void TListaMsgErr::AggiungiMessaggio(const std::string& testo, bool avviso)
{
    // The solver's outcome passes through here too, so an empty description leaves the list
    // unchanged.
    if (testo.empty())
        return;
    Aggiungi(testo, avviso ? LivelloAvviso : LivelloErrore);
}

void TListaMsgErr::AggiungiMessaggioSolutore(const corlin::TSefInput& input, const corlin::TSefInfoUscita& esito)
{
    std::string testo;
    bool avviso = false;
    corlin::getDescrErrore(input, esito, testo, avviso);
    AggiungiMessaggio(testo, avviso);
}

void TListaMsgErr::AggiungiErroriPreparazione(const nubrel::TInputMovra& modello,
                                              const std::vector<femprep::TPreparaDatiCalcoloErrore>& errori)
{
    for (const auto& e : errori)
        Aggiungi(femprep::TestoErrorePreparaDatiCalcolo(modello, e), e.warning ? LivelloAvviso : LivelloErrore);
}

std::string TestoMessaggioCodice(int codice, double v1, double v2, uint8_t& livello)
{
    // Error is the default and the warning cases lower it themselves, so a new code that sets no
    // level counts as an error.
    livello = LivelloErrore;
    // Shared by codes 0 to 2: v1 is the percentage reached, v2 the one required. Besides returning
    // the text it lowers the level to warning. With 84.5 and 90 the text shows 84.5% and 90%.
    auto massa = [&](const char* dir) {
        livello = LivelloAvviso;
        return std::string("Sisma ") + dir + ": percentuale della massa totale raggiunta (" + Formato0Cancelletto(v1) +
               "%) inferiore alla percentuale richiesta (" + Formato0Cancelletto(v2) + "%)";
    };
    switch (codice) {
    case 0: return massa("X");
    case 1: return massa("Y");
    case 2: return massa("Z");
    case 3: return "Calcolo interrotto dall'utente";
    case 4: return "Errore interno";
    case 5: return "Memoria esaurita. Provare ad aumentare il passo mesh per gli elementi bidimensionali";
    case 6: return "Errore interno nel calcolo della mesh";
    case 7: return "Presenza impalcato rigido non piano al master " + Intero(v1);
    case 8: return "Sono presenti elementi bidimensionali di tipo non consentito per l'analisi pushover";
    case 10: return "Analisi pushover non disponibile per elementi in acciaio";
    case 11: {
        std::string t = "Struttura non in equilibrio a carichi verticali";
        // A v1 of zero or less names no node, so the hint is left out.
        if (v1 > 0)
            t += " ( Controllare Nodo " + Intero(v1) + " )";
        return t;
    }
    case 12:
        livello = LivelloAvviso;
        return "Il nodo di controllo scelto è agganciato ad un master di impalcato. Sarà usato il master di impalcato "
               "rigido";
    case 13:
        livello = LivelloAvviso;
        return "Scelta multi-nodo non compatibile con la presenza dell'impalcato rigido.Sarà usato il master di "
               "impalcato rigido";
    case 17:
        livello = LivelloAvviso;
        // The pushover kinds' short descriptions belong to the pushover
        // driver; until it exists the number stands for the kind.
        return "Profilo di carico non utilizzabile (massa partecipante modo fondamentale inferiore al 75%)(" +
               Intero(v1) + ")";
    case 18: return "Errore interno durante il calcolo dei coefficienti di rigidezza fessurata da carico assiale";
    // Numbers without a case, such as 9 or 14, end here.
    default: throw vantor::ESituazioneNonPrevista("Codice di messaggio di calcolo non previsto: " + std::to_string(codice));
    }
}

void TListaMsgErr::AggiungiMessaggioCodice(int codice, const std::string& coda, double valore1, double valore2)
{
    uint8_t livello = LivelloErrore;
    std::string t = TestoMessaggioCodice(codice, valore1, valore2, livello);
    // The tail is joined before Aggiungi shortens the text, so when the whole is too long the end
    // of the tail is lost first.
    if (!Vuoto(coda))
        t += ". " + coda;
    Aggiungi(t, livello);
}

bool TListaMsgErr::PresenzaErrori() const
{
    for (const auto& m : voci_)
        if (m.Livello == LivelloErrore)
            return true;
    return false;
}

std::vector<std::string> TListaMsgErr::RigheLista() const
{
    std::vector<std::string> r;
    r.reserve(voci_.size() + 1);
    for (const auto& m : voci_)
        r.push_back(m.Testo);
    // The closing line is made at each call and never stored: it does not count in size() and
    // appears once however many errors there are.
    if (PresenzaErrori())
        r.emplace_back("Calcolo non eseguito");
    return r;
}

void SalvaReportCalcolo(const std::filesystem::path& file, const std::vector<std::string>& righe)
{
    // The text is joined in memory so that one call writes it all. The last line also ends with a
    // newline, and an empty list gives an empty text.
    std::string testo;
    for (const auto& r : righe)
        testo += r + "\n";
    vantor::SalvaFileSicuro(file, testo.data(), testo.size());
}

} // namespace calcrun
