// The outline of a designed connecting rib: the side view of the beam's end
// on its support with the rib welded to the support's face, the beam's
// notches and the row of bolts through its web, and the section through the
// bolts seen from above (support, the rib or the two ribs either side of the
// web, bolt axis), on an A4 sheet at 1:5 with its title box.
#include <algorithm>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaNervatura(const std::filesystem::path& nome, const TDatiNervatura& d,
                                                    const TNervatura& p)
{
    if (!p.Progettato || p.NumBulloni < 1)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& t = d.Trave;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, std::string(d.Doppia ? "Doppia nervatura " : "Nervatura ") + t.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"SALDATURE", 2, 0.5f},
                      {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The support's
    // face at x = sSupporto, the beam's end `Gioco` from it, its length
    // shown 400.
    const double m = 120, lTrave = 400;
    const TPennaFoglio pen(imp, m, 12.5);
    const double sSupporto = d.tSupporto > 0 ? d.tSupporto : 15;
    const double x0 = sSupporto, xb = x0 + d.Gioco, X = xb + lTrave;
    const double ySezione = 0, lSezione = std::max(t.b, 120.0);
    // A primary's section reaches below the beam and above it.
    const double sotto = d.Principale.h > 0 ? std::max(d.Principale.h - d.SottoPrincipale - t.h, 0.0) : 0;
    const double sopra = d.Principale.h > 0 ? std::max(d.SottoPrincipale, 0.0) : 0;
    const double yVista = lSezione + 160 + sotto;
    const double H = yVista + t.h + sopra + 170;
    imp.IngombroDisegno(X + 2 * m, H + m);
    // Side view, y up: the beam's top at yt, the rib `Quota` below it.
    const double y0 = yVista, yt = y0 + t.h, hp = p.Altezza;
    const double ySu = yt - p.Quota, yGiu = ySu - hp;
    // The support: a column's face, or the primary's section with its web
    // at the face and its flanges, which the notches clear.
    const auto& pr = d.Principale;
    if (pr.h > 0) {
        const double ys = yt + d.SottoPrincipale, xw = x0 - pr.tw / 2;
        const std::vector<vantor::TPointS> sezione{
            pen.P(xw - pr.b / 2, ys), pen.P(xw + pr.b / 2, ys), pen.P(xw + pr.b / 2, ys - pr.tf),
            pen.P(x0, ys - pr.tf), pen.P(x0, ys - pr.h + pr.tf), pen.P(xw + pr.b / 2, ys - pr.h + pr.tf),
            pen.P(xw + pr.b / 2, ys - pr.h), pen.P(xw - pr.b / 2, ys - pr.h), pen.P(xw - pr.b / 2, ys - pr.h + pr.tf),
            pen.P(x0 - pr.tw, ys - pr.h + pr.tf), pen.P(x0 - pr.tw, ys - pr.tf), pen.P(xw - pr.b / 2, ys - pr.tf)};
        imp.PolyS(sezione, static_cast<int>(sezione.size()), 1, "PROFILO", 0);
    } else {
        pen.Rettangolo(0, y0 - 60, x0, yt + 60, "PROFILO");
    }
    // The beam's outline with its notches.
    const double ls = d.IntaglioSopra > 0 ? d.LunghezzaIntaglio : 0;
    const double li = d.IntaglioSotto > 0 ? d.LunghezzaIntaglio : 0;
    const std::vector<vantor::TPointS> trave{pen.P(xb, y0 + d.IntaglioSotto), pen.P(xb + li, y0 + d.IntaglioSotto),
                                             pen.P(xb + li, y0),              pen.P(X, y0),
                                             pen.P(X, yt),                    pen.P(xb + ls, yt),
                                             pen.P(xb + ls, yt - d.IntaglioSopra), pen.P(xb, yt - d.IntaglioSopra)};
    imp.PolyS(trave, static_cast<int>(trave.size()), 1, "PROFILO", 0);
    pen.Linea(xb + std::max(ls, 0.0), yt - t.tf, X, yt - t.tf, "PROFILO");
    pen.Linea(xb + std::max(li, 0.0), y0 + t.tf, X, y0 + t.tf, "PROFILO");
    pen.Rettangolo(x0, yGiu, x0 + p.Larghezza, ySu, "PIASTRE");
    pen.Rettangolo(x0, yGiu, x0 + d.a, ySu, "SALDATURE");
    const double xBulloni = xb + d.e2;
    for (int i = 0; i < p.NumBulloni; ++i) {
        const auto q = pen.P(xBulloni, ySu - d.e1 - i * d.p1);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    }
    // Section through the bolts: the support's face, the rib against the
    // beam's web (a second one on its other face), the bolt's axis.
    const double yc = ySezione + lSezione / 2;
    pen.Rettangolo(0, ySezione, x0, ySezione + lSezione, "PROFILO");
    pen.Rettangolo(x0, yc, x0 + p.Larghezza, yc + d.tp, "PIASTRE");
    pen.Rettangolo(xb, yc - t.tw, X, yc, "PROFILO");
    pen.Rettangolo(x0, yc + d.tp, x0 + d.a, yc + d.tp + d.a, "SALDATURE");
    double fondo = yc - t.tw;
    if (d.Doppia) {
        pen.Rettangolo(x0, fondo - d.tp, x0 + p.Larghezza, fondo, "PIASTRE");
        pen.Rettangolo(x0, fondo - d.tp - d.a, x0 + d.a, fondo - d.tp, "SALDATURE");
        fondo -= d.tp;
    } else {
        pen.Rettangolo(x0, yc - d.a, x0 + d.a, yc, "SALDATURE");
    }
    pen.Linea(xBulloni, fondo - 25, xBulloni, yc + d.tp + 25, "BULLONI");
    // Sizes and notes.
    pen.Testo(MmFoglio(hp), x0 - 35 - sSupporto, (ySu + yGiu) / 2, 90);
    pen.Testo(MmFoglio(p.Larghezza), x0 + p.Larghezza / 2, yGiu - 25);
    const std::string note[] = {
        std::string(d.Doppia ? "Due nervature " : "Nervatura ") + MmFoglio(p.Larghezza) + " x " + MmFoglio(hp) +
            " x " + MmFoglio(d.tp) + (d.Doppia ? " mm saldate all'appoggio" : " mm saldata all'appoggio"),
        "cordoni d'angolo a = " + MmFoglio(d.a) + " mm sui due lati",
        std::to_string(p.NumBulloni) + " bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": e1 " +
            MmFoglio(d.e1) + ", p1 " + MmFoglio(d.p1) + ", e2 " + MmFoglio(d.e2) + " mm",
        "trave a " + MmFoglio(d.Gioco) + " mm dall'appoggio"};
    for (int i = 0; i < 4; ++i)
        pen.Testo(note[i], X / 2, yt + sopra + 135 - 28 * i);
    pen.Testo("Sezione sui bulloni", X / 2, ySezione - 30);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
