#include "drawings/UFaseRinforziFRP.h"

#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/rinforzi/UGraficizzazione_FRP.h"
#include "platform/vantor/Errori.h"

#include <string>

namespace drawings {

namespace {

// A sheet of the model's member `r.Chiave` (`disegna` gives its drawing
// record or the reason it has none) written through the drawing vocabulary.
template <class F>
void DisegnaFoglioFRP(TRichiestaDisegno& r, const char* cosa, F disegna)
{
    if (!r.Disegno) return;
    if (!r.Modello) throw vantor::EMovra(std::string(cosa) + ": nessun modello da disegnare.");
    const auto f = disegna(*r.Modello, r.Chiave);
    if (!f.Errore.empty()) throw vantor::EMovra(f.Errore);
    TContestoDisegno& ctx = r.Disegno->Contesto();
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    ScriviDisegnoConsolidamento(ctx, r.Disegno->DXFInputGr1(), f.Disegno);
    r.Disegno->Rigenera_e_Zooma(true);
}

} // namespace

void DisegnaFaseFRPTravi(TRichiestaDisegno& r)
{
    DisegnaFoglioFRP(r, "Rinforzo FRP delle travi",
                     [](const nubrel::TInputMovra& m, int k) { return rinforzi::DisegnaRinforziFRPTravi(m, k); });
}

void RegistraFaseFRPTravi() { RegistraRoutineFase(Fase_FRP_Travi, DisegnaFaseFRPTravi); }

void DisegnaFaseFRPPilastri(TRichiestaDisegno& r)
{
    DisegnaFoglioFRP(r, "Rinforzo FRP dei pilastri",
                     [](const nubrel::TInputMovra& m, int k) { return rinforzi::DisegnaRinforziFRPPilastri(m, k); });
}

void RegistraFaseFRPPilastri() { RegistraRoutineFase(Fase_FRP_Pil, DisegnaFaseFRPPilastri); }

} // namespace drawings
