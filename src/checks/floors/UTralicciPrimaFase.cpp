/*
 * Checks a lattice girder that carries the fresh floor alone between temporary props. The main
 * routine validates the geometry, builds the line load on one girder, solves a continuous beam
 * twice (design load for forces, characteristic load for deflection) and turns moments and shear
 * into bar forces through the lever arm. Each force is compared with a yield or buckling
 * resistance; ratios below 1 set outcome codes, and the smallest ratio is the result. Lengths are
 * in cm and forces in daN, but bar diameters come in mm and are converted in the helpers.
 */
#include "checks/floors/UTralicciPrimaFase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace checkdata {

namespace {

constexpr double PesoCalcestruzzoFresco = 2500e-6; // daN/cm³ (25 kN/m³, EN 1991-1-1 Tab. A.1)
constexpr double GammaGFase1 = 1.3, GammaQFase1 = 1.5;
constexpr double PuntiFrecciaTF1 = 200; // points per span where the deflection is sampled

// The divisor 400 joins the 4 of the circle's area with the 100 mm² in a cm²: a 12 mm bar gives
// 1.131 cm².
double AreaBarraTF1(double phi) { return M_PI * phi * phi / 400.0; } // mm -> cm²
double InerziaBarraTF1(double phi) { return M_PI * std::pow(phi / 10.0, 4) / 64.0; } // mm -> cm⁴

// Ratio resistance / demand; a check without demand does not govern.
double RapportoTF1(double resistenza, double domanda)
{
    // Infinity drops out of the later minimum and never compares below 1, so a missing demand
    // neither governs nor sets a code.
    return domanda > 0 ? resistenza / domanda : std::numeric_limits<double>::infinity();
}

} // namespace

TTraveContinuaUniforme RisolviTraveContinuaUniforme(int campate, double a, double q, double EI)
{
    TTraveContinuaUniforme r;
    // Written as a negation so that a NaN span is refused too; the result then stays all zeros.
    if (campate < 1 || !(a > 0))
        return r;
    // Support moments (sagging positive) by the three-moment equation of
    // equal spans: M(i-1) + 4 M(i) + M(i+1) = -q a² / 2, the end supports
    // free of moment; solved by elimination along the tridiagonal system.
    const int n = campate;
    std::vector<double> M(static_cast<std::size_t>(n + 1), 0.0);
    if (n >= 2) {
        const int k = n - 1;
        std::vector<double> c(static_cast<std::size_t>(k), 0.0), d(static_cast<std::size_t>(k), 0.0);
        const double rhs = -q * a * a / 2;
        // The off-diagonal terms are 1, so the pivot starts at 4 and stays above 3.7: no pivoting
        // is needed. Two spans of 200 under q = 1 have one unknown: -20000 / 4 = -5000, that is
        // -qa²/8.
        for (int i = 0; i < k; ++i) {
            const double den = 4.0 - (i > 0 ? c[static_cast<std::size_t>(i - 1)] : 0.0);
            c[static_cast<std::size_t>(i)] = 1.0 / den;
            d[static_cast<std::size_t>(i)] = (rhs - (i > 0 ? d[static_cast<std::size_t>(i - 1)] : 0.0)) / den;
        }
        // Unknown i is the moment at support i + 1, because the two end supports are not unknowns
        // and keep their 0.
        for (int i = k - 1; i >= 0; --i)
            M[static_cast<std::size_t>(i + 1)] =
                d[static_cast<std::size_t>(i)] - (i + 1 < k ? c[static_cast<std::size_t>(i)] * M[static_cast<std::size_t>(i + 2)] : 0.0);
    }
    for (int j = 0; j < n; ++j) {
        const double Ml = M[static_cast<std::size_t>(j)], Mr = M[static_cast<std::size_t>(j + 1)];
        r.MAppoggio = std::max({r.MAppoggio, -Ml, -Mr});
        const double dV = (Mr - Ml) / a;
        // Both ends of the span are tried, since unequal end moments raise the shear at one and
        // lower it at the other. In the example above this gives 100 + 25 = 125.
        r.V = std::max({r.V, std::fabs(q * a / 2 + dV), std::fabs(-q * a / 2 + dV)});
        // Largest sagging moment where the shear vanishes inside the span.
        if (q > 0) {
            // First span of the example: x = 100 - 5000 / 200 = 75, and the moment there is 4687.5
            // - 1875 = 2812.5.
            const double x = std::clamp(a / 2 + (Mr - Ml) / (q * a), 0.0, a);
            r.MCampata = std::max(r.MCampata, q * x * (a - x) / 2 + Ml * (1 - x / a) + Mr * x / a);
        }
        if (EI > 0)
            for (int p = 1; p < PuntiFrecciaTF1; ++p) {
                const double x = a * p / PuntiFrecciaTF1;
                // Superposes the simply supported deflection under q and the effect of the two end
                // moments; hogging moments are negative and reduce it. Upward values are ignored,
                // as the maximum starts from 0.
                const double w = q * x * (a * a * a - 2 * a * x * x + x * x * x) / (24 * EI) +
                                 (Ml * x * (a - x) * (2 * a - x) + Mr * x * (a * a - x * x)) / (6 * EI * a);
                r.Freccia = std::max(r.Freccia, w);
            }
    }
    return r;
}

