#include "report/results/URelazione_ValoriPGA.h"

#include <algorithm>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace report {

namespace {

// The capacity PGA of selector k as the headings print it.
std::string ValorePGA(const nubrel::TInputMovra& m, int k)
{
    return FormatoRel("%1.4f", PGACapacitaRelazione(m, k));
}

// "PGA SLV = 0.1234 g." from the PGA run; without a run (no steps) the
// capacity is unknown, and a 0 would read as a building with none.
std::string TestoPGA(const nubrel::TInputMovra& m, const std::string& stato, int k)
{
    bool corsa = false;
    if (DatiCalcoloPGARel)
        corsa = !DatiCalcoloPGARel->Leggi().Lambda.empty();
    if (!corsa)
        return "PGA " + stato + " non calcolata (nessun calcolo PGA).";
    return "PGA " + stato + " = " + ValorePGA(m, k) + " g.";
}

} // namespace

int BloccoVerifichePGA(int s) { return s == 0 ? 0 : s == 8 ? 1 : 2; }

std::string TestoCapacitaPGARelazione(const nubrel::TInputMovra& m, const std::string& stato, int k)
{
    return TestoPGA(m, stato, k);
}

double PGARiferimentoRelazione(const nubrel::TInputMovra& m, int k)
{
    if (k < 0 || k > 4)
        return 0.0;
    const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    // Hazard rows: 1 SLO, 2 SLD, 3 SLV, 4 SLC.
    static const int righe[5] = {3, 2, 4, 1, 2};
    const auto& p = sito.Pericolosita[righe[k]];
    double Ss = 1, Cc = 1;
    nubrel::CoefficientiSuolo(sito.CategoriaSuolo, p.ag, p.F0, p.TcStar, Ss, Cc);
    const double St = sito.St > 0 ? sito.St : nubrel::CoefficienteTopografico(sito.CategoriaTopografica);
    return p.ag * Ss * St;
}

double PGACapacitaRelazione(const nubrel::TInputMovra& m, int k)
{
    if (!DatiCalcoloPGARel || k < 0 || k > 4)
        return 0.0;
    const corlin::TPGA_Risultati r = DatiCalcoloPGARel->Leggi();
    if (r.Lambda.empty())
        return 0.0;
    return r.MoltiplicatoreCapacita(k) * PGARiferimentoRelazione(m, k);
}

std::string SuffissoVerifichePGA(const nubrel::TInputMovra& m, int s, bool taglio)
{
    const int interv = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const bool ntc = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    if (interv == 0)
        return "";
    if (interv == 1 && ntc) {
        if (s == 0)
            return " - " + TestoPGA(m, "SLV", 0);
        if (s == 8)
            return " - " + TestoPGA(m, "SLC", 2);
        if (s == 1)
            return " - " + TestoPGA(m, "SLD Res", 4);
        return "";
    }
    if (interv == 1 || (!ntc && taglio))
        return " - " + TestoPGA(m, "DS", 0);
    return s == 0 ? " - SLV" : s == 8 ? " - SLC" : s == 1 ? " - SLD Res" : "";
}

} // namespace report
