// The outline of a designed head on a concrete column: the side view along
// the beam of the column's top, the plate bedded on it, the beam welded on
// the plate and the anchors' axes down into the concrete, and the plan of
// the plate with the column's outline, the beam's flange and web and the
// four anchors, on an A4 sheet at 1:5 (smaller when it does not fit) with
// its title box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaTestaCA(const std::filesystem::path& nome, const TDatiTestaCA& d,
                                                  const TTestaCA& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(p.Diametro, d.Tirafondi == TTipoTirafondi::Uncinato ? "8.8" : d.Classe);
    const auto& tr = d.Trave;
    // A wall runs on along its length: drawn 150 mm beyond the plate each
    // side, its two faces only.
    const double Ls = d.Ls > 0 ? d.Ls : d.LMax, BsIntero = d.Bs > 0 ? d.Bs : d.BMax;
    const double Bs = d.Muro ? std::min(BsIntero, p.Bp + 300) : BsIntero;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, (d.Muro ? "Testa muro c.a. " : "Testa colonna c.a. ") + tr.Nome,
                     {{"PROFILO", 1, 0.35f}, {"CALCESTRUZZO", 8, 0.25f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f},
                      {"SALDATURE", 4, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, tronco = 250, t = p.Spessore;
    // The anchors' length drawn: their embedment, else ten diameters.
    const double ancora = std::min(tronco - 20, d.hef > 0 ? d.hef : 10.0 * p.Diametro);
    // The side view on the left (the beam beyond the column when it runs
    // over), the plan on the right.
    const double sporgenza = d.Passante ? 150 : 0;
    const double L = std::max(Ls, p.Lp) + 2 * sporgenza;
    const double xPianta = L + 220;
    const double X = xPianta + std::max(Ls, p.Lp), H = std::max(tronco + t + tr.h, std::max(Bs, p.Bp)) + 150;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    // Side view: the column's top, the plate, the beam on it with its
    // flanges and the fillet at the flange's edge, the anchors' axes.
    const double xc = L / 2, x0 = xc - p.Lp / 2;
    penna.Rettangolo(xc - Ls / 2, 0, xc + Ls / 2, tronco, "CALCESTRUZZO");
    penna.Rettangolo(x0, tronco, x0 + p.Lp, tronco + t, "PIASTRE");
    const double yt = tronco + t;
    const double xb0 = d.Passante ? 0 : x0, xb1 = d.Passante ? L : x0 + p.Lp;
    penna.Rettangolo(xb0, yt, xb1, yt + tr.h, "PROFILO");
    for (const double y : {yt + tr.tf, yt + tr.h - tr.tf})
        penna.Linea(xb0, y, xb1, y, "PROFILO");
    penna.Linea(x0, yt + p.a * std::sqrt(2.0), x0 + p.Lp, yt + p.a * std::sqrt(2.0), "SALDATURE");
    for (const double lato : {-1.0, 1.0}) {
        const double x = xc + lato * p.p / 2;
        penna.Linea(x, tronco - ancora, x, yt + tr.tf + 20, "BULLONI");
    }
    // Plan: the column's outline, the plate, the beam's flange edges and
    // web, the anchors.
    const double y0 = (H - 150 - std::max(Bs, p.Bp)) / 2 + std::max(Bs, p.Bp) / 2;
    const double xp = xPianta + std::max(Ls, p.Lp) / 2;
    if (d.Muro) {
        for (const double lato : {-1.0, 1.0})
            penna.Linea(xp + lato * Ls / 2, y0 - Bs / 2, xp + lato * Ls / 2, y0 + Bs / 2, "CALCESTRUZZO");
        penna.Testo("Muro in c.a. sp. " + MmFoglio(Ls), xp, y0 - Bs / 2 - 65);
    } else {
        penna.Rettangolo(xp - Ls / 2, y0 - Bs / 2, xp + Ls / 2, y0 + Bs / 2, "CALCESTRUZZO");
    }
    penna.Rettangolo(xp - p.Lp / 2, y0 - p.Bp / 2, xp + p.Lp / 2, y0 + p.Bp / 2, "PIASTRE");
    for (const double y : {tr.b / 2, -tr.b / 2, tr.tw / 2, -tr.tw / 2})
        penna.Linea(xp - p.Lp / 2, y0 + y, xp + p.Lp / 2, y0 + y, "PROFILO");
    for (const double lx : {-1.0, 1.0})
        for (const double ly : {-1.0, 1.0}) {
            const auto q = penna.P(xp + lx * p.p / 2, y0 + ly * (tr.b / 2 + p.s));
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    penna.Testo(MmFoglio(p.Lp), xp, y0 - std::max(Bs, p.Bp) / 2 - 30);
    penna.Testo(MmFoglio(p.Bp), xp - std::max(Ls, p.Lp) / 2 - 30, y0, 90);
    penna.Testo(MmFoglio(tr.b + 2 * p.s), xp + std::max(Ls, p.Lp) / 2 + 30, y0, 90);
    penna.Testo(MmFoglio(p.p), xc, tronco - ancora - 30);
    penna.Testo("Piastra " + MmFoglio(p.Bp) + " x " + MmFoglio(p.Lp) + " x " + MmFoglio(t) + " mm", xc, yt + tr.h + 40);
    penna.Testo("saldature dell'ala a " + MmFoglio(p.a) + " mm", xc, yt + tr.h + 70);
    penna.Testo("Tirafondi 4 " + AcciaioTirafondi(d.Tirafondi, p.Diametro, d.Classe).Descrizione, xp, yt + tr.h + 40);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
