#include "platform/corlin/Sef_utils.h"

#include <array>
#include <cstdio>


namespace corlin {

namespace {

const std::array<std::string, 10> Testi = {
    "",
    "Calcolo interrotto dall'utente",
    "Struttura labile",
    "Dati di calcolo non validi",
    "Elemento non gestito dal solutore",
    "Memoria esaurita",
    "Errore nella scrittura del file dei risultati",
    "Analisi modale non riuscita",
    "Errore interno del solutore",
    "Massa partecipante dei modi inferiore a quella richiesta",
};

std::string Numero(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

} // namespace

const std::string& SefDescrCodUscita(int codice)
{
    static const std::string sconosciuto = "Errore del solutore";
    const int c = codice & 0x7F;
    return c >= 0 && c < static_cast<int>(Testi.size()) ? Testi[static_cast<std::size_t>(c)] : sconosciuto;
}

void getDescrErrore(const TSefInput&, const TSefInfoUscita& info, std::string& testo, bool& avviso)
{
    testo.clear();
    avviso = (info.Codice & SefAvviso) != 0;
    if (info.Codice == 0)
        return;
    testo = SefDescrCodUscita(info.Codice);
    if ((info.Codice & 0x7F) == SefCodMassaModale) {
        testo += " (" + Numero(info.Valore1) + "% raggiunta, " + Numero(info.Valore2) + "% richiesta)";
        return;
    }
    if (!info.Dettaglio.empty() && info.Dettaglio != testo)
        testo += ": " + info.Dettaglio;
    if (info.Elemento > 0)
        testo += " (elemento " + std::to_string(info.Elemento) + ")";
}

} // namespace corlin
