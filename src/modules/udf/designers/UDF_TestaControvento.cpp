// A beam on the head of a steel column with a brace coming down to the
// head: the head designed on the column's forces and the brace's shares,
// then the brace's gusset hung under the head's plate beside the column.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

TTestaControvento ProgettaTestaControvento(const TDatiTestaControvento& d)
{
    TTestaControvento r;
    const auto& c = d.Controvento;
    if (!(c.Alzo > 0 && c.Alzo < 90) || !std::isfinite(c.Nmax) || !std::isfinite(c.Nmin) || !std::isfinite(c.V) ||
        c.V < 0 || c.Nmax < c.Nmin) {
        r.Errore = ERR_DatiNonValidi, r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    const double a = c.Alzo * std::numbers::pi / 180, sa = std::sin(a), ca = std::cos(a);
    const double Nt = std::max(c.Nmax, 0.0), Nc = std::max(-c.Nmin, 0.0), NEd = std::max(Nt, Nc);
    // The brace pushing up relieves the column and presses the beam down
    // on the plate; pulling, it lifts the beam off it.
    auto& t = r.DatiTesta;
    t = d.Testa;
    t.R += sa * Nc + ca * c.V;
    t.Rsu += sa * Nt + ca * c.V;
    t.H += ca * NEd + sa * c.V;
    t.HFuori += c.V;
    r.Testa = ProgettaTestaColonna(t);
    r.Verifiche = r.Testa.Verifiche;
    if (!r.Testa.Verificato()) {
        FallitoSullaParte(r, r.Testa);
        return r;
    }
    auto& g = r.DatiControvento;
    g.Controventi = {c};
    g.tMin = d.tMin, g.fy = t.fy, g.fu = t.fu, g.BetaW = t.BetaW;
    g.tPiastra = r.Testa.Spessore;
    g.Classe = d.Classe, g.Diametri = d.Diametri, g.MaxBulloni = d.MaxBulloni, g.Gioco = d.Gioco;
    g.Faccia = t.Colonna.h / 2, g.tAla = t.Colonna.tf;
    g.NomePiastra = "piastra di testa";
    r.Controvento = ProgettaCollegamentoControventi(g);
    r.Verifiche.insert(r.Verifiche.end(), r.Controvento.Verifiche.begin(), r.Controvento.Verifiche.end());
    if (!r.Controvento.Verificato() || r.Controvento.Controventi.empty()) {
        FallitoSullaParte(r, r.Controvento);
        return r;
    }
    const auto& q = r.Controvento.Controventi.front();
    // Across, the gusset and its fillet on the plate against the nuts of
    // the head's row beside the flange, where the gusset reaches that row.
    const TBullone b = Bullone(r.Testa.Diametro, t.Classe);
    r.MezzoDado = b.e / 2;
    const double gamba = std::sqrt(2.0) * q.a;
    r.Luce = r.Testa.w / 2 - r.Controvento.Spessore / 2 - gamba;
    if (q.Lw + gamba > r.Testa.s - r.MezzoDado) {
        r.Verifiche.push_back({"Fazzoletto del controvento fra i bulloni della piastra di testa (distanza libera)",
                               r.MezzoDado, r.Luce, true, TUnitaVerifica::Lunghezza});
        if (!r.Verifiche.back().Soddisfatta()) {
            r.Errore = ERR_FazzolettoTesta, r.Messaggio = TestoErrore(ERR_FazzolettoTesta);
            return r;
        }
    }
    r.LpTesta = r.Testa.Lp;
    if (t.Colonna.h + 2 * q.Lw > r.Testa.Lp) {
        r.Testa.Lp = t.Colonna.h + 2 * q.Lw;
        r.Testa.ex = q.Lw - r.Testa.s;
        // The head's plate as long as it now is.
        for (auto& p : r.Testa.Parti.Piastre)
            if (p.Nome == "Piastra di testa")
                p.Contorno = {{0, 0}, {r.Testa.Bp, 0}, {r.Testa.Bp, r.Testa.Lp}, {0, r.Testa.Lp}};
    }
    r.Progettato = true;
    r.Parti = r.Testa.Parti;
    r.Parti.Aggiungi(r.Controvento.Parti);
    return r;
}

} // namespace udf::progettisti
