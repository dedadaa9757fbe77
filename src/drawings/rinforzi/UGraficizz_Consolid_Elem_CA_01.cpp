/*
 * Turns strengthened cross-sections into drawing primitives: polylines, lines, circles, texts and
 * dimensions appended to a TDisegnoConsolidamento. The geometry comes ready from the checks in the
 * section's own frame; one routine moves a copy to its place on the sheet and hands stirrups,
 * exploded stirrups and bars to small drawing functions. For rectangular sections, ties, cut
 * marks, starter bars and U stirrups are added on top. The last function walks the model's members
 * and sets one detail after another along X, with the bar lists that go with them. Lengths are in
 * centimetres, while bar diameters arrive in millimetres and are divided by 10.
 */
#include "drawings/rinforzi/UGraficizz_Consolid_Elem_CA_01.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawings/testi/UTestoPassoFerri.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::rinforzi {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using checks::TGeometriaSezioneConsolidata;
using checks::TStaffaEsplosa;
using checks::TStaffaSezione;
using namespace checkdata;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kAltezzaTesti = 8;

// An empty outline is dropped here, so callers can pass on whatever the geometry holds. The fill
// code tratteggio is 1 for reinforcement, 2 for the existing section and 0 for bare outlines.
void Poli(TDisegnoConsolidamento& c, const std::vector<TPointS>& p, bool chiusa, TGestDatLayer liv, int tratteggio)
{
    if (p.empty()) return;
    c.Polilinee.push_back({p, chiusa, tratteggio, liv});
}
void Linea(TDisegnoConsolidamento& c, TPointS a, TPointS b, TTipoLineaConsolidamento t, TGestDatLayer liv)
{
    c.Linee.push_back({a, b, t, liv});
}
void Testo(TDisegnoConsolidamento& c, TPointS p, const std::string& t, const std::string& all, float h, float rot,
           TGestDatLayer liv)
{
    c.Testi.push_back({p, t, all, h, rot, liv});
}

std::vector<TPointS> Punti(const checks::TRettangolo& r) { return {r.begin(), r.end()}; }

// An open line moved parallel by d, to the left of its direction of travel
// (mitred corners).
std::vector<TPointS> Parallela(const std::vector<TPointS>& p, float d)
{
    // The line needs at least two points, since normale(0) reads p[1].
    const std::size_t n = p.size();
    std::vector<TPointS> q(n);
    auto normale = [&](std::size_t i) {
        const float dx = p[i + 1].X - p[i].X, dy = p[i + 1].Y - p[i].Y, l = std::hypot(dx, dy);
        // A segment of zero length has no direction; a null normal avoids the division by zero.
        return l > 0 ? TPointS{-dy / l, dx / l} : TPointS{0, 0};
    };
    for (std::size_t i = 0; i < n; ++i) {
        TPointS m;
        if (i == 0) m = normale(0);
        else if (i == n - 1) m = normale(n - 2);
        else {
            const auto a = normale(i - 1), b = normale(i);
            // The sum of the two unit normals over 1 plus their cosine gives the mitre. At a right
            // angle, (0, 1) and (1, 0) give (1, 1), which keeps both sides exactly d away. When
            // the line turns straight back the divisor nears zero and the first normal is used
            // instead.
            const float cs = 1 + a.X * b.X + a.Y * b.Y;
            m = cs > 1e-6f ? TPointS{(a.X + b.X) / cs, (a.Y + b.Y) / cs} : a;
        }
        q[i] = {p[i].X + d * m.X, p[i].Y + d * m.Y};
    }
    return q;
}

// A bar's band: its line and the same moved by its thickness, closed.
std::vector<TPointS> Fascia(const std::vector<TPointS>& linea, float spessore)
{
    auto b = linea;
    const auto q = Parallela(linea, spessore);
    // The moved line is appended backwards so that the outline goes out along one side and returns
    // along the other. The first half therefore keeps the indices of the original line, which
    // DisegnaLegature relies on.
    b.insert(b.end(), q.rbegin(), q.rend());
    return b;
}

void Fascia10(TDisegnoConsolidamento& c, const checks::TRettangolo& O, const checks::TRettangolo& I,
              TGestDatLayer liv)
{
    // The inner line the other way round: the fill is the band between the
    // two lines under either fill rule, not the whole outline.
    Poli(c, {O[3], O[0], O[1], O[2], O[3], I[3], I[2], I[1], I[0], I[3]}, true, liv, 1);
}

void Quota(TDisegnoConsolidamento& c, TPointS a, TPointS b)
{
    const float l = std::hypot(b.X - a.X, b.Y - a.Y);
    // The label is cut to whole centimetres, not rounded: 24.9 reads 24.
    c.Quote.push_back({a, b, std::to_string(static_cast<int>(std::trunc(l)))});
}

