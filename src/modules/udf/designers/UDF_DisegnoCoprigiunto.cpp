// The outline of a designed cover-plate splice: the side view of the two
// members with the flange plates, the web plates and their bolts, and the
// plan of the upper flange with its plate and holes, on an A4 sheet at 1:5
// (smaller when it does not fit) with its title box.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaCoprigiunto(const std::filesystem::path& nome, const TDatiCoprigiunto& d,
                                                      const TCoprigiunto& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& s = d.Profilo;
    // The members on either side (the second as the first where not
    // given), centred on one axis; the plates on the deeper one's flanges
    // and as wide as the narrower flange, packs filling the steps.
    const TProfiloI& s2 = d.Altro.h > 0 ? d.Altro : s;
    const TProfiloI* lato[2] = {&s, &s2};
    const double H0 = std::max(s.h, s2.h), B0 = std::max(s.b, s2.b), bp = std::min(s.b, s2.b);
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Coprigiunto " + (s2.Nome != s.Nome ? s.Nome + " - " + s2.Nome : s.Nome),
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, sporgenza = 150;
    const double X = p.LAla + 2 * sporgenza, xc = X / 2;
    const bool pacchi = p.tPaccoAla > 0 || p.tPaccoAnima > 0;
    // The side view above, the plan of the upper flange below it.
    const double yPianta = 0, yVista = B0 + p.tAla + 180;
    const double H = yVista + H0 + p.tAla + 110 + (pacchi ? 35 : 0);
    imp.IngombroDisegno(X + 2 * m, H + m);
    const TPennaFoglio penna(imp, m, h);
    const auto foro = [&](double x, double y) {
        const auto q = penna.P(x, y);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    };
    const double g = d.Gioco / 2;
    // Side view: each member's outline with its flanges' inner faces, and
    // its packs between its flanges and the plates.
    const double y0 = yVista, ym = y0 + H0 / 2;
    for (const double segno : {-1.0, 1.0}) {
        const auto& q = *lato[segno < 0 ? 0 : 1];
        const double xa = xc + segno * g, xb = segno < 0 ? 0 : X;
        const double ya = ym - q.h / 2, yb = ym + q.h / 2;
        penna.Rettangolo(std::min(xa, xb), ya, std::max(xa, xb), yb, "PROFILO");
        penna.Linea(std::min(xa, xb), ya + q.tf, std::max(xa, xb), ya + q.tf, "PROFILO");
        penna.Linea(std::min(xa, xb), yb - q.tf, std::max(xa, xb), yb - q.tf, "PROFILO");
        if (H0 - q.h > 1e-9) {
            const double xp = xc + segno * p.LAla / 2;
            penna.Rettangolo(std::min(xa, xp), yb, std::max(xa, xp), y0 + H0, "PIASTRE");
            penna.Rettangolo(std::min(xa, xp), y0, std::max(xa, xp), ya, "PIASTRE");
        }
        // The flange bolts seen side on: their axes through plate, pack and flange.
        for (int i = 0; i < p.RigheAla; ++i) {
            const double x = xc + segno * (g + p.e1 + i * p.p1);
            penna.Linea(x, yb - q.tf, x, y0 + H0 + p.tAla, "BULLONI");
            penna.Linea(x, y0 - p.tAla, x, ya + q.tf, "BULLONI");
        }
        for (int i = 0; i < p.BulloniAnima; ++i)
            foro(xc + segno * p.ew, ym + (i - (p.BulloniAnima - 1) / 2.0) * p.p1);
    }
    penna.Rettangolo(xc - p.LAla / 2, y0 + H0, xc + p.LAla / 2, y0 + H0 + p.tAla, "PIASTRE");
    penna.Rettangolo(xc - p.LAla / 2, y0 - p.tAla, xc + p.LAla / 2, y0, "PIASTRE");
    penna.Rettangolo(xc - p.LAnima / 2, ym - p.hAnima / 2, xc + p.LAnima / 2, ym + p.hAnima / 2, "PIASTRE");
    // Plan of the upper flange: the two flanges, the plate over them, the holes.
    const double yp = yPianta + (B0 - bp) / 2;
    for (const double segno : {-1.0, 1.0}) {
        const auto& q = *lato[segno < 0 ? 0 : 1];
        const double xa = xc + segno * g, xb = segno < 0 ? 0 : X;
        const double ya = yPianta + (B0 - q.b) / 2;
        penna.Rettangolo(std::min(xa, xb), ya, std::max(xa, xb), ya + q.b, "PROFILO");
        for (int i = 0; i < p.RigheAla; ++i)
            for (const double y : {p.e2, bp - p.e2})
                foro(xc + segno * (g + p.e1 + i * p.p1), yp + y);
    }
    penna.Rettangolo(xc - p.LAla / 2, yp, xc + p.LAla / 2, yp + bp, "PIASTRE");
    penna.Testo(MmFoglio(p.LAla), xc, yPianta - 30);
    penna.Testo(MmFoglio(bp), -30, yp + bp / 2, 90);
    penna.Testo(MmFoglio(p.hAnima), xc - p.LAnima / 2 - 30, ym, 90);
    penna.Testo("Coprigiunti d'ala " + MmFoglio(bp) + " x " + MmFoglio(p.LAla) + " x " + MmFoglio(p.tAla) + " mm", xc,
                y0 + H0 + p.tAla + 80);
    penna.Testo("Coprigiunti d'anima 2 x " + MmFoglio(p.LAnima) + " x " + MmFoglio(p.hAnima) + " x " +
                    MmFoglio(p.tAnima) + " mm",
                xc, y0 + H0 + p.tAla + 45);
    if (pacchi) {
        std::string t;
        if (p.tPaccoAla > 0)
            t = "ali dell'" + (s.h < s2.h ? s.Nome : s2.Nome) + " " + MmFoglio(p.tPaccoAla) + " mm";
        if (p.tPaccoAnima > 0)
            t += (t.empty() ? "" : ", ") + std::string("anima dell'") + (s.tw < s2.tw ? s.Nome : s2.Nome) + " " +
                 MmFoglio(p.tPaccoAnima) + " mm per faccia";
        penna.Testo("Imbottiture: " + t, xc, y0 + H0 + p.tAla + 115);
    }
    penna.Testo("Bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": per parte " +
                    std::to_string(2 * p.RigheAla) + " per ala, " + std::to_string(p.BulloniAnima) + " sull'anima",
                xc, yPianta - 70);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
