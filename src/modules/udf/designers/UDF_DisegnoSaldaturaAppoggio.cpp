// The outline of a beam butt-welded on its support's face: on the left the
// side view in the beam's web plane, the support cut across (the column
// with its flanges, or the web it is welded to, a primary beam with its
// flanges) and the beam's end against the face with the welds; on the
// right the beam's section with its welds on the flanges and the web. An
// A4 sheet at 1:5 (smaller when it does not fit) with its title box.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaSaldaturaAppoggio(const std::filesystem::path& nome,
                                                            const TDatiSaldaturaAppoggio& d,
                                                            const TSaldaturaAppoggio& p)
{
    if (!p.Progettato)
        return {};
    const auto& s = d.Trave.Profilo;
    const auto& c = d.Appoggio;
    const bool ala = d.Faccia == TFacciaAppoggio::AlaColonna;
    const bool trave = d.Faccia == TFacciaAppoggio::AnimaTrave;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5,
                     std::string("Saldatura di testa ") + s.Nome + (trave ? " su trave " : " su colonna ") + c.Nome,
                     {{"APPOGGIO", 3, 0.35f}, {"PROFILO", 1, 0.35f}, {"SALDATURE", 4, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5;
    // The support across the side view: the column's depth (flange face)
    // or the web's thickness with, for a primary beam, its flanges' width.
    const double largoAppoggio = ala ? c.h : trave ? c.b : c.tw;
    const double tronco = 300;
    const double altoAppoggio = trave ? c.h : s.h + 300;
    const double alto = std::max(altoAppoggio, s.h);
    const double largo = largoAppoggio + tronco;
    const double xSezione = largo + 220;
    const double X = xSezione + s.b, H = std::max(alto, s.b) + 160;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    const double y0 = 60, yc = y0 + std::max(alto, s.b) / 2;
    // The support, centred on x = largoAppoggio / 2; its face at xf.
    const double xa = 0, xb = largoAppoggio;
    const double xw = trave ? (c.b - c.tw) / 2 : 0;
    const double ya = yc - altoAppoggio / 2, yb = yc + altoAppoggio / 2;
    if (ala) {
        // The column in its web's plane: both flanges and the web between.
        penna.Rettangolo(xa, ya, xb, yb, "APPOGGIO");
        penna.Linea(xa + c.tf, ya, xa + c.tf, yb, "APPOGGIO");
        penna.Linea(xb - c.tf, ya, xb - c.tf, yb, "APPOGGIO");
    } else if (trave) {
        // The primary beam cut across: its I, the web facing the beam.
        const std::vector<vantor::TPointS> I{
            penna.P(xa, ya),             penna.P(xb, ya),           penna.P(xb, ya + c.tf),
            penna.P(xw + c.tw, ya + c.tf), penna.P(xw + c.tw, yb - c.tf), penna.P(xb, yb - c.tf),
            penna.P(xb, yb),             penna.P(xa, yb),           penna.P(xa, yb - c.tf),
            penna.P(xw, yb - c.tf),      penna.P(xw, ya + c.tf),    penna.P(xa, ya + c.tf)};
        imp.PolyS(I, static_cast<int>(I.size()), 1, "APPOGGIO", 0);
    } else {
        // The column's web cut across between its flanges.
        penna.Rettangolo(xa, ya, xb, yb, "APPOGGIO");
    }
    const double xf = trave ? xw + c.tw : xb;
    // The beam: its outline from the face, its flanges.
    const double yt = yc - s.h / 2;
    for (const double v : {0.0, s.tf, s.h - s.tf, s.h})
        penna.Linea(xf, yt + v, xf + tronco, yt + v, "PROFILO");
    penna.Linea(xf + tronco, yt, xf + tronco, yt + s.h, "PROFILO");
    // The weld along the face with its V on both flanges' outer faces.
    const double a = std::max(s.tf, 8.0) / 2;
    penna.Linea(xf, yt, xf, yt + s.h, "SALDATURE");
    for (const double v : {0.0, s.h}) {
        const double dentro = v == 0 ? s.tf : -s.tf;
        penna.Linea(xf + a, yt + v, xf, yt + v + dentro, "SALDATURE");
    }
    penna.Testo(MmFoglio(s.h), xf + tronco + 30, yc, 90);
    penna.Testo(ala ? "Colonna (ala)" : trave ? "Trave principale (anima)" : "Colonna (anima)", largoAppoggio / 2,
                ya - 30);
    penna.Testo("Trave", xf + tronco / 2, yt - 30);
    // The section: the I outline with its welds' outlines.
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
    const std::string t = "Saldature a piena penetrazione: ali t = " + MmFoglio(s.tf) + " mm (L " + MmFoglio(p.Sezione.LAla) +
                          "), anima t = " + MmFoglio(s.tw) + " mm (L " + MmFoglio(p.Sezione.LAnima) + ")";
    penna.Testo(t, X / 2, y0 + std::max(alto, s.b) + 60);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
