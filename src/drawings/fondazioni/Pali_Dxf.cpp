#include "drawings/fondazioni/Pali_Dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "drawings/testi/UTestoPassoFerri.h"
#include "checkdata/sections/UCopriferro.h"
#include "drawings/fondazioni/Pali_Comune.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace drawings::fondazioni {

using namespace pali_comune;
using vantor::FloatToStr;
using vantor::FloatToStrF;
using vantor::TFloatFormat;

float LunghezzaAncoraggioPalo(float fi, float fck, float fyk)
{
    const double fctk = 0.7 * 0.30 * std::pow(static_cast<double>(fck), 2.0 / 3.0);
    const double fbd = 2.25 * fctk / 1.5;
    const double fyd = fyk / 1.15;
    return static_cast<float>(fi * fyd / (4.0 * fbd));
}

float SovrapposizioneSpiralePalo(float fis, float fck, float fyk)
{
    float Lo = 40 * fis;
    if (fck > 0 && fyk > 0) Lo = std::max(Lo, std::ceil(LunghezzaAncoraggioPalo(fis, fck, fyk) / 2));
    return 2 * Lo;
}

double SviluppoSpiralePalo(double raggioAsse, double passo, double altezza)
{
    if (!(altezza > 0) || !(passo > 0) || !(raggioAsse > 0)) return 0;
    return altezza / passo * std::hypot(2 * std::numbers::pi * raggioAsse, passo);
}

double GiroChiusoSpiralePalo(double raggioAsse) { return raggioAsse > 0 ? 2 * std::numbers::pi * raggioAsse : 0.0; }

void ScriviNotaMaterialiPalo(TModExpDxfReader& w, const std::string& Cls, const std::string& Acciaio,
                             const std::string& layer, float x, float y, float h, float cop)
{
    w.EspTesto(x, y, "Cls = Classe " + Cls, "LC", h, h, 0, layer, -1);
    w.EspTesto(x, y - 20, "Acciaio = " + Acciaio, "LC", h, h, 0, layer, -1);
    // To 0.1 cm, a whole cover without decimals.
    char c[32];
    std::snprintf(c, sizeof c, "%.1f", std::round(cop * 10.0) / 10.0);
    std::string sc = c;
    if (sc.size() > 2 && sc.compare(sc.size() - 2, 2, ".0") == 0) sc.resize(sc.size() - 2);
    w.EspTesto(x, y - 40, "Cop. = " + sc + " cm", "LC", h, h, 0, layer, -1);
}

