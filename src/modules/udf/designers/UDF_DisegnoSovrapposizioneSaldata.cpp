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
    imp.Crea(1);
    imp.Apri(nome.string(), 1, 5, 0, 2000, true);
    imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Unioni di forza", "Arcareccio " + d.Arcareccio + " saldato su " + d.Appoggio, "", "0"});
    imp.AddLayer("APPOGGIO", 3, "", 0.35f);
    imp.AddLayer("PROFILO", 1, "", 0.35f);
    imp.AddLayer("SALDATURE", 4, "", 0.25f);
    imp.AddLayer("TESTI", 7, "", 0.18f);
    const double m = 120, h = 12.5;
    const double ba = d.bAppoggio, bp = d.bArcareccio, hp = d.hArcareccio;
    // Plan: the beam's flange along y, the purlin along x turned by the
    // angle; the purlin shown 300 mm each side of the beam's axis.
    const double t = d.Angolo * std::numbers::pi / 180;
    const double tronco = 300 + ba;
    const double largo = 2 * tronco, alto = std::max(2 * tronco * std::abs(std::sin(t)) + bp + 100, 400.0);
    const double xSezione = largo + 220;
    const bool unLato = d.Forma != TFormaArcareccio::DoppioT;
    const double X = xSezione + std::max(ba, bp) + 100 + (unLato ? bp : 0), H = std::max(alto, hp + 200) + 160;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const double y0 = 60, xc = tronco, yc = y0 + std::max(alto, hp + 200) / 2;
    penna.Rettangolo(xc - ba / 2, yc - alto / 2, xc + ba / 2, yc + alto / 2, "APPOGGIO");
    const double c = std::cos(t), s = std::sin(t);
    const auto P = [&](double u, double v) { return std::array<double, 2>{xc + u * c - v * s, yc + u * s + v * c}; };
    const auto linea = [&](double u0, double v0, double u1, double v1, const char* layer) {
        const auto a = P(u0, v0), b = P(u1, v1);
        penna.Linea(a[0], a[1], b[0], b[1], layer);
    };
    for (const double v : {-bp / 2, bp / 2})
        linea(-tronco + 50, v, tronco - 50, v, "PROFILO");
    for (const double u : {-tronco + 50, tronco - 50})
        linea(u, -bp / 2, u, bp / 2, "PROFILO");
    // The welds over the flange's width along the purlin.
    const double l = d.L / 2;
    for (const double v : {-bp / 2, bp / 2}) {
        const double o = v * std::tan(t);
        linea(o - l, v, o + l, v, "SALDATURE");
    }
    penna.Testo("Trave d'appoggio", xc, yc - alto / 2 - 30);
    penna.Testo("Arcareccio", xc + tronco / 2 + 40, yc + bp / 2 + 40);
    // The section across the purlin on the beam's flange.
    const double xs = xSezione + std::max(ba, bp) / 2, ys = yc - hp / 2;
    penna.Rettangolo(xs - ba / 2, ys - d.tAppoggio, xs + ba / 2, ys, "APPOGGIO");
    if (unLato)
        penna.ProfiloAUnLato(xs, ys, bp, hp, d.twArcareccio, d.tArcareccio, d.Forma == TFormaArcareccio::Z, "PROFILO");
    else
        penna.Rettangolo(xs - bp / 2, ys, xs + bp / 2, ys + hp, "PROFILO");
    for (const double sgn : {-1.0, 1.0}) {
        const double xe = xs + sgn * bp / 2, g = p.a * std::sqrt(2.0);
        penna.Linea(xe, ys + g, xe + sgn * g, ys, "SALDATURE");
    }
    penna.Testo(CifreIntere(bp), xs, ys + hp + 30);
    char r[200];
    std::snprintf(r, sizeof r, "2 saldature d'angolo a = %d mm, lunghe %s mm (efficaci %s mm)",
                  static_cast<int>(p.a), CifreIntere(d.L).c_str(), CifreIntere(p.Lw).c_str());
    penna.Testo(r, X / 2, y0 + std::max(alto, hp + 200) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
