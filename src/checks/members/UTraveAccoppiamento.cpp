// Diagonal reinforcement of reinforced-concrete coupling beams.
#include "checks/members/UTraveAccoppiamento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UArmatureComuni.h"
#include "checks/contract/UMessaggiVerifica.h"

namespace checks {

namespace {

// Least centre spacing of the diagonal bars (cm): a clear gap of one
// diameter and at least 2 cm.
float InterferroDiagonaliAcc(int phi) { return std::max(phi / 10.0f + 2.0f, 2.0f * phi / 10.0f); }

// Hoops of one cage, EN 1998-1 5.5.3.5(3) (with 5.6.2.3 / 5.4.3.2.2(10)):
// diameter at least 0.4 φ √(fyd/fyd,w), even; spacing at most s/3, hc/3,
// 125 mm and 6 φ. Other codes: 10 mm every 10 cm.
void StaffeGabbiaAcc(const TInpTaglioTraveAcc& in, int phi, float s, float hc, uint8_t& diam, float& passo)
{
    if (in.Norma != vantor::TNormativa::Eurocodici || !(in.fydStaffe > 0)) {
        diam = 10;
        passo = 10;
        return;
    }
    int d = static_cast<int>(std::nearbyint(0.4 * phi * std::sqrt(in.fydDiag / in.fydStaffe)));
    if (d % 2)
        ++d;
    diam = static_cast<uint8_t>(std::clamp(d, 0, 255));
    passo = std::min({s / 3, hc / 3, 12.5f, 6.0f * phi / 10.0f});
}

struct TGeometriaAcc {
    float s = 0, hc = 0, seno = 0, AsRich = 0;
    int tmax = 2, umax = 0;
    int32_t codice = 0;
};

TGeometriaAcc GeometriaDiagonaliAcc(const TInpTaglioTraveAcc& in, int phi, float phiL, float phiW)
{
    TGeometriaAcc g;
    g.s = in.B - 2 * (phiW / 10 + in.Copriferro + phiL / 10) - 2 * phiL / 10 - phi / 10.0f;
    g.hc = std::max({in.B / 2, g.s / 2, phi / 10.0f + 2, 2.0f * phi / 10.0f});
    // Lap length of the diagonals (mm) at the stress they develop, in N/mm².
    const float sigma = in.fydAncoraggio > 0 ? in.fydAncoraggio : in.fykDiag / 1.15f;
    const float lap =
        CalcolaLunghezzaSovrapposizione(static_cast<uint8_t>(phi), sigma / 10.0f, in.fck / 10.0f) / 10.0f;
    g.seno = CalcolaSenoInclinazioneDiagonali(static_cast<uint8_t>(phi), in.UltimoPiano != 0, g.codice, in.Copriferro,
                                              phiW, in.L, in.H, g.hc, lap);
    // No inclination: no cage can carry the shear (never a division by 0).
    g.AsRich = g.seno > 0 && in.fydDiag > 0 ? in.VEd / (2 * in.fydDiag * g.seno) : 0;
    const float smin = InterferroDiagonaliAcc(phi);
    g.tmax = 2;
    while (g.s / g.tmax >= smin && g.tmax < 255)
        ++g.tmax;
    g.umax = 0;
    while (g.hc / (g.umax + 2) >= smin && g.umax < 255)
        ++g.umax;
    return g;
}

} // namespace

float CalcolaSenoInclinazioneDiagonali(uint8_t phi, bool ultimoPiano, int32_t& codice, float c, float phiW, float L,
                                       float H, float hc, float lap)
{
    const double o = phi / 20.0 + phiW / 10.0 + c + hc / 2.0;
    const double Ld = ultimoPiano ? L + 2.0 * lap : L;
    const double D = Ld * Ld - 4 * o * o + H * H;
    if (D < 0 || !(Ld * Ld + H * H > 0)) {
        codice = CodiceVerifica::IncompatibilitaGeometrica;
        return 0;
    }
    const double s = (H * std::sqrt(D) - 2 * Ld * o) / (Ld * Ld + H * H);
    if (!(s > 0)) {
        // The cage is deeper than the beam can take at any inclination.
        codice = CodiceVerifica::IncompatibilitaGeometrica;
        return 0;
    }
    return static_cast<float>(s);
}

void CalcolaTaglioResistenteDiagonali(float area, float& VRd, float fyd, float senoAlfa)
{
    VRd = 2 * area * fyd * senoAlfa;
}

float CopriferroNettoTraveAcc(float cop) { return cop > 0 ? cop : 3.0f; }

TRetePelleTraveAcc RetePelleTraveAcc(double b, uint8_t fi)
{
    TRetePelleTraveAcc r;
    if (!(b > 0) || !std::isfinite(b) || fi == 0)
        return r;
    r.Fi = fi;
    r.AreaMinima = std::max(0.001 * b * 100, 1.5);
    const double area = std::numbers::pi * (fi / 20.0) * (fi / 20.0);
    r.PassoMassimo = std::min(2 * b, 30.0);
    r.Passo = std::max(1.0, std::floor(std::min({r.PassoMassimo, 100 * area / r.AreaMinima}) + 1e-9));
    return r;
}

TRetePelleTraveAcc RetePelleTraveAccNormativa(vantor::TNormativa norma, double b)
{
    if (norma == vantor::TNormativa::Eurocodici)
        return RetePelleTraveAcc(b, 8);
    TRetePelleTraveAcc r;
    if ((norma != vantor::TNormativa::DM2008 && norma != vantor::TNormativa::DM2018) || !(b > 0) || !std::isfinite(b))
        return r;
    r.Fi = 10;
    r.Passo = r.PassoMassimo = 10;
    r.AreaMinima = 100 * std::numbers::pi * 0.5 * 0.5 / r.Passo;
    return r;
}

bool StaffeComeRetePelleTraveAcc(vantor::TNormativa norma, const TRetePelleTraveAcc& r, uint8_t fiStaffe,
                                 double passoStaffe)
{
    if (r.Fi == 0 || fiStaffe == 0 || !(passoStaffe > 0) || !std::isfinite(passoStaffe))
        return false;
    if (passoStaffe > r.PassoMassimo + 1e-9)
        return false;
    if (norma != vantor::TNormativa::Eurocodici)
        return fiStaffe >= r.Fi;
    const double gamba = std::numbers::pi * (fiStaffe / 20.0) * (fiStaffe / 20.0);
    return 100 * gamba / passoStaffe >= r.AreaMinima - 1e-9;
}

void CalcolaTaglioLimiteCalcestruzzo(float& risultato, float fctd, float b, float d) { risultato = fctd * b * d; }

int ProgettaArmaturaDiagonaleTraveAccoppiamento(const TInpTaglioTraveAcc& in, TDatiOutTraveAcc& out)
{
    out = {};
    out.VEd = in.VEd;
    const float phiL = std::max(in.DiamLong1, in.DiamLong2);
    const float phiW = 10;
    int phi = std::max<int>(10, in.DiamMinDiag);
    int t = 2, u = 0;
    TGeometriaAcc g = GeometriaDiagonaliAcc(in, phi, phiL, phiW);
    StaffeGabbiaAcc(in, phi, g.s, g.hc, out.DiamStaffe1, out.PassoStaffe1);
    out.DiamStaffe2 = 10;
    out.PassoStaffe2 = 10;
    auto areaGabbia = [&]() { return 2 * (t + u) * std::numbers::pi * (phi / 20.0) * (phi / 20.0); };
    while (g.codice == 0 && areaGabbia() < g.AsRich) {
        if (t < g.tmax)
            ++t;
        else if (u < g.umax)
            ++u;
        else if (phi < in.DiamMaxDiag) {
            phi += 2;
            t = 2;
            u = 0;
            g = GeometriaDiagonaliAcc(in, phi, phiL, phiW);
            // The recomputed hoops follow the bars they hold now.
            StaffeGabbiaAcc(in, phi, g.s, g.hc, out.DiamStaffe2, out.PassoStaffe2);
        } else
            break;
    }
    // The second set always holds the hoops of the bars the cages hold, as
    // the sheet and the viewer read it: with the first diameter kept those
    // are the first set's (left at 10 every 10 cm it drew the cages' hoops
    // wider apart than s/3 or 6φ asks under Eurocode 8).
    if (phi == std::max<int>(10, in.DiamMinDiag)) {
        out.DiamStaffe2 = out.DiamStaffe1;
        out.PassoStaffe2 = out.PassoStaffe1;
    }
    out.CodiceGeometria = g.codice;
    out.LarghezzaGabbia = g.s;
    out.AltezzaGabbia = g.hc;
    out.SenoInclinazione = g.seno;
    out.InclinazioneGradi = static_cast<float>(std::asin(std::clamp(g.seno, 0.0f, 1.0f)) * 180.0 / std::numbers::pi);
    out.AreaGabbia = static_cast<float>(areaGabbia());
    out.BarreGabbia = static_cast<uint8_t>(2 * (t + u));
    out.BarreRiga = static_cast<uint8_t>(t);
    out.BarreLato = static_cast<uint8_t>(u);
    out.DiamDiag = static_cast<uint8_t>(phi);
    CalcolaTaglioResistenteDiagonali(out.AreaGabbia, out.VRd, in.fydDiag, g.seno);
    out.Rapporto = in.VEd == 0 ? 100.0f : out.VRd / in.VEd;
    const float smin = InterferroDiagonaliAcc(phi);
    if (g.s / (t - 1) < smin || g.hc / (u + 1) < smin)
        out.CodiceGeometria = CodiceVerifica::IncompatibilitaGeometrica;
    if (out.Rapporto < 1)
        out.CodiceVerifica = CodiceVerifica::TaglioTraveAccoppiamento;
    float Vc = 0;
    CalcolaTaglioLimiteCalcestruzzo(Vc, in.fctd, in.B, in.H - (phiW / 10 + in.Copriferro + phiL / 20));
    out.CodiceTipologia = Vc >= in.VEd || in.L >= 3 * in.H ? CodiceVerifica::TraveNonDiAccoppiamento : 0;
    return 0;
}

} // namespace checks