TPaloDisegnato DisegnaPaloCA(TModExpDxfReader& w, const DatiPaloCA& d, TLunghezzeFerriPlinto& Lunghezze)
{
    if (d.LInf > 0) return DisegnaDettaglioPalo(w, d, Lunghezze);
    const std::string chi = d.Numero > 0 ? (d.H != 0 ? "Plinto n. " : "Palo n. ") + std::to_string(d.Numero) : "Palo";
    if (!(d.sc > 0) || !(d.Lc > 0))
        throw vantor::EMovra(chi + ": il risultato della verifica non ha il passo o la lunghezza delle staffe della "
                                   "zona critica in testa al palo, foglio del palo non disegnato.");
    if (d.Lc < d.L && !(d.s > 0))
        throw vantor::EMovra(chi + ": il risultato della verifica non ha il passo delle staffe sotto la zona critica, "
                                   "foglio del palo non disegnato.");
    if (d.n < 2 || !(d.fi > 0) || d.L <= 0 || !(d.R > 0))
        throw vantor::EMovra(chi + ": palo senza armatura longitudinale o senza dimensioni, foglio non disegnato.");

    TPaloDisegnato p;
    const float X0 = static_cast<float>(d.X0), Y0 = static_cast<float>(d.Y0);
    const float L = static_cast<float>(d.L), R = d.R, c = d.c, fi = d.fi, fis = d.fis;
    const float Lce = std::min(d.Lc, L);
    const float Ha = d.H != 0 ? static_cast<float>(d.H) : std::trunc(70 * fi);
    p.h1 = std::max(6, static_cast<int>(std::trunc(0.005 * d.L)));
    p.h2 = std::max(8, static_cast<int>(std::trunc(0.005 * d.L)));
    p.h3 = std::max(9, static_cast<int>(std::trunc(0.009 * d.L)));
    const float h2 = static_cast<float>(p.h2), h3 = static_cast<float>(p.h3);
    // Two pieces overlap by 2 Lo: never less than the bar's anchorage length.
    float Lo = 40 * fi;
    if (d.fck > 0 && d.fyk > 0) Lo = std::max(Lo, std::ceil(LunghezzaAncoraggioPalo(fi, d.fck, d.fyk) / 2));
    p.Lo = Lo;
    const float Lb = static_cast<float>(std::max(d.Lb, 400));
    if (!(Lb - 2 * Lo > 0))
        throw vantor::EMovra(chi + ": lunghezza commerciale delle barre minore della sovrapposizione, foglio non disegnato.");

    const float sInt = std::round(d.s);
    p.Hv = d.Lc <= L ? L : std::min(2 * sInt + std::trunc(Lce / d.sc) * d.sc, L);
    const float Hv = p.Hv, yT = Y0 + Hv;

    DichiaraLivelliPalo(w);
    const std::string etBarra = std::to_string(d.n) + " ø " + Mm(fi);

    // Transverse section.
    const float Cx = X0 + R, Cy = Y0 + R;
    w.EspCerchio(Cx, Cy, R, LivContorno, -1);
    w.EspCerchio(Cx, Cy, R - c, LivArmaturaSt, -1);
    w.EspCerchio(Cx, Cy, R - c - fis, LivArmaturaSt, -1);
    const float rho = R - c - fis - fi / 2;
    const float passoA = static_cast<float>(2 * std::numbers::pi / d.n);
    float a = 0, pmin = 0, pmax = 0, p2 = 0;
    for (int k = 1; k <= d.n; ++k) {
        a += passoA;
        w.EspCerchio(Cx - rho * std::cos(a), Cy - rho * std::sin(a), fi / 2, LivArmatura, -1);
        const float pk = (R - c - fis) * std::cos(a);
        if (k == 1 || pk < pmin) pmin = pk;
        if (k == 1 || pk > pmax) pmax = pk;
        if (k == 2) p2 = pk;
    }
    w.EspTesto(X0 + R, Y0 + 2 * R + 12, "SEZIONE TRASVERSALE PALO", "CC", h2, h2, 0, LivScritte, -1);
    w.EspQuotaStr(X0, Y0 - 18, X0 + 2 * R, Y0 - 18, Tronca(2 * R), p.h1, LivQuote, 0, -1);
    {
        const float bx = Cx - rho * std::cos(a), by = Cy - rho * std::sin(a);
        const float r0 = R - c - fis - fi;
        Poly2(w, {{Cx - r0 * std::cos(a), Cy - r0 * std::sin(a)}, {bx - 40, by}}, LivScritte);
        w.EspTesto(bx - 40 - h2, by + 2 + h2, etBarra, "RC", h2, h2, 0, LivScritte, -1);
    }

    // Vertical section.
    const float xL = X0 + 2 * R + 70, xR = X0 + 4 * R + 70, xV = X0 + 3 * R + 70;
    Poly2(w, {{xL - 40, yT}, {xL, yT}, {xL, Y0}}, LivContorno, 4.0f);
    Poly2(w, {{xR + 40, yT}, {xR, yT}, {xR, Y0}}, LivContorno, 4.0f);
    w.EspLinea(xR - c, yT + 20, xR - c + 5 * h2, yT + 20, 2, 2, LivContorno, -1);
    w.EspTesto(xR - c + 2 + h2, yT + 20 + h2, etBarra, "LC", h2, h2, 0, LivScritte, -1);
    float E = 40 * fi, K = 0;
    if (!(40 * fi <= Ha - 10)) {
        E = Ha - 10;
        K = std::max(60 * fi - 2 * Ha, 15.0f);
    }
    p.E = E;
    p.K = K;
    a = 0;
    for (int k = 1; k <= d.n; ++k) {
        a += passoA;
        const float x = xV + (R - c - fis) * std::cos(a);
        Poly2(w, {{x, Y0}, {x, yT + E}}, LivArmatura);
    }
    if (K > 0) {
        Poly2(w, {{xV + pmin, yT + E}, {xV + pmin + K, yT + E}}, LivArmatura);
        Poly2(w, {{xV + pmax, yT + E}, {xV + pmax - K, yT + E}}, LivArmatura);
        w.EspQuotaStr(xV + pmax - K, yT + E + 12, xV + pmax, yT + E + 12, Tronca(K), p.h1, LivQuote, 0, -1);
    }
    // Under NTC 2018 the first hoop is the head's line.
    if (d.CodiceNorma != 6) Poly2(w, {{xR - c - fi / 2, yT}, {xL + c + fi / 2, yT}}, LivArmaturaSt);
    const float sc = d.sc, s = d.s;
    p.nc = d.Lc <= L ? static_cast<int>(std::trunc(Lce / sc)) + 1 : static_cast<int>(std::trunc(Lce / sc));
    // The head zone never runs past the toe: where it reaches it (the
    // whole pile critical) the last turn ends on the toe, and no hoop is
    // drawn below it.
    bool piedeStaffe = false;
    float yFineTesta = yT;
    for (int i = 1; i <= p.nc; ++i) {
        const float yi = yT - static_cast<float>(i - 1) * sc;
        if (d.CodiceNorma == 6) {
            Poly2(w, {{xR - c + fi / 2, yi}, {xL + c + fi / 2, yi}}, LivArmaturaSt);
            if (i == p.nc && yi - sc >= Y0) {
                Poly2(w, {{xR - c + fi / 2, yi - sc}, {xL + c + fi / 2, yi - sc}}, LivArmaturaSt);
                piedeStaffe = true;
            }
        } else {
            float ym = yi - sc / 2, yf = yi - sc;
            if (ym < Y0)
                ym = yf = yi;
            else if (yf < Y0)
                yf = ym;
            Poly2(w, {{xR - c - fi / 2, yi}, {xL + c + fi / 2, ym}, {xR - c - fi / 2, yf}}, LivArmaturaSt);
            yFineTesta = yf;
            if (yf <= Y0) break;
        }
    }
    p.ye = yT - static_cast<float>(p.nc) * sc;
    const float ye = p.ye;
    // The stirrups' steel as drawn: under NTC 2018 the head zone's hoops
    // (the line at the head is the first of them) and the line at its foot,
    // which is the flat turn the ordinary spiral starts from (a hoop only
    // where no spiral follows), else the head zone's spiral with the flat
    // turn it starts from at the head; the ordinary spiral from the zone's
    // foot to the toe.
    const double rSt = R - c - fis / 2;
    const bool spiraleOrdinaria = d.Lc < L && ye > Y0;
    const double anello = checkdata::LunghezzaStaffaCircolare(rSt, fis * 10.0);
    if (d.CodiceNorma == 6)
        p.SviluppoStaffe = p.nc * anello + (piedeStaffe ? (spiraleOrdinaria ? GiroChiusoSpiralePalo(rSt) : anello) : 0);
    else
        p.SviluppoStaffe =
            GiroChiusoSpiralePalo(rSt) + SviluppoSpiralePalo(rSt, sc, static_cast<double>(yT) - yFineTesta);
    if (d.Lc < L) p.SviluppoStaffe += SviluppoSpiralePalo(rSt, s, static_cast<double>(ye) - Y0);
    // The spiral is bent one coil per cage, the cages cut where the bars
    // are; two coils overlap by a lap of the wire.
    const auto pezziBarra = PezziBarra(yT + E, Y0, K, Lo, Lb, chi);
    const float altoSpirale = d.CodiceNorma == 6 ? (spiraleOrdinaria ? ye : Y0) : yT;
    p.GiuntiSpirale = GiuntiSpirale(pezziBarra, altoSpirale, Y0);
    p.SovrapposizioneSpirale = SovrapposizioneSpiralePalo(fis, d.fck, d.fyk);
    p.SviluppoStaffe += static_cast<double>(p.GiuntiSpirale.size()) * p.SovrapposizioneSpirale;
    if (d.Lc < L && ye > Y0) {
        float y = ye;
        for (int i = 0; i < 1000; ++i) {
            float ym = y - s / 2, yf = y - s;
            bool ultimo = false;
            if (ym < Y0) {
                ym = yf = y;
                ultimo = true;
            } else if (yf < Y0) {
                yf = ym;
                ultimo = true;
            }
            Poly2(w, {{xR - c - fi / 2, y}, {xL + c + fi / 2, ym}, {xR - c - fi / 2, yf}}, LivArmaturaSt);
            if (ultimo) break;
            y -= s;
        }
    }
    w.EspTesto(X0 + 2 * R + 55, yT - 10, "SEZIONE VERTICALE PALO", "RC", h2, h2, 0, LivScritte, -1);
    auto richiamo = [&](float y, float passo) {
        Poly2(w, {{xL + c, y}, {xL + c - 12 * h2, y}}, LivScritte);
        w.EspTesto(xL + c - 5, y + h2, "STAFFE ø " + Mm(fis) + "/" + TestoPassoFerri(passo), "RC", h2, h2, 0, LivScritte,
                   -1);
    };
    // A head zone reaching the toe would put its callout over the transverse
    // section and its title: whole pitches higher, on a stirrup as well.
    float yRichiamoTesta = yT - (static_cast<float>(p.nc) - 1.5f) * sc - (d.CodiceNorma == 6 ? sc / 2 : 0.0f);
    const float sopraSezione = Y0 + 2 * R + 12 + h2;
    if (yRichiamoTesta < sopraSezione)
        yRichiamoTesta = std::min(yRichiamoTesta + std::ceil((sopraSezione - yRichiamoTesta) / sc) * sc, yT - sc / 2);
    richiamo(yRichiamoTesta, sc);
    // Likewise an ordinary zone short of the section's top, no higher than
    // its first turn.
    float yRichiamoOrdinario = ye - 1.5f * s;
    if (d.Lc < L && yRichiamoOrdinario < sopraSezione)
        yRichiamoOrdinario =
            std::min(yRichiamoOrdinario + std::ceil((sopraSezione - yRichiamoOrdinario) / s) * s, ye - s / 2);
    if (d.Lc < L) richiamo(yRichiamoOrdinario, s);
    DisegnaGiuntiSpirale(w, p.GiuntiSpirale, xR, c, xL - 5, d.Lc < L ? yRichiamoOrdinario : yRichiamoTesta, h2,
                         p.SovrapposizioneSpirale);
    // The zones are dimensioned as the check took them: the critical length
    // from the head, the rest below (the stirrups' own ends lie a pitch apart).
    const float xq = xR + 52;
    w.EspQuotaStr(xq, yT, xq, yT - Lce, Tronca(Lce), p.h1, LivQuote, 0, -1);
    if (d.Lc < L) w.EspQuotaStr(xq, yT - Lce, xq, Y0, Tronca(Hv - Lce), p.h1, LivQuote, 0, -1);
    w.EspQuotaStr(xq + 60, yT, xq + 60, Y0, Tronca(Hv), p.h1, LivQuote, 0, -1);

    // One bar split into commercial lengths; two pieces overlap by 2 Lo.
    p.Pezzi = Pezzi(w, etBarra, xV + p2 + 240, yT + E, Y0, K, Lo, Lb, R, h2, false, chi).lunghezze;

    // Ends left of the sheet's origin: written from it, it ran across the pile.
    w.EspTesto(X0 - 10, Y0 + Hv / 2 + 24, "PARTICOLARE  PALO", "RC", h3, h3, 0, LivScritte, -1);
    if (d.Numero > 0)
        w.EspTesto(X0 - 10, Y0 + 252, (d.H != 0 ? "Plinto n° " : "Palo n° ") + std::to_string(d.Numero), "LC", h3, h3,
                   0, LivScritte, -1);
    if (!d.Cls.empty() && !d.Acciaio.empty())
        ScriviNotaMaterialiPalo(w, d.Cls, d.Acciaio, LivContorno, X0 - 10, Y0 + 232, h2, c);

    // The bill: every bar as its pieces.
    const long dmm = std::lround(fi * 10);
    if (dmm >= 1 && dmm <= 40) {
        float somma = 0;
        for (float q : p.Pezzi) somma += q;
        Lunghezze[static_cast<std::size_t>(dmm)] += static_cast<float>(d.n) * somma;
    }
    return p;
}

} // namespace drawings::fondazioni
