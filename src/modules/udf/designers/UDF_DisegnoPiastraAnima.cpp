// The outline of a designed fin plate: the side view of the beam's end on
// its support with the plate welded to the support's face and the row of
// bolts through the beam's web, and the section through the bolts seen from
// above (support, plate against the web, bolt axis), on an A4 sheet at 1:5
// with its title box.
#include <algorithm>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaPiastraAnima(const std::filesystem::path& nome, const TDatiPiastraAnima& d,
                                                       const TPiastraAnima& p)
{
    if (!p.Progettato || p.NumBulloni < 1)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& t = d.Trave;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Piastra d'anima " + t.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"SALDATURE", 2, 0.5f},
                      {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The support's
    // face at x = 0, the beam's end `Gioco` from it, its length shown 400.
    const double m = 120, h = 12.5, lTrave = 400;
    const double sSupporto = d.tSupporto > 0 ? d.tSupporto : 15;
    const double X = sSupporto + d.Gioco + lTrave;
    const double x0 = sSupporto;
    // The section through the bolts below, the side view above it.
    const double ySezione = 0, lSezione = std::max(t.b, 120.0);
    const double yVista = lSezione + 160;
    const double H = yVista + t.h + 170;
    imp.IngombroDisegno(X + 2 * m, H + m);
    const auto P = [&](double x, double y) { return vantor::TPointS{static_cast<float>(x + m), static_cast<float>(y + m)}; };
    const auto rettangolo = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const std::vector<vantor::TPointS> r{P(xa, ya), P(xb, ya), P(xb, yb), P(xa, yb)};
        imp.PolyS(r, 4, 1, layer, 0);
    };
    const auto linea = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const auto a = P(xa, ya), c = P(xb, yb);
        imp.LineaS(a.X, a.Y, c.X, c.Y, layer);
    };
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        imp.Testo2S(s, "CC", static_cast<float>(x + m), static_cast<float>(y + m), static_cast<float>(h), rot, "TESTI");
    };
    // Side view: the support's face, the beam with its flanges' inner
    // faces, the plate centred on the beam's depth, its welds on the face.
    const double y0 = yVista, ym = y0 + t.h / 2, hp = p.Altezza, xb = x0 + d.Gioco;
    rettangolo(0, y0 - 60, x0, y0 + t.h + 60, "PROFILO");
    rettangolo(xb, y0, X, y0 + t.h, "PROFILO");
    linea(xb, y0 + t.tf, X, y0 + t.tf, "PROFILO");
    linea(xb, y0 + t.h - t.tf, X, y0 + t.h - t.tf, "PROFILO");
    rettangolo(x0, ym - hp / 2, x0 + p.Larghezza, ym + hp / 2, "PIASTRE");
    rettangolo(x0, ym - hp / 2, x0 + d.a, ym + hp / 2, "SALDATURE");
    const double xBulloni = x0 + d.Gioco + d.e2;
    for (int i = 0; i < p.NumBulloni; ++i) {
        const auto q = P(xBulloni, ym - hp / 2 + d.e1 + i * d.p1);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    }
    // Section through the bolts: the support's face, the plate against the
    // beam's web, the bolt's axis through both.
    const double yc = ySezione + lSezione / 2;
    rettangolo(0, ySezione, x0, ySezione + lSezione, "PROFILO");
    rettangolo(x0, yc, x0 + p.Larghezza, yc + d.tp, "PIASTRE");
    rettangolo(xb, yc - t.tw, X, yc, "PROFILO");
    linea(xBulloni, yc - t.tw - 25, xBulloni, yc + d.tp + 25, "BULLONI");
    rettangolo(x0, yc + d.tp, x0 + d.a, yc + d.tp + d.a, "SALDATURE");
    rettangolo(x0, yc - d.a, x0 + d.a, yc, "SALDATURE");
    // Sizes and notes.
    T(MmFoglio(hp), x0 - 35 - sSupporto, ym, 90);
    T(MmFoglio(p.Larghezza), x0 + p.Larghezza / 2, ym - hp / 2 - 25);
    const std::string note[] = {
        "Piastra " + MmFoglio(p.Larghezza) + " x " + MmFoglio(hp) + " x " + MmFoglio(d.tp) +
            " mm saldata al supporto",
        "cordoni d'angolo a = " + MmFoglio(d.a) + " mm sui due lati",
        std::to_string(p.NumBulloni) + " bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe + ": e1 " +
            MmFoglio(d.e1) + ", p1 " + MmFoglio(d.p1) + ", e2 " + MmFoglio(d.e2) + " mm",
        "trave a " + MmFoglio(d.Gioco) + " mm dal supporto"};
    for (int i = 0; i < 4; ++i)
        T(note[i], X / 2, y0 + t.h + 135 - 28 * i);
    T("Sezione sui bulloni", X / 2, ySezione - 30);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
