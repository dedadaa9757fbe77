// The 3D steel of a TBS span, part by part (plates, base, side plates,
// angles, chords, lattice bars, stirrups, studs, connector and base bars),
// each a straight bar or profile in mm, and the span's quantities and
// weights from them.
#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Matematica3d.h"

namespace prem {

// Indexed by element kind, as in CalcolaPesi, so the rows must stay in the order of the
// TT_ElemTipo_TBS2 values. Materiale is the code that PesoUnitario turns into a unit weight.
const std::array<TDatiElemTipoTBS2, NumElemTipoTBS2> DatiElemTipoTBS2 = {{
    {"Piatto", 255, 128, 64, 2, "TBS2_Piatto"},
    {"Fondello", 192, 192, 192, 1, "TBS2_Fondello"},
    {"CorrSup", 0, 0, 255, 4, "TBS2_CorrSup"},
    {"CorrInf", 0, 255, 0, 4, "TBS2_CorrInf"},
    {"Sponde", 0, 255, 255, 2, "TBS2_Sponde"},
    {"SpondeBarre", 0, 255, 255, 4, "TBS2_SpondeBarre"},
    {"StAdd", 255, 0, 0, 4, "TBS2_StaffeAgg"},
    {"Appoggi", 128, 128, 128, 4, "TBS2_Appoggi"},
    {"CTVLong", 0, 128, 0, 4, "TBS2_CTVLong"},
    {"CTVTrasv", 0, 128, 0, 4, "TBS2_CTVTrasv"},
    {"Reticol", 255, 0, 255, 4, "TBS2_Reticolare"},
    {"Piolo", 128, 128, 0, 3, "TBS2_Pioli"},
    {"Angolari", 128, 0, 0, 2, "TBS2_Angolari"},
    {"StFondello", 192, 192, 192, 4, "TBS1_Staffe_Fond"},
    {"CorrFondello", 192, 192, 192, 4, "TBS1_Correnti_Fond"},
}};

// The common maker behind the two helpers below: a round bar carries its diameter and zero b and
// h, a rectangular profile its b and h and a zero diameter.
void AggiungiTondino(TBS2_VetTondini& v, bool prof, float xi, float yi, float zi, float xf, float yf, float zf,
                     float b, float h, float fi)
{
    TBS2_Tondino t;
    t.Pi = {xi, yi, zi};
    t.Pf = {xf, yf, zf};
    t.Prof = prof;
    t.B = b;
    t.H = h;
    t.Fi = fi;
    v.push_back(t);
}

void AggiungiBarra(TBS2_VetTondini& v, float xi, float yi, float zi, float xf, float yf, float zf, float fi)
{
    AggiungiTondino(v, false, xi, yi, zi, xf, yf, zf, 0, 0, fi);
}

void AggiungiProfilo(TBS2_VetTondini& v, float xi, float yi, float zi, float xf, float yf, float zf, float b, float h)
{
    AggiungiTondino(v, true, xi, yi, zi, xf, yf, zf, b, h, 0);
}

// Works only on the last bar, so it has to be called right after each bar that may need cutting.
// With fewer than two bars there is nothing to cross.
void TagliaUltimoTondino(TBS2_VetTondini& v)
{
    if (v.size() < 2)
        return;
    TBS2_Tondino& h = v.back();
    // Each test uses the bar as already shortened by the earlier crossings, so several cuts can
    // add up.
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        vantor::TPoint3DS p;
        if (!vantor::Matematica3d::InterSSeg3DS(v[i].Pi, v[i].Pf, h.Pi, h.Pf, 1e-3, p))
            continue;
        const auto dist = [](const vantor::TPoint3DS& a, const vantor::TPoint3DS& b) {
            return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y, double(a.Z) - b.Z);
        };
        // A crossing 10 mm from the start and 90 mm from the end moves the start and keeps the 90
        // mm piece: the longer part survives.
        const double d1 = dist(h.Pi, p), d2 = dist(h.Pf, p);
        // The end nearer the crossing moves to it (an undecided comparison
        // moves the start).
        if (d2 > d1 || !(d2 <= d1))
            h.Pi = p;
        else
            h.Pf = p;
    }
}

