// A beam's end plate on a column's web with braces coming to the joint in
// the beam's plane: the braces' gussets welded to the beam's flange and to
// the column's web, then the end plate designed on the beam's forces with
// what the gussets hand the beam.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

template <class T>
void FallitoFc(TFlangiaControvento& r, const T& parte)
{
    r.Progettato = false;
    r.Errore = parte.Errore != ERR_Nessuno ? parte.Errore : ERR_DatiNonValidi;
    r.Messaggio = !parte.Messaggio.empty() ? parte.Messaggio : TestoErrore(r.Errore);
}

} // namespace

TFlangiaControvento ProgettaFlangiaControvento(const TDatiFlangiaControvento& d)
{
    TFlangiaControvento r;
    const auto& f0 = d.Flangia;
    bool valido = !d.Controventi.empty() && d.Facce.size() == d.Controventi.size() && f0.SullAnima &&
                  f0.Colonna.h > 0 && f0.Colonna.tw > 0 && f0.Trave.h > 0 && f0.Trave.tf > 0;
    for (std::size_t k = 0; k < d.Controventi.size() && valido; ++k) {
        const auto& c = d.Controventi[k];
        valido = (d.Facce[k] == 0 || (d.Facce[k] == 1 && f0.DueLati)) && std::isfinite(c.Alzo) &&
                 std::isfinite(c.Nmax) && std::isfinite(c.Nmin) && std::isfinite(c.V) && c.V >= 0 &&
                 c.Nmax >= c.Nmin;
    }
    if (!valido) {
        r.Errore = ERR_DatiNonValidi, r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    // The gussets first: they do not depend on the plate.
    auto& g = r.DatiControvento;
    g.Controventi = d.Controventi;
    g.tMin = d.tMin, g.fy = f0.fy, g.fu = f0.fu, g.BetaW = f0.BetaWColonna;
    g.tPiastra = f0.Trave.tf;
    g.Classe = d.Classe, g.Diametri = d.Diametri, g.MaxBulloni = d.MaxBulloni, g.Gioco = d.Gioco;
    g.Faccia = f0.Colonna.tw / 2, g.tAla = f0.Colonna.tw;
    g.NomePiastra = "ala della trave", g.NomeFaccia = "anima della colonna";
    r.Controvento = ProgettaCollegamentoControventi(g);
    r.Verifiche = r.Controvento.Verifiche;
    if (!r.Controvento.Verificato()) {
        FallitoFc(r, r.Controvento);
        return r;
    }
    // Each face's horizontal shares, pulling the beam off the web and
    // pushing it on, each at its worst.
    std::array<double, 2> tira{}, spinge{};
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& c = d.Controventi[k];
        const double a = c.Alzo * std::numbers::pi / 180, sa = std::abs(std::sin(a)), ca = std::abs(std::cos(a));
        const auto i = static_cast<std::size_t>(d.Facce[k]);
        tira[i] += std::max(c.Nmax, 0.0) * ca + c.V * sa;
        spinge[i] += std::max(-c.Nmin, 0.0) * ca + c.V * sa;
    }
    auto& f = r.DatiFlangia;
    f = f0;
    for (std::size_t i = 0; i < 2; ++i) {
        r.H[i] = std::max(tira[i], spinge[i]);
        r.MH[i] = r.H[i] * f0.Trave.h / 2;
    }
    // The plates alike: the larger face's shares on both.
    const std::size_t w = r.H[1] > r.H[0] ? 1 : 0;
    const double Nt = f0.N + tira[w], Nc = f0.N - spinge[w];
    f.N = std::abs(Nt) >= std::abs(Nc) ? Nt : Nc;
    f.M += r.MH[w];
    f.Mopposto += r.MH[w];
    if (f0.DueLati)
        f.MSquilibrio += r.MH[0] + r.MH[1];
    r.Flangia = ProgettaFlangia(f);
    r.Verifiche.insert(r.Verifiche.end(), r.Flangia.Verifiche.begin(), r.Flangia.Verifiche.end());
    if (!r.Flangia.Verificato()) {
        FallitoFc(r, r.Flangia);
        return r;
    }
    r.Parziale = "anima della colonna inflessa dalla saldatura del fazzoletto del controvento (componente "
                 "verticale e suo momento) da verificare a parte";
    r.Progettato = true;
    r.Parti = r.Flangia.Parti;
    r.Parti.Aggiungi(r.Controvento.Parti);
    return r;
}

} // namespace udf::progettisti
