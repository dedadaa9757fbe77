// The outline of a designed butt-welded splice: the side view of the two
// members' ends in the web's plane with the weld across the joint, and the
// section at the cut with its welds on both flanges and the web, on an A4
// sheet at 1:5 (smaller when it does not fit) with its title box.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaSaldaturaTesta(const std::filesystem::path& nome,
                                                         const TDatiSaldaturaTesta& d, const TSaldaturaTesta& p)
{
    if (!p.Progettato)
        return {};
    const auto& s = d.Profilo;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, std::string("Saldatura di testa ") + (d.Colonne ? "colonne " : "travi ") + s.Nome,
                     {{"PROFILO", 1, 0.35f}, {"SALDATURE", 4, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5;
    // The side view on the left, along the members (upright for columns,
    // the lower one below), the section on the right.
    const double tronco = d.Colonne ? 200 : 250;
    const double largo = d.Colonne ? s.h : 2 * tronco, alto = d.Colonne ? 2 * tronco : s.h;
    const double xSezione = largo + 220;
    const double X = xSezione + s.b, H = std::max(alto, s.b) + 160;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const double y0 = 60, yc = y0 + std::max(alto, s.b) / 2;
    // A point of the side view: u along the members from the first one's
    // far end, v across their depth.
    const auto Q = [&](double u, double v) {
        return d.Colonne ? std::array<double, 2>{v, yc - alto / 2 + u} : std::array<double, 2>{u, yc - s.h / 2 + v};
    };
    const auto linea = [&](double u0, double v0, double u1, double v1, const char* layer) {
        const auto a = Q(u0, v0), b = Q(u1, v1);
        penna.Linea(a[0], a[1], b[0], b[1], layer);
    };
    // Side view: each member's outline and flanges; the weld across the
    // joint with its V on both flanges' outer faces.
    for (const double u0 : {0.0, tronco}) {
        for (const double v : {0.0, s.tf, s.h - s.tf, s.h})
            linea(u0, v, u0 + tronco, v, "PROFILO");
        linea(u0, 0, u0, s.h, "PROFILO");
        linea(u0 + tronco, 0, u0 + tronco, s.h, "PROFILO");
    }
    const double a = std::max(s.tf, 8.0) / 2;
    linea(tronco, 0, tronco, s.h, "SALDATURE");
    for (const double v : {0.0, s.h}) {
        const double dentro = v == 0 ? s.tf : -s.tf;
        linea(tronco - a, v, tronco, v + dentro, "SALDATURE");
        linea(tronco + a, v, tronco, v + dentro, "SALDATURE");
    }
    if (d.Colonne) {
        penna.Testo(MmFoglio(s.h), s.h / 2, yc - alto / 2 - 30);
        penna.Testo("Colonna inferiore", s.h + 90, yc - tronco / 2, 90);
        penna.Testo("Colonna superiore", s.h + 90, yc + tronco / 2, 90);
    } else {
        penna.Testo(MmFoglio(s.h), -30, yc, 90);
        penna.Testo("Trave 1", tronco / 2, yc - s.h / 2 - 30);
        penna.Testo("Trave 2", 1.5 * tronco, yc - s.h / 2 - 30);
    }
    // The section: the I outline, its flanges and web filled with their
    // welds' outlines.
    const double xp = xSezione + s.b / 2, bb = s.b / 2, tw = s.tw / 2;
    const double ys = yc - s.h / 2;
    const std::vector<vantor::TPointS> I{
        penna.P(xp - bb, ys),           penna.P(xp + bb, ys),           penna.P(xp + bb, ys + s.tf),
        penna.P(xp + tw, ys + s.tf),    penna.P(xp + tw, ys + s.h - s.tf), penna.P(xp + bb, ys + s.h - s.tf),
        penna.P(xp + bb, ys + s.h),     penna.P(xp - bb, ys + s.h),     penna.P(xp - bb, ys + s.h - s.tf),
        penna.P(xp - tw, ys + s.h - s.tf), penna.P(xp - tw, ys + s.tf), penna.P(xp - bb, ys + s.tf)};
    imp.PolyS(I, static_cast<int>(I.size()), 1, "PROFILO", 0);
    for (const double y : {ys + s.tf / 2, ys + s.h - s.tf / 2})
        penna.Linea(xp - bb, y, xp + bb, y, "SALDATURE");
    penna.Linea(xp, ys + s.tf, xp, ys + s.h - s.tf, "SALDATURE");
    penna.Testo(MmFoglio(s.b), xp, ys - 30);
    penna.Testo(MmFoglio(s.h), xSezione - 30, yc, 90);
    const std::string t = "Saldature a piena penetrazione: ali t = " + MmFoglio(s.tf) + " mm (L " + MmFoglio(p.LAla) +
                          "), anima t = " + MmFoglio(s.tw) + " mm (L " + MmFoglio(p.LAnima) + ")";
    penna.Testo(t, X / 2, y0 + std::max(alto, s.b) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
