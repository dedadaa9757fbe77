// The RC pile whose lower stretch has bars of its own: the sheet split at the
// joint, the upper stretch with everything the sheet has once (sections,
// head anchorage, critical zone, titles, number, materials note), the lower
// stretch below it with its own section, bars lapped into the upper
// stretch and the spiral continuing from the upper one, and one bar of each
// stretch split into commercial lengths.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "checkdata/sections/UCopriferro.h"
#include "drawings/testi/UTestoPassoFerri.h"
#include "drawings/fondazioni/Pali_Comune.h"
#include "drawings/fondazioni/Pali_Dxf.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace drawings::fondazioni {

namespace pali_comune {

std::vector<TPezzoBarra> PezziBarra(float alto, float basso, float K, float Lo, float Lb, const std::string& chi)
{
    std::vector<TPezzoBarra> p;
    float t = alto, b = std::max(basso, alto - Lb + K);
    for (;;) {
        if (p.size() >= 255)
            throw vantor::EMovra(chi + ": barra del palo divisa in piu' di 255 pezzi, foglio non disegnato.");
        p.push_back({t, b, p.empty() ? K : 0.0f});
        if (b <= basso) break;
        t = b + 2 * Lo;
        b = std::max(basso, t - Lb);
    }
    return p;
}

std::vector<float> GiuntiSpirale(const std::vector<TPezzoBarra>& pezzi, float alto, float basso)
{
    std::vector<float> g;
    for (std::size_t j = 1; j < pezzi.size(); ++j)
        if (pezzi[j].alto < alto && pezzi[j].alto > basso) g.push_back(pezzi[j].alto);
    return g;
}

void DisegnaGiuntiSpirale(TModExpDxfReader& w, const std::vector<float>& giunti, float xFaccia, float c,
                          float xRichiamo, float yRichiamo, float h2, float sovrapposizione)
{
    if (giunti.empty()) return;
    for (float y : giunti) Poly2(w, {{xFaccia - c, y}, {xFaccia + 25, y}}, LivScritte);
    // Above the callout's own text, clear of the section drawn near the toe.
    const std::string nota = "SPIRALE IN " + std::to_string(giunti.size() + 1) + " PEZZI, SOVRAPP. " +
                             Tronca(sovrapposizione) + " AI GIUNTI";
    w.EspTesto(xRichiamo, yRichiamo + 2.8f * h2, nota, "RC", h2, h2, 0, LivScritte, -1);
}

TPezzi Pezzi(TModExpDxfReader& w, const std::string& etBarra, float x0, float alto, float basso, float K, float Lo,
             float Lb, float r, float h2, bool lapSopra, const std::string& chi)
{
    TPezzi p;
    auto testoV = [&](float x, float y, const std::string& s) {
        w.EspTesto(x, y, s, "CC", h2, h2, 90, LivScritte, -1);
    };
    auto tratteggio = [&](float x, float y) { w.EspLineaT(x - 45, y, x + 245, y, 2 * r, LivContorno, 2, 2, -1); };
    const auto pezzi = PezziBarra(alto, basso, K, Lo, Lb, chi);
    for (std::size_t j = 0; j < pezzi.size(); ++j) {
        const float x = x0 + 120.0f * static_cast<float>(j);
        const float t = pezzi[j].alto, b = pezzi[j].basso, gancio = pezzi[j].gancio;
        const bool primo = j == 0, ultimo = j + 1 == pezzi.size();
        const float lung = t - b;
        Poly2(w, {{x, t}, {x, b}}, LivArmatura, 6.0f);
        const float ym = std::trunc((t + b) / 2);
        // A short piece's label stays under the hatch of the lap above it,
        // which runs across this column at t - Lo.
        const std::string et = etBarra + " L= " + vantor::FloatToStr(std::trunc(lung + gancio));
        float yEt = ym;
        if (!primo) yEt = std::min(yEt, std::trunc(t - Lo - 0.4f * h2 * static_cast<float>(et.size()) - h2 / 2));
        testoV(x + 12, yEt, et);
        const bool sopra = !primo || lapSopra, sotto = !ultimo;
        if (sopra) testoV(x - 6, std::trunc(t - Lo / 2), Tronca(Lo));
        testoV(x - 6, ym, Tronca(lung - (sopra ? Lo : 0) - (sotto ? Lo : 0)));
        if (sotto) {
            testoV(x - 6, std::trunc(std::trunc(Lo / 2) + b), Tronca(Lo));
            tratteggio(x, b + Lo);
        }
        if (gancio > 0) {
            Poly2(w, {{x, t}, {x - gancio, t}}, LivArmatura, 6.0f);
            w.EspTesto(std::trunc(x - gancio / 2), t - 1.5f * h2, Tronca(gancio), "CC", h2, h2, 0, LivScritte, -1);
        }
        p.lunghezze.push_back(lung + gancio);
        p.xUltimo = x;
    }
    return p;
}

} // namespace pali_comune

