// The gusset of a bracing node: its outline, each brace's connected leg
// from its end outwards with its line of bolts, the gusset's thickness and
// each brace's bolts, on an A4 sheet at 1:5 (smaller when it does not fit)
// with its title box.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaFazzolettoControventi(const std::filesystem::path& nome,
                                                                const TDatiFazzolettoControventi& d,
                                                                const TFazzolettoControventi& p)
{
    if (!p.Progettato || p.Contorno.size() < 3)
        return {};
    const double pi = 3.14159265358979323846, m = 120, h = 12.5, tratto = 150;
    // The extent: the outline and the legs drawn beyond it.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const auto estendi = [&](double x, double y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (const auto& q : p.Contorno)
        estendi(q[0], q[1]);
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& g = p.Controventi[k];
        const double a = d.Controventi[k].Alzo * pi / 180, l = g.s + (g.NumBulloni - 1) * g.p1 + g.e1 + tratto;
        estendi(l * std::cos(a), l * std::sin(a));
    }
    x0 -= 60, y0 -= 60, x1 += 60, y1 += 80;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Fazzoletto di nodo dei controventi",
                     {{"PIASTRE", 7, 0.5f}, {"PROFILO", 1, 0.35f}, {"BULLONI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    imp.IngombroDisegno(static_cast<float>(x1 - x0 + 2 * m), static_cast<float>(y1 - y0 + 2 * m));
    const auto P = [&](double x, double y) {
        return vantor::TPointS{static_cast<float>(x - x0 + m), static_cast<float>(y - y0 + m)};
    };
    std::vector<vantor::TPointS> c;
    for (const auto& q : p.Contorno)
        c.push_back(P(q[0], q[1]));
    imp.PolyS(c, static_cast<int>(c.size()), 1, "PIASTRE", 0);
    for (std::size_t k = 0; k < d.Controventi.size(); ++k) {
        const auto& g = p.Controventi[k];
        const auto& b = d.Controventi[k];
        const double a = b.Alzo * pi / 180, ux = std::cos(a), uy = std::sin(a), wx = -uy, wy = ux;
        const double l0 = p.Estremi[k], l1 = g.s + (g.NumBulloni - 1) * g.p1 + g.e1 + tratto;
        const std::vector<vantor::TPointS> ala{
            P(l0 * ux - b.b / 2 * wx, l0 * uy - b.b / 2 * wy), P(l1 * ux - b.b / 2 * wx, l1 * uy - b.b / 2 * wy),
            P(l1 * ux + b.b / 2 * wx, l1 * uy + b.b / 2 * wy), P(l0 * ux + b.b / 2 * wx, l0 * uy + b.b / 2 * wy)};
        imp.PolyS(ala, 4, 1, "PROFILO", 0);
        const TBullone bu = Bullone(g.Diametro, d.Classe);
        for (int i = 0; i < g.NumBulloni; ++i) {
            const auto q = P((g.s + i * g.p1) * ux, (g.s + i * g.p1) * uy);
            imp.CerchioS(q.X, q.Y, static_cast<float>(bu.d0 / 2), "BULLONI");
        }
        const auto t = P((l1 + 40) * ux, (l1 + 40) * uy);
        imp.Testo2S(std::to_string(g.NumBulloni) + " M" + std::to_string(g.Diametro), "CC", t.X, t.Y,
                    static_cast<float>(h), 0, "TESTI");
    }
    const auto t = P((x0 + x1) / 2, y1 - 30);
    imp.Testo2S("Fazzoletto sp. " + MmFoglio(p.Spessore) + " mm, bulloni classe " + d.Classe, "CC", t.X, t.Y,
                static_cast<float>(h), 0, "TESTI");
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
