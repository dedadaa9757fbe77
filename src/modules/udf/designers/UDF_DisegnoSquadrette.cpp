// The outline of designed angle cleats: the side view of the beam's end on
// the support's face with the cleat's leg on the web and its bolts (the
// beam's notches where it has them), and the section through the bolts
// seen from above (the support's face, the two angles either side of the
// web, the bolts' axes through both legs), on an A4 sheet at 1:5 with its
// title box.
#include <algorithm>
#include <cstdio>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaSquadrette(const std::filesystem::path& nome, const TDatiSquadrette& d,
                                                     const TSquadrette& p)
{
    if (!p.Progettato || p.NumBulloni < 1)
        return {};
    const TBullone b = Bullone(d.Diametro, d.Classe);
    const auto& t = d.Trave;
    const auto& a = p.Angolare;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5, "Squadrette " + a.Nome + " " + t.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5. The support's
    // face at x = 0, the beam's end `Gioco` from it, its length shown 400.
    const double m = 120, h = 12.5, lTrave = 400;
    const double sSupporto = d.tSupporto > 0 ? d.tSupporto : 15;
    const double X = d.Gioco + lTrave;
    const double lSezione = std::max(2 * a.b + t.tw + 80, 200.0);
    const double ySezione = 0, yVista = lSezione + 160;
    const double H = yVista + t.h + 170;
    imp.IngombroDisegno(X + sSupporto + 2 * m, H + m);
    const double ox = m + sSupporto;
    const auto P = [&](double x, double y) { return vantor::TPointS{static_cast<float>(x + ox), static_cast<float>(y + m)}; };
    const auto poligono = [&](const std::vector<std::array<double, 2>>& q, const char* layer) {
        std::vector<vantor::TPointS> r;
        for (const auto& v : q)
            r.push_back(P(v[0], v[1]));
        imp.PolyS(r, static_cast<int>(r.size()), 1, layer, 0);
    };
    const auto rettangolo = [&](double xa, double ya, double xb, double yb, const char* layer) {
        poligono({{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}}, layer);
    };
    const auto linea = [&](double xa, double ya, double xb, double yb, const char* layer) {
        const auto u = P(xa, ya), w = P(xb, yb);
        imp.LineaS(u.X, u.Y, w.X, w.Y, layer);
    };
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        imp.Testo2S(s, "CC", static_cast<float>(x + ox), static_cast<float>(y + m), static_cast<float>(h), rot, "TESTI");
    };
    // Side view: the support's face, the beam with its notches and its
    // flanges' inner faces, the cleat's leg on the web from the face.
    const double y0 = yVista, xb = d.Gioco, L = d.LunghezzaIntaglio;
    const double ns = d.IntaglioSopra, ni = d.IntaglioSotto;
    rettangolo(-sSupporto, y0 - 60, 0, y0 + t.h + 60, "PROFILO");
    std::vector<std::array<double, 2>> trave;
    if (ni > 0 && L > 0)
        trave.insert(trave.end(), {{xb, y0 + ni}, {xb + L, y0 + ni}, {xb + L, y0}});
    else
        trave.push_back({xb, y0});
    trave.insert(trave.end(), {{X, y0}, {X, y0 + t.h}});
    if (ns > 0 && L > 0)
        trave.insert(trave.end(), {{xb + L, y0 + t.h}, {xb + L, y0 + t.h - ns}, {xb, y0 + t.h - ns}});
    else
        trave.push_back({xb, y0 + t.h});
    poligono(trave, "PROFILO");
    linea(ni > 0 && L > 0 ? xb + L : xb, y0 + t.tf, X, y0 + t.tf, "PROFILO");
    linea(ns > 0 && L > 0 ? xb + L : xb, y0 + t.h - t.tf, X, y0 + t.h - t.tf, "PROFILO");
    const double yTop = y0 + t.h - p.Quota, hp = p.Lunghezza;
    rettangolo(0, yTop - hp, a.b, yTop, "PIASTRE");
    linea(a.t, yTop - hp, a.t, yTop, "PIASTRE");
    for (int i = 0; i < p.NumBulloni; ++i) {
        const auto q = P(p.g, yTop - d.e1 - i * d.p1);
        imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
    }
    // The cover plate on the top flange, from over the support on (broken
    // off beyond it), its rows' axes through the plate and the flange.
    const auto& c = p.Coprigiunto;
    if (d.Coprigiunto && c.File > 0) {
        const double xF = ns > 0 && L > 0 ? xb + L : xb, yF = y0 + t.h;
        rettangolo(-sSupporto - 30, yF, xF + 2 * c.e1 + (c.File - 1) * c.p1, yF + c.Spessore, "PIASTRE");
        for (int i = 0; i < c.File; ++i) {
            const double xr = xF + c.e1 + i * c.p1;
            linea(xr, yF - t.tf - 15, xr, yF + c.Spessore + 15, "BULLONI");
        }
    }
    // Section through the bolts: the two angles either side of the web,
    // their legs on the support's face, the bolts' axes.
    const double yc = ySezione + lSezione / 2, w = t.tw / 2;
    rettangolo(-sSupporto, ySezione, 0, ySezione + lSezione, "PROFILO");
    rettangolo(xb, yc - w, X, yc + w, "PROFILO");
    for (const double s : {1.0, -1.0}) {
        poligono({{0, yc + s * w}, {a.b, yc + s * w}, {a.b, yc + s * (w + a.t)}, {a.t, yc + s * (w + a.t)},
                  {a.t, yc + s * (w + a.b)}, {0, yc + s * (w + a.b)}},
                 "PIASTRE");
        const double yb = yc + s * (w + p.g);
        linea(-sSupporto - 25, yb, a.t + 25, yb, "BULLONI");
    }
    linea(p.g, yc - w - a.t - 25, p.g, yc + w + a.t + 25, "BULLONI");
    // Sizes and notes.
    T(MmFoglio(hp), -sSupporto - 35, yTop - hp / 2, 90);
    T(MmFoglio(a.b), a.b / 2, yTop - hp - 25);
    T(MmFoglio(p.Passo), -sSupporto - 45, yc, 90);
    const std::string note[] = {
        "2 squadrette " + a.Nome + " lunghe " + MmFoglio(hp) + " mm",
        std::to_string(p.NumBulloni) + " bulloni M" + std::to_string(d.Diametro) + " classe " + d.Classe +
            " sull'anima, " + std::to_string(2 * p.NumBulloni) + " sulla faccia d'appoggio",
        "e1 " + MmFoglio(d.e1) + ", p1 " + MmFoglio(d.p1) + ", e2 " + MmFoglio(d.e2) + " mm",
        "trave a " + MmFoglio(d.Gioco) + " mm dall'appoggio",
        d.Coprigiunto && c.File > 0 ? "coprigiunto " + MmFoglio(c.Spessore) + " x " + MmFoglio(c.Larghezza) +
                                          " x " + MmFoglio(c.Lunghezza) + " mm, " + std::to_string(2 * c.File) +
                                          " bulloni M" + std::to_string(c.Diametro) + " per ala"
                                    : std::string()};
    for (int i = 0; i < 5; ++i)
        if (!note[i].empty())
            T(note[i], X / 2 + 60, y0 + t.h + 163 - 28 * i);
    if (!d.NonProgettato.empty())
        T("unione verificata in parte: vedi la relazione", X / 2 + 60, ySezione + lSezione + 60);
    T("Sezione sui bulloni", X / 2, ySezione - 30);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
