// The buckling results chapter of the calculation report: one table of the
// members' critical axial forces, free lengths and buckling coefficients.
#include "report/URelazione_RisultatiNL.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"

namespace v = vantor;

namespace report {

namespace {

void SaltatoBucklingNL(const std::string& motivo)
{
    for (const auto& s : ParagrafiSaltati)
        if (s.id == 535 && s.motivo == motivo)
            return;
    ParagrafiSaltati.push_back({535, DidascaliaParagrafo(535), motivo});
}

std::string PediceBucklingNL(const std::string& base, const std::string& pedice)
{
    return base + v::Rtf_P1 + pedice + v::Rtf_P0;
}

// The table's arrays: the writer reads them at every row, so they outlive
// the call.
std::array<int32_t, 6> LarghezzeBucklingNL{400, 500, 500, 500, 400, 400};
std::array<int32_t, 6> AllineamentiBucklingNL{1, 1, 1, 1, 1, 1};
std::array<bool, 6> GrassettoBucklingNL{true, false, false, false, false, false};

} // namespace

std::vector<corlin::TSefAstaBuckling> DatiBucklingAsteModo(const corlin::TSefRisultatiBuckling& r, int modo)
{
    if (modo < 1 || static_cast<std::size_t>(modo) > r.Moltiplicatori.size())
        return {};
    std::vector<corlin::TSefAstaBuckling> aste = r.Aste;
    if (modo == 1)
        return aste;
    const double l1 = r.Moltiplicatori.front();
    const double lk = r.Moltiplicatori[static_cast<std::size_t>(modo - 1)];
    if (!(l1 > 0) || !(lk > 0))
        return {};
    const double rapporto = lk / l1;
    const double accorcia = 1.0 / std::sqrt(rapporto);
    for (auto& a : aste) {
        if (!a.Valida)
            continue;
        a.Ncr *= rapporto;
        a.L0y *= accorcia;
        a.L0z *= accorcia;
        a.betay *= accorcia;
        a.betaz *= accorcia;
    }
    return aste;
}

void StampaRisultatiBuckling()
{
    v::IncrementaParagrafo(2);
    StampaTitoloParagrafo(v::GeneraIndiceParagrafo() + " Risultati Buckling.");
    v::StampaBold = false;
    ImpostaCarattereTesto();

    corlin::TSefRisultatiBuckling ris;
    std::string motivo;
    if (!DatiCalcoloBucklingRel) {
        motivo = MotivoFileCalcolo(false, true);
        if (motivo.empty())
            motivo = "il calcolo non ha risultati di buckling";
    } else {
        try {
            ris = DatiCalcoloBucklingRel->Leggi();
        } catch (const std::exception& e) {
            motivo = std::string("risultati del calcolo di buckling non leggibili (") + e.what() + ")";
        }
    }
    if (!motivo.empty()) {
        // The heading stays, so the reader sees what is missing and why.
        v::StampaCr3("Risultati di buckling non disponibili: " + motivo + "; ripetere il calcolo della struttura.");
        SaltatoBucklingNL(motivo);
        return;
    }

    v::StampaGenCr3("Asta\t: numero dell’asta considerata;");
    v::StampaGenCr3(PediceBucklingNL("N", "cr") + "\t: sforzo normale critico;");
    v::StampaGenCr3(PediceBucklingNL("L", "0y") + "\t: lunghezza libera di inflessione lungo y locale;");
    v::StampaGenCr3(PediceBucklingNL("L", "0z") + "\t: lunghezza libera di inflessione lungo z locale;");
    v::StampaCr3("");

    int modo = std::max(1, checkdata::PreferenzeVerifiche().Varie.NumModoBuckling);
    std::vector<corlin::TSefAstaBuckling> aste = DatiBucklingAsteModo(ris, modo);
    if (aste.empty() && modo != 1 && !ris.Moltiplicatori.empty()) {
        // A mode beyond those calculated: the first, which governs, said so.
        v::StampaCr3(v::Format("Il modo di buckling n. %d scelto nelle preferenze non è tra i %d modi calcolati: la "
                               "tabella riporta il modo 1.",
                               {modo, static_cast<int>(ris.Moltiplicatori.size())}));
        v::StampaCr3("");
        modo = 1;
        aste = DatiBucklingAsteModo(ris, 1);
    }

    v::Rtf_ApriTabella(true, 1, 6, LarghezzeBucklingNL, AllineamentiBucklingNL, GrassettoBucklingNL,
                       "Times New Roman");
    const std::string beta = v::Rtf_Fs + "b" + v::Rtf_Ft;
    const std::array<std::string, 6> intestazione = {"Asta",
                                                      PediceBucklingNL("N", "cr"),
                                                      PediceBucklingNL("L", "0y"),
                                                      PediceBucklingNL("L", "0z"),
                                                      PediceBucklingNL(beta, "Y"),
                                                      PediceBucklingNL(beta, "Z")};
    v::Rtf_RigaTabellaGen(intestazione, true);
    for (std::size_t i = 1; i < aste.size(); ++i) {
        const auto& a = aste[i];
        if (!a.Valida)
            continue;
        const std::array<std::string, 6> riga = {std::to_string(i),          v::Format("%f", {a.Ncr}),
                                                 v::Format("%f", {a.L0y}),   v::Format("%f", {a.L0z}),
                                                 v::Format("%f", {a.betay}), v::Format("%f", {a.betaz})};
        v::Rtf_RigaTabella(riga, false);
    }
    v::Rtf_ChiudiTabella();
}

} // namespace report
