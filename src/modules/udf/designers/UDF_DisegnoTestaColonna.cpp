// The outline of a designed column head: the side view in the column's web
// plane of the column's top, the plate welded on it and the beam resting on
// the plate with the bolts' axes (and a seat's stiffeners), and the plan of the plate with the
// column's I outline, the beam's flange and the four holes, on an A4 sheet
// at 1:5 (smaller when it does not fit) with its title box; with a brace,
// its gusset and leg in the side view.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

namespace {

// With a brace (`ctv`): its gusset under the plate on the right of the
// column, the angle's leg on it from the brace's end past its last bolt.
std::vector<std::filesystem::path> Disegna(const std::filesystem::path& nome, const TDatiTestaColonna& d,
                                           const TTestaColonna& p, const TDatiTestaControvento* dc,
                                           const TTestaControvento* ctv)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(p.Diametro, d.Classe);
    const auto& c = d.Colonna;
    const auto& tr = d.Trave;
    vantor::TImpaginato imp;
    const std::string titolo = ctv ? "Testa + controvento " : d.Sedia ? "Testa + sedia " : "Testa colonna ";
    ApriFoglioUnione(imp, nome, 5, titolo + c.Nome + " / " + tr.Nome,
                     {{"PROFILO", 1, 0.35f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f}, {"SALDATURE", 4, 0.25f},
                      {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, t = p.Spessore;
    // The side view on the left (the beam beyond the plate when it runs
    // over), the plan on the right.
    const double sporgenza = d.Passante ? 150 : 0, L = p.Lp + 2 * sporgenza;
    // The brace's leg drawn from its end to 60 mm past its last bolt: the
    // column's stump long enough to hold it and the gusset above the
    // sheet's lower edge, the plan beyond its reach.
    double tronco = 250, xPianta = L + 220;
    double alfa = 0, sa = 0, ca = 0, inizio = 0, fine = 0, bAla = 0;
    const TCollegamentoControvento* g = nullptr;
    if (ctv && dc && !ctv->Controvento.Controventi.empty()) {
        g = &ctv->Controvento.Controventi.front();
        alfa = dc->Controvento.Alzo * std::numbers::pi / 180, sa = std::sin(alfa), ca = std::cos(alfa);
        bAla = dc->Controvento.b;
        inizio = g->s - g->e1;
        fine = g->s + (g->NumBulloni - 1) * g->p1 + 60;
        tronco = std::max({tronco, g->Lv + 60, fine * sa + bAla / 2 * ca + 40});
        xPianta = std::max(xPianta, L / 2 + fine * ca + bAla / 2 * sa + 120);
    }
    const double X = xPianta + p.Lp, H = std::max(tronco + t + tr.h, p.Bp) + 120;
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    // Side view: the column up to the plate with its flanges and their
    // fillets, the plate, the beam on it with its flanges, the bolts' axes.
    const double xc = L / 2, x0 = sporgenza;
    penna.Rettangolo(xc - c.h / 2, 0, xc + c.h / 2, tronco, "PROFILO");
    for (const double x : {xc - c.h / 2 + c.tf, xc + c.h / 2 - c.tf})
        penna.Linea(x, 0, x, tronco, "PROFILO");
    for (const double lato : {-1.0, 1.0}) {
        const double x = xc + lato * c.h / 2, a = p.af * std::sqrt(2.0);
        penna.Linea(x, tronco - a, x + lato * a, tronco, "SALDATURE");
    }
    penna.Rettangolo(x0, tronco, x0 + p.Lp, tronco + t, "PIASTRE");
    const double yt = tronco + t;
    penna.Rettangolo(0, yt, L, yt + tr.h, "PROFILO");
    for (const double y : {yt + tr.tf, yt + tr.h - tr.tf})
        penna.Linea(0, y, L, y, "PROFILO");
    for (const double lato : {-1.0, 1.0}) {
        const double x = xc + lato * (c.h / 2 + p.s);
        penna.Linea(x, tronco - 20, x, yt + tr.tf + 20, "BULLONI");
    }
    // The seat's stiffeners over the column's flanges, from flange to
    // flange: their ends bear on the lower one.
    if (d.Sedia)
        for (const double lato : {-1.0, 1.0}) {
            const double x = xc + lato * (c.h / 2 - c.tf / 2);
            penna.Rettangolo(x - p.ts / 2, yt + tr.tf, x + p.ts / 2, yt + tr.h - tr.tf, "PIASTRE");
        }
    // The gusset beside the column's right flange under the plate, its
    // fillets on the plate and on the flange's face; the brace's leg along
    // its bolts' line through the working point (the column's axis at the
    // plate's lower face), the holes on it.
    if (g) {
        const double xf = xc + c.h / 2, gb = g->a * std::sqrt(2.0), gc = g->aColonna * std::sqrt(2.0);
        penna.Rettangolo(xf, tronco - g->Lv, xf + g->Lw, tronco, "PIASTRE");
        penna.Linea(xf, tronco - gb, xf + g->Lw, tronco - gb, "SALDATURE");
        penna.Linea(xf + gc, tronco - g->Lv, xf + gc, tronco, "SALDATURE");
        const auto punto = [&](double u, double v) {
            return std::array<double, 2>{xc + u * ca + v * sa, tronco - u * sa + v * ca};
        };
        for (const double v : {-bAla / 2, bAla / 2}) {
            const auto a = punto(inizio, v), z = punto(fine, v);
            penna.Linea(a[0], a[1], z[0], z[1], "PROFILO");
        }
        const auto a = punto(inizio, -bAla / 2), z = punto(inizio, bAla / 2);
        penna.Linea(a[0], a[1], z[0], z[1], "PROFILO");
        const auto o = punto(0, 0), u = punto(fine, 0);
        penna.Linea(o[0], o[1], u[0], u[1], "BULLONI");
        const TBullone bc = Bullone(g->Diametro, dc->Classe);
        for (int i = 0; i < g->NumBulloni; ++i) {
            const auto q = punto(g->s + i * g->p1, 0);
            const auto pq = penna.P(q[0], q[1]);
            imp.CerchioS(pq.X, pq.Y, static_cast<float>(bc.d0 / 2), "BULLONI");
        }
        penna.Testo("Fazzoletto " + MmFoglio(g->Lw) + " x " + MmFoglio(g->Lv) + " x " +
                        MmFoglio(ctv->Controvento.Spessore) + " mm",
                    xf + g->Lw / 2 + 150, tronco - g->Lv - 30);
        penna.Testo(std::to_string(g->NumBulloni) + " M" + std::to_string(g->Diametro) + ", saldature a " +
                        MmFoglio(g->a) + " / " + MmFoglio(g->aColonna) + " mm",
                    xf + g->Lw / 2 + 150, tronco - g->Lv - 60);
    }
    // Plan: the plate, the column's outline, the beam's flange edges, the holes.
    const double y0 = (H - 120 - p.Bp) / 2;
    penna.Rettangolo(xPianta, y0, xPianta + p.Lp, y0 + p.Bp, "PIASTRE");
    const double xp = xPianta + p.Lp / 2, yp = y0 + p.Bp / 2;
    const double hh = c.h / 2, bb = c.b / 2, tw = c.tw / 2;
    const std::vector<vantor::TPointS> I{
        penna.P(xp - hh, yp - bb),         penna.P(xp - hh + c.tf, yp - bb), penna.P(xp - hh + c.tf, yp - tw),
        penna.P(xp + hh - c.tf, yp - tw),  penna.P(xp + hh - c.tf, yp - bb), penna.P(xp + hh, yp - bb),
        penna.P(xp + hh, yp + bb),         penna.P(xp + hh - c.tf, yp + bb), penna.P(xp + hh - c.tf, yp + tw),
        penna.P(xp - hh + c.tf, yp + tw),  penna.P(xp - hh + c.tf, yp + bb), penna.P(xp - hh, yp + bb)};
    imp.PolyS(I, static_cast<int>(I.size()), 1, "PROFILO", 0);
    for (const double lato : {-1.0, 1.0})
        penna.Linea(xPianta, yp + lato * tr.b / 2, xPianta + p.Lp, yp + lato * tr.b / 2, "PROFILO");
    for (const double lato : {-1.0, 1.0})
        for (const double y : {yp - p.w / 2, yp + p.w / 2}) {
            const auto q = penna.P(xp + lato * (hh + p.s), y);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    penna.Testo(MmFoglio(p.Lp), xp, y0 - 30);
    penna.Testo(MmFoglio(p.Bp), xPianta - 30, yp, 90);
    penna.Testo(MmFoglio(p.w), xPianta + p.Lp + 30, yp, 90);
    penna.Testo(MmFoglio(c.h + 2 * p.s), xc, -30);
    penna.Testo("Piastra " + MmFoglio(p.Bp) + " x " + MmFoglio(p.Lp) + " x " + MmFoglio(t) + " mm", xc, yt + tr.h + 40);
    if (d.Sedia) {
        penna.Testo("Sedia: 2 + 2 irrigidimenti " + MmFoglio(p.bs) + " x " + MmFoglio(p.ts) + " x " +
              MmFoglio(tr.h - 2 * tr.tf) + " mm, smussi " + MmFoglio(p.cs),
          xc, yt + tr.h + 100);
        penna.Testo("saldature a " + MmFoglio(p.as) + " sull'anima, " + MmFoglio(p.asAla) + " sulla piattabanda",
          xc, yt + tr.h + 70);
    }
    penna.Testo("Bulloni 4 M" + std::to_string(p.Diametro) + " classe " + d.Classe + ", saldature ali a " +
                MmFoglio(p.af) +
          ", anima a " + MmFoglio(p.aw) + " mm",
      xp, yt + tr.h + 40);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace

std::vector<std::filesystem::path> DisegnaTestaColonna(const std::filesystem::path& nome, const TDatiTestaColonna& d,
                                                       const TTestaColonna& p)
{
    return Disegna(nome, d, p, nullptr, nullptr);
}

std::vector<std::filesystem::path> DisegnaTestaControvento(const std::filesystem::path& nome,
                                                           const TDatiTestaControvento& d, const TTestaControvento& p)
{
    if (!p.Progettato)
        return {};
    return Disegna(nome, p.DatiTesta, p.Testa, &d, &p);
}

} // namespace udf::progettisti
