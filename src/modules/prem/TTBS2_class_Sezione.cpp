// The cross-section of a TBS span: where each element kind's bars stand,
// circular bars touching (chord and lattice axes set from the sum of their
// radii, stirrups around the chords, connector bars against the lattice).
#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/vantor/Errori.h"

namespace prem {

namespace {

using vantor::TPoint3DS;

// Section points lie in the y, z plane, so x is zero throughout.
TPoint3DS P(float y, float z) { return {0, y, z}; }

// Element i by reference, with an ERangeError past the end. It guards positions whose index comes
// from the bar counts in the geometry.
template <class V>
auto& Riga(V& v, std::size_t i)
{
    if (i >= v.size())
        throw vantor::ERangeError("riga " + std::to_string(i) + " della sezione");
    return v[i];
}

// The slope dz/dy of the line that passes the circle (y1, z1) of radius r1
// with its centre on the right and the circle (y2, z2) of radius r2 with
// its centre on the left: at the level z1 the line lies r1 sqrt(1 + 1/t^2)
// left of the first centre, at z2 r2 sqrt(1 + 1/t^2) right of the second.
double PendenzaTangenteInterna(double y1, double z1, double y2, double z2, double r1, double r2)
{
    // The distance y0 is made up of r1 sqrt(1 + u^2), the line's own run dz u, and r2 sqrt(1 +
    // u^2). Squaring gives the quadratic below and may add a false root. With dz = 40, y0 = 40 and
    // a = 8 the roots are 0.75 and 1.333; 30 + 10 = 40 confirms the first, so the slope is 1.333.
    const double dz = z2 - z1, y0 = y2 - y1, a = r1 + r2;
    // u = 1/t solves dz u + a sqrt(1 + u^2) = y0.
    const double A = a * a - dz * dz, Bq = 2 * y0 * dz, C = a * a - y0 * y0;
    std::vector<double> radici;
    // When a equals the height difference the quadratic term vanishes and dividing by 2 A would
    // fail, so the linear equation is solved instead.
    if (std::fabs(A) < 1e-12) {
        if (Bq != 0)
            radici.push_back(-C / Bq);
    } else {
        // This equals 4 a^2 (y0^2 + dz^2 - a^2), so it is negative just when the two centres are
        // closer than the sum of the radii.
        const double d = Bq * Bq - 4 * A * C;
        if (d < 0)
            throw vantor::EInvalidOp("reticolare: correnti sovrapposti nella sezione");
        radici.push_back((-Bq + std::sqrt(d)) / (2 * A));
        radici.push_back((-Bq - std::sqrt(d)) / (2 * A));
    }
    double migliore = 0, scarto = 1e300;
    // Each root is put back into the unsquared equation, and the positive one with the smallest
    // error wins. A false root that is the sole positive one is refused by the tolerance test
    // after the loop.
    for (double u : radici) {
        const double r = std::fabs(dz * u + a * std::sqrt(1 + u * u) - y0);
        if (r < scarto && u > 0)
            scarto = r, migliore = u;
    }
    if (!(migliore > 0) || scarto > 1e-6 * std::max(1.0, std::fabs(y0)))
        throw vantor::EInvalidOp("reticolare: nessuna tangente tra i correnti nella sezione");
    return 1.0 / migliore;
}

// The inner points dividing the segment into n parts.
std::vector<vantor::TPointD> DividiSegmento(vantor::TPointD a, vantor::TPointD b, int n)
{
    // The ends are left out: n = 4 gives the points at 1/4, 1/2 and 3/4, and n of 1 or less gives
    // an empty list.
    std::vector<vantor::TPointD> v;
    for (int i = 1; i < n; ++i)
        v.push_back({a.X + (b.X - a.X) * i / n, a.Y + (b.Y - a.Y) * i / n});
    return v;
}

} // namespace

// Fills punti with one point list per element: a single point for a bar seen end on, a line of
// points for lattices and stirrups. y runs from the beam's axis and z upward from the underside.
// camp counts from 0, while the two section-size methods take it from 1.
void TTBS2_CL::PuntiSezione(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const
{
    const TTBS2_Parametri& T = Tipologia(camp);
    const TTBS2_Geometria& G = Geometria(camp);
    const double B = Get_BsezCampata(camp + 1), Hs = Get_HsezCampata(camp + 1);
    const double S = G.Sup_Fi, I = G.Inf_Fi, R = G.Ret_Fi, F = G.Staf_Fi;
    const bool tbs1 = T.TipoTBS == 0;
    const double z0 = tbs1 ? T.SpessPiastra : 0.0;
    // Axes of the top and bottom bars, a cover and half a diameter in from the faces. With Hs 500,
    // CopriSup 30 and a 20 bar, zt is 460; with B 300, CopriLat 40 and a 20 bar, yb is -100.
    const double zt = Hs - T.CopriSup - S / 2, zb = z0 + I / 2, yb = -B / 2 + T.CopriLat + I / 2;
    // Distance from the axis of the top bar that the inclined lattice touches. It must agree with
    // the ET_CorrSup positions: with S = 20 and R = 10 it is 0, 15 or 50 for two, three or four
    // lattices.
    const double dy = G.Ret_Num == 3 ? R / 2 + S / 2 : G.Ret_Num == 4 ? 2 * S + R : 0.0;
    punti.clear();
    // The branch comes after the clear because PuntiSezioneTBS3 only appends, and before the
    // tangent, which may throw and is not needed there.
    if (T.TipoTBS == 2) {
        PuntiSezioneTBS3(camp, tipo, punti);
        return;
    }
    // Both radii are enlarged by half the lattice diameter, so the line found is the lattice's
    // axis and its bar touches both chords.
    const double t = PendenzaTangenteInterna(yb, zb, -dy, zt, I / 2 + R / 2, S / 2 + R / 2);
    // DI and DS are the horizontal distances from a chord's centre to the lattice axis at the same
    // level. With I = 20, R = 12 and t = 4/3, aI is 16 and DI is 16 * 1.25 = 20; a bar on the
    // other side of the lattice is 2 DI away.
    const double aI = I / 2 + R / 2, DI = std::sqrt(aI * aI + (aI / t) * (aI / t));
    const double aS = S / 2 + R / 2, DS = std::sqrt(aS * aS + (aS / t) * (aS / t));
    // Follows the slope from the chords' centres to the lower face of the bottom bar and the upper
    // face of the top one, where the lattice ends.
    vantor::TPointD PB{yb + DI - (I / 2) / t, z0}, PT{-DS + (S / 2) / t - dy, zt + S / 2};
    auto f = [](double v) { return static_cast<float>(v); };

    switch (tipo) {
    case ET_Ret: {
        if (G.Ret_Num < 2)
            throw vantor::ERangeError("reticolare " + std::to_string(G.Ret_Num) + " della sezione");
        punti.assign(G.Ret_Num, {});
        punti[0] = {P(f(PB.X), f(PB.Y)), P(f(PT.X), f(PT.Y))};
        punti[1] = {P(f(-PB.X), f(PB.Y)), P(f(-PT.X), f(PT.Y))};
        if (G.Ret_Num == 3)
            punti[2] = {P(0, f(z0)), P(0, f(zt + S / 2))};
        if (G.Ret_Num == 4) {
            // The vertical pair fills the gap between the chords at -S and -2S - R. With S = 20
            // and R = 10 it stands at -35, between bar faces at -30 and -40.
            const double y = -1.5 * S - R / 2;
            punti[2] = {P(f(y), f(z0)), P(f(y), f(zt + S / 2))};
            punti[3] = {P(f(-y), f(z0)), P(f(-y), f(zt + S / 2))};
        }
        break;
    }
    case ET_CorrSup: {
        std::vector<double> y;
        if (G.Ret_Num == 2) {
            y = {0, -2 * DS, 2 * DS};
        } else if (G.Ret_Num == 3) {
            const double y0 = -R / 2 - S / 2;
            y = {y0, -y0, y0 - 2 * DS, -(y0 - 2 * DS)};
        } else if (G.Ret_Num == 4) {
            const double y0 = -S, y2 = y0 - S - R, y4 = y2 - 2 * DS;
            y = {y0, -y0, y2, -y2, y4, -y4};
        }
        const int e = G.Sup_Num - static_cast<int>(y.size());
        // The list runs in order of priority, so fewer bars than positions simply drops its tail.
        if (e < 0)
            y.resize(static_cast<std::size_t>(G.Sup_Num));
        if (e > 0) {
            if (y.size() < 2)
                throw vantor::ERangeError("correnti superiori della sezione");
            // Both outermost positions are read before the loop, since y grows inside it. With S =
            // 16 the additions go 28 beyond one side, 28 beyond the other, then 56 beyond the
            // first.
            const double yR = y[y.size() - 2], yL = y[y.size() - 1];
            // Extra chords 12 mm apart, outward, right and left in turn.
            for (int j = 1; j <= e; ++j)
                y.push_back(j % 2 == 1 ? yR - (S + 12) * (j / 2 + 1) : yL + (S + 12) * (j / 2));
        }
        for (double v : y)
            punti.push_back({P(f(v), f(zt))});
        break;
    }
    case ET_CorrInf:
    case ET_Appoggi: {
        // The order of Y decides who stands where: the bottom bars take the first Inf_Num
        // positions and the support bars the ones that follow. Reordering it moves both.
        std::vector<double> Y = {yb, -yb, yb + 2 * DI, -(yb + 2 * DI)};
        std::size_t k = 3;
        if (G.Ret_Num == 3) {
            Y.push_back(-R / 2 - I / 2), Y.push_back(R / 2 + I / 2);
            k = 4;
        } else if (G.Ret_Num == 4) {
            const double a = -1.5 * S - R - I / 2, b = -1.5 * S + I / 2;
            Y.insert(Y.end(), {a, -a, b, -b});
            k = 6;
        }
        const double g = std::fabs(Riga(Y, k) - Y[2]);
        // Chooses the number of bars that brings the spacing nearest to a diameter plus 20. A gap
        // of 180 with 16 bars gives 180 / 36 = 5 parts, hence 4 bars at 36; a small gap gives
        // none.
        const int n = std::max(static_cast<int>(std::nearbyint(g / (I + 20))) - 1, 0);
        const double passo = g / (n + 1);
        const double y2 = Y[2];
        for (int j = 1; j <= n; ++j)
            Y.push_back(y2 + j * passo), Y.push_back(-(y2 + j * passo));
        const double y0 = Y[0];
        // The last positions go outward from the first pair, bar against bar.
        for (int j = 1; j <= 5; ++j)
            Y.push_back(y0 - j * I), Y.push_back(-(y0 - j * I));
        if (tipo == ET_CorrInf) {
            const std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(std::max(G.Inf_Num, 0)), Y.size());
            for (std::size_t i = 0; i < m; ++i)
                punti.push_back({P(f(Y[i]), f(zb))});
        } else {
            // With Inf_Num 4 and App_Num 2 the support bars take Y[4] and Y[5]. Running out of
            // positions throws here, while bottom bars beyond the list are left out.
            for (int i = 0; i < G.App_Num; ++i)
                punti.push_back({P(f(Riga(Y, static_cast<std::size_t>(G.Inf_Num + i))), f(zb))});
        }
        break;
    }
    case ET_StAdd: {
        if (tbs1) {
            // c is the projection of a 50 long hook at 45 degrees, and e the distance from the
            // stirrup's corner at which the hook leaves the leg to pass round the corner bar. The
            // closed outline therefore begins and ends with a hook.
            const double c = 50 * std::cos(M_PI / 4), e = (1 + std::cos(M_PI / 4)) * (F + I) / 2;
            const double yR = -B / 2 + T.CopriLat - F / 2, yL = B / 2 - T.CopriLat + F / 2;
            const double zB = T.SpessPiastra - F / 2, zT = Hs - T.CopriSup + F / 2;
            punti.push_back({P(f(yR + e + c), f(zB + c)), P(f(yR + e), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zT)),
                             P(f(yL), f(zT)), P(f(yL), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zB + e)),
                             P(f(yR + c), f(zB + e + c))});
        } else {
            // For the other types the stirrup is open at the bottom, its two legs reaching down to
            // z = 0.
            const double y1 = -B / 2 + T.CopriLat - F / 2, zT = zt + S / 2 + F / 2;
            punti.push_back({P(f(y1), 0), P(f(y1), f(zT)), P(f(-y1), f(zT)), P(f(-y1), 0)});
        }
        break;
    }
    case ET_CTVLong:
    case ET_CTVTrasv: {
        // The lattice line moved towards the beam's axis, against the bars.
        const double lx = PT.X - PB.X, lz = PT.Y - PB.Y, l = std::hypot(lx, lz);
        const double d = (R + T.CTV_FiLong) / 2;
        double nx = lz / l, nz = -lx / l;
        // Turns the normal towards positive y, which is towards the axis because the line starts
        // from the bottom bar on the negative side.
        if (nx < 0)
            nx = -nx, nz = -nz;
        vantor::TPointD b{PB.X + nx * d, PB.Y + nz * d}, a{PT.X + nx * d, PT.Y + nz * d};
        auto D = DividiSegmento(b, a, T.CTV_NumDiv);
        if (tbs1) {
            const double e = std::max(0, T.SpessFondo - T.SpessPiastra);
            const double zc = b.Y + e;
            // Where the moved line crosses the base's top.
            if (lz != 0) {
                // Both ends were moved by the same amount, so a.Y - b.Y equals lz and the test
                // above guards this division. A crossing outside the segment leaves the division
                // of the whole line in place.
                const double s = (zc - b.Y) / (a.Y - b.Y);
                if (s >= 0 && s <= 1)
                    D = DividiSegmento({b.X + (a.X - b.X) * s, zc}, a, T.CTV_NumDiv);
            }
        }
        for (const auto& q : D) {
            if (tipo == ET_CTVLong) {
                punti.push_back({P(f(q.X), f(q.Y))});
                punti.push_back({P(f(-q.X), f(q.Y))});
            } else {
                // The cross bar lies right under the longitudinal pair and runs 5 past their outer
                // faces.
                const double y = q.X - T.CTV_FiLong / 2.0 - 5, zc = q.Y - T.CTV_FiLong / 2.0 - T.CTV_FiTrasv / 2.0;
                punti.push_back({P(f(y), f(zc)), P(f(-y), f(zc))});
            }
        }
        break;
    }
    case ET_StFond:
    case ET_CorrFond: {
        if (!T.Fond_Armato)
            break;
        const double Fs = G.Fond_FiStaffe, Fc = G.Fond_FiCorr;
        const double c = 50 * std::cos(M_PI / 4), e = (1 + std::cos(M_PI / 4)) * (Fc + Fs) / 2;
        // Takes the outer of two positions: the one set by the side cover or 15 clear of the face.
        // With B 300, CopriLat 40 and Fs 6 these are -113 and -132, so -132 is used.
        const double yR = std::min(-B / 2 + T.CopriLat - Fs / 2, -B / 2 + 15 + Fs / 2);
        const double yL = std::max(B / 2 - T.CopriLat + Fs / 2, B / 2 - 15 - Fs / 2);
        const double zB = std::min(T.SpessPiastra - I / 2 - Fs / 2, Fs / 2 + 15), zT = T.SpessFondo - 15 - Fs / 2;
        if (tipo == ET_StFond) {
            punti.push_back({P(f(yR + e + c), f(zB + c)), P(f(yR + e), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zT)),
                             P(f(yL), f(zT)), P(f(yL), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zB + e)),
                             P(f(yR + c), f(zB + e + c))});
        } else {
            // One bar in each corner, moved in by both half diameters so that it touches two legs.
            const double yr = yR + Fs / 2 + Fc / 2, yl = yL - Fs / 2 - Fc / 2;
            const double zb2 = zB + Fs / 2 + Fc / 2, zt2 = zT - Fs / 2 - Fc / 2;
            for (auto [y, z] : {std::pair{yr, zb2}, {yl, zb2}, {yl, zt2}, {yr, zt2}})
                punti.push_back({P(f(y), f(z))});
        }
        break;
    }
    case ET_Piolo: {
        const double i0 = T.Pioli.Pio_Interasse;
        // Centres the row on the axis: three studs at 80 stand at -80, 0 and 80.
        for (int i = 0; i < G.Pio_NumPerSez; ++i)
            punti.push_back({P(f(-(G.Pio_NumPerSez - 1) * i0 / 2 + i * i0), 0)});
        break;
    }
    case ET_SpondeBarre: {
        if (!DG.BarreAggPres || DG.BarreAggFi < 6 || DG.BarreAggPasso < 30)
            break;
        const double yR = -B / 2 + DG.SpondeSpess + DG.Prof_t + DG.BarreAggFi / 2.0;
        const double zS = Hs - DG.HSolSx - DG.Prof_t - DG.BarreAggFi / 2.0;
        const double zD = Hs - DG.HSolDx - DG.Prof_t - DG.BarreAggFi / 2.0;
        // The two legs may differ in height, as each stops below the slab on its own side; one of
        // them reaching 50 is enough.
        if (std::max(zS, zD) >= 50)
            punti.push_back({P(f(yR), 0), P(f(yR), f(zD)), P(f(-yR), f(zS)), P(f(-yR), 0)});
        break;
    }
    default: break;
    }
}