namespace dettaglio_palo {

using namespace pali_comune;
using vantor::FloatToStr;

int Altezza(double L, double k, int minimo) { return std::max(minimo, static_cast<int>(std::trunc(k * L))); }


// The elevation frame shared by the two stretches: the pile's faces, its
// axis, the stirrup lines' ends (measured with the bar's diameter).
struct TTelaio {
    float X = 0, r = 0, c = 0, fi = 0, fis = 0;
    float xl = 0, xr = 0, xa = 0, xR = 0, xL = 0;
    TTelaio(float X0, float R, float cop, float f, float fs) : X(X0), r(R), c(cop), fi(f), fis(fs)
    {
        xl = X + 2 * r + 70;
        xr = X + 4 * r + 70;
        xa = X + 3 * r + 70;
        xR = xr - c - fi / 2;
        xL = xl + c + fi / 2;
    }
    float Offset(float a) const { return (r - c - fis) * std::cos(a); }
    std::string Staffe(float passo) const { return "STAFFE ø " + Mm(fis) + "/" + TestoPassoFerri(passo); }
};

// A stretch's cross-section: outline, the spiral's two faces, n bars; the
// bars' elevation offsets (smallest, largest, second) and its bar label, a
// leader from the last bar, `dy` above it.
struct TSezione {
    float pmin = 1e8f, pmax = -1e8f, p2 = 0;
};
TSezione Sezione(TModExpDxfReader& w, const TTelaio& t, float Cy, int n, const std::string& etichetta, float h2,
                 float dy)
{
    TSezione s;
    const float Cx = t.X + t.r;
    w.EspCerchio(Cx, Cy, t.r, LivContorno, -1);
    w.EspCerchio(Cx, Cy, t.r - t.c, LivArmaturaSt, -1);
    w.EspCerchio(Cx, Cy, t.r - t.c - t.fis, LivArmaturaSt, -1);
    const float rho = t.r - t.c - t.fis - t.fi / 2;
    const float passo = static_cast<float>(2 * std::numbers::pi / n);
    float a = 0;
    for (int k = 1; k <= n; ++k) {
        a += passo;
        w.EspCerchio(Cx - rho * std::cos(a), Cy - rho * std::sin(a), t.fi / 2, LivArmatura, -1);
        const float e = t.Offset(a);
        s.pmin = std::min(s.pmin, e);
        s.pmax = std::max(s.pmax, e);
        if (k == 2) s.p2 = e;
    }
    const float bx = Cx - rho * std::cos(a), by = Cy - rho * std::sin(a);
    const float r0 = t.r - t.c - t.fis - t.fi;
    Poly2(w, {{Cx - r0 * std::cos(a), Cy - r0 * std::sin(a)}, {bx - 40, by}}, LivScritte);
    w.EspTesto(bx - 40 - h2, by + dy + h2, etichetta, "RC", h2, h2, 0, LivScritte, -1);
    return s;
}

// The bars of a stretch in elevation, from `alto` down to `basso`.
void Barre(TModExpDxfReader& w, const TTelaio& t, int n, float alto, float basso)
{
    const float passo = static_cast<float>(2 * std::numbers::pi / n);
    float a = 0;
    for (int k = 1; k <= n; ++k) {
        a += passo;
        const float x = t.xa + t.Offset(a);
        Poly2(w, {{x, basso}, {x, alto}}, LivArmatura);
    }
}

void Richiamo(TModExpDxfReader& w, const TTelaio& t, float y, float h2, float passo)
{
    w.EspLinea(t.xl + t.c, y, t.xl + t.c - 12 * h2, y, 2, 2, LivScritte, -1);
    w.EspTesto(t.xl + t.c - 5, y + h2, t.Staffe(passo), "RC", h2, h2, 0, LivScritte, -1);
}

// What the two stretches share: the data, the elevation frame, the levels
// (toe, joint, head), the lap and the commercial length.
struct TDettaglio {
    TModExpDxfReader& w;
    const DatiPaloCA& d;
    std::string chi;
    TTelaio t;
    float Ltot = 0, Linf = 0, Lsup = 0, Yb = 0, Yj = 0, Yt = 0, Lo = 0, Lb = 0;
    TPaloDisegnato p;
};

// What the upper stretch hands to the lower one: where its bar column
// ended, the level of its last stirrup and that stirrup's depth from the head.
struct TPassaggioTratti {
    float xNext = 0, yLast = 0, dTop = 0;
};

// The upper stretch and what the sheet has once: both the head's cross-
// section and elevation, the anchorage into the cap, the critical zone
// and the ordinary spiral down to the joint, the zone and total-length
// dimensions, the titles, the number and the materials note.
TPassaggioTratti DisegnaTrattoSuperiorePalo(TDettaglio& k)
{
    TModExpDxfReader& w = k.w;
    const DatiPaloCA& d = k.d;
    const TTelaio& t = k.t;
    TPaloDisegnato& p = k.p;
    const std::string& chi = k.chi;
    const float X = t.X, r = t.r, c = t.c, fi = t.fi;
    const float Ltot = k.Ltot, Lsup = k.Lsup, Yb = k.Yb, Yj = k.Yj, Yt = k.Yt, Lo = k.Lo, Lb = k.Lb;
    const bool haDato = d.H != 0;
    const float Ha = haDato ? static_cast<float>(d.H) : std::trunc(70 * fi);
    p.h1 = Altezza(Lsup, 0.005, 6);
    p.h2 = Altezza(Lsup, 0.005, 8);
    p.h3 = Altezza(Lsup, 0.009, 9);
    const float h2 = static_cast<float>(p.h2), h3 = static_cast<float>(p.h3);
    DichiaraLivelliPalo(w);
    const std::string etSup = std::to_string(d.n) + " ø " + Mm(fi);
    const TSezione ss = Sezione(w, t, Yj + r, d.n, etSup, h2, 2);
    w.EspTesto(X + r, Yj + 2 * r + 12, "SEZIONE TRASVERSALE PALO", "CC", h2, h2, 0, LivScritte, -1);
    w.EspQuotaStr(X, Yj - 12, X + 2 * r, Yj - 12, Tronca(2 * r), p.h1, LivQuote, 0, -1);
    Poly2(w, {{t.xr - c, Yt + 20}, {t.xr - c + 5 * h2, Yt + 20}}, LivContorno);
    w.EspTesto(t.xr - c + 2 + h2, Yt + 20 + h2, etSup, "LC", h2, h2, 0, LivScritte, -1);
    Poly2(w, {{t.xl - 40, Yt}, {t.xl, Yt}, {t.xl, Yj}}, LivContorno, 4.0f);
    Poly2(w, {{t.xr + 40, Yt}, {t.xr, Yt}, {t.xr, Yj}}, LivContorno, 4.0f);
    // Straight into the cap when 40 diameters fit in it, else hooked.
    float V = 40 * fi, K = 0;
    if (!(40 * fi <= Ha - 10)) {
        V = Ha - 10;
        K = std::max(60 * fi - 2 * Ha, 15.0f);
    }
    p.E = V;
    p.K = K;
    Barre(w, t, d.n, Yt + V, Yj);
    if (K > 0) {
        Poly2(w, {{t.xa + ss.pmin, Yt + V}, {t.xa + ss.pmin + K, Yt + V}}, LivArmatura);
        Poly2(w, {{t.xa + ss.pmax, Yt + V}, {t.xa + ss.pmax - K, Yt + V}}, LivArmatura);
        w.EspQuotaStr(t.xa + ss.pmax - K, Yt + V + 12, t.xa + ss.pmax, Yt + V + 12, Tronca(K), p.h1, LivQuote, 0, -1);
    }

    // Stirrups: the critical zone at the head (hoops under NTC 2018, else a
    // spiral that stops at the joint), the ordinary spiral below it down to
    // the joint.
    const float sc = d.sc, s = d.s;
    Poly2(w, {{t.xR, Yt}, {t.xL, Yt}}, LivArmaturaSt);
    p.nc = static_cast<int>(std::trunc(d.Lc / sc));
    float yz = Yt;
    if (d.CodiceNorma == 6) {
        // The line at the zone's foot is drawn by the spiral that starts there.
        // The head's line above is the first hoop.
        for (int k = 1; k < p.nc; ++k)
            Poly2(w, {{t.xR, Yt - static_cast<float>(k) * sc}, {t.xL, Yt - static_cast<float>(k) * sc}}, LivArmaturaSt);
        yz = Yt - static_cast<float>(p.nc) * sc;
    } else {
        for (int k = 1; k <= p.nc; ++k) {
            const float y0 = Yt - static_cast<float>(k - 1) * sc, y1 = y0 - sc / 2, y2 = y0 - sc;
            if (y1 < Yj) {
                Poly2(w, {{t.xR, y0}, {t.xL, y1}}, LivArmaturaSt);
                yz = y1;
                break;
            }
            if (y2 < Yj) {
                Poly2(w, {{t.xR, y0}, {t.xL, y1}, {t.xR, Yj}}, LivArmaturaSt);
                yz = Yj;
                break;
            }
            Poly2(w, {{t.xR, y0}, {t.xL, y1}, {t.xR, y2}}, LivArmaturaSt);
            yz = y2;
        }
    }
    p.ye = yz;
    float yUltima = yz;
    // No ordinary turns where the critical zone reached the joint.
    p.no = yz > Yj ? static_cast<int>(std::trunc((yz - Yj) / s)) : 0;
    // Under NTC 2018 the ordinary spiral starts from a flat turn at the head
    // zone's foot; with no ordinary turns that line is the lower stretch's.
    if (d.CodiceNorma == 6 && p.no > 0) Poly2(w, {{t.xR, yz}, {t.xL, yz}}, LivArmaturaSt);
    for (int k = 1; k <= p.no; ++k) {
        const float y0 = yz - static_cast<float>(k - 1) * s;
        Poly2(w, {{t.xR, y0}, {t.xL, y0 - s / 2}, {t.xR, y0 - s}}, LivArmaturaSt);
        yUltima = y0 - s;
    }
    p.yUltima = yUltima;
    // The upper stretch's stirrups as drawn: the head zone's hoops (one at
    // the head, the head's line, and one a pitch apart down to its foot,
    // the last not counted: it is the flat turn the spiral below starts
    // from) or its spiral with the flat turn at the head, then the ordinary
    // spiral to the last stirrup.
    const double rSt = r - c - t.fis / 2;
    if (d.CodiceNorma == 6)
        p.SviluppoStaffe = p.nc * checkdata::LunghezzaStaffaCircolare(rSt, t.fis * 10.0) +
                           (p.no > 0 ? GiroChiusoSpiralePalo(rSt) : 0.0);
    else
        p.SviluppoStaffe = GiroChiusoSpiralePalo(rSt) + SviluppoSpiralePalo(rSt, sc, static_cast<double>(Yt) - yz);
    p.SviluppoStaffe += SviluppoSpiralePalo(rSt, s, static_cast<double>(p.no) * s);
    // The upper spiral's coils, one per cage of the upper bars.
    p.SovrapposizioneSpirale = SovrapposizioneSpiralePalo(t.fis, d.fck, d.fyk);
    const float altoSpirale = d.CodiceNorma == 6 ? (p.no > 0 ? yz : yUltima) : Yt;
    p.GiuntiSpirale = GiuntiSpirale(PezziBarra(Yt + V, Yj, K, Lo, Lb, chi + " (tratto superiore)"), altoSpirale, yUltima);
    p.SviluppoStaffe += static_cast<double>(p.GiuntiSpirale.size()) * p.SovrapposizioneSpirale;
    w.EspTesto(t.xl - 15, Yt - 10, "SEZIONE VERTICALE PALO", "RC", h2, h2, 0, LivScritte, -1);
    const float yRichiamoTesta = Yt - (static_cast<float>(p.nc) - 1.5f) * sc + (d.CodiceNorma == 6 ? sc / 2 : 0.0f);
    Richiamo(w, t, yRichiamoTesta, h2, sc);
    const float yRichiamoOrdinario = Yt - static_cast<float>(p.nc) * sc - 1.5f * s;
    if (p.no > 0) Richiamo(w, t, yRichiamoOrdinario, h2, s);
    DisegnaGiuntiSpirale(w, p.GiuntiSpirale, t.xr, c, t.xl - 5, p.no > 0 ? yRichiamoOrdinario : yRichiamoTesta, h2,
                         p.SovrapposizioneSpirale);

    const std::string chiSup = chi + " (tratto superiore)";
    const TPezzi ps = Pezzi(w, etSup, t.xa + ss.p2 + 240, Yt + V, Yj, K, Lo, Lb, r, h2, false, chiSup);
    p.Pezzi = ps.lunghezze;
    const float xd = t.xr + 52;
    w.EspQuotaStr(xd, Yt, xd, Yt - static_cast<float>(p.nc) * sc, Tronca(static_cast<float>(p.nc) * sc), p.h1, LivQuote, 0,
                  -1);
    if (p.no > 0)
        w.EspQuotaStr(xd, Yt - static_cast<float>(p.nc) * sc, xd, yUltima, Tronca(static_cast<float>(p.no) * s), p.h1,
                      LivQuote, 0, -1);
    const float xt = t.xr + 112;
    w.EspQuotaStr(xt, Yt, xt, Yb, Tronca(Ltot), p.h1, LivQuote, 0, -1);
    const float dTop = std::trunc(Yt - yUltima);
    w.EspTesto(X - 10, Yj + 0.4f * Lsup + 24, "PARTICOLARE  PALO", "RC", h3, h3, 0, LivScritte, -1);
    if (d.Numero > 0)
        w.EspTesto(X - 10, Yj + 252, (haDato ? "Plinto n° " : "Palo n° ") + std::to_string(d.Numero), "LC", h3, h3, 0,
                   LivScritte, -1);
    if (!d.Cls.empty() && !d.Acciaio.empty())
        ScriviNotaMaterialiPalo(w, d.Cls, d.Acciaio, LivContorno, X - 10, Yj + 232, h2, c);
    return {ps.xUltimo + 270, yUltima, dTop};
}

// The lower stretch below the joint, from the upper's last stirrup to the
// toe: its own section and bars, lapped into the upper stretch, the
// spiral going on, its bar column to the right of the upper one, the
// dimension that closes the chain along the pile.
void DisegnaTrattoInferiorePalo(TDettaglio& k, const TPassaggioTratti& h)
{
    TModExpDxfReader& w = k.w;
    const DatiPaloCA& d = k.d;
    const TTelaio& t = k.t;
    TPaloDisegnato& p = k.p;
    const std::string& chi = k.chi;
    const float r = t.r, c = t.c, fi = t.fi;
    const float Ltot = k.Ltot, Linf = k.Linf, Lsup = k.Lsup, Yb = k.Yb, Yj = k.Yj, Lo = k.Lo, Lb = k.Lb;
    const float xd = t.xr + 52;
    const float Lr = std::trunc(Ltot - h.dTop), hj = std::trunc(Lsup - h.dTop);
    const float yUltima = h.yLast;
    const float Tl = Yb + Lr;
    const float h2i = static_cast<float>(Altezza(Lr, 0.005, 8));
    p.h1Inf = Altezza(Lr, 0.005, 6);
    DichiaraLivelliPalo(w);
    const std::string etInf = std::to_string(d.nInf) + " ø " + Mm(fi);
    Sezione(w, t, Yb + r, d.nInf, etInf, h2i, -2);
    Poly2(w, {{t.xr - c, Tl - 20}, {t.xr - c + 5 * h2i, Tl - 20}}, LivContorno);
    w.EspTesto(t.xr - c + 2 + h2i, Tl - 20 + h2i, etInf, "LC", h2i, h2i, 0, LivScritte, -1);
    Poly2(w, {{t.xl, Tl}, {t.xl, Yb}}, LivContorno, 4.0f);
    Poly2(w, {{t.xr, Tl}, {t.xr, Yb}}, LivContorno, 4.0f);
    Barre(w, t, d.nInf, Tl + 2 * Lo, Yb);
    // The spiral goes on from the upper's last stirrup and ends at the toe.
    const float sInf = d.sInf;
    Poly2(w, {{t.xR, yUltima}, {t.xL, yUltima}}, LivArmaturaSt);
    p.m = static_cast<int>(std::trunc(Lr / sInf));
    for (int k = 1; k <= p.m - 1; ++k) {
        const float y0 = yUltima - static_cast<float>(k - 1) * sInf;
        Poly2(w, {{t.xR, y0}, {t.xL, y0 - sInf / 2}, {t.xR, y0 - sInf}}, LivArmaturaSt);
    }
    {
        const float y0 = yUltima - (p.m >= 2 ? static_cast<float>(p.m - 1) * sInf : 0.0f);
        Poly2(w, {{t.xR, y0}, {t.xL, std::max(Yb, y0 - sInf / 2)}, {t.xR, Yb}}, LivArmaturaSt);
    }
    // The spiral of the lower stretch, a piece of its own: the flat turn it
    // starts from at the upper's last stirrup, where the two pieces lap,
    // then its own pitch to the toe.
    const double rSt = r - c - t.fis / 2;
    p.SviluppoStaffe += GiroChiusoSpiralePalo(rSt) + SviluppoSpiralePalo(rSt, sInf, static_cast<double>(yUltima) - Yb);
    // Whole pitches higher where it would stand over the section at the toe.
    float yRichiamo = Tl - (static_cast<float>(p.m) - 1.5f) * sInf;
    const float sopraSezione = Yb + 2 * r + h2i;
    if (yRichiamo < sopraSezione)
        yRichiamo = std::min(yRichiamo + std::ceil((sopraSezione - yRichiamo) / sInf) * sInf, yUltima - sInf / 2);
    Richiamo(w, t, yRichiamo, h2i, sInf);
    // Its coils, one per cage of the lower bars.
    const auto giunti = GiuntiSpirale(PezziBarra(Tl + 2 * Lo, Yb, 0, Lo, Lb, chi + " (tratto inferiore)"), yUltima, Yb);
    DisegnaGiuntiSpirale(w, giunti, t.xr, c, t.xl - 5, yRichiamo, h2i, p.SovrapposizioneSpirale);
    p.GiuntiSpirale.insert(p.GiuntiSpirale.end(), giunti.begin(), giunti.end());
    p.SviluppoStaffe += static_cast<double>(giunti.size()) * p.SovrapposizioneSpirale;
    const TPezzi pi = Pezzi(w, etInf, h.xNext + 100, Tl + 2 * Lo, Yb, 0, Lo, Lb, r, h2i, true,
                            chi + " (tratto inferiore)");
    p.PezziInf = pi.lunghezze;
    w.EspQuotaStr(xd, Yj + hj, xd, Yb, Tronca(std::fabs(Linf + hj)), p.h1Inf, LivQuote, 0, -1);

}

TPaloDisegnato Disegna(TModExpDxfReader& w, const DatiPaloCA& d, TLunghezzeFerriPlinto& Lunghezze)
{
    const std::string chi = d.Numero > 0 ? (d.H != 0 ? "Plinto n. " : "Palo n. ") + std::to_string(d.Numero) : "Palo";
    const float Ltot = static_cast<float>(d.L), Linf = std::trunc(d.LInf), Lsup = Ltot - Linf;
    if (!(Linf > 0) || !(Lsup > 0))
        throw vantor::EMovra(chi + ": tratto inferiore del palo fuori dalla sua lunghezza, foglio non disegnato.");
    if (d.n < 2 || d.nInf < 2 || !(d.fi > 0) || !(d.R > 0))
        throw vantor::EMovra(chi + ": palo senza armatura longitudinale o senza dimensioni, foglio non disegnato.");
    if (!(d.sc > 0) || !(d.Lc >= d.sc))
        throw vantor::EMovra(chi + ": il risultato della verifica non ha il passo o la lunghezza delle staffe della "
                                   "zona critica in testa al palo, foglio del palo non disegnato.");
    if (!(d.s > 0) || !(d.sInf > 0))
        throw vantor::EMovra(chi + ": il risultato della verifica non ha il passo delle staffe del tratto superiore "
                                   "o di quello inferiore, foglio del palo non disegnato.");

    const TTelaio t(static_cast<float>(d.X0), d.R, d.c, d.fi, d.fis);
    const float fi = t.fi;
    // The pile from its toe at Y0: the lower stretch up to the joint, the
    // upper one up to the cap's underside.
    const float Yb = static_cast<float>(d.Y0), Yj = Yb + Linf, Yt = Yj + Lsup;
    // Two pieces overlap by 2 Lo, never less than the bar's anchorage length;
    // the lower bars lap 2 Lo into the upper stretch.
    float Lo = 40 * fi;
    if (d.fck > 0 && d.fyk > 0) Lo = std::max(Lo, std::ceil(LunghezzaAncoraggioPalo(fi, d.fck, d.fyk) / 2));
    const float Lb = static_cast<float>(std::max(d.Lb, 400));
    if (!(Lb - 2 * Lo > 0))
        throw vantor::EMovra(chi + ": lunghezza commerciale delle barre minore della sovrapposizione, foglio non disegnato.");

    TDettaglio k{w, d, chi, t, Ltot, Linf, Lsup, Yb, Yj, Yt, Lo, Lb, {}};
    k.p.Hv = Ltot;
    k.p.Lo = Lo;
    DisegnaTrattoInferiorePalo(k, DisegnaTrattoSuperiorePalo(k));
    TPaloDisegnato& p = k.p;
    // The bill: the bars of each stretch as their pieces.
    const long dmm = std::lround(fi * 10);
    if (dmm >= 1 && dmm <= 40) {
        float sup = 0, inf = 0;
        for (float q : p.Pezzi) sup += q;
        for (float q : p.PezziInf) inf += q;
        Lunghezze[static_cast<std::size_t>(dmm)] += static_cast<float>(d.n) * sup + static_cast<float>(d.nInf) * inf;
    }
    return p;
}

} // namespace dettaglio_palo

TPaloDisegnato DisegnaDettaglioPalo(TModExpDxfReader& w, const DatiPaloCA& d, TLunghezzeFerriPlinto& Lunghezze)
{
    return dettaglio_palo::Disegna(w, d, Lunghezze);
}

} // namespace drawings::fondazioni