TPointS Sposta(TPointS p, float dx, float dy) { return {p.X + dx, p.Y + dy}; }

} // namespace

// A bar in section is a filled octagon with its corners on the circle, plus the circle itself. One
// circle is added per bar, so circles can be matched to bars by position.
void DisegnaBarraSezione(TDisegnoConsolidamento& c, float xc, float yc, float R)
{
    const TGestDatLayer liv = GDL_LIV_VuVID_ArmLong;
    const float k = R * std::cos(kPi / 4);
    Poli(c, {{xc + R, yc}, {xc + k, yc + k}, {xc, yc + R}, {xc - k, yc + k}, {xc - R, yc}, {xc - k, yc - k},
             {xc, yc - R}, {xc + k, yc - k}},
         true, liv, 1);
    c.Cerchi.push_back({{xc, yc}, R, liv});
}

// Hook at a top corner (x, y) of a stirrup. The shape is built for the right corner, modo 2, and
// mirrored about x for the left one.
void DisegnaGancioStaffa(TDisegnoConsolidamento& c, int modo, float x, float y,
                         int diamAngolo, int diamStaffa, float coda)
{
    // s is the tail's share along each axis at 45°, 7.07 for a tail of 10. k is the straight part
    // next to the corner: a 16 mm corner bar and an 8 mm stirrup give 1.6 + 1.6 = 3.2 cm.
    const float s = coda * std::sqrt(2.f) / 2, k = diamAngolo / 10.f + 2 * diamStaffa / 10.f;
    // Along the top for k, round the corner, down the side for k, each end
    // turned 45° into the stirrup; the bar's thickness inside the corner.
    const std::vector<TPointS> linea = {{x - k - s, y - s}, {x - k, y}, {x, y}, {x, y - k}, {x - s, y - k - s}};
    // The line runs right and then down, so its left is outside the stirrup; the negative
    // thickness puts the band inside.
    auto g = Fascia(linea, -diamStaffa / 10.f);
    // The first point is repeated because the polyline is passed on as open.
    g.push_back(g.front());
    if (modo != 2)
        for (auto& p : g) p.X = 2 * x - p.X;
    Poli(c, g, false, GDL_LIV_VuVID_ArmTrasv, 1);
}

// The corners of both rectangles are numbered from bottom left anticlockwise: 0 and 1 at the
// bottom, 2 top right, 3 top left. A closed stirrup gets a filled band between its lines, an open
// one just its three sides.
void DisegnaStaffaChiusa(TDisegnoConsolidamento& c, const TStaffaSezione& s)
{
    const TGestDatLayer liv = GDL_LIV_VuVID_ArmTrasv;
    const auto& O = s.Esterna;
    const auto& I = s.Interna;
    if (s.Aperta) {
        // Open at the bottom: right side, top, left side of each line.
        for (const auto* q : {&O, &I}) {
            Linea(c, (*q)[1], (*q)[2], LineaContinua, liv);
            Linea(c, (*q)[2], (*q)[3], LineaContinua, liv);
            Linea(c, (*q)[3], (*q)[0], LineaContinua, liv);
        }
    } else {
        Poli(c, Punti(O), true, liv, 0);
        Poli(c, Punti(I), true, liv, 0);
        Fascia10(c, O, I, liv);
    }
    // Gancio 0 means no hook, 1 the top left corner, and other values the top right one.
    if (s.Gancio == 1)
        DisegnaGancioStaffa(c, 1, O[3].X, O[3].Y, s.DiamAngoli, s.Diametro, 10);
    else if (s.Gancio != 0)
        DisegnaGancioStaffa(c, 2, O[2].X, O[2].Y, s.DiamAngoli, s.Diametro, 10);
}

// Draws a stirrup pulled out of the section, with the length of each stretch and its caption.
// Forma 1 to 99 are closed rectangles with a hook, at top left for 1 and at top right for the
// rest; other values are bars given by a line and possibly a second piece.
void DisegnaStaffaEsplosa(TDisegnoConsolidamento& c, const TStaffaEsplosa& e)
{
    const TGestDatLayer liv = GDL_LIV_VuVID_ArmTrasv;
    const float d = e.Diametro / 10.f;
    if (e.Forma >= 1 && e.Forma <= 99) {
        Poli(c, Punti(e.Esterna), true, liv, 0);
        // No corner bar is considered here, so the hook's straight part is just two stirrup
        // diameters.
        if (e.Forma == 1)
            DisegnaGancioStaffa(c, 1, e.Esterna[3].X, e.Esterna[3].Y, 0, e.Diametro, 10);
        else
            DisegnaGancioStaffa(c, 2, e.Esterna[2].X, e.Esterna[2].Y, 0, e.Diametro, 10);
        Poli(c, Punti(e.Interna), true, liv, 0);
        Fascia10(c, e.Esterna, e.Interna, liv);
    } else {
        // The outer line's band inwards (to the left of its travel).
        Poli(c, Fascia(e.Linea, d), true, liv, 1);
        // The second piece takes its thickness on the other side of its travel, hence the minus.
        if (!e.SecondoPezzo.empty())
            Poli(c, Fascia(e.SecondoPezzo, -d), true, liv, 1);
    }
    for (const auto& t : e.Tratti)
        Testo(c, t.Pos, std::to_string(t.Lunghezza), "CC", kAltezzaTesti, t.Rotazione, liv);
    Testo(c, e.PosDidascalia, e.Didascalia, e.Allineamento, kAltezzaTesti, 0, liv);
}

