#include "drawings/UFaseParetiDissipative.h"

#include <string>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"

namespace drawings {

void DisegnaParetePSCARichiesta(TRichiestaDisegno& r)
{
    if (!r.Disegno || !r.Parete || !r.Modello)
        return;
    auto& dis = *r.Disegno;
    checkdata::TInputPSCA in;
    pareti::GeneraDatiPareteTavole(*r.Modello, *r.Parete, in);
    pareti::TGraficizzPSCA g;
    pareti::TTavolaPSCA t;
    t.In = &in;
    t.Out = &r.Parete->New_Slu.DatiVer;
    t.Indice = r.Chiave - 1;
    const auto& piani = r.Modello->DatiGenModello.StrutturaDatiGenerali.Piani;
    if (r.Parete->Piano < piani.size())
        t.NomePiano = r.Modello->DatiGenModello.getNomePiano(r.Parete->Piano);
    auto& ctx = dis.Contesto();
    t.ScalaFoglio = ctx.Pref && ctx.Pref->ScalaReale ? 1 : r.Scala;
    pareti::CalcolaGraficizzPSCA(in, t.Pref, *t.Out, g);
    TDestinazioneControlloDxf dest(ctx, dis.DXFInputGr1());
    // Sections drawn larger than the wall print at a scale of their own:
    // the sheet's title box states it beside the wall's.
    for (const double k : pareti::DisegnaParetePSCA(dest, g, t))
        ctx.IngrandimentiDettagli.push_back(k);
    dis.Rigenera_e_Zooma(true);
}

void RegistraFaseParetiDissipative() { RegistraRoutineFase(Fase_ParetiSismiche, DisegnaParetePSCARichiesta); }

} // namespace drawings
