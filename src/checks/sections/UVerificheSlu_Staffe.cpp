// Stirrup layout of a section and the confinement of column critical regions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using vantor::Matematica::confrS;

// Collects the hoops of one section. Coordinates start at the corner of the stirrup centreline, at
// distance c from both faces, so an outer side runs from 0 to D - 2c. Serie reads Ds, Df, c and A,
// which must therefore be set before it is called.
struct TLayout {
    std::vector<vantor::TVetPointS> Staffe;
    float Ds = 0, Df = 0, c = 0; // stirrup and bar diameters, c' = cover + Ds/2
    bool A = true;               // angle group 0/180/360

    // Corners run counterclockwise from (x0, y0) when x1 > x0 and y1 > y0. Four points mean a
    // rectangular hoop, as opposed to the single point stored for a circular one.
    void Staffa(double x0, double x1, double y0, double y1)
    {
        const auto f = [](double v) { return static_cast<float>(v); };
        Staffe.push_back({{f(x0), f(y0)}, {f(x1), f(y0)}, {f(x1), f(y1)}, {f(x0), f(y1)}});
    }
    // Inner hoops over a part of thickness d: legs at x (gambeX) or at y,
    // the other sides over lo..hi.
    void Serie(double d, int n, double offset, bool gambeX, double lo, double hi, int numero = -1)
    {
        // The outer hoop already supplies two legs, so fewer than three asks for nothing more.
        if (n < 3)
            return;
        // Each inner hoop adds two legs; the division rounds down, so 4 and 5 legs both give one
        // hoop. A caller can pass numero to set the count itself.
        if (numero < 0)
            numero = (n - 2) / 2;
        // In group A the spacing is taken between bar axes and each hoop wraps a pair of bars, so
        // its far leg moves out by one stirrup plus one bar diameter. With d = 400, c = 34, Ds =
        // 8, Df = 16 and n = 4, s = 308 / 3 = 102.67 and the legs fall at 102.67 and 229.33. In
        // the other group they fall at 110.67 and 221.33.
        const double extra = A ? Ds + Df : 0.0;
        const double s = (d - 2.0 * c - extra) / (n - 1);
        for (int k = 1; k <= numero; ++k) {
            // Takes the inner positions in pairs, 1-2, 3-4 and so on, leaving position 0 to the
            // outer hoop.
            const int g = 2 * k - 1;
            const double p0 = offset + g * s;
            const double p1 = offset + (g + 1) * s + extra;
            if (gambeX)
                Staffa(p0, p1, lo, hi);
            else
                Staffa(lo, hi, p0, p1);
        }
    }
};

double Alfa(char forma, double s, double d1, double d2, double sumB2)
{
    if (FormaSezione(forma) == TFormaSezione::Circolare)
        return std::pow(1.0 - s / (2.0 * d1), 2);
    return (1.0 - sumB2 / (6.0 * d1 * d2)) * (1.0 - s / (2.0 * d1)) * (1.0 - s / (2.0 * d2));
}

// d1 x d2 is the core of the part with thickness t1 over the full height, and d3 x d4 that of the
// part with thickness t2 over the full width. Both share the same sum of squared bar distances.
struct TMisureConfinamento {
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0, t1 = 0, t2 = 0, sumB2 = 0;
    double Alfa1(char forma, double s) const { return Alfa(forma, s, d1, d2, sumB2); }
    double Alfa2(char forma, double s) const
    {
        return FormaSezione(forma) == TFormaSezione::Circolare ? Alfa(forma, s, d1, d1, sumB2) : Alfa(forma, s, d3, d4, sumB2);
    }
};

TMisureConfinamento MisureConfinamento(char forma, const TVettS& dim, float fiW, float fiL, const TVettS& bi)
{
    // Zeros matter here: an unmatched shape leaves these values alone, the core sides then come
    // out as -2a, and VerificaStaffeConfinamento rejects them.
    float t1 = 0, t2 = 0, h = 0, b = 0;
    SpessoriMinimiSezione(dim, forma, t1, t2);
    DimensioniIngombroSezione(dim, forma, h, b);
    const double a = DistanzaAsseFerriSezione(dim, fiL, fiW);
    TMisureConfinamento m;
    for (float x : bi)
        m.sumB2 += static_cast<double>(x) * x;
    m.t1 = t1;
    m.t2 = t2;
    // Core sides run between bar axes, not stirrup axes. A 300 x 500 rectangle with a = 46 gives
    // d1 = 208 and d2 = 408, with d3 and d4 the same pair reversed, so both effectiveness factors
    // coincide.
    m.d1 = t1 - 2 * a;
    m.d2 = h - 2 * a;
    m.d3 = t2 - 2 * a;
    m.d4 = b - 2 * a;
    return m;
}

} // namespace