namespace {

// Halves to the even integer, as the run-time library rounds.
long long ArrotondaPari(double v) { return std::llrint(v); }

} // namespace

// Builds one element kind from the span's typology and bars. The rows carry meaning for the
// quantities: plates, base, side plates and angles keep all their pieces in row 0, while studs
// take one row each because Contalita counts those rows.
TBS2_MatTondini TTBS2_CL::Armatura3D(int Camp, TT_ElemTipo_TBS2 TypeEl) const
{
    TBS2_MatTondini r;
    if (Camp < 1 || Camp > P_NumCampate())
        throw vantor::ERangeError("campata " + std::to_string(Camp));
    const int nc = Camp - 1;
    const float B = Get_BsezCampata(Camp), Hs = Get_HsezCampata(Camp);
    const TTBS2_Parametri T = Tipologia(nc);
    const TTBS2_Geometria& G = Geometria(nc);
    const float L = Luce_SD(Travate.Camp.at(static_cast<std::size_t>(nc)));
    const bool ES = TrattoAppoggioSx(nc), ED = TrattoAppoggioDx(nc);
    const float la = static_cast<float>(T.LungAppoggio), lp = static_cast<float>(T.LungPiastra);
    const float cl = static_cast<float>(T.CopriLat);
    // The stored code runs one behind the name: 0 is TBS1, 1 is TBS2 and 2 is TBS3.
    const bool tbs1 = T.TipoTBS == 0, tbs2 = T.TipoTBS == 1, tbs3 = T.TipoTBS == 2;

    // Lattice frame: where it starts and how long it runs.
    const float x0 = ES ? lp / 2 - la : cl;
    // What the lattice gains or loses at each end against the clear span. With LungAppoggio 150
    // and LungPiastra 100 a support adds 100; an end without one takes away the side cover, so a
    // cover of 30 at both ends leaves L - 60.
    const float eS = ES ? la - lp / 2 : -cl, eD = ED ? la - lp / 2 : -cl;
    const float Lr = L + eS + eD;
    vantor::TVetPointS N;
    // The nodes are laid at the first call and reused afterwards, since only some kinds need them.
    // The return value is the index of the last node, which is also the number of diagonals, not
    // the number of nodes.
    const auto nodi = [&] {
        if (N.empty())
            NodiReticolare({x0, 0}, G.Ret_NumVDim, N, Lr, Hs, static_cast<float>(G.Ret_Step));
        return static_cast<int>(N.size()) - 1;
    };
    TMatPoint3DS Q;

    switch (TypeEl) {
    case ET_Piatto_Acc: {
        // The row is added even if no plate follows, because Contalita treats an empty result for
        // this kind as an error.
        r.emplace_back();
        // Where the lattice is doubled, the end plates are twice as long.
        const float w = G.Ret_Raddoppio ? 2 * lp : lp;
        // Heights are measured from the top of a TBS2 plate, so that plate lies below zero; in the
        // other types the end plates rest on z = 0.
        const float zp = tbs2 ? -T.SpessFondo / 2.0f : T.SpessPiastra / 2.0f;
        const float hp = static_cast<float>(tbs2 ? T.SpessFondo : T.SpessPiastra);
        if (tbs2)
            AggiungiProfilo(r[0], 0, 0, zp, L, 0, zp, B, hp);
        // The plate starts at the outer end of the bearing: with la = 150 and w = 100 it runs from
        // -150 to -50, and its middle, -100, is where the lattice starts.
        if (ES)
            AggiungiProfilo(r[0], -la, 0, zp, -la + w, 0, zp, B, hp);
        if (ED)
            AggiungiProfilo(r[0], L + la - w, 0, zp, L + la, 0, zp, B, hp);
        break;
    }
    case ET_Piatto_Cls:
        // A TBS2 has no concrete base, but it still returns one empty row, which Contalita needs
        // and sums to zero.
        r.emplace_back();
        if (tbs1 || tbs3)
            AggiungiProfilo(r[0], 0, 0, T.SpessFondo / 2.0f, L, 0, T.SpessFondo / 2.0f, B,
                            static_cast<float>(T.SpessFondo));
        break;
    case ET_Sponde: {
        if (!tbs2)
            break;
        r.emplace_back();
        const float sp = static_cast<float>(DG.SpondeSpess), pb = static_cast<float>(DG.Prof_b);
        for (int lato = 0; lato < 2; ++lato) {
            // The side plate reaches only up to the underside of the slab on its own side, so the
            // two sides can differ in height.
            const float h = Hs - (lato == 0 ? DG.HSolDx : DG.HSolSx);
            const float y = lato == 0 ? -B / 2 + sp / 2 : B / 2 - sp / 2;
            // A side no higher than the angle's leg gets no plate; the angle branch uses the same
            // h > pb test to decide where the angle sits.
            if (h > 0 && sp > 0 && h > pb)
                AggiungiProfilo(r[0], 0, y, h / 2, L, y, h / 2, sp, h);
        }
        break;
    }
    case ET_Angolari: {
        r.emplace_back();
        if (!tbs2)
            break;
        const float sp = static_cast<float>(DG.SpondeSpess), pb = static_cast<float>(DG.Prof_b),
                    pt = static_cast<float>(DG.Prof_t);
        for (int lato = 0; lato < 2; ++lato) {
            const int32_t hSol = lato == 0 ? DG.HSolDx : DG.HSolSx;
            const float h = Hs - hSol;
            if (!(h > 0 && sp > 0))
                continue;
            // With a side plate the angle moves inwards by the plate's thickness; without one it
            // stands flush with the beam's side.
            const float o = h > pb ? sp : 0;
            // No slab on this side means no angle to carry it, and a leg or thickness of zero
            // gives nothing to draw.
            if (!(hSol > 0 && pt > 0 && pb > 0))
                continue;
            const float s = lato == 0 ? 1.0f : -1.0f; // right side: y from -B/2 inwards
            // The angle is made of two rectangles that do not overlap at the corner. With B = 400,
            // sp = 5, pb = 50 and pt = 5 on the right side, the upright leg of 5 x 50 is centred
            // at y = -192.5 and the flat one of 45 x 5 at -167.5.
            const float yv = s * (-B / 2 + o + pt / 2), yo = s * (-B / 2 + o + pt + (pb - pt) / 2);
            AggiungiProfilo(r[0], 0, yv, h - pb / 2, L, yv, h - pb / 2, pt, pb);
            AggiungiProfilo(r[0], 0, yo, h - pt / 2, L, yo, h - pt / 2, pb - pt, pt);
        }
        break;
    }
    case ET_CorrSup: case ET_CorrInf: case ET_CTVLong: case ET_CorrFond: {
        // Base bars exist only in a TBS1 whose base is reinforced; otherwise the result has no
        // rows at all.
        if (TypeEl == ET_CorrFond && !(tbs1 && T.Fond_Armato))
            break;
        PuntiSezione(nc, TypeEl, Q);
        const bool sup = TypeEl == ET_CorrSup;
        // At a support the top chords stop at the support face, while the bottom chords and the
        // other long bars run on by la over the bearing. At an end without support they all stop
        // short by the side cover.
        const float xs = ES ? (sup ? 0 : -la) : cl, xe = ED ? (sup ? L : L + la) : L - cl;
        const float fi = TypeEl == ET_CorrSup  ? G.Sup_Fi
                       : TypeEl == ET_CorrInf  ? G.Inf_Fi
                       : TypeEl == ET_CTVLong ? T.CTV_FiLong
                                               : T.Fond_FiCorrDef;
        for (const auto& q : Q) {
            if (q.empty())
                continue;
            r.emplace_back();
            AggiungiBarra(r.back(), xs, q[0].Y, q[0].Z, xe, q[0].Y, q[0].Z, fi);
        }
        break;
    }
    case ET_Appoggi: {
        r.emplace_back();
        PuntiSezione(nc, ET_Appoggi, Q);
        // Goes one dPrimaStaffa past the last support stirrup: with 6 stirrups at 118 and a first
        // one at 50, the last stands at 640 and the bar ends at 690.
        const float zona = (G.Staf_Num - 1) * static_cast<float>(G.Staf_Step) + 2.0f * DG.dPrimaStaffa;
        for (const auto& q : Q) {
            if (q.empty())
                continue;
            // Support bars take the diameter of the bottom chords, so a design step on Inf_Fi
            // changes them too.
            if (ES)
                AggiungiBarra(r[0], -la, q[0].Y, q[0].Z, zona, q[0].Y, q[0].Z, G.Inf_Fi);
            if (ED)
                AggiungiBarra(r[0], L - zona, q[0].Y, q[0].Z, L + la, q[0].Y, q[0].Z, G.Inf_Fi);
        }
        break;
    }
    case ET_Ret: {
        PuntiSezione(nc, ET_Ret, Q);
        const int M = nodi();
        // The doubled stretch is counted in diagonals, two per unit of Ret_NumVDim, and capped at
        // half the lattice so that the two ends do not run into each other.
        const int nd = std::min(2 * G.Ret_NumVDim, M / 2);
        // The number of uprights for a split top chord covers about the middle half of the span,
        // and its parity is matched to M / 2. With L = 6000, pitch 200 and M = 60: 7 + 1 = 8,
        // already even, then 7 because 30 is even.
        int t = static_cast<int>(std::trunc(L / 4 / G.Ret_Step)) + 1;
        if (t % 2 != 0)
            ++t;
        if ((M / 2) % 2 == 0)
            --t;
        // Continuing with M = 60 and t = 7, s = 30 - 6 = 24 and the uprights stand at nodes 24, 26
        // and so on to 36, symmetric about node 30. The parity step above is what makes s an even
        // node, as long as M / 2 does not cap the count.
        const int nv = std::min(t, M / 2), s = M / 2 - (nv - 1);
        const float R = G.Ret_Fi;
        for (const auto& q : Q) {
            if (q.size() < 2)
                continue;
            const auto &A = q[0], &C = q[1];
            TBS2_VetTondini v;
            const auto nx = [&](int k) { return N.at(static_cast<std::size_t>(k)).X; };
            // Even nodes lie at the first point of the row and odd ones at the second, so
            // successive diagonals rise and fall without a gap.
            for (int k = 0; k < M; ++k) {
                const auto &p1 = k % 2 == 0 ? A : C, &p2 = k % 2 == 0 ? C : A;
                AggiungiBarra(v, nx(k), p1.Y, p1.Z, nx(k + 1), p2.Y, p2.Z, R);
            }
            if (G.Ret_Raddoppio && nd > 0)
                for (int j = 1; j <= nd; ++j) {
                    // Diagonal j follows the direction of main diagonal j - 1. The right end uses
                    // the same pair of points counted back from node M, which fits the main
                    // diagonals when M is even.
                    const auto &p1 = j % 2 == 1 ? A : C, &p2 = j % 2 == 1 ? C : A;
                    // The added bar is a copy shifted towards mid-span by one diameter plus 2 mm,
                    // 14 mm for a bar of 12. The shift makes it cross neighbouring diagonals,
                    // hence the cut straight after it; adding both bars first would leave one
                    // uncut.
                    AggiungiBarra(v, nx(j - 1) + R + 2, p1.Y, p1.Z, nx(j) + R + 2, p2.Y, p2.Z, R);
                    TagliaUltimoTondino(v);
                    AggiungiBarra(v, nx(M - j + 1) - R - 2, p1.Y, p1.Z, nx(M - j) - R - 2, p2.Y, p2.Z, R);
                    TagliaUltimoTondino(v);
                }
            // Uprights go in after the doubled diagonals, so they neither get cut nor shorten any
            // bar.
            if (G.Sup_Spezzato && nv > 0)
                for (int j = 1; j <= nv; ++j)
                    AggiungiBarra(v, nx(s + 2 * (j - 1)), A.Y, A.Z, nx(s + 2 * (j - 1)), C.Y, C.Z, R);
            r.push_back(std::move(v));
        }
        break;
    }
    case ET_StAdd: {
        PuntiSezione(nc, ET_StAdd, Q);
        if (Q.empty())
            break;
        // Draws one stirrup at abscissa x as a row of its own, a bar for each side of the
        // polyline; n points give n - 1 bars.
        const auto ripeti = [&](float x, float fi) {
            TBS2_VetTondini v;
            const auto& p = Q[0];
            for (std::size_t j = 0; j + 1 < p.size(); ++j)
                AggiungiBarra(v, x, p[j].Y, p[j].Z, x, p[j + 1].Y, p[j + 1].Z, fi);
            r.push_back(std::move(v));
        };
        const float d1 = static_cast<float>(DG.dPrimaStaffa), st = static_cast<float>(G.Staf_Step);
        if (ES && G.Staf_Num > 0)
            for (int i = 1; i <= G.Staf_Num; ++i)
                ripeti((i - 1) * st + d1, G.Staf_Fi);
        if (tbs3 && G.Staf_c_Num > 0) {
            // The first running stirrup stands one running pitch beyond the last of the support
            // zone: with 6 at 118, a first at 50 and a running pitch of 250, 640 + 250 = 890.
            const float xc = (G.Staf_Num - 1) * st + d1 + G.Staf_c_Step;
            for (int i = 1; i <= G.Staf_c_Num; ++i)
                ripeti(xc + (i - 1) * static_cast<float>(G.Staf_c_Step), G.Staf_c_Fi);
        }
        // The right zone mirrors the left one, counting back from L, so the first stirrup is at L
        // - dPrimaStaffa.
        if (ED && G.Staf_Num > 0)
            for (int i = 1; i <= G.Staf_Num; ++i)
                ripeti(L - d1 - (i - 1) * st, G.Staf_Fi);
        break;
    }
    case ET_SpondeBarre: {
        if (!tbs2)
            break;
        PuntiSezione(nc, ET_SpondeBarre, Q);
        // The pitch is tested before it is used as a divisor below; zero means no side bars.
        if (Q.empty() || !(DG.BarreAggPasso > 0))
            break;
        // The pitch is adjusted so that the last bar falls exactly at L: with L = 5000 and a
        // nominal 300, 16.67 rounds to 17 intervals, which gives 18 bars at about 294 mm.
        const long long n = 1 + ArrotondaPari(L / DG.BarreAggPasso);
        // A span shorter than half the pitch: its bars at the two ends.
        const float passo = n > 1 ? L / static_cast<float>(n - 1) : L;
        for (long long i = 1; i <= std::max(n, 2LL); ++i) {
            TBS2_VetTondini v;
            const float x = (i - 1) * passo;
            for (std::size_t j = 0; j + 1 < Q[0].size(); ++j)
                AggiungiBarra(v, x, Q[0][j].Y, Q[0][j].Z, x, Q[0][j + 1].Y, Q[0][j + 1].Z,
                              static_cast<float>(DG.BarreAggFi));
            r.push_back(std::move(v));
        }
        break;
    }
    case ET_StFond: {
        if (!(tbs1 && T.Fond_Armato))
            break;
        PuntiSezione(nc, ET_StFond, Q);
        const float p = static_cast<float>(T.Fond_StepStaffeDef);
        if (Q.empty() || !(p > 0))
            break;
        // Only whole pitches count: with L = 6000 and p = 250 there are 24 stirrups, and from a
        // first one at 50 the last stands at 5800.
        const int n = static_cast<int>(std::trunc(L / p));
        for (int i = 1; i <= n; ++i) {
            TBS2_VetTondini v;
            const float x = DG.dPrimaStaffa + (i - 1) * p;
            for (std::size_t j = 0; j + 1 < Q[0].size(); ++j)
                AggiungiBarra(v, x, Q[0][j].Y, Q[0][j].Z, x, Q[0][j + 1].Y, Q[0][j + 1].Z, T.Fond_FiStaffeDef);
            r.push_back(std::move(v));
        }
        break;
    }
    case ET_Piolo: {
        if (!tbs2)
            break;
        PuntiSezione(nc, ET_Piolo, Q);
        const auto& pp = T.Pioli;
        if (pp.Pio_Passo <= 0)
            break;
        // n is the number of gaps, so n + 1 rows of studs follow; the test above keeps the divisor
        // positive.
        const int n = static_cast<int>(std::trunc(L / pp.Pio_Passo));
        for (int j = 0; j <= n; ++j) {
            // Centres the rows in the span, leaving equal margins. With L = 6100 and a pitch of
            // 200, n = 30 and the rows run from 50 to 6050; dividing by 2.0f keeps the half pitch
            // when n is odd.
            const float x = L / 2 - (n / 2.0f) * pp.Pio_Passo + j * static_cast<float>(pp.Pio_Passo);
            for (const auto& q : Q) {
                if (q.empty())
                    continue;
                TBS2_VetTondini v;
                // A stud is two bars on one axis, the shank up to the underside of the head and
                // then the head with its own diameter, in one row so that one row means one stud.
                const float z = q[0].Z, zh = z + pp.Pio_H - pp.Pio_HTesta;
                AggiungiBarra(v, x, q[0].Y, z, x, q[0].Y, zh, pp.Pio_Fi);
                AggiungiBarra(v, x, q[0].Y, zh, x, q[0].Y, z + pp.Pio_H, pp.Pio_FiTesta);
                r.push_back(std::move(v));
            }
        }
        break;
    }
    case ET_CTVTrasv: {
        r.emplace_back();
        TMatPoint3DS QR;
        // The lattice's own points are needed too, since the transverse bars are placed against
        // its diagonals.
        PuntiSezione(nc, ET_Ret, QR);
        PuntiSezione(nc, ET_CTVTrasv, Q);
        if (Q.empty() || QR.empty() || QR[0].size() < 2)
            break;
        const int M = nodi();
        for (const auto& q : Q) {
            if (q.size() < 2)
                continue;
            const float zc = q[0].Z;
            std::vector<float> X;
            // In a TBS3 the bars go at the nodes that lie below the bar's level, taking even nodes
            // at z = 0 and odd ones at the full height Hs.
            for (int k = 0; k <= M && tbs3; ++k)
                if ((k % 2 == 0 ? 0.0f : Hs) < zc)
                    X.push_back(N[static_cast<std::size_t>(k)].X);
            // In the other types there is one bar per diagonal, resting against it: the diagonal's
            // line is moved sideways by half the sum of the two diameters, 10 mm for 12 and 8. If
            // the moved line ran from (0, 0) to (200, 400), a level of 100 would give x = 50.
            for (int k = 0; k < M && !tbs3; ++k) {
                const float za = k % 2 == 0 ? QR[0][0].Z : QR[0][1].Z, zb = k % 2 == 0 ? QR[0][1].Z : QR[0][0].Z;
                float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
                vantor::Matematica::EqDist(N[static_cast<std::size_t>(k)].X, za, N[static_cast<std::size_t>(k + 1)].X,
                                           zb, (G.Ret_Fi + T.CTV_FiTrasv) / 2.0, x1, z1, x2, z2);
                // The offset line meets the level zc: its abscissa is taken
                // on the whole line.
                if (z2 != z1)
                    X.push_back(x1 + (zc - z1) * (x2 - x1) / (z2 - z1));
            }
            for (float x : X)
                AggiungiBarra(r[0], x, q[0].Y, zc, x, q[1].Y, q[1].Z, T.CTV_FiTrasv);
        }
        break;
    }
    }
    return r;
}

