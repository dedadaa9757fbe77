#include "drawings/UFaseParetiNonDissipative.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseParetiDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/UFontiFerriPareteTavole.h"
#include "drawings/pareti/UTavolaParete.h"

namespace drawings {

namespace {

void DisegnaPareteNonDissipativa(TRichiestaDisegno& r)
{
    if (!r.Disegno || !r.Parete)
        return;
    // A wall whose record holds the layered check gets the layered sheet.
    if (r.Parete->NewVer) {
        DisegnaParetePSCARichiesta(r);
        return;
    }
    auto& dis = *r.Disegno;
    auto g = pareti::GeometriaFerriParete(*r.Parete, r.Chiave);
    const std::string motivo = r.Modello ? pareti::RipreseTavolaParete(*r.Modello, *r.Parete, g) : std::string();
    auto t = pareti::FerriTavolaParete(g);
    if (!motivo.empty())
        t.Avvisi.push_back(g.Nome + ": riprese non disposte (" + motivo + ")");
    TDestinazioneControlloDxf dest(dis.Contesto(), dis.DXFInputGr1());
    pareti::DisegnaTavolaParete(dest, g, t);
    dis.Rigenera_e_Zooma(true);
}

} // namespace

void RegistraFaseParetiNonDissipative()
{
    RegistraRoutineFase(Fase_Pareti, DisegnaPareteNonDissipativa);
    // The schedules take the bars these sheets draw.
    pareti::RegistraFontiDistintePareti();
}

} // namespace drawings