// Builds the layout aside and writes to staffe only at the end, so an unsupported angle or shape
// leaves the previous content untouched. Foundation tees have no case here;
// NormalizzaSezioneElemento is what turns them into a rectangle or a tee.
void CalcolaStaffeSezione(int numBracciX, int numBracciY, int angolo, float diamStaffa, float diamFerro, char forma,
                          const TVettS& dimensioni, TStaffe& staffe)
{
    numBracciX = std::max(numBracciX, 2);
    numBracciY = std::max(numBracciY, 2);
    TVettS d = dimensioni;
    if (d.empty())
        throw vantor::ERangeError("dimensioni della sezione");
    // On this private copy the cover grows to reach the stirrup centreline: 30 with an 8 stirrup
    // becomes 34, which is then used as c.
    d.back() += diamStaffa / 2.0f;
    TLayout l;
    l.Ds = diamStaffa;
    l.Df = diamFerro;
    l.c = d.back();
    const double c2 = 2.0 * l.c;
    const bool gA = angolo == 0 || angolo == 180 || angolo == 360;
    const bool gB = angolo == 90 || angolo == 270;
    l.A = gA;
    auto D = [&](std::size_t i) { return static_cast<double>(Dim(d, i)); };
    switch (FormaSezione(forma)) {
    case TFormaSezione::Circolare: {
        // A circular hoop is stored as one point whose two coordinates both equal the centreline
        // radius: diameter 500 with c = 34 gives (216, 216).
        const float R = static_cast<float>((D(0) - c2) / 2.0);
        l.Staffe.push_back({{R, R}});
        break;
    }
    case TFormaSezione::Rettangolare:
        // numBracciY sets the legs placed along x and numBracciX those placed along y. In the
        // 90/270 group the two section sides swap axes, but the leg counts keep their drawing
        // axes.
        if (gA) {
            l.Staffa(0, D(0) - c2, 0, D(1) - c2);
            l.Serie(D(0), numBracciY, 0, true, 0, D(1) - c2);
            l.Serie(D(1), numBracciX, 0, false, 0, D(0) - c2);
        } else if (gB) {
            l.Staffa(0, D(1) - c2, 0, D(0) - c2);
            l.Serie(D(1), numBracciY, 0, true, 0, D(0) - c2);
            l.Serie(D(0), numBracciX, 0, false, 0, D(1) - c2);
        } else {
            return;
        }
        break;
    case TFormaSezione::aT: {
        const double Bp = D(0) + D(1) + D(2), Hp = D(3) + D(4);
        if (gA) {
            // aL is the overhang left of the web and aM the height at which the flange starts. For
            // {300, 200, 100, 150, 450} at 0 degrees they are 200 and 450; at 180 the other
            // overhang comes to the left and the flange sits at the bottom, giving 100 and 0.
            const double aL = angolo == 180 ? D(2) : D(1);
            const double aM = angolo == 180 ? 0.0 : D(4);
            l.Staffa(aL, aL + D(0) - c2, 0, Hp - c2);
            l.Staffa(0, Bp - c2, aM, aM + D(3) - c2);
            l.Serie(D(0), numBracciY, aL, true, 0, Hp - c2);
            l.Serie(D(3), numBracciX, aM, false, 0, Bp - c2);
        } else if (gB) {
            const double aM = angolo == 90 ? D(1) : D(2);
            l.Staffa(D(4), D(4) + D(3) - c2, 0, Bp - c2);
            l.Staffa(0, Hp - c2, aM, aM + D(0) - c2);
            l.Serie(D(3), numBracciY, D(4), true, 0, Bp - c2);
            l.Serie(D(0), numBracciX, aM, false, 0, Hp - c2);
        } else {
            return;
        }
        break;
    }
    case TFormaSezione::DoppioT: {
        const double Hp = D(5) + D(6) + D(7);
        if (gA) {
            const bool mezzo = angolo == 180;
            const double sSup = mezzo ? D(2) : D(1), sInf = mezzo ? D(4) : D(3);
            // The web is shifted by the larger left overhang so that the wider flange starts at x
            // = 0 and nothing goes negative. Overhangs of 200 and 100 give aL = 200, xTop = 0 and
            // xBot = 100.
            const double aL = std::max(sSup, sInf);
            // Top flange (bw + bt1 + bt2, thickness [5]) and bottom flange
            // (bw + bb1 + bb2, thickness [7]); at 180 the bottom one is above.
            const double xTop = aL - sSup, xBot = aL - sInf;
            const double wTop = D(0) + D(1) + D(2), wBot = D(0) + D(3) + D(4);
            double xU, wU, yU, tU, xL, wL, yL, tL;
            if (!mezzo) {
                xU = xTop, wU = wTop, yU = D(6) + D(7), tU = D(5);
                xL = xBot, wL = wBot, yL = 0, tL = D(7);
            } else {
                xU = xBot, wU = wBot, yU = D(5) + D(6), tU = D(7);
                xL = xTop, wL = wTop, yL = 0, tL = D(5);
            }
            l.Staffa(xU, xU + wU - c2, yU, yU + tU - c2);
            l.Staffa(aL, aL + D(0) - c2, 0, Hp - c2);
            l.Staffa(xL, xL + wL - c2, yL, yL + tL - c2);
            l.Serie(D(0), numBracciY, aL, true, 0, Hp - c2);
            l.Serie(D(5), numBracciX, yU, false, xU, xU + wU - c2);
            l.Serie(D(7), numBracciX, yL, false, xL, xL + wL - c2);
        } else if (gB) {
            const double aL = angolo == 90 ? D(6) + D(5) : D(6) + D(7);
            const double aM = angolo == 90 ? D(1) : D(2);
            l.Staffa(0, D(5) - c2, 0, D(0) + D(1) + D(2) - c2);
            l.Staffa(0, Hp - c2, aM, aM + D(0) - c2);
            l.Staffa(aL, aL + D(7) - c2, 0, D(0) + D(3) + D(4) - c2);
            const int n = numBracciY;
            if (n >= 3) {
                const int secondo = (n - 2) / 2;
                l.Serie(D(5), n, 0, true, 0, D(0) + D(1) + D(2) - c2, (n - 2) - secondo);
                l.Serie(D(7), n, aL, true, 0, D(0) + D(3) + D(4) - c2, secondo);
            }
            l.Serie(D(0), numBracciX, aM, false, 0, Hp - c2);
        } else {
            return;
        }
        break;
    }
    case TFormaSezione::aCroce: {
        const double Bp = D(0) + D(1) + D(2), Hp = D(3) + D(4) + D(5);
        if (gA) {
            // At 180 degrees the left and right overhangs trade places, and so do the upper and
            // lower arms: the lower arm, which sets the height of the horizontal hoop, is [5] at 0
            // degrees and [3] at 180.
            const double aL = angolo == 180 ? D(2) : D(1);
            const double aM = angolo == 180 ? D(3) : D(5);
            l.Staffa(aL, aL + D(0) - c2, 0, Hp - c2);
            l.Staffa(0, Bp - c2, aM, aM + D(4) - c2);
            l.Serie(D(0), numBracciY, aL, true, 0, Hp - c2);
            l.Serie(D(4), numBracciX, aM, false, 0, Bp - c2);
        } else if (gB) {
            const double aL = angolo == 90 ? D(3) : D(5);
            const double aM = angolo == 90 ? D(1) : D(2);
            l.Staffa(aL, aL + D(4) - c2, 0, Bp - c2);
            l.Staffa(0, Hp - c2, aM, aM + D(0) - c2);
            l.Serie(D(4), numBracciY, aL, true, 0, Bp - c2);
            l.Serie(D(0), numBracciX, aM, false, 0, Hp - c2);
        } else {
            return;
        }
        break;
    }
    default:
        return;
    }
    // The count is stored in eight bits, so a larger one would wrap. Checking before either field
    // is written keeps count and coordinates consistent.
    if (l.Staffe.size() > 255)
        throw vantor::EIntOverflow("numero di staffe della sezione");
    // The size must be read before the move, which gives the vector's content away.
    staffe.nStaffeSezione = static_cast<uint8_t>(l.Staffe.size());
    staffe.CoordinateStaffe = std::move(l.Staffe);
}