// Section for TipoTBS 2, where the lattices stand upright. It appends to punti, which the caller
// has cleared, and adds nothing for kinds without a case here.
void TTBS2_CL::PuntiSezioneTBS3(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const
{
    const TTBS2_Parametri& T = Tipologia(camp);
    const TTBS2_Geometria& G = Geometria(camp);
    const double B = Get_BsezCampata(camp + 1), Hs = Get_HsezCampata(camp + 1);
    const double S = G.Sup_Fi, I = G.Inf_Fi, R = G.Ret_Fi, F = G.Staf_Fi;
    const double zt = Hs - T.CopriSup - S / 2, zb = T.SpessPiastra + I / 2;
    const double m = std::max(S, I);
    // Leaves room between the cover and the outermost lattice for the thicker of the two chord
    // bars. With B 400, CopriLat 30, m 20 and R 10, yP is -145; a third lattice then stands 145
    // further on, at the axis.
    const double yP = -B / 2 + T.CopriLat + m + R / 2;
    const double zInf = T.SpessPiastra, zSup = Hs - T.CopriSup;
    if (G.Ret_Num < 2)
        throw vantor::ERangeError("reticolare " + std::to_string(G.Ret_Num) + " della sezione");
    const int k = G.Ret_Num - 2;
    const double s = k > 0 ? 2 * std::fabs(yP) / (k + 1) : 0;
    auto f = [](double v) { return static_cast<float>(v); };
    switch (tipo) {
    case ET_Ret:
        punti.push_back({P(f(yP), f(zInf)), P(f(yP), f(zSup))});
        punti.push_back({P(f(-yP), f(zInf)), P(f(-yP), f(zSup))});
        for (int j = 1; j <= k; ++j)
            punti.push_back({P(f(yP + j * s), f(zInf)), P(f(yP + j * s), f(zSup))});
        break;
    case ET_CorrSup:
    case ET_CorrInf: {
        const double d = tipo == ET_CorrSup ? S : I, z = tipo == ET_CorrSup ? zt : zb;
        int n = tipo == ET_CorrSup ? G.Sup_Num : G.Inf_Num;
        const double a = d / 2 + R / 2;
        // Places a bar while any remain, so the calls below run in order of priority: outer faces
        // of the outermost lattices, one face of each inner lattice, then the faces still free.
        auto metti = [&](double y) {
            if (n > 0) {
                punti.push_back({P(f(y), f(z))});
                --n;
            }
        };
        metti(yP - a);
        metti(-yP + a);
        for (int j = 1; j <= k; ++j)
            metti(j <= k / 2 ? yP + j * s - a : yP + j * s + a);
        if (k > 0 && n > 0) {
            for (int j = 1; j <= k && n > 0; ++j)
                metti(j <= k / 2 ? yP + j * s + a : yP + j * s - a);
            metti(yP + a);
            metti(-yP - a);
        }
        if (n > 0) {
            if (k == 0) {
                if (n > 3) {
                    metti(yP + a);
                    metti(-yP - a);
                }
                // The remaining bars divide the space between the lattices evenly: y1 = -130 and n
                // = 3 give a pitch of 65 and bars at -65, 0 and 65. tot keeps the starting count
                // because metti lowers n.
                const double y1 = yP + a, passo = 2 * std::fabs(y1) / (n + 1);
                for (int j = 1, tot = n; j <= tot; ++j)
                    metti(y1 + j * passo);
            } else {
                // Rounds up the bars per bay: 5 bars in 2 bays give c = 3, so the first bay gets 3
                // and the last 2. The spacing g is measured between the axes of the bars already
                // touching the lattices.
                const int c = (n + k) / (k + 1);
                const double g = (s - d - R) / (c + 1);
                for (int b = 0; b <= k && n > 0; ++b)
                    for (int i = 1; i <= c && n > 0; ++i)
                        metti(yP + b * s + a + i * g);
            }
        }
        break;
    }
    case ET_StAdd: {
        const double c = 50 * std::cos(M_PI / 4), e = (1 + std::cos(M_PI / 4)) * (F + I) / 2;
        const double yR = -B / 2 + T.CopriLat - F / 2, yL = B / 2 - T.CopriLat + F / 2;
        const double zB = T.SpessPiastra - F / 2, zT = Hs - T.CopriSup + F / 2;
        punti.push_back({P(f(yR + e + c), f(zB + c)), P(f(yR + e), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zT)),
                         P(f(yL), f(zT)), P(f(yL), f(zB)), P(f(yR), f(zB)), P(f(yR), f(zB + e)),
                         P(f(yR + c), f(zB + e + c))});
        break;
    }
    case ET_CTVTrasv: {
        // The cross bar rests on top of the bottom bars and runs 5 past the axes of the outermost
        // ones.
        const double zc = zb + I / 2 + T.CTV_FiTrasv / 2.0;
        punti.push_back({P(f(yP - I / 2 - R / 2 - 5), f(zc)), P(f(-yP + I / 2 + R / 2 + 5), f(zc))});
        break;
    }
    default: break;
    }
}

} // namespace prem