// Each kind is built by a separate call, so the lattice nodes are laid again for every kind that
// uses them. A new kind has to be added to this list to appear in the result.
TBS2_Trave_MatTondini TTBS2_CL::Armature3D(int Camp) const
{
    TBS2_Trave_MatTondini r;
    for (auto t : {ET_Piatto_Acc, ET_Piatto_Cls, ET_Sponde, ET_SpondeBarre, ET_Angolari, ET_Piolo, ET_Ret, ET_CorrSup,
                   ET_CorrInf, ET_Appoggi, ET_CTVLong, ET_CTVTrasv, ET_StAdd, ET_StFond, ET_CorrFond})
        r[t] = Armatura3D(Camp, t);
    return r;
}

namespace {

// The kinds that are measured by bar diameter. Plates, base, side plates, angles and studs are
// missing on purpose, since both Contalita overloads add them up separately and would otherwise
// count them twice.
constexpr TT_ElemTipo_TBS2 KindBarre[] = {ET_CorrSup, ET_CorrInf, ET_Ret,    ET_StAdd,  ET_Appoggi,
                                          ET_CTVLong, ET_CTVTrasv, ET_StFond, ET_CorrFond, ET_SpondeBarre};

double AreaCerchio(double d) { return M_PI * d * d / 4; }

// With soloPrima only row 0 counts, which is where the plate-like kinds keep all their pieces;
// bars are spread over many rows and need the full sum. An empty matrix gives 0.
double SommaVolumi(const TBS2_MatTondini& m, bool soloPrima)
{
    double v = 0;
    for (std::size_t i = 0; i < m.size() && (!soloPrima || i == 0); ++i)
        for (const auto& t : m[i])
            v += t.Volume();
    return v;
}

} // namespace

