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
    imp.Crea(1);
    imp.Apri(nome.string(), 1, 5, 0, 2000, true);
    imp.DefinisciFoglio(297, 210, 10, 10, 10, 10);
    imp.ImpostaCartiglio({"Unioni di forza", "Arcareccio " + d.Arcareccio + " bullonato su " + d.Appoggio, "", "0"});
    imp.AddLayer("APPOGGIO", 3, "", 0.35f);
    imp.AddLayer("PROFILO", 1, "", 0.35f);
    imp.AddLayer("BULLONI", 4, "", 0.25f);
    imp.AddLayer("TESTI", 7, "", 0.18f);
    const double m = 120, h = 12.5;
    const double ba = d.bAppoggio, bp = d.bArcareccio, hp = d.hArcareccio;
    const double t = d.Angolo * std::numbers::pi / 180;
    const double tronco = 300 + ba;
    const double largo = 2 * tronco, alto = std::max(2 * tronco * std::abs(std::sin(t)) + bp + 100, 400.0);
    const double xSezione = largo + 220;
    const bool unLato = d.Forma != TFormaArcareccio::DoppioT;
    const double X = xSezione + std::max(ba, bp) + 100 + (unLato ? bp : 0), H = std::max(alto, hp + 200) + 160;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const double y0 = 60, xc = tronco, yc = y0 + std::max(alto, hp + 200) / 2;
    // Plan: the support's flange along y (its edge at x = xc - ba / 2), the
    // purlin along its own axis turned by the angle.
    penna.Rettangolo(xc - ba / 2, yc - alto / 2, xc + ba / 2, yc + alto / 2, "APPOGGIO");
    if (d.ZonaMezza > 0)
        for (const double s : {-1.0, 1.0}) {
            const double x = xc - ba / 2 + d.ZonaCentro + s * d.ZonaMezza;
            penna.Linea(x, yc - alto / 2, x, yc + alto / 2, "APPOGGIO");
        }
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
    // The holes: each x across the flange from its edge, on the line v
    // off the purlin's axis.
    for (const auto& b : p.Bulloni) {
        const double u = (b.x - ba / 2 + b.v * s) / c;
        const auto q = P(u, b.v);
        const auto f = penna.P(q[0], q[1]);
        imp.CerchioS(f.X, f.Y, static_cast<float>(p.d0 / 2), "BULLONI");
    }
    penna.Testo("Appoggio", xc, yc - alto / 2 - 30);
    penna.Testo("Arcareccio", xc + tronco / 2 + 40, yc + bp / 2 + 40);
    // The section across the purlin on the support's flange.
    const double xs = xSezione + std::max(ba, bp) / 2, ys = yc - hp / 2;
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
    penna.Testo(unLato ? CifreIntere(p.xLinea) : CifreIntere(p.g), xs, ys + hp + 30);
    char r[200];
    if (unLato)
        std::snprintf(r, sizeof r, "%d bulloni M%d classe %s, fori %s mm, su una linea a %s mm dal dorso dell'anima",
                      p.NumBulloni, p.Diametro, d.Classe.c_str(), CifreIntere(p.d0).c_str(),
                      CifreIntere(p.xLinea).c_str());
    else
        std::snprintf(r, sizeof r, "%d bulloni M%d classe %s, fori %s mm, interasse %s mm", p.NumBulloni, p.Diametro,
                      d.Classe.c_str(), CifreIntere(p.d0).c_str(), CifreIntere(p.g).c_str());
    penna.Testo(r, X / 2, y0 + std::max(alto, hp + 200) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