double ResistenzaInstabilitaBarra(double phi, double L, double fyk, double E, double gamma)
{
    const double A = AreaBarraTF1(phi);
    if (!(A > 0) || !(gamma > 0))
        return 0;
    double chi = 1;
    // With zero length chi stays 1 and the bar keeps its full yield resistance. A 12 mm bar over
    // 20 cm, with fyk 4500 and E 2100000, has slenderness 0.98 and chi about 0.55.
    if (L > 0 && E > 0) {
        const double Ncr = M_PI * M_PI * E * InerziaBarraTF1(phi) / (L * L);
        const double lam = std::sqrt(A * fyk / Ncr);
        if (lam > 0.2) {
            constexpr double alfaCurvaC = 0.49; // EN 1993-1-1 Tab. 6.1 / 6.2: solid sections, curve c
            const double Phi = 0.5 * (1 + alfaCurvaC * (lam - 0.2) + lam * lam);
            chi = std::min(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lam * lam)));
        }
    }
    return chi * A * fyk / gamma;
}

TVerificaPrimaFaseTraliccio VerificaPrimaFaseTraliccio(TSolTraliccio& t, double luce, double pesoProprio,
                                                       const vantor2::TMaterAcciaioArmature& acciaio)
{
    TVerificaPrimaFaseTraliccio r;
    const auto& g = t.SolTraliccioDati;
    // An alias into r.Esito, which is copied to the working record on both exits; a code set after
    // that copy would not reach it.
    auto& cod = r.Esito.CodError;
    r.Luce = luce;
    const double fyk = acciaio.fyk;
    const double gs = acciaio.GammaS > 0 ? acciaio.GammaS : 1.15;
    const double E = acciaio.Es > 0 ? acciaio.Es : 2100000.0;
    const double alfa = g.AlfaTral;
    // Half of each diameter, converted from mm to cm: Htral = 20 with 12 and 8 mm bars gives 19 cm
    // between the chord axes.
    r.z = g.Htral - (g.FiLongSupTral + g.FiLongInfTral) / 20.0;
    const bool geometriaOk = std::isfinite(luce) && luce > 0 && fyk > 0 && g.NumTral >= 1 && g.FiLongSupTral > 0 &&
                             g.FiLongInfTral > 0 && g.FiTral > 0 && std::isfinite(alfa) && alfa > 0 &&
                             alfa <= M_PI / 2 + 1e-6 && r.z > 0 && g.Lup > 0 && g.Btral > 0 &&
                             std::isfinite(pesoProprio) && pesoProprio >= 0 && g.Hfondello >= 0 &&
                             g.Hfondello < g.Hp + g.Hs;
    if (!geometriaOk) {
        cod.CodErrGeometria = CodFase1Geometria;
        r.Cs = 0;
        t.SolTraliccioDatiOut = r.Esito;
        return r;
    }
    const int campate = g.NumPuntelli + 1;
    r.Interasse = luce / campate;

    // Loads of one rib (daN/cm), then of one girder.
    const double bo = g.NumTral * g.Btral;
    const double base = PesoCalcestruzzoFresco * bo * g.Hfondello;
    const double calcestruzzo = PesoCalcestruzzoFresco * (bo * std::max(0.0, static_cast<double>(g.Hp) - g.Hfondello) + g.Lup * g.Hs);
    // daN/m² times a width in cm needs 1e-4 to become daN/cm: 300 over 50 cm is 1.5. With a base
    // of 0.12 that leaves 1.38 for the fresh part, unless the concrete alone weighs more.
    const double tipo = pesoProprio * g.Lup * 1e-4;
    const double fresco = std::max(tipo - base, calcestruzzo);
    r.gPermanente = base / g.NumTral;
    r.gFresco = fresco / g.NumTral;
    r.qCantiere = g.SovraccPermFase1 * g.Lup * 1e-4 / g.NumTral;
    r.qk = r.gPermanente + r.gFresco + r.qCantiere;
    r.qd = GammaGFase1 * r.gPermanente + GammaQFase1 * (r.gFresco + r.qCantiere);

    // Chords and diagonals.
    const double Asup = AreaBarraTF1(g.FiLongSupTral);
    const bool conBase = g.Hfondello > 0;
    const double Ainf = 2 * AreaBarraTF1(g.FiLongInfTral) + (conBase ? g.NumFi * AreaBarraTF1(g.FiLonginf) : 0.0);
    const double Jcorr = Asup * Ainf * r.z * r.z / (Asup + Ainf);
    const double bt = std::max(0.0, g.Btral - 2.0 * g.Cop);
    r.PassoNodi = 2 * r.z / std::tan(alfa);
    // Vertical diagonals make the node spacing vanish, or turn slightly negative within the angle
    // tolerance; 0 then means no buckling reduction for the chords.
    if (!(r.PassoNodi > 1e-9))
        r.PassoNodi = 0;
    r.LDiagonale = std::sqrt(std::pow(r.z / std::sin(alfa), 2) + bt * bt / 4);

    // EI = 0 skips the deflection here; the second solution is used for nothing but its
    // deflection.
    const auto dis = RisolviTraveContinuaUniforme(campate, r.Interasse, r.qd, 0);
    const auto car = RisolviTraveContinuaUniforme(campate, r.Interasse, r.qk, E * Jcorr);
    r.MCampata = dis.MCampata;
    r.MAppoggio = dis.MAppoggio;
    r.V = dis.V;
    r.Freccia = car.Freccia;
    r.FrecciaLim = r.Interasse / RapportoFrecciaFase1;

    const double fyd = fyk / gs;
    r.NSup = r.MCampata / r.z;
    r.NbRdSup = ResistenzaInstabilitaBarra(g.FiLongSupTral, r.PassoNodi, fyk, E, gs);
    r.NtSup = r.MAppoggio / r.z;
    r.NtRdSup = Asup * fyd;
    r.NInf = r.MCampata / r.z;
    r.NtRdInf = Ainf * fyd;
    r.NcInf = r.MAppoggio / r.z;
    r.NcRdInf = conBase ? Ainf * fyd : 2 * ResistenzaInstabilitaBarra(g.FiLongInfTral, r.PassoNodi, fyk, E, gs);
    // Each of the two web planes takes V / 2, and the ratio of diagonal length to z turns that
    // vertical share into axial force.
    r.NDiag = r.V * r.LDiagonale / (2 * r.z);
    r.NbRdDiag = ResistenzaInstabilitaBarra(g.FiTral, r.LDiagonale, fyk, E, gs);

    const double sSup = RapportoTF1(r.NbRdSup, r.NSup), sTSup = RapportoTF1(r.NtRdSup, r.NtSup);
    const double sInf = RapportoTF1(r.NtRdInf, r.NInf), sCInf = RapportoTF1(r.NcRdInf, r.NcInf);
    const double sDiag = RapportoTF1(r.NbRdDiag, r.NDiag), sFr = RapportoTF1(r.FrecciaLim, r.Freccia);
    if (sTSup < 1 || sInf < 1 || (conBase && sCInf < 1))
        cod.CodErrResitenzaSlu = CodFase1Resistenza;
    // Compression in the bottom chord counts as buckling only without a base; with one it falls
    // under strength above. The codes sit in separate fields, so several can be set together.
    if (sSup < 1 || (!conBase && sCInf < 1))
        cod.CodErrAutoportanza = CodFase1Autoportanza;
    if (sDiag < 1)
        cod.CodErrTaglio = CodFase1Taglio;
    if (sFr < 1)
        cod.CodErrDeform = CodFase1Freccia;
    r.Cs = std::min({sSup, sTSup, sInf, sCInf, sDiag, sFr});
    // Reached when no check had any demand; 100 replaces infinity, so the stored ratio is a finite
    // number.
    if (!std::isfinite(r.Cs))
        r.Cs = 100;
    t.SolTraliccioDatiOut = r.Esito;
    return r;
}

} // namespace checkdata
