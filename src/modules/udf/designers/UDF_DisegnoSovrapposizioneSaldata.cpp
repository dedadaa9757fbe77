// The outline of a purlin lapped over its supporting beam and welded: on
// the left the plan, the beam's flange across and the purlin over it with
// its two fillet welds along its edges; on the right the section across
// the purlin, standing on the beam's flange, with the welds' throats. An
// A4 sheet at 1:5 (smaller when it does not fit) with its title box.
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

std::vector<std::filesystem::path> DisegnaSovrapposizioneSaldata(const std::filesystem::path& nome,
                                                                 const TDatiSovrapposizioneSaldata& d,
                                                                 const TSovrapposizioneSaldata& p)
{
    if (!p.Progettato)
        return {};
    vantor::TImpaginato imp;
    const bool unLato = d.Forma != TFormaArcareccio::DoppioT;
    const TFoglioSovrapposizione f(imp, nome, "Arcareccio " + d.Arcareccio + " saldato su " + d.Appoggio, "SALDATURE",
                                   d.bAppoggio, d.bArcareccio, d.hArcareccio, d.Angolo, unLato);
    const TPennaFoglio penna(imp, f.m, f.h);
    const double ba = f.ba, bp = f.bp, hp = f.hp, xc = f.xc, yc = f.yc, alto = f.alto;
    f.Appoggio(penna);
    f.Arcareccio(penna);
    // The welds over the flange's width along the purlin.
    const double l = d.L / 2;
    for (const double v : {-bp / 2, bp / 2}) {
        const double o = v * std::tan(f.t);
        f.Linea(penna, o - l, v, o + l, v, "SALDATURE");
    }
    penna.Testo("Trave d'appoggio", xc, yc - alto / 2 - 30);
    penna.Testo("Arcareccio", xc + f.tronco / 2 + 40, yc + bp / 2 + 40);
    // The section across the purlin on the beam's flange.
    const double xs = f.xSezione + std::max(ba, bp) / 2, ys = yc - hp / 2;
    penna.Rettangolo(xs - ba / 2, ys - d.tAppoggio, xs + ba / 2, ys, "APPOGGIO");
    if (unLato)
        penna.ProfiloAUnLato(xs, ys, bp, hp, d.twArcareccio, d.tArcareccio, d.Forma == TFormaArcareccio::Z, "PROFILO");
    else
        penna.Rettangolo(xs - bp / 2, ys, xs + bp / 2, ys + hp, "PROFILO");
    for (const double sgn : {-1.0, 1.0}) {
        const double xe = xs + sgn * bp / 2, g = p.a * std::sqrt(2.0);
        penna.Linea(xe, ys + g, xe + sgn * g, ys, "SALDATURE");
    }
    penna.Testo(MmFoglio(bp), xs, ys + hp + 30);
    char r[200];
    std::snprintf(r, sizeof r, "2 saldature d'angolo a = %d mm, lunghe %s mm (efficaci %s mm)",
                  static_cast<int>(p.a), MmFoglio(d.L).c_str(), MmFoglio(p.Lw).c_str());
    penna.Testo(r, f.X / 2, f.y0 + std::max(alto, hp + 200) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
