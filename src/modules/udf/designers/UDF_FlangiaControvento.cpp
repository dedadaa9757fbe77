// A beam's end plate on a column's web or flange with braces coming to the
// joint in the beam's plane: the braces' gussets welded to the beam's
// flange and to the column's web or flange face, then the end plate
// designed on the beam's forces with what the gussets hand the beam, then
// the column under the gussets' welds.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

TFlangiaControvento ProgettaFlangiaControvento(const TDatiFlangiaControvento& d)
{
    TFlangiaControvento r;
    const auto& f0 = d.Flangia;
    // On the column's flange (its face over the web) in place of its web.
    const bool ala = !f0.SullAnima && !f0.Contropiastra;
    const bool dueFacce = ala ? f0.DueAli : f0.DueLati;
    bool valido = !d.Controventi.empty() && d.Facce.size() == d.Controventi.size() && f0.Colonna.h > 0 &&
                  f0.Colonna.tw > 0 && f0.Colonna.tf > 0 && f0.Trave.h > 0 && f0.Trave.tf > 0;
    for (std::size_t k = 0; k < d.Controventi.size() && valido; ++k) {
        const auto& c = d.Controventi[k];
        valido = (d.Facce[k] == 0 || (d.Facce[k] == 1 && dueFacce)) && std::isfinite(c.Alzo) &&
                 std::isfinite(c.Nmax) && std::isfinite(c.Nmin) && std::isfinite(c.V) && c.V >= 0 &&
                 c.Nmax >= c.Nmin;
    }
    if (!valido) {
        r.Errore = ERR_DatiNonValidi, r.Messaggio = TestoErrore(ERR_DatiNonValidi);
        return r;
    }
    // A gusset against the web on the extension's side would stand where
    // the extension and its bolts are: the plate is then made flush, both
    // tension rows inside the beam's depth; refused where that falls short.
    std::size_t urta = d.Controventi.size();
    for (std::size_t k = 0; k < d.Controventi.size() && urta == d.Controventi.size(); ++k)
        if ((d.Controventi[k].Alzo < 0) == d.EstensioneSotto)
            urta = k;
    const bool rasa = urta < d.Controventi.size();
    const auto rifiutaEstensione = [&](const std::string& perche) {
        r.Progettato = false;
        r.Errore = ERR_FazzolettoSuEstensione;
        r.Messaggio = TestoErrore(r.Errore) + " (controvento " + std::to_string(urta + 1) + " " +
                      (d.EstensioneSotto ? "sotto" : "sopra") + " la trave, dove la flangia sporge di " +
                      std::to_string(std::lround(f0.Sopra + f0.ex)) +
                      " mm oltre l'ala per la fila di bulloni tesa; " + perche +
                      "): serve un'altra disposizione dell'unione";
    };
    // The gussets first: they do not depend on the plate.
    auto& g = r.DatiControvento;
    g.Controventi = d.Controventi;
    g.tMin = d.tMin, g.fy = f0.fy, g.fu = f0.fu, g.BetaW = f0.BetaWColonna;
    g.tPiastra = f0.Trave.tf;
    g.Classe = d.Classe, g.Diametri = d.Diametri, g.MaxBulloni = d.MaxBulloni, g.Gioco = d.Gioco;
    g.Faccia = ala ? f0.Colonna.h / 2 : f0.Colonna.tw / 2, g.tAla = ala ? f0.Colonna.tf : f0.Colonna.tw;
    g.NomePiastra = "ala della trave", g.NomeFaccia = ala ? "ala della colonna" : "anima della colonna";
    r.Controvento = ProgettaCollegamentoControventi(g);
    r.Verifiche = r.Controvento.Verifiche;
    if (!r.Controvento.Verificato()) {
        FallitoSullaParte(r, r.Controvento);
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
    f.Rasa = rasa;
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
    // On two flanges the other beam's moment in the panel with its own
    // face's share, either way.
    if (ala && f0.DueAli)
        f.MAltraMax += r.MH[1 - w], f.MAltraMin -= r.MH[1 - w];
    r.Flangia = ProgettaFlangia(f);
    r.Verifiche.insert(r.Verifiche.end(), r.Flangia.Verifiche.begin(), r.Flangia.Verifiche.end());
    if (!r.Flangia.Verificato()) {
        FallitoSullaParte(r, r.Flangia);
        if (rasa)
            rifiutaEstensione("la flangia a filo della trave non è verificata: " + r.Flangia.Messaggio);
        return r;
    }
    const auto& fl = r.Flangia;
    if (ala) {
        // The column's flange face over its web: each flange's gussets on
        // it, each side of the beam; the worse flange's taken.
        const auto& c = f0.Colonna;
        const double A = 2 * c.b * c.tf + (c.h - 2 * c.tf) * c.tw + (4 - std::numbers::pi) * c.r * c.r;
        const double Avc = std::max(A - 2 * c.b * c.tf + (c.tw + 2 * c.r) * c.tf, (c.h - 2 * c.tf) * c.tw);
        const double dwc = c.h - 2 * (c.tf + c.r);
        r.LuceAnima = 0;
        r.mplAnima = 0.25 * c.tf * c.tf * f0.fyColonna / GammaM0();
        std::array<std::array<TFlangiaControvento::TAnimaFazzoletti, 2>, 2> perFaccia{};
        for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
            const auto& gk = r.Controvento.Controventi[k];
            auto& x = perFaccia[static_cast<std::size_t>(d.Facce[k])][d.Controventi[k].Alzo < 0 ? 0 : 1];
            x.Lv = x.Presente ? std::min(x.Lv, gk.Lv) : gk.Lv;
            x.F += 1.5 * gk.MColonna / gk.Lv;
            x.C += gk.MFuoriColonna;
            x.Presente = true;
        }
        const char* lati[] = {"sotto", "sopra"};
        for (std::size_t i = 0; i < 2; ++i) {
            auto& w = r.Anima[i];
            for (const auto& pf : perFaccia) {
                const auto& x = pf[i];
                if (!x.Presente)
                    continue;
                w.Lv = w.Presente ? std::min(w.Lv, x.Lv) : x.Lv;
                w.F = std::max(w.F, x.F), w.C = std::max(w.C, x.C);
                w.Presente = true;
            }
            if (!w.Presente)
                continue;
            // The web in transverse compression and tension under a half
            // weld (6.2.6.2, 6.2.6.3), omega at the plate's beta.
            w.b1 = w.Lv / 2 + 5 * (c.tf + c.r);
            const double om = [&] {
                const double x = w.b1 * c.tw / Avc;
                const double w1 = 1 / std::sqrt(1 + 1.3 * x * x), w2 = 1 / std::sqrt(1 + 5.2 * x * x);
                return w1 + (fl.Beta - 1) * (w2 - w1);
            }();
            const double lp = 0.932 * std::sqrt(w.b1 * dwc * f0.fyColonna / (210000.0 * c.tw * c.tw));
            const double rho = lp <= 0.72 ? 1.0 : (lp - 0.2) / (lp * lp);
            w.P = std::min(om * fl.kwc * rho * w.b1 * c.tw * f0.fyColonna / GammaM1(),
                           om * w.b1 * c.tw * f0.fyColonna / GammaM0());
            w.CRd = 2 * r.mplAnima * w.Lv;
            const std::string nome = std::string("Colonna ") + lati[i] + " la trave sotto le saldature dei fazzoletti "
                                     "sull'ala";
            if (w.C > 0) {
                const double q = w.P > 0 && w.CRd > 0 ? w.F / w.P + w.C / w.CRd : 0;
                r.Verifiche.push_back({nome + " (spinta di metà saldatura sull'anima e momento fuori piano)", q, 1.0,
                                       w.P > 0});
            } else {
                r.Verifiche.push_back({nome + " (spinta di metà saldatura, anima compressa e tesa)", w.F, w.P, w.P > 0});
            }
            if (!r.Verifiche.back().Soddisfatta()) {
                r.Progettato = false, r.Errore = ERR_AnimaSottoFazzoletti, r.Messaggio = TestoErrore(r.Errore);
                return r;
            }
        }
        if (f0.ColonnaInterrotta)
            r.Parziale = kAltezzaFazzolettoAlaDaVerificare;
        r.Progettato = true;
        r.Parti = r.Flangia.Parti;
        r.Parti.Aggiungi(r.Controvento.Parti);
        return r;
    }
    // The column's web under the gussets' welds, each side of the beam
    // with what its gussets (back to back on two faces) hand it.
    r.LuceAnima = fl.LuceAnima;
    r.mplAnima = 0.25 * f0.Colonna.tw * f0.Colonna.tw * f0.fyColonna / GammaM0() * fl.kSigmaAnima;
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& g = r.Controvento.Controventi[k];
        auto& w = r.Anima[d.Controventi[k].Alzo < 0 ? 0 : 1];
        const double b1 = r.Controvento.Spessore + 2 * std::sqrt(2.0) * g.aColonna;
        w.b1 = w.Presente ? std::min(w.b1, b1) : b1;
        w.Lv = w.Presente ? std::min(w.Lv, g.Lv) : g.Lv;
        w.F += 1.5 * g.MColonna / g.Lv;
        w.C += g.MFuoriColonna;
        w.Presente = true;
    }
    const char* lati[] = {"sotto", "sopra"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto& w = r.Anima[i];
        if (!w.Presente)
            continue;
        const double L = r.LuceAnima, beta = L > 0 ? std::min(w.b1 / L, 0.85) : 0;
        w.P = L > 0 ? 8 * r.mplAnima * (w.Lv / (2 * L)) / (1 - beta) : 0;
        w.CRd = 2 * r.mplAnima * w.Lv;
        const std::string nome = std::string("Anima della colonna ") + lati[i] + " la trave, inflessa dalle saldature "
                                 "dei fazzoletti";
        if (w.C > 0) {
            const double q = w.P > 0 && w.CRd > 0 ? w.F / w.P + w.C / w.CRd : 0;
            r.Verifiche.push_back({nome + " (spinta di metà saldatura e momento fuori piano)", q, 1.0, w.P > 0});
        } else {
            r.Verifiche.push_back({nome + " (spinta di metà saldatura, linee di plasticizzazione)", w.F, w.P, w.P > 0});
        }
        if (!r.Verifiche.back().Soddisfatta()) {
            r.Progettato = false, r.Errore = ERR_AnimaSottoFazzoletti, r.Messaggio = TestoErrore(r.Errore);
            return r;
        }
    }
    // A column that ends at the node, its end's place not known: whether
    // the gusset's height is all on its web is not.
    if (f0.ColonnaInterrotta)
        r.Parziale = kAltezzaFazzolettoDaVerificare;
    r.Progettato = true;
    r.Parti = r.Flangia.Parti;
    r.Parti.Aggiungi(r.Controvento.Parti);
    return r;
}

} // namespace udf::progettisti