// Two cylinders, with the head's height taken off the shank. For a 19 mm shank, total height 100
// and a head of 32 x 10: 283.5 * 90 + 804.2 * 10, about 33560 mm³.
double TTBS2_CL::VolumePiolo(int NumCamp) const
{
    const auto& p = Tipologia(NumCamp - 1).Pioli;
    return AreaCerchio(p.Pio_Fi) * (p.Pio_H - p.Pio_HTesta) + AreaCerchio(p.Pio_FiTesta) * p.Pio_HTesta;
}

void TTBS2_CL::Contalita(int NumCamp, float& FondAccVol, float& FondClsVol, float& PioliVol, float& SpondeVol,
                         float& ProfVol, std::vector<float>& DiamLen, std::vector<float>& DiamVol) const
{
    DiamLen.assign(50, 0.0f);
    DiamVol.assign(50, 0.0f);
    const auto acc = Armatura3D(NumCamp, ET_Piatto_Acc), cls = Armatura3D(NumCamp, ET_Piatto_Cls);
    if (acc.empty() || cls.empty())
        throw vantor::ERangeError("piatto della campata " + std::to_string(NumCamp));
    // Volumes are summed in mm³ as double and become float only after the division by 1e9 to m³,
    // so that many small pieces do not lose digits.
    FondAccVol = static_cast<float>(SommaVolumi(acc, true) / 1e9);
    FondClsVol = static_cast<float>(SommaVolumi(cls, true) / 1e9);
    const auto sp = Armatura3D(NumCamp, ET_Sponde), an = Armatura3D(NumCamp, ET_Angolari);
    SpondeVol = static_cast<float>(sp.empty() ? 0.0 : SommaVolumi(sp, true) / 1e9);
    ProfVol = static_cast<float>(an.empty() ? 0.0 : SommaVolumi(an, true) / 1e9);
    // The number of rows is the number of studs; a typology without them has no rows and gives 0
    // whatever the stud's size.
    PioliVol = static_cast<float>(VolumePiolo(NumCamp) * Armatura3D(NumCamp, ET_Piolo).size() / 1e9);
    std::vector<double> len(50, 0.0), vol(50, 0.0);
    for (auto k : KindBarre)
        for (const auto& riga : Armatura3D(NumCamp, k))
            for (const auto& t : riga) {
                // The rounded diameter is the index into the 50 slots, so 49 is the largest that
                // can be counted and 50 already throws.
                const long long d = ArrotondaPari(t.Fi);
                if (d < 0 || d >= 50)
                    throw vantor::ERangeError("diametro " + std::to_string(d));
                len[static_cast<std::size_t>(d)] += t.Luce();
                vol[static_cast<std::size_t>(d)] += t.Volume();
            }
    // Lengths go from mm to m and volumes from mm³ to m³; diameters that are not used keep the
    // zeros assigned at the start.
    for (std::size_t d = 0; d < 50; ++d)
        if (len[d] > 0) {
            DiamLen[d] = static_cast<float>(len[d] / 1000);
            DiamVol[d] = static_cast<float>(vol[d] / 1e9);
        }
}

