// The outline of a purlin lapped over its support and bolted: on the left
// the plan, the support's flange across with its undrilled strip and the
// purlin over it with its bolts' holes; on the right the section across
// the purlin standing on the support's flange, the bolts through both
// flanges. An A4 sheet at 1:5 (smaller when it does not fit) with its
// title box.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_FoglioSovrapposizione.h"
#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaSovrapposizioneBullonata(const std::filesystem::path& nome,
                                                                   const TDatiSovrapposizioneBullonata& d,
                                                                   const TSovrapposizioneBullonata& p)
{
    if (!p.Progettato)
        return {};
    vantor::TImpaginato imp;
    const bool unLato = d.Forma != TFormaArcareccio::DoppioT;
    const TFoglioSovrapposizione f(imp, nome, "Arcareccio " + d.Arcareccio + " bullonato su " + d.Appoggio, "BULLONI",
                                   d.bAppoggio, d.bArcareccio, d.hArcareccio, d.Angolo, unLato);
    const TPennaFoglio penna(imp, f.m, f.h);
    const double ba = f.ba, bp = f.bp, hp = f.hp, xc = f.xc, yc = f.yc, alto = f.alto;
    f.Appoggio(penna);
    if (d.ZonaMezza > 0)
        for (const double s : {-1.0, 1.0}) {
            const double x = xc - ba / 2 + d.ZonaCentro + s * d.ZonaMezza;
            penna.Linea(x, yc - alto / 2, x, yc + alto / 2, "APPOGGIO");
        }
    f.Arcareccio(penna);
    // The holes: each x across the flange from its edge, on the line v
    // off the purlin's axis.
    for (const auto& b : p.Bulloni) {
        const double u = (b.x - ba / 2 + b.v * f.s) / f.c;
        const auto q = f.P(u, b.v);
        const auto k = penna.P(q[0], q[1]);
        imp.CerchioS(k.X, k.Y, static_cast<float>(p.d0 / 2), "BULLONI");
    }
    penna.Testo("Appoggio", xc, yc - alto / 2 - 30);
    penna.Testo("Arcareccio", xc + f.tronco / 2 + 40, yc + bp / 2 + 40);
    // The section across the purlin on the support's flange.
    const double xs = f.xSezione + std::max(ba, bp) / 2, ys = yc - hp / 2;
    penna.Rettangolo(xs - ba / 2, ys - d.tAppoggio, xs + ba / 2, ys, "APPOGGIO");
    std::vector<double> linee{-p.g / 2, p.g / 2};
    if (unLato) {
        // The web at the flange's right edge, the line xLinea from its back.
        penna.ProfiloAUnLato(xs, ys, bp, hp, d.twArcareccio, d.tArcareccio, d.Forma == TFormaArcareccio::Z,
                             "PROFILO");
        linee = {bp / 2 - p.xLinea};
    } else {
        penna.Rettangolo(xs - bp / 2, ys, xs + bp / 2, ys + d.tArcareccio, "PROFILO");
        penna.Rettangolo(xs - d.twArcareccio / 2, ys + d.tArcareccio, xs + d.twArcareccio / 2,
                         ys + hp - d.tArcareccio, "PROFILO");
        penna.Rettangolo(xs - bp / 2, ys + hp - d.tArcareccio, xs + bp / 2, ys + hp, "PROFILO");
    }
    for (const double v : linee) {
        const double r = p.Diametro / 2.0;
        penna.Rettangolo(xs + v - r, ys - d.tAppoggio - 8, xs + v + r, ys + d.tArcareccio + 8, "BULLONI");
    }
    penna.Testo(unLato ? MmFoglio(p.xLinea) : MmFoglio(p.g), xs, ys + hp + 30);
    char r[200];
    if (unLato)
        std::snprintf(r, sizeof r, "%d bulloni M%d classe %s, fori %s mm, su una linea a %s mm dal dorso dell'anima",
                      p.NumBulloni, p.Diametro, d.Classe.c_str(), MmFoglio(p.d0).c_str(),
                      MmFoglio(p.xLinea).c_str());
    else
        std::snprintf(r, sizeof r, "%d bulloni M%d classe %s, fori %s mm, interasse %s mm", p.NumBulloni, p.Diametro,
                      d.Classe.c_str(), MmFoglio(p.d0).c_str(), MmFoglio(p.g).c_str());
    penna.Testo(r, f.X / 2, f.y0 + std::max(alto, hp + 200) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
