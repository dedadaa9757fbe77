// The section of the calculation-kind chapter on the linear buckling
// analysis: how the critical multiplier is found, how the members' free
// lengths follow from it, and the modes of the calculation.
#include <system_error>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazione_Disegno.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace v = vantor;

namespace report {

// The formulas of the section, at the height of the theory's formulas.
v::TBitmap Image34() { return DisegnaFormula("x ≠ 0", 9); }
v::TBitmap Image35() { return DisegnaFormula("K_G = ∫_L P · G^T · G dx", 14); }
v::TBitmap Image36() { return DisegnaFormula("L_{eq} = π · \\sqrt{\\frac{E I}{α_{cr} · N_{sd}}}", 14); }

void StampaTeoriaBuckling()
{
    std::vector<double> modi;
    try {
        modi = ModiBucklingRel();
    } catch (const v::EMovra& e) {
        // A damaged result file is named in the report; the rest is written.
        v::StampaGenCr3("Risultati del calcolo di buckling non leggibili (" + e.Messaggio() +
                        "): ripetere il calcolo per riportare i modi di buckling.");
        RigaVuota();
        return;
    }
    StampaTeoriaBuckling(modi);
}

void StampaTeoriaBuckling(const std::vector<double>& moltiplicatori)
{
    const std::string B1 = v::Rtf_B1, B0 = v::Rtf_B0, I1 = v::Rtf_I1, I0 = v::Rtf_I0;
    const std::string P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    const std::string alfa = v::Rtf_Fs + "a" + v::Rtf_Ft;
    auto sub = [&](const std::string& t) { return P1 + t + P0; };

    v::StampaGenCr3(B1 + "Determinazione del moltiplicatore di carico critico (Linear Buckling Analysis)" + B0);
    RigaVuota();
    v::StampaGen3("La stima del moltiplicatore di carico critico può essere effettuata attraverso un’analisi di "
                  "buckling globale della struttura. ");
    v::StampaGenCr3("Nel caso di sistemi strutturali discreti il problema di stabilità è governato dal seguente "
                    "sistema lineare omogeneo:");
    RigaVuota();
    v::StampaAlign = 2;
    v::StampaGenCr3(B1 + "K" + sub("E") + "x - p K" + sub("G") + "x = 0");
    v::StampaAlign = 3;
    v::StampaBold = false;
    RigaVuota();
    v::StampaGen3("dove K" + sub("E") + "K" + sub("G") + " sono rispettivamente la matrice di rigidezza elastica e la "
                  "matrice di rigidezza ");
    v::StampaGen3("geometrica globali della struttura. Tale equazione rappresenta la forma algebrica di un " + I1 +
                  "problema lineare di autovalori" + I0 + ". ");
    v::StampaGen3("In particolare, si definiscono " + I1 + "autovalori" + I0 + " i valori p" + sub("n") +
                  " del parametro di carico critico per cui ");
    v::StampaGen3("il problema ammette soluzioni ");
    // The non-trivial solutions, inline in the sentence.
    StampaFiguraImmagine(Image34(), "Image34", 0);
    v::StampaGen3(" dette " + I1 + "autovettori" + I0 + ". Il carico critico è dunque il minimo ");
    v::StampaGenCr3("autovalore del problema e il corrispondente autovettore definisce la forma critica.");
    v::StampaGenCr3("Nel caso di elementi beam la matrice di rigidezza geometrica viene calcolata mediante la seguente "
                    "relazione:");
    RigaVuota();
    StampaFiguraImmagine(Image35(), "Image35", 2);
    v::StampaGenCr3("");
    RigaVuota();
    v::StampaGen3("dove " + B1 + "G" + B0 +
                  " rappresenta un vettore che contiene le derivate prime delle funzioni di forma dell’elemento e P lo "
                  "sforzo normale agente");
    v::StampaGenCr3("(vedi pag. 434 R. D. Cook, D. S. Malkus, M. E. Plesha).");
    v::StampaGen3("Le funzioni di forma possono essere stimate facendo riferimento al solo comportamento flessionale del "
                  "seguente elemento beam piano ");
    v::StampaGenCr3("avente delle rigidezze concentrate ai nodi di estremità in modo da simulare un’eventuale condizione "
                    "di vincolo parzialmente reagente.");
    v::StampaGen3("Seguendo il metodo proposto dall’" + B1 + "Eurocodice 3" + B0 +
                  " (§ 5.2.2 punto (3) del EN 1993-1-1) le verifiche di stabilità delle membrature vengono ");
    v::StampaGen3("effettuate utilizzando opportune lunghezze libere di inflessione determinate sulla base del modo "
                  "globale di buckling della struttura (metodo ");
    v::StampaGenCr3("della lunghezza libera di inflessione equivalente).");
    v::StampaGen3("In tal caso una volta valutato il moltiplicatore critico dei carichi " + alfa + sub("cr") +
                  " bisogna stimare, per ogni asta, una lunghezza libera di ");
    v::StampaGenCr3("inflessione equivalente attraverso la seguente relazione:");
    RigaVuota();
    StampaFiguraImmagine(Image36(), "Image36", 2);
    v::StampaGenCr3("");
    RigaVuota();
    v::StampaGenCr3("dove:");
    v::StampaGenCr3("\t- L" + sub("eq") + "\t: lunghezza libera di inflessione equivalente;");
    v::StampaGenCr3("\t- El\t: rigidità flessionale dell’elemento;");
    v::StampaGenCr3("\t- " + alfa + sub("cr") +
                    "\t: moltiplicatore critico dei carichi che induce l’instabilità globale della struttura;");
    v::StampaGenCr3("\t- N" + sub("sd") + "\t: sforzo normale di progetto valutato mediante analisi statica lineare.");
    RigaVuota();
    v::StampaGenCr3("I modi di buckling del calcolo in oggetto sono i seguenti:");
    RigaVuota();

    // At the size of the text around it.
    TTabellaRel tab({{"Modo", "", 500}, {"Moltiplicatore", "", 500}}, {false, true, true, -1});
    tab.Apri();
    for (std::size_t i = 0; i < moltiplicatori.size(); ++i)
        tab.Riga({std::to_string(i + 1), v::Format("%1.3f", {moltiplicatori[i]})});
    tab.ChiudiSenzaTesto();
    RigaVuota(2);
}

} // namespace report