// The same pieces as the other overload, grouped by kind instead of by diameter, so there is no
// limit on the bar diameter here.
void TTBS2_CL::Contalita(int NumCamp, TT_VetS_ElemTipo_TBS2& Volumi) const
{
    std::array<double, NumElemTipoTBS2> v{};
    const auto acc = Armatura3D(NumCamp, ET_Piatto_Acc), cls = Armatura3D(NumCamp, ET_Piatto_Cls);
    if (acc.empty() || cls.empty())
        throw vantor::ERangeError("piatto della campata " + std::to_string(NumCamp));
    v[ET_Piatto_Acc] = SommaVolumi(acc, true);
    v[ET_Piatto_Cls] = SommaVolumi(cls, true);
    v[ET_Sponde] = SommaVolumi(Armatura3D(NumCamp, ET_Sponde), true);
    v[ET_Angolari] = SommaVolumi(Armatura3D(NumCamp, ET_Angolari), true);
    v[ET_Piolo] = VolumePiolo(NumCamp) * static_cast<double>(Armatura3D(NumCamp, ET_Piolo).size());
    for (auto k : KindBarre)
        v[k] += SommaVolumi(Armatura3D(NumCamp, k), false);
    // Every slot of Volumi is written, so nothing from an earlier call remains; a kind without
    // pieces gets 0.
    for (int k = 0; k < NumElemTipoTBS2; ++k)
        Volumi[static_cast<std::size_t>(k)] = static_cast<float>(v[static_cast<std::size_t>(k)] > 0 ? v[static_cast<std::size_t>(k)] / 1e9 : 0.0);
}