void CalcolaPressioneConfinamento(char forma, int bracciA, int bracciB, float fyd, float fiW, float fiL, float s,
                                  const TVettS& dim, const TVettS& bi, float& pressione)
{
    const TMisureConfinamento m = MisureConfinamento(forma, dim, fiW, fiL, bi);
    const double Aphi = std::numbers::pi * fiW * fiW / 4.0;
    const double a1 = m.Alfa1(forma, s);
    if (FormaSezione(forma) == TFormaSezione::Circolare) {
        pressione = static_cast<float>(2.0 * a1 * Aphi * fyd / (2.0 * m.d1 * s));
        return;
    }
    // Each direction has its own pressure from its own legs and core side; their geometric mean is
    // reduced by the smaller effectiveness. Two legs of 8 with fyd = 391, d1 = 208 and s = 100
    // give 1.89; four legs over d3 = 408 give 1.93, so the mean is 1.91. The core sides and s are
    // divisors and must be positive.
    const double p1 = Aphi * bracciA * fyd / (m.d1 * s);
    const double p2 = Aphi * bracciB * fyd / (m.d3 * s);
    pressione = static_cast<float>(std::sqrt(p1 * p2) * std::min(a1, m.Alfa2(forma, s)));
}

void VerificaStaffeConfinamento(uint8_t altaDuttilita, char forma, int bracciA, float fcd, float fyd, float Es,
                                float fiW, float fiL, float Lz, float T1dir1, float T1dir2, float TCdir1,
                                float TCdir2, float q0dir1, float q0dir2, float NEd, float s0, float deltaS,
                                float smin, int bracciB, const TVettS& dim, const TVettS& bi, float& s,
                                TVerificaDuttilita& ris)
{
    const TMisureConfinamento m = MisureConfinamento(forma, dim, fiW, fiL, bi);
    const double Aphi = std::numbers::pi * fiW * fiW / 4.0;
    s = s0;
    const float riservato = ris.Riservato; // a field this check does not write
    ris = TVerificaDuttilita{};
    ris.Riservato = riservato;
    ris.Eseguita = 1;
    // Data with which the rule has no meaning (no core, no strength, no
    // spacing): the check is not satisfied, and no value is made up.
    if (!(m.d1 > 0.0) || !(m.d3 > 0.0) || !(m.d2 > 0.0) || !(m.d4 > 0.0) || !(fcd > 0.0f) || !(fyd > 0.0f) ||
        !(Es > 0.0f) || !(s0 > 0.0f) || !(fiW > 0.0f)) {
        // The negated tests also bring NaN data here. By now s already equals s0, so the caller
        // gets its starting spacing back with a failed check.
        ris.Codice = CodiceVerifica::Duttilita;
        return;
    }
    float p = 0, Ak = 0, uk = 0, A = 0, u = 0, Lst = 0;
    GeometriaTorsioneSezione(forma, dim, p, Ak, uk, A, u);
    LunghezzaStaffeSezione(forma, dim, bracciA, bracciB, Lst);
    if (!(Ak > 0.0f) || !(A > 0.0f)) {
        ris.Codice = CodiceVerifica::Duttilita;
        return;
    }
    // Curvature ductility demand from q0 and the period. The two branches meet at T1 = TC: q0 = 3
    // gives 6 there, and rises to 10.8 when T1 is half of TC.
    auto mu = [](double T1, double TC, double q0) {
        if (confrS(T1, TC, 3) >= 0)
            return 1.2 * (2.0 * q0 - 1.0);
        return 1.2 * (1.0 + 2.0 * (q0 - 1.0) * TC / T1);
    };
    const double mu1 = mu(T1dir1, TCdir1, q0dir1);
    const double mu2 = mu(T1dir2, TCdir2, q0dir2);
    // Compression is positive. Zero or tensile axial force gives nuD = 0, which leaves both
    // requirements at -0.035.
    const double nuD = confrS(NEd, 0.0, 2) > 0 ? NEd / (A * fcd) : 0.0;
    const double eps = fyd / Es;
    double omega = 0, a1 = 0, a2 = 0, r1 = 0, r2 = 0, R1 = 0, R2 = 0;
    bool soddisfatta = false;
    // Every failing step lowers s by deltaS toward smin, so the loop ends;
    // the count bound guards a zero or negative step.
    for (int k = 0; k < 100000; ++k) {
        // The volumetric ratio of the zone: Lz cancels out.
        omega = std::max(Aphi * Lst / (static_cast<double>(Ak) * s) * fyd / fcd, 0.08);
        // The higher ductility class raises the floor on omega from 0.08 to 0.12, whatever the
        // stirrups provide.
        if (altaDuttilita == 1)
            omega = std::max(omega, 0.12);
        a1 = m.Alfa1(forma, s);
        a2 = m.Alfa2(forma, s);
        const double d3 = FormaSezione(forma) == TFormaSezione::Circolare ? m.d1 : m.d3;
        // The ductilities are crossed on purpose of the pairing used below: mu2 goes with t1/d1
        // and mu1 with t2/d3. With ductility 6, nuD = 0.4, eps = 0.00196 and t1/d1 = 300/208 the
        // requirement is 0.2035 - 0.035 = 0.1685.
        R1 = 30.0 * mu2 * nuD * eps * m.t1 / m.d1 - 0.035;
        R2 = 30.0 * mu1 * nuD * eps * m.t2 / d3 - 0.035;
        r1 = a1 * omega / R1;
        r2 = a2 * omega / R2;
        // A negative ratio comes from a negative requirement, meaning that direction asks for
        // nothing. The huge value keeps it from being picked as the governing one.
        if (confrS(r1, 0.0, 3) < 0)
            r1 = std::numeric_limits<float>::max();
        if (confrS(r2, 0.0, 3) < 0)
            r2 = std::numeric_limits<float>::max();
        // Compares products rather than ratios, so a negative requirement passes directly without
        // depending on the sign of a quotient.
        if (confrS(a1 * omega, R1, 5) >= 0 && confrS(a2 * omega, R2, 5) >= 0) {
            soddisfatta = true;
            break;
        }
        s -= deltaS;
        // Undoes a step that went below smin, so s stays the last spacing tried and matches the
        // omega and factors reported. From 200 by 50 with smin 100 it tries 200, 150 and 100. A
        // step that is not positive stops after the first try.
        if (!(deltaS > 0.0f) || confrS(s, smin, 2) < 0) {
            s += deltaS;
            break;
        }
    }
    // The direction with the smaller ratio governs, and a tie goes to the second. The ductility
    // picked below must follow the same pairing as in the loop, mu1 with r2 and mu2 with r1, or
    // the reported requirement would not belong to the reported sides.
    const bool dir1 = confrS(r1, r2, 3) < 0;
    const double alfa = dir1 ? a1 : a2;
    const double bc = dir1 ? m.t1 : m.t2;
    const double b0 = dir1 ? m.d1 : (FormaSezione(forma) == TFormaSezione::Circolare ? m.d1 : m.d3);
    const double piccolo = std::min(r1, r2);
    const double muFi = confrS(piccolo, r2, 3) == 0 ? mu1 : mu2;
    const double richiesto = 30.0 * muFi * nuD * eps * bc / b0 - 0.035;
    ris.Eseguita = 1;
    ris.Alfa = static_cast<float>(alfa);
    ris.OmegaWd = static_cast<float>(omega);
    ris.MuFi = static_cast<float>(muFi);
    ris.NuD = static_cast<float>(nuD);
    ris.EpsSyd = static_cast<float>(eps);
    ris.Bc = static_cast<float>(bc);
    ris.B0 = static_cast<float>(b0);
    ris.AlfaOmega = static_cast<float>(alfa * omega);
    ris.Richiesto = static_cast<float>(richiesto);
    // For a positive requirement this is simply supplied over required. For a negative one the
    // shift keeps the ratio meaningful: 0.05 against -0.035 gives 0.085 / 0.035 = 2.43, above 1 as
    // a satisfied check should be.
    ris.Rapporto = static_cast<float>(std::fabs((alfa * omega - std::min(0.0, richiesto)) / richiesto));
    ris.Soddisfatta = soddisfatta ? 1 : 0;
    ris.Codice = soddisfatta ? CodiceVerifica::Ok : CodiceVerifica::Duttilita;
}

} // namespace checks
