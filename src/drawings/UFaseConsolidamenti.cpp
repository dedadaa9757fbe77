#include "drawings/UFaseConsolidamenti.h"

#include <string>

#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/rinforzi/UGraficizz_Consolid_Tavole.h"
#include "platform/vantor/Errori.h"

namespace drawings {

namespace {

// The sheet `disegna` gives for the request's record, written through the
// drawing vocabulary with the element's cover as the current one.
template <class F>
void DisegnaTavola(TRichiestaDisegno& r, const char* cosa, F disegna)
{
    if (!r.Disegno) return;
    if (!r.Modello) throw vantor::EMovra(std::string(cosa) + ": nessun modello da disegnare.");
    TContestoDisegno& ctx = r.Disegno->Contesto();
    const auto t = disegna(*r.Modello, ctx);
    if (!t.Errore.empty()) throw vantor::EMovra(t.Errore);
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    ScriviDisegnoConsolidamento(ctx, r.Disegno->DXFInputGr1(), t.Disegno);
    r.Disegno->Rigenera_e_Zooma(true);
}

// The preference's style (0 to 2) as the sheets count it (1 to 3).
int Stile(uint8_t preferenza) { return preferenza <= 2 ? preferenza + 1 : 1; }

} // namespace

void DisegnaFaseConsolidamentiTravi(TRichiestaDisegno& r)
{
    if (!r.Campata) throw vantor::EMovra("Consolidamento delle travi: nessuna campata caricata.");
    DisegnaTavola(r, "Consolidamento delle travi", [&](const nubrel::TInputMovra& m, TContestoDisegno& ctx) {
        ctx.CopriferroCorrente = r.Campata->Cop;
        return rinforzi::DisegnaConsolidamentiCA(m, r.Campata.get(), nullptr, r.Chiave,
                                                 Stile(ctx.Pref->ArmaturaConsolidamentoTravi));
    });
}

void RegistraFaseConsolidamentiTravi() { RegistraRoutineFase(Fase_Consolidamenti_Travi, DisegnaFaseConsolidamentiTravi); }

void DisegnaFaseConsolidamentiPilastri(TRichiestaDisegno& r)
{
    if (!r.Colonna) throw vantor::EMovra("Consolidamento dei pilastri: nessuna colonna caricata.");
    DisegnaTavola(r, "Consolidamento dei pilastri", [&](const nubrel::TInputMovra& m, TContestoDisegno& ctx) {
        ctx.CopriferroCorrente = r.Colonna->Cop;
        return rinforzi::DisegnaConsolidamentiCA(m, nullptr, r.Colonna.get(), r.Chiave,
                                                 Stile(ctx.Pref->ArmaturaConsolidamentoPilastri));
    });
}

void RegistraFaseConsolidamentiPilastri()
{
    RegistraRoutineFase(Fase_Consolidamenti_Pilastri, DisegnaFaseConsolidamentiPilastri);
}

} // namespace drawings