// Draws up to N ties, each looping round two bars and ending in two tails bent 15° towards each
// other's bar. With 'V' Q holds the upper bars and P the lower ones; otherwise Q is on the left
// and P on the right. The shift dx, dy applies just to a captioned copy of the last tie.
void DisegnaLegature(TDisegnoConsolidamento& c, int N, const std::vector<TPointS>& Q, const std::vector<TPointS>& P,
                     int diamBarra, int diamLegatura, char orientamento, float coda, float dx, float dy,
                     bool didascalia, float passo)
{
    // A tail of 0.01 or less, negative values included, becomes 10. Dividing by 19 and not by 20
    // makes the loop slightly wider than the bar: 19 mm gives 1 cm against a radius of 0.95.
    const float L = coda > 0.01f ? coda : 10, rho = diamBarra / 19.f;
    const float s15 = std::sin(15 * kPi / 180), c15 = std::cos(15 * kPi / 180), k = std::cos(kPi / 4);
    // The loop stops at the shorter of the two lists. If either has fewer than N points, the last
    // index is never reached and no caption is drawn.
    for (int i = 0; i < N && i < static_cast<int>(std::min(Q.size(), P.size())); ++i) {
        const TPointS q = Q[std::size_t(i)], p = P[std::size_t(i)];
        std::vector<TPointS> a;
        // Both shapes have 12 points and run anticlockwise: tail, half circle, straight side, half
        // circle, tail.
        if (orientamento == 'V')
            a = {{q.X + rho + L * s15, q.Y - L * c15}, {q.X + rho, q.Y}, {q.X + rho * k, q.Y + rho * k},
                 {q.X, q.Y + rho}, {q.X - rho * k, q.Y + rho * k}, {q.X - rho, q.Y}, {p.X - rho, p.Y},
                 {p.X - rho * k, p.Y - rho * k}, {p.X, p.Y - rho}, {p.X + rho * k, p.Y - rho * k}, {p.X + rho, p.Y},
                 {p.X + rho + L * s15, p.Y + L * c15}};
        else
            a = {{p.X - L * c15, p.Y - rho - L * s15}, {p.X, p.Y - rho}, {p.X + rho * k, p.Y - rho * k},
                 {p.X + rho, p.Y}, {p.X + rho * k, p.Y + rho * k}, {p.X, p.Y + rho}, {q.X, q.Y + rho},
                 {q.X - rho * k, q.Y + rho * k}, {q.X - rho, q.Y}, {q.X - rho * k, q.Y - rho * k}, {q.X, q.Y - rho},
                 {q.X + L * c15, q.Y - rho - L * s15}};
        // Going anticlockwise the left is inside the loop, so the negative thickness lies outside
        // and leaves the bar free.
        const auto fascia = Fascia(a, -diamLegatura / 10.f);
        Poli(c, fascia, true, GDL_LIV_VuVID_ArmTrasv, 1);
        if (didascalia && i == N - 1) {
            auto copia = fascia;
            for (auto& x : copia) x.X += dx, x.Y += dy;
            Poli(c, copia, true, GDL_LIV_VuVID_ArmTrasv, 1);
            const float off = orientamento == 'V' ? 2.f : 5.f;
            // Index 11 is the tip of the second tail, the last point of the 12-point line before
            // Fascia's return side. Changing the number of points above means changing this index.
            Testo(c, {copia[11].X + off, copia[11].Y + off},
                  std::to_string(N) + "Ø" + std::to_string(diamLegatura) + "/" +
                      TestoPassoFerri(passo) + "cm",
                  "LD", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
        }
    }
}

// Starter bar in the shape of an L: it rises by l above (x, y), goes down by h below it and ends
// in a foot of length g to the right. The 14 points trace both faces of the bar.
void DisegnaBarraRipresa(TDisegnoConsolidamento& c, int n, int diam, float l, float h, float g, float x, float y,
                         float dx, float dy, bool testi)
{
    const float r = diam / 20.f, d = diam / 10.f, k = std::cos(kPi / 4);
    std::array<TPointS, 14> P;
    // Points 4 and 5, like 8 and 9 and 1 and 2, coincide; they keep the numbering that the steps
    // and texts below refer to.
    P[4] = P[5] = {x + dx + r, y + dy};
    P[6] = Sposta(P[4], 0, l);
    P[3] = Sposta(P[4], 0, -h);
    P[2] = P[1] = Sposta(P[3], r * k, -r * k);
    P[0] = Sposta(P[1], g, 0);
    P[7] = Sposta(P[6], -d, 0);
    P[8] = P[9] = Sposta(P[4], -d, 0);
    P[10] = Sposta(P[3], -d, 0);
    P[11] = Sposta(P[2], -d * k, -d * k);
    P[12] = Sposta(P[2], 0, -d);
    P[13] = {P[0].X, P[12].Y};
    Poli(c, {P.begin(), P.end()}, true, GDL_LIV_VuVID_ArmTrasv, 1);
    if (!testi) return;
    // V is l + h plus the small bend: with 16 mm, l 15 and h 20 it is 35.57, shown as 35. G is the
    // foot g.
    const float V = std::fabs(P[6].Y - P[1].Y), G = std::fabs(P[13].X - P[12].X);
    const int v = static_cast<int>(std::trunc(V)), gi = static_cast<int>(std::trunc(G));
    Testo(c, {P[7].X - 5, P[1].Y + V / 2}, std::to_string(v), "CC", kAltezzaTesti, -kPi / 2, GDL_LIV_VuVID_ArmTrasv);
    Testo(c, {P[12].X + G / 2, P[12].Y - 5}, std::to_string(gi), "CC", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
    Testo(c, {P[8].X + 5, P[8].Y + 5},
          std::to_string(n) + "Ø" + std::to_string(diam) + " L= " +
              std::to_string(static_cast<int>(std::trunc(gi + V))) + "cm / 100 cm",
          "LD", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
}

// U stirrup open at the bottom. P1 is the foot of the left leg, P2 the top left and P3 the top
// right; the steel lies outside the verticals through them, and its top is lowered by diamInset.
void DisegnaStaffaU(TDisegnoConsolidamento& c, TPointS P1, TPointS P2, float dx, float dy, TPointS P3, int diamStaffa,
                    int diamInset, bool testi, int latoDidascalia)
{
    const float t = diamStaffa / 10.f, k = diamInset / 10.f;
    P1 = Sposta(P1, dx, dy), P2 = Sposta(P2, dx, dy), P3 = Sposta(P3, dx, dy);
    std::array<TPointS, 8> q;
    q[0] = {P1.X - t, P1.Y};
    // Long legs are cut to 50 cm below the top face: past k + 50 of height the foot no longer
    // follows P1.
    if (std::fabs(P2.Y - P1.Y) > k + 50) q[0].Y = P2.Y - 50 - k;
    q[7] = {P2.X - t, P2.Y - k};
    q[6] = {P3.X + t, P3.Y - k};
    q[1] = {q[0].X + t, q[0].Y};
    q[2] = {q[1].X, q[7].Y - t};
    q[3] = {q[6].X - t, q[6].Y - t};
    q[4] = {q[3].X, q[1].Y};
    q[5] = {q[6].X, q[1].Y};
    Poli(c, {q.begin(), q.end()}, true, GDL_LIV_VuVID_ArmTrasv, 1);
    if (!testi) return;
    const float gamba = std::fabs(q[7].Y - q[0].Y), largo = std::fabs(q[6].X - q[7].X);
    // Developed length from the outer sizes: two legs of 50 and a width of 31.6 give 131.6,
    // written as 131.
    const int L = static_cast<int>(std::trunc(2 * gamba + largo));
    Testo(c, {q[7].X + largo / 2, q[7].Y + 10}, std::to_string(static_cast<int>(std::trunc(largo))), "CC",
          kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
    Testo(c, {q[6].X + 10, q[0].Y + gamba / 2}, std::to_string(static_cast<int>(std::trunc(gamba))), "CC",
          kAltezzaTesti, -kPi / 2, GDL_LIV_VuVID_ArmTrasv);
    const std::string t1 = "Ø " + std::to_string(diamStaffa) + " L = " + std::to_string(L) + " cm";
    if (latoDidascalia == 1)
        Testo(c, {q[7].X - 15, q[5].Y + (q[6].Y - q[5].Y) / 2}, t1, "RD", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
    else
        Testo(c, {q[6].X + 15, q[5].Y + (q[7].Y - q[5].Y) / 2}, t1, "LD", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmTrasv);
}

// Cut mark from A to B, run on by 10 at each end, with an arrowed stroke of 20 and the letter at
// both ends. 'O' is a horizontal cut with arrows pointing up; otherwise the cut is vertical with
// arrows pointing left. A is the left or the lower end.
void DisegnaTracciaSezioneCA(TDisegnoConsolidamento& c, TPointS A, TPointS B, char orientamento,
                             const std::string& lettera)
{
    const float a = 5 * std::cos(kPi / 4);
    std::vector<TPointS> p;
    if (orientamento == 'O') {
        const TPointS u{A.X - 10, A.Y}, w{B.X + 10, B.Y};
        p = {{u.X - a, u.Y + 20 - a}, {u.X, u.Y + 20}, {u.X + a, u.Y + 20 - a}, {u.X, u.Y + 20}, u, {w.X, u.Y},
             {w.X, B.Y + 20}, {w.X + a, B.Y + 20 - a}, {w.X, B.Y + 20}, {w.X - a, B.Y + 20 - a}};
        Poli(c, p, false, GDL_LIV_VuVID_Sez, 0);
        Testo(c, {p[0].X - 5, p[0].Y - 5}, lettera, "RP", kAltezzaTesti, 0, GDL_LIV_VuVID_Sez);
        Testo(c, {p[7].X + 5, p[0].Y - 5}, lettera, "LP", kAltezzaTesti, 0, GDL_LIV_VuVID_Sez);
    } else {
        const TPointS u{A.X, A.Y - 10}, w{B.X, B.Y + 10};
        p = {{w.X - 20 + a, w.Y + a}, {w.X - 20, w.Y}, {w.X - 20 + a, w.Y - a}, {w.X - 20, w.Y}, w, u,
             {u.X - 20, u.Y}, {u.X - 20 + a, u.Y - a}, {u.X - 20, u.Y}, {u.X - 20 + a, u.Y + a}};
        Poli(c, p, false, GDL_LIV_VuVID_Sez, 0);
        Testo(c, {p[0].X + 5, p[0].Y + 10}, lettera, "RP", kAltezzaTesti, -kPi / 2, GDL_LIV_VuVID_Sez);
        Testo(c, {p[0].X + 5, p[7].Y - 10}, lettera, "LP", kAltezzaTesti, -kPi / 2, GDL_LIV_VuVID_Sez);
    }
}

void DisegnaGeometriaSezioneConsolidata(TDisegnoConsolidamento& c,
                                        const TGeometriaSezioneConsolidata& g0, float x0, float y0)
{
    // A copy is moved, so the caller's geometry stays in the section's frame.
    auto g = g0;
    // Into the drawing's frame.
    auto mv = [&](TPointS& p) { p.X += x0, p.Y += y0; };
    auto mvR = [&](checks::TRettangolo& r) { for (auto& p : r) mv(p); };
    // All coordinates that are drawn have to pass through mv. A new list of points in the geometry
    // must be added here too, or it would be drawn near the sheet's origin.
    for (auto* v : {&g.Esistente, &g.Aggiunte, &g.Pali})
        for (auto& p : *v)
            for (auto& q : p) mv(q);
    for (auto& l : g.Linee) mv(l.P1), mv(l.P2);
    for (auto& s : g.Staffe) mvR(s.Contorno), mvR(s.Esterna), mvR(s.Interna);
    for (auto& e : g.Esplose) {
        mvR(e.Contorno), mvR(e.Esterna), mvR(e.Interna);
        for (auto& p : e.Linea) mv(p);
        for (auto& p : e.SecondoPezzo) mv(p);
        for (auto& t : e.Tratti) mv(t.Pos);
        mv(e.PosDidascalia);
    }
    for (auto& b : g.Barre) mv(b.Centro);
    for (auto& q : g.Quote) mv(q.P1), mv(q.P2);

    for (const TGestDatLayer l : {GDL_LIV_VuVID_Sez, GDL_LIV_VuVID_ArmLong, GDL_LIV_VuVID_ArmTrasv, GDL_LIV_VuVID_Pali,
                                  GDL_LIV_QUOTE})
        if (std::find(c.Livelli.begin(), c.Livelli.end(), l) == c.Livelli.end()) c.Livelli.push_back(l);
    const TGestDatLayer sez = GDL_LIV_VuVID_Sez;
    // The order decides the order of the polylines: outlines first, then stirrups, then bars.
    for (const auto& p : g.Esistente) Poli(c, p, true, sez, 2);
    for (const auto& p : g.Aggiunte) Poli(c, p, true, sez, 0);
    for (const auto& p : g.Pali) Poli(c, p, true, GDL_LIV_VuVID_Pali, 0);
    for (const auto& l : g.Linee) {
        switch (l.Livello) {
        case 0: Linea(c, l.P1, l.P2, LineaNascosta, sez); break;
        case 1: Linea(c, l.P1, l.P2, LineaNascosta, GDL_LIV_VuVID_ArmLong); break;
        case 2: Linea(c, l.P1, l.P2, LineaTratteggiata, GDL_LIV_VuVID_Pali); break;
        case 3: Linea(c, l.P1, l.P2, LineaContinua, GDL_LIV_VuVID_Pali); break;
        // Levels other than 0 to 3 count as transverse reinforcement.
        default: Linea(c, l.P1, l.P2, LineaNascosta, GDL_LIV_VuVID_ArmTrasv); break;
        }
    }
    for (const auto& s : g.Staffe) DisegnaStaffaChiusa(c, s);
    for (const auto& e : g.Esplose) DisegnaStaffaEsplosa(c, e);
    for (const auto& b : g.Barre) DisegnaBarraSezione(c, b.Centro.X, b.Centro.Y, b.Raggio);
    for (const auto& q : g.Quote) Quota(c, q.P1, q.P2);
}

// Draws a strengthened rectangular section and the details that depend on its kind, with its
// origin at (x0, y0). The geometry returned is not moved: whoever needs sheet positions must add
// x0 and y0.
TGeometriaSezioneConsolidata DisegnaSezioneConsolidataCA(TDisegnoConsolidamento& c, float B,
                                                         float H, float x0, float y0, float cop,
                                                         const vantor2::Consolidamento_Record& r, float copArmInterna)
{
    const auto g = checks::GeometriaSezioneConsolidataRett(r, B, H, cop, copArmInterna);
    DisegnaGeometriaSezioneConsolidata(c, g, x0, y0);
    // The details below hang on the first stirrup. With a failed result or no stirrup there is
    // nothing to place them by, and the plain geometry already drawn is all that is shown.
    if (g.Esito != checks::EsitoConsolidataOk || g.Staffe.empty())
        return g;
    // What the detail draws beside the section's geometry: ties, cut marks,
    // starter bars, the rib's U stirrup.
    const auto k = checks::LeggiDatiConsolidamentoCA(r, copArmInterna);
    const float a = 20, xm = x0 + B / 2;
    // g is still in the section's frame, so this rectangle is moved by hand, as sposta does for
    // the tie points.
    auto S = g.Staffe.front().Interna;
    for (auto& p : S) p.X += x0, p.Y += y0;
    auto sposta = [&](std::vector<TPointS> v) {
        for (auto& p : v) p.X += x0, p.Y += y0;
        return v;
    };
    const float ds = k.DiamStaffe / 10.f, dl = k.DiamArmLong / 10.f;
    if (r.Tipo == vantor2::ctAllargamentoPilastro) {
        const float ab = k.AllBase, aa = k.AllAltezza;
        if (k.PresArmInterna) {
            const TPointS J0{x0 - ab, y0 - aa}, J2{x0 + B + ab, y0 + H + aa};
            Quota(c, {J0.X, J2.Y + 2 * a}, {J0.X + k.CoprArmInterna, J2.Y + 2 * a});
            Testo(c, {J0.X + 20, J2.Y + 2 * a}, "ARM. SUPPL. INTERNA", "LC", kAltezzaTesti, 0, GDL_LIV_VuVID_ArmLong);
        }
        // Half the diameter in centimetres. The marks run just outside the stirrup's inner corner
        // 0, so the cut lines do not lie on its sides.
        const float r0 = k.DiamReggistaffe / 20.f;
        TPointS s0 = Sposta(S[0], -r0, -r0), s1 = Sposta(S[1], 0, -r0);
        DisegnaTracciaSezioneCA(c, s0, s1, 'O', "A");
        DisegnaTracciaSezioneCA(c, s1, S[2], 'V', "B");
        // The tail fills the thinner enlargement less the cover; when nothing is left
        // DisegnaLegature falls back to 10. The pitch in the caption is three times the stirrups'
        // one.
        const float coda = std::min(ab, aa) - cop, passo = 3.f * k.PassoStaffe;
        // Half the bars lie on each of two opposite faces and a tie joins one pair; an odd count
        // rounds down, 5 giving 2.
        const int nv = k.NumArmLongBase / 2, no = k.NumArmLongAltezza / 2;
        if (nv > 0 && aa > 0)
            DisegnaLegature(c, nv, sposta(g.Legature[0]), sposta(g.Legature[1]), k.DiamArmLong, k.DiamStaffe, 'V', coda,
                            3 * B + ab, 0, true, passo);
        if (no > 0 && ab > 0)
            DisegnaLegature(c, no, sposta(g.Legature[2]), sposta(g.Legature[3]), k.DiamArmLong, k.DiamStaffe, 'O', coda,
                            4.5f * B + 2 * ab, 0, true, passo);
    } else if (r.Tipo == vantor2::ctRinforzoInferioreTrave || r.Tipo == vantor2::ctNervaturaTraveASpessore) {
        const bool rib = r.Tipo == vantor2::ctNervaturaTraveASpessore;
        // The foot is 10 cm at most, less where half the width minus the cover is smaller, so it
        // stays within the concrete.
        const float gOr = rib ? std::min(10.f, k.BaseNervatura / 2 - cop) : std::min(10.f, B / 2 + k.AllBaseDx - cop);
        const float giu = rib ? k.AltezzaNervatura : k.AumentoAltezza;
        // Depth left for the bar under the old section, never below 3: 20 cm with cover 3, 8 mm
        // stirrups and 16 mm bars gives 20 - 3 - 0.8 - 4.8 = 11.4. Upwards it enters by 15 or two
        // thirds of H, whichever is less: 12 for H = 18.
        const float hV = std::max(3.f, giu - cop - ds - 3 * dl), lV = std::min(15.f, 2 * H / 3);
        // Drawn twice: in place without text, then moved to the side with its sizes.
        DisegnaBarraRipresa(c, 1, k.DiamArmLong, lV, hV, gOr, xm, y0, 0, 0, false);
        DisegnaBarraRipresa(c, 1, k.DiamArmLong, lV, hV, gOr, xm, y0, rib ? 2 * B + k.BaseNervatura : 2 * k.AllBaseDx + 2 * B,
                            0, true);
        if (rib) {
            const float dist = k.DistanzaArmSup / 10;
            // The U stirrup's top is lowered from the upper corners by this distance. The second
            // call repeats it below the rib, 60 cm further down than the rib's height, with its
            // sizes.
            const TPointS s3{S[3].X, S[3].Y - dist}, s2{S[2].X, S[2].Y - dist};
            DisegnaStaffaU(c, S[0], s3, 0, 0, s2, k.DiamStaffe, k.DiamArmLong, false, 2);
            DisegnaStaffaU(c, S[0], s3, 0, -(k.AltezzaNervatura + 3 * a), s2, k.DiamStaffe, k.DiamArmLong, true, 2);
        }
    }
    return g;
}

TGeometriaSezioneConsolidata DisegnaSezioneTraveFondConsolidata(TDisegnoConsolidamento& c,
                                                                const checks::TSezioneTraveFond& s, float x0,
                                                                float y0, const checks::TConsolTraveFond& f,
                                                                bool elementiAggiunti)
{
    const auto g = checks::GeometriaSezioneTraveFond(s, f, elementiAggiunti);
    DisegnaGeometriaSezioneConsolidata(c, g, x0, y0);
    return g;
}

// Writes the notes on materials downwards from (X, Y), 20 apart. The two lines with concrete and
// steel appear for types 15 to 19; for others their place stays blank and the rest does not move
// up.
void DisegnaMaterialiConsolidamento(TDisegnoConsolidamento& c, const nubrel::TInputMovra& m,
                                    float X, float Y, const vantor2::Consolidamento_Record& r)
{
    // Adds the layer without looking whether it is there, which is why
    // DettagliConsolidamentiModello calls this on a separate drawing and takes over the texts
    // alone.
    c.Livelli.push_back(GDL_LIV_TITOLI);
    auto riga = [&](float dy, const std::string& t, float h) { Testo(c, {X, Y - dy}, t, "LD", h, 0, GDL_LIV_TITOLI); };
    riga(20, "MATERIALI CONSOLIDAMENTI", 12);
    if (r.Tipo >= 15 && r.Tipo <= 19) {
        const auto k = checks::LeggiDatiConsolidamentoCA(r);
        const int cls = k.MatCls, acc = k.MatBarre;
        const auto& mat = m.EditorMateriali;
        riga(40, "Cls = " + mat.Cls(cls).TipoDaNorm(vantor::TNormativa::DM2008), 10);
        riga(60, "Acciaio = " + mat.AcciaioArm(acc).TipoDaNorm(vantor::TNormativa::DM2008), 10);
    }
    riga(80, "CONNESSIONE ARMATURE AD ADERENZA MIGLIORATA: ", 10);
    riga(100, "La connessione delle armature di ripresa alle strutture esistenti sarà", 10);
    riga(120, "realizzata con l'esecuzione di adeguati fori e lunghezze di ancoraggio ", 10);
    riga(140, "e l'impiego di ancorante chimico.", 10);
}

// Draws one detail per section and strengthening in use, from left to right. Sezioni, PrimoCerchio
// and Barre grow together, one entry per detail, so the same index refers to the same detail in
// all three.
TDettagliConsolidamenti DettagliConsolidamentiModello(const nubrel::TInputMovra& m)
{
    TDettagliConsolidamenti out;
    const auto& tip = m.EditorTipologie;
    const auto& cons = m.EditorConsolidamenti;
    const auto& cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
    // One slot more than the sections, because section numbers start at 1.
    std::vector<bool> fatta(static_cast<std::size_t>(tip.numTipologie()) + 1, false);
    float x = 0;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            if (a.Sezione < 1 || a.Sezione > tip.numTipologie() || fatta[std::size_t(a.Sezione)])
                continue;
            // Marked at the first member met, whose kind also settles the cover; later members
            // with the same section add nothing.
            fatta[std::size_t(a.Sezione)] = true;
            const auto& sez = tip.Tipologia(a.Sezione);
            const bool trave = nubrel::AstaOrizzontale(a.TipoAsta);
            // The cover the checks lay the strengthening's ties at.
            const float c = checks::CopriferroConsolidamento(m, sez, trave);
            for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
                // Stored numbers start at 1 and the list at 0. A 0 in the section becomes -1 and
                // is skipped.
                const int i = sez.Consolidamenti[k] - 1;
                if (i < 0 || i >= cons.Conta())
                    continue;
                const auto& r = cons.Tipo(i);
                checks::TGeometriaSezioneConsolidata g;
                float larghezza = 0, xSez = x;
                if (FormaTipologia(sez.Forma) == TFormaTipologia::Rettangolare && r.Tipo >= 15 && r.Tipo <= 19) {
                    g = checks::GeometriaSezioneConsolidataRett(r, sez.D[1], sez.D[2], c, static_cast<float>(cop[3]));
                    xSez = x + 300;
                    // Room taken by the detail: a 30 cm wide section needs 300 + 30 + 800 = 1130,
                    // and the next one starts there.
                    larghezza = 300 + sez.D[1] + 800;
                } else if (FormaTipologia(sez.Forma) == TFormaTipologia::Fondazione &&
                           r.Tipo == vantor2::ctAllargamentoSezione) {
                    const auto s = checks::SezioneTraveFondDaTipo(sez);
                    g = checks::GeometriaSezioneTraveFond(s, checks::CaricaConsolTraveFond(r, s, c, {}));
                    // The left enlargement is added so that it does not eat into the 300 of free
                    // space.
                    xSez = x + 300 + static_cast<float>(r.BaseSx);
                    larghezza = 600 + s.L1 + s.B + s.L2 + static_cast<float>(r.BaseSx + r.BaseDx);
                } else {
                    out.Avvisi.push_back("Sezione \"" + sez.Nome + "\": la tipologia di consolidamento \"" + r.Nome +
                                         "\" non ha un particolare per questa sezione");
                    // x has not moved yet, so a strengthening without a detail leaves a warning
                    // but no gap on the sheet.
                    continue;
                }
                Testo(out.Disegno, {x, 250}, "PARTICOLARE SEZIONE " + sez.Nome + " - " + r.Nome, "LD", 12, 0,
                      GDL_LIV_TITOLI);
                if (std::find(out.Disegno.Livelli.begin(), out.Disegno.Livelli.end(), GDL_LIV_TITOLI) ==
                    out.Disegno.Livelli.end())
                    out.Disegno.Livelli.push_back(GDL_LIV_TITOLI);
                out.Sezioni.push_back(a.Sezione);
                // Taken before the section is drawn: it is the index the detail's first bar circle
                // is about to get.
                out.PrimoCerchio.push_back(out.Disegno.Cerchi.size());
                // The shape alone is enough here, since other combinations have already left the
                // loop. The rectangular branch works the geometry out again from the same inputs
                // as g.
                if (FormaTipologia(sez.Forma) == TFormaTipologia::Rettangolare)
                    DisegnaSezioneConsolidataCA(out.Disegno, sez.D[1], sez.D[2], xSez, 0, c, r,
                                                static_cast<float>(cop[3]));
                else
                    DisegnaGeometriaSezioneConsolidata(out.Disegno, g, xSez, 0);
                if (r.Tipo >= 15 && r.Tipo <= 19) {
                    TDisegnoConsolidamento box;
                    DisegnaMaterialiConsolidamento(box, m, x, -600, r);
                    out.Disegno.Testi.insert(out.Disegno.Testi.end(), box.Testi.begin(), box.Testi.end());
                }
                auto barre = g.Lista.Barre;
                // The list is in the section's frame; X alone is shifted because details are drawn
                // at height 0.
                for (auto& b : barre) b.X += xSez;
                out.Barre.push_back(std::move(barre));
                ++out.Dettagli;
                x += larghezza;
            }
        }
    return out;
}

} // namespace drawings::rinforzi
