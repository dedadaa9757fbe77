// The outline of a designed flange splice of two columns: the side view of
// the two columns' ends in the webs' plane with the two plates, the bolts'
// axes and the fillets on the flanges, and the plan of the plates with both
// columns' I outlines and the four holes, on an A4 sheet at 1:5 (smaller
// when it does not fit) with its title box.
#include <algorithm>
#include <array>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaFlangiaColonna(const std::filesystem::path& nome,
                                                         const TDatiFlangiaColonna& d, const TFlangiaColonna& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(p.Diametro, d.Classe);
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Flangia colonna " + d.Inferiore.Nome + " / " + d.Superiore.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"SALDATURE", 4, 0.25f},
                      {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, tronco = 200, t = p.Spessore;
    // The side view on the left, the plan on the right, each hp wide.
    const double xPianta = p.hp + 220;
    const double X = xPianta + p.hp, H = std::max(2 * tronco + 2 * t, p.bp) + 120;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const double xc = p.hp / 2, yc = tronco + t;
    // Side view: the lower column up to its plate, the upper one from its
    // own; each column's flanges, the fillets' triangles at the plates.
    const std::array<const TProfiloI*, 2> colonne{&d.Inferiore, &d.Superiore};
    for (int j = 0; j < 2; ++j) {
        const auto& c = *colonne[static_cast<std::size_t>(j)];
        const double y0 = j == 0 ? 0 : yc + t, y1 = j == 0 ? yc - t : yc + t + tronco;
        const double piastra = j == 0 ? y1 : y0, verso = j == 0 ? -1 : 1;
        penna.Rettangolo(xc - c.h / 2, y0, xc + c.h / 2, y1, "PROFILO");
        for (const double x : {xc - c.h / 2 + c.tf, xc + c.h / 2 - c.tf})
            penna.Linea(x, y0, x, y1, "PROFILO");
        for (const double lato : {-1.0, 1.0}) {
            const double x = xc + lato * c.h / 2, a = p.af * 1.41421356;
            penna.Linea(x, piastra + verso * a, x + lato * a, piastra, "SALDATURE");
        }
    }
    penna.Rettangolo(0, yc - t, p.hp, yc, "PIASTRE");
    penna.Rettangolo(0, yc, p.hp, yc + t, "PIASTRE");
    const double xRiga = p.ex;
    for (const double x : {xRiga, p.hp - xRiga})
        penna.Linea(x, yc - t - 15, x, yc + t + 15, "BULLONI");
    // Plan: the plate, both columns' outlines centred on it, the holes.
    const double y0 = (H - 120 - p.bp) / 2 + 0;
    penna.Rettangolo(xPianta, y0, xPianta + p.hp, y0 + p.bp, "PIASTRE");
    const double xp = xPianta + p.hp / 2, yp = y0 + p.bp / 2;
    for (const auto* c : colonne) {
        const double hh = c->h / 2, bb = c->b / 2, tw = c->tw / 2;
        const std::vector<vantor::TPointS> I{
            penna.P(xp - hh, yp - bb),          penna.P(xp - hh + c->tf, yp - bb), penna.P(xp - hh + c->tf, yp - tw),
            penna.P(xp + hh - c->tf, yp - tw),  penna.P(xp + hh - c->tf, yp - bb), penna.P(xp + hh, yp - bb),
            penna.P(xp + hh, yp + bb),          penna.P(xp + hh - c->tf, yp + bb), penna.P(xp + hh - c->tf, yp + tw),
            penna.P(xp - hh + c->tf, yp + tw),  penna.P(xp - hh + c->tf, yp + bb), penna.P(xp - hh, yp + bb)};
        imp.PolyS(I, static_cast<int>(I.size()), 1, "PROFILO", 0);
    }
    for (const double x : {xPianta + xRiga, xPianta + p.hp - xRiga})
        for (const double y : {y0 + p.e, y0 + p.bp - p.e}) {
            const auto q = penna.P(x, y);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    penna.Testo(MmFoglio(p.hp), xPianta + p.hp / 2, y0 - 30);
    penna.Testo(MmFoglio(p.bp), xPianta - 30, yp, 90);
    penna.Testo(MmFoglio(p.w), xPianta + p.hp + 30, yp, 90);
    penna.Testo(MmFoglio(p.hp), xc, -30);
    penna.Testo("Flange " + MmFoglio(p.bp) + " x " + MmFoglio(p.hp) + " x " + MmFoglio(t) + " mm", xc,
                2 * tronco + 2 * t + 40);
    penna.Testo("Bulloni 4 M" + std::to_string(p.Diametro) + " classe " + d.Classe + ", saldature ali a " +
                MmFoglio(p.af) +
          ", anima a " + MmFoglio(p.aw) + " mm",
      xPianta + p.hp / 2, 2 * tronco + 2 * t + 40);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
