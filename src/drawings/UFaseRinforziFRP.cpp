#include "drawings/UFaseRinforziFRP.h"

#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/rinforzi/UGraficizzazione_FRP.h"
#include "platform/vantor/Errori.h"

namespace drawings {

void DisegnaFaseFRPTravi(TRichiestaDisegno& r)
{
    if (!r.Disegno) return;
    if (!r.Modello) throw vantor::EMovra("Rinforzo FRP delle travi: nessun modello da disegnare.");
    const auto f = rinforzi::DisegnaRinforziFRPTravi(*r.Modello, r.Chiave);
    if (!f.Errore.empty()) throw vantor::EMovra(f.Errore);
    TContestoDisegno& ctx = r.Disegno->Contesto();
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    ScriviDisegnoConsolidamento(ctx, r.Disegno->DXFInputGr1(), f.Disegno);
    r.Disegno->Rigenera_e_Zooma(true);
}

void RegistraFaseFRPTravi() { RegistraRoutineFase(Fase_FRP_Travi, DisegnaFaseFRPTravi); }

void DisegnaFaseFRPPilastri(TRichiestaDisegno& r)
{
    if (!r.Disegno) return;
    if (!r.Modello) throw vantor::EMovra("Rinforzo FRP dei pilastri: nessun modello da disegnare.");
    const auto f = rinforzi::DisegnaRinforziFRPPilastri(*r.Modello, r.Chiave);
    if (!f.Errore.empty()) throw vantor::EMovra(f.Errore);
    TContestoDisegno& ctx = r.Disegno->Contesto();
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    ScriviDisegnoConsolidamento(ctx, r.Disegno->DXFInputGr1(), f.Disegno);
    r.Disegno->Rigenera_e_Zooma(true);
}

void RegistraFaseFRPPilastri() { RegistraRoutineFase(Fase_FRP_Pil, DisegnaFaseFRPPilastri); }

namespace {

[[maybe_unused]] const bool gRegistrataFRPTravi = (RegistraFaseFRPTravi(), true);
[[maybe_unused]] const bool gRegistrataFRPPilastri = (RegistraFaseFRPPilastri(), true);

} // namespace

} // namespace drawings
