#include "checks/frames/UCollegamentiFondazione.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace checks {

double SforzoCollegamentoCampata(const checkdata::TCampata& c, TRisorseVerifica& r)
{
    const auto& m = r.Modello;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    if (dg.Sito.ZonaSismica == 0)
        return 0;
    auto& inv = r.Inviluppo();
    // The vertical reaction of an end node: the larger magnitude of the
    // envelope's extremes.
    auto reazione = [&](int piano, int nodo) {
        if (nodo < 1 || piano < 0 || nodo > m.GestioneNodi.numElementi(piano))
            return 0.0;
        nubrel::TTipoIndiceSef tipo{};
        const int ind = m.GestioneNodi.getIndiceSEF(piano, nodo, tipo);
        if (ind < 1)
            return 0.0;
        const auto e = tipo == nubrel::TTipoIndiceSef::Master
                           ? inv.getReazNodoMaster(ind, corlin::TV_SLV, corlin::IE_StrutturaCA)
                           : inv.getReazNodo(ind, corlin::TV_SLV, corlin::IE_StrutturaCA);
        return std::fabs(e.Max[2]) >= std::fabs(e.Min[2]) ? e.Max[2] : e.Min[2];
    };
    const double N1 = reazione(c.PNi, c.Ni), N2 = reazione(c.PNf, c.Nf);
    const int sl = dg.Codici.Normativa == vantor::TNormativa::DM2018 ? 4 : 3;
    const auto& p = dg.Sito.Pericolosita[sl];
    const double ag = p.ag * r.MoltiplicatoreSismico;
    double Ss = 1, Cc = 1;
    nubrel::CoefficientiSuolo(dg.Sito.CategoriaSuolo, ag, p.F0, p.TcStar, Ss, Cc);
    double F = 0;
    CalcolaSforzoCollegamentiFondazione(dg.Sito.CategoriaSuolo, dg.Sito.CategoriaTopografica, F, N1, N2, ag, Ss);
    return std::isfinite(F) ? std::fabs(F) : 0.0;
}

void AggiungiCasiCollegamento(checkdata::TListaCarichiSezione& l, double F)
{
    if (!(F > 0) || l.empty())
        return;
    float Mmin = std::numeric_limits<float>::max(), Mmax = -std::numeric_limits<float>::max();
    for (const auto& q : l) {
        const float M = q.M1;
        Mmin = std::min(Mmin, M);
        Mmax = std::max(Mmax, M);
    }
    const float etichetta = l.front().Etichetta;
    for (const float N : {static_cast<float>(F), static_cast<float>(-F)})
        for (const float M : {Mmin, Mmax}) {
            checkdata::TCarichiSEZIONE q;
            q.N = std::nearbyint(N);
            q.M1 = M;
            q.Etichetta = etichetta;
            q.Ordinale = static_cast<int32_t>(l.size() + 1);
            l.push_back(q);
        }
}

} // namespace checks