// Reads the materials of the span's own typology, so the same code can weigh differently from span
// to span. An unknown code gives 0 and therefore no weight.
float TTBS2_CL::PesoUnitario(int NumCamp, int codice) const
{
    const auto& T = Tipologia(NumCamp - 1);
    switch (codice) {
    case 1: return T.MatClsFondo.PesoUnita;
    case 2: case 4: return T.MatAccPiatto.Densita;
    case 3: return T.MatAccPioli.Densita;
    default: return 0;
    }
}

void TTBS2_CL::CalcolaPesi(int NumCamp, float FondAccVol, float FondClsVol, float PioliVol, float SpondeVol,
                           float ProfVol, const std::vector<float>& DiamLen, const std::vector<float>& DiamVol,
                           float& PesoFondAcc, float& PesoFondCls, float& PesoPioli, float& PesoSponde,
                           float& PesoProf, std::vector<float>& DiamPeso) const
{
    const float acc = PesoUnitario(NumCamp, 2);
    PesoFondAcc = FondAccVol * acc;
    PesoFondCls = FondClsVol * PesoUnitario(NumCamp, 1);
    PesoPioli = PioliVol * PesoUnitario(NumCamp, 3);
    PesoSponde = SpondeVol * acc;
    PesoProf = ProfVol * acc;
    // DiamPeso takes the size of DiamLen, and DiamVol is read only where there is some length. At
    // 7850 kg/m³ a volume of 0.01 m³ gives 78.5 kg.
    DiamPeso.assign(DiamLen.size(), 0.0f);
    for (std::size_t i = 0; i < DiamLen.size(); ++i)
        if (DiamLen[i] > 0)
            DiamPeso[i] = vantor::At(DiamVol, static_cast<long long>(i)) * acc;
}

void TTBS2_CL::CalcolaPesi(int NumCamp, const TT_VetS_ElemTipo_TBS2& Volumi, TT_VetS_ElemTipo_TBS2& Pesi) const
{
    for (int k = 0; k < NumElemTipoTBS2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int codice = DatiElemTipoTBS2[i].Materiale;
        // The material comes from the table row of the kind. Code 0 and kinds without volume give
        // zero weight, and every slot of Pesi is overwritten.
        Pesi[i] = Volumi[i] > 0 && codice != 0 ? Volumi[i] * PesoUnitario(NumCamp, codice) : 0.0f;
    }
}

} // namespace prem
