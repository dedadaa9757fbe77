// The pictures of the verification-procedure chapters and of the buckling
// section: material laws, the Menegotto-Pinto loops, the composite-column
// sketches and the formulas that the text does not typeset. Each is drawn
// by the report's own rasteriser, so a report written headless carries the
// same pictures as one written from the window.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "report/engine/URelazione_Disegno.h"
#include "report/input/URelazione_Teoria.h"

namespace v = vantor;

namespace report {

namespace {

constexpr v::TColor NeroFig = 0x000000, GrigioFig = 0x808080, BluFig = 0xA03000, RossoFig = 0x0000C0;
constexpr double AltezzaFormulaFig = 14;

// Darkest of two colours channel by channel: ink laid over a drawing keeps
// what lies beneath it visible where the ink is light.
v::TColor ScurisciFig(v::TColor a, v::TColor b)
{
    v::TColor r = 0;
    for (int k = 0; k < 3; ++k) {
        const unsigned ca = (a >> (8 * k)) & 0xFF, cb = (b >> (8 * k)) & 0xFF;
        r |= static_cast<v::TColor>(std::min(ca, cb)) << (8 * k);
    }
    return r;
}

// A picture laid over another with its top-left corner at (x, y); what
// falls outside is cut.
void IncollaFig(v::TBitmap& dest, const v::TBitmap& sorgente, int x, int y)
{
    for (int j = 0; j < sorgente.Height(); ++j)
        for (int i = 0; i < sorgente.Width(); ++i) {
            const int px = x + i, py = y + j;
            if (px < 0 || py < 0 || px >= dest.Width() || py >= dest.Height())
                continue;
            const v::TColor c = sorgente.Pixel(i, j);
            if (c != v::clWhite)
                dest.SetPixel(px, py, ScurisciFig(dest.Pixel(px, py), c));
        }
}

// Rows of formulas, one below the other. Each row is a formula and an
// optional condition; the conditions stand in a column of their own. Rows
// are at the left unless `centrate`.
v::TBitmap RigheFormuleFig(const std::vector<std::pair<std::string, std::string>>& righe, bool centrate = false,
                           double altezza = AltezzaFormulaFig)
{
    std::vector<std::pair<v::TBitmap, v::TBitmap>> parti;
    int wf = 0, wc = 0, h = 0;
    for (const auto& [f, c] : righe) {
        v::TBitmap a = DisegnaFormula(f, altezza);
        v::TBitmap b = c.empty() ? v::TBitmap() : DisegnaFormula(c, altezza);
        wf = std::max(wf, a.Width());
        wc = std::max(wc, b.Width());
        h += std::max(a.Height(), b.Height()) + 2;
        parti.emplace_back(std::move(a), std::move(b));
    }
    const int spazio = wc > 0 ? 24 : 0;
    v::TBitmap r(wf + spazio + wc, h, v::clWhite);
    int y = 0;
    for (const auto& [a, b] : parti) {
        const int hr = std::max(a.Height(), b.Height());
        IncollaFig(r, a, centrate ? (wf - a.Width()) / 2 : 0, y + (hr - a.Height()) / 2);
        if (b.Width() > 0)
            IncollaFig(r, b, wf + spazio, y + (hr - b.Height()) / 2);
        y += hr + 2;
    }
    return r;
}

v::TBitmap FormulaFig(const std::string& f) { return DisegnaFormula(f, AltezzaFormulaFig); }

// A label in the formula notation laid on a drawing at (x, y), top-left.
void EtichettaFig(v::TBitmap& b, double x, double y, const std::string& f, double altezza = 9)
{
    IncollaFig(b, DisegnaFormula(f, altezza), static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void FrecciaFig(TDisegnoSoftware& d, double x1, double y1, double x2, double y2)
{
    d.Linea(x1, y1, x2, y2);
    const double a = std::atan2(y2 - y1, x2 - x1), l = 6, w = 0.45;
    d.Linea(x2, y2, x2 - l * std::cos(a - w), y2 - l * std::sin(a - w));
    d.Linea(x2, y2, x2 - l * std::cos(a + w), y2 - l * std::sin(a + w));
}

void TratteggioFig(TDisegnoSoftware& d, double x1, double y1, double x2, double y2)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    const int n = std::max(1, static_cast<int>(l / 5));
    for (int i = 0; i < n; i += 2)
        d.Linea(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n, x1 + (x2 - x1) * (i + 1) / n,
                y1 + (y2 - y1) * (i + 1) / n);
}

// One branch of the Menegotto-Pinto law: from the reversal point (εr, σr)
// towards the crossing (ε0, σ0) of its two asymptotes, curvature R.
double SigmaMenegottoPinto(const TRamoMenegottoPintoRel& r, double e, double b)
{
    const double es = (e - r.er) / (r.e0 - r.er);
    const double ss = b * es + (1 - b) * es / std::pow(1 + std::pow(std::abs(es), r.R), 1 / r.R);
    return r.sr + ss * (r.s0 - r.sr);
}

} // namespace

// ---------------------------------------------------------------------------
// Pushover notes

v::TBitmap imgPushOv1() { return DiagrammaKentPark(); }
v::TBitmap img_MatIncr() { return DiagrammaAcciaioBilineare(true); }
v::TBitmap img_MatPlast() { return DiagrammaAcciaioBilineare(false); }

ParametriMenegottoPinto CicliMenegottoPinto()
{
    // Strains in units of the yield strain, stresses of the yield stress:
    // E = 1. The asymptotes of a branch are the elastic line through its
    // reversal point and the hardening line b·E through ±(εy, fy); ξ is the
    // plastic excursion of the branch before, from its asymptote crossing to
    // the reversal (Filippou, Popov & Bertero 1983).
    ParametriMenegottoPinto p;
    const double b = p.b, R0 = p.R0, a1 = p.a1, a2 = p.a2;
    auto R = [&](double xi) { return R0 - a1 * xi / (a2 + xi); };
    p.rami[0] = {0, 0, 1, 1, R0};
    const double er1 = 4.0, sr1 = SigmaMenegottoPinto(p.rami[0], er1, b);
    const double e01 = (er1 - sr1 - 1 + b) / (1 - b);
    p.xi[0] = er1 - p.rami[0].e0;
    p.rami[1] = {er1, sr1, e01, -1 + b * (e01 + 1), R(p.xi[0])};
    const double er2 = -4.0, sr2 = SigmaMenegottoPinto(p.rami[1], er2, b);
    const double e02 = (er2 - sr2 + 1 - b) / (1 - b);
    p.xi[1] = e01 - er2;
    p.rami[2] = {er2, sr2, e02, 1 + b * (e02 - 1), R(p.xi[1])};
    p.fine = 5.6;
    return p;
}

double SigmaCicliMenegottoPinto(const ParametriMenegottoPinto& p, int ramo, double e)
{
    return SigmaMenegottoPinto(p.rami[ramo], e, p.b);
}

v::TBitmap Image57()
{
    const ParametriMenegottoPinto p = CicliMenegottoPinto();
    TDisegnoSoftware d;
    d.Inizia(362, 309, v::clWhite);
    // 28 pixels per yield strain, 70 per yield stress.
    const double ox = 168, oy = 158, sx = 28, sy = 70;
    auto X = [&](double e) { return ox + e * sx; };
    auto Y = [&](double s) { return oy - s * sy; };
    d.Penna(NeroFig, 1);
    FrecciaFig(d, 12, oy, 352, oy);
    FrecciaFig(d, ox, 298, ox, 14);
    // Asymptotes: hardening lines of slope b·E, the elastic lines of slope E.
    d.Penna(GrigioFig, 1);
    TratteggioFig(d, X(0.4), Y(1 + p.b * (0.4 - 1)), X(5.8), Y(1 + p.b * (5.8 - 1)));
    TratteggioFig(d, X(-5.6), Y(-1 + p.b * (-5.6 + 1)), X(-0.4), Y(-1 + p.b * (-0.4 + 1)));
    TratteggioFig(d, X(-0.6), Y(-0.6), X(1.6), Y(1.6));
    for (int k = 1; k <= 2; ++k) {
        const auto& r = p.rami[k];
        const double oltre = k == 1 ? -0.5 : 0.5;
        TratteggioFig(d, X(r.er), Y(r.sr), X(r.e0 + oltre), Y(r.s0 + oltre));
    }
    // The three branches.
    d.Penna(BluFig, 2);
    const double inizio[3] = {0, p.rami[1].er, p.rami[2].er};
    const double fine[3] = {p.rami[1].er, p.rami[2].er, p.fine};
    for (int k = 0; k < 3; ++k) {
        double xp = X(inizio[k]), yp = Y(SigmaCicliMenegottoPinto(p, k, inizio[k]));
        for (int i = 1; i <= 120; ++i) {
            const double e = inizio[k] + (fine[k] - inizio[k]) * i / 120.0;
            const double x = X(e), y = Y(SigmaCicliMenegottoPinto(p, k, e));
            d.Linea(xp, yp, x, y);
            xp = x, yp = y;
        }
    }
    // Asymptote crossings and reversal points.
    d.Penna(RossoFig, 1.5);
    const std::pair<double, double> punti[4] = {{p.rami[0].e0, p.rami[0].s0},
                                                {p.rami[1].e0, p.rami[1].s0},
                                                {p.rami[1].er, p.rami[1].sr},
                                                {p.rami[2].er, p.rami[2].sr}};
    for (const auto& [e, s] : punti)
        d.Arco(X(e), Y(s), 3, 0, 360);
    // ξ1 from the first crossing to the first reversal, ξ2 from the second
    // crossing to the second reversal, as dimension lines.
    d.Penna(NeroFig, 1);
    const double yx1 = Y(p.rami[1].sr) - 26, yx2 = Y(p.rami[2].sr) + 26;
    FrecciaFig(d, X(p.rami[0].e0), yx1, X(p.rami[1].er), yx1);
    FrecciaFig(d, X(p.rami[1].er), yx1, X(p.rami[0].e0), yx1);
    FrecciaFig(d, X(p.rami[1].e0), yx2, X(p.rami[2].er), yx2);
    FrecciaFig(d, X(p.rami[2].er), yx2, X(p.rami[1].e0), yx2);
    for (double e : {p.rami[0].e0, p.rami[1].er})
        d.Linea(X(e), yx1 - 4, X(e), Y(e == p.rami[0].e0 ? p.rami[0].s0 : p.rami[1].sr));
    for (double e : {p.rami[1].e0, p.rami[2].er})
        d.Linea(X(e), yx2 + 4, X(e), Y(e == p.rami[1].e0 ? p.rami[1].s0 : p.rami[2].sr));
    v::TBitmap b = d.Termina();
    EtichettaFig(b, ox + 8, 10, "σ", 10);
    EtichettaFig(b, 340, oy + 6, "ε", 10);
    EtichettaFig(b, (X(p.rami[0].e0) + X(p.rami[1].er)) / 2 - 6, yx1 - 18, "ξ_1");
    EtichettaFig(b, (X(p.rami[1].e0) + X(p.rami[2].er)) / 2 - 6, yx2 + 3, "ξ_2");
    EtichettaFig(b, X(p.rami[0].e0) + 6, Y(p.rami[0].s0) + 6, "(ε_0, σ_0)_1");
    EtichettaFig(b, X(p.rami[1].e0) + 6, Y(p.rami[1].s0) + 2, "(ε_0, σ_0)_2");
    EtichettaFig(b, X(p.rami[1].er) + 4, Y(p.rami[1].sr) + 8, "(ε_r, σ_r)_1");
    EtichettaFig(b, X(p.rami[2].er) + 6, Y(p.rami[2].sr) + 2, "(ε_r, σ_r)_2");
    EtichettaFig(b, X(-0.5) - 16, Y(-0.5) - 4, "E");
    EtichettaFig(b, X(5.0) - 10, Y(1 + p.b * 4.0) - 24, "b·E");
    EtichettaFig(b, 14, Y(-1 - p.b * 4.6) - 28, "b·E");
    return b;
}

v::TBitmap Image58()
{
    return RigheFormuleFig({{"σ^* = b ε^* + \\frac{(1 − b) ε^*}{(1 + ε^{*R})^{1/R}}", ""},
                            {"ε^* = \\frac{ε − ε_r}{ε_0 − ε_r}", ""},
                            {"σ^* = \\frac{σ − σ_r}{σ_0 − σ_r}", ""},
                            {"R = R_0 − \\frac{a_1 ξ}{a_2 + ξ}", ""},
                            {"R_0 = 20     a_1 = 18.5     a_2 = 0.15", ""}});
}

v::TBitmap img_modSeizeMoehle() { return DiagrammaTaglioElastoFragile(); }

v::TBitmap img_formSeizeMoehle()
{
    // Two lines: on one the formula would be wider than the page.
    return RigheFormuleFig({{"V_r = k · \\frac{0.5 \\sqrt{f′_c}}{L_S / h} · \\sqrt{1 + \\frac{P}{0.5 \\sqrt{f′_c} · A_g}} · 0.8 · A_g +", ""},
                            {"      + k · \\frac{A_w · f_y · h}{s}", ""}});
}

v::TBitmap img_CernPlast1() { return FormulaFig("L_p = 0.1 · L_V + 0.17 · h + 0.24 · \\frac{d_{bl} · f_y}{\\sqrt{f_c}}"); }
v::TBitmap img_CernPlast2() { return img_CernPlast1(); }
v::TBitmap img_CernPlast3() { return FormulaFig("L_p = 0.08 · L_V + 0.022 · d_{bl} · f_y"); }
v::TBitmap img_CernPlast4()
{
    return FormulaFig("L_p = \\frac{L_V}{30} + 0.2 · h + 0.11 · \\frac{d_{bl} · f_y}{\\sqrt{f_c}}");
}
v::TBitmap img_CernPlast5() { return FormulaFig("L_p = 0.12 · L_V + 0.014 · d_{bl} · f_y"); }

// ---------------------------------------------------------------------------
// Reinforced-concrete theory

v::TBitmap Image3() { return DiagrammaParabolaRettangolo(); }
v::TBitmap Image11() { return DiagrammaAcciaio(); }
v::TBitmap Image5() { return DiagrammaCampiRottura(); }

v::TBitmap Image65()
{
    // Four lines: on one the formula would be wider than the page.
    return RigheFormuleFig({{"V_R = \\frac{1}{γ_{el}} · [\\frac{h − x}{2 L_V} · min(N; 0.55 · A_c · f_c) +", ""},
                            {"      + (1 − 0.05 · min(5; μ_{Δ,pl})) ·", ""},
                            {"      · (0.16 · max(0.5; 100 ρ_{tot}) ·", ""},
                            {"      · (1 − 0.16 · min(5; \\frac{L_V}{h})) · \\sqrt{f_c} · A_c + V_W)]", ""}});
}

// ---------------------------------------------------------------------------
// Composite columns

v::TBitmap pilcomp1() { return FormulaFig("\\bar{λ} = \\sqrt{\\frac{N_{pl,Rk}}{N_{cr}}}"); }
v::TBitmap pilcomp2()
{
    return FormulaFig("N_{pl,Rd} = A_a · \\frac{f_{yk}}{γ_a} + A_c · 0,85 · \\frac{f_{ck}}{γ_c} + A_s · \\frac{f_{sk}}{γ_s}");
}
v::TBitmap pilcomp3()
{
    return FormulaFig("N_{pl,Rd} = η_a A_a \\frac{f_{yk}}{γ_a} + A_c \\frac{f_{ck}}{γ_c} (1 + η_c \\frac{t}{d} "
                      "\\frac{f_{yk}}{f_{ck}}) + A_s f_{sd}");
}
v::TBitmap pilcomp4()
{
    // The tube thickness t named beside the wall, up to the right, where
    // the section leaves the picture free (centre (80, 84), radius 55,
    // wall 6 pixels thick).
    v::TBitmap b = DisegnoColonnaCircolare();
    TDisegnoSoftware d;
    d.Inizia(b.Width(), b.Height(), v::clWhite);
    d.Penna(NeroFig, 1);
    const double c = std::cos(std::acos(-1.0) / 4), xm = 80 + 52 * c, ym = 84 - 52 * c;
    d.Linea(xm, ym, 138, 26);
    d.Linea(138, 26, 150, 26);
    d.Testo(152, 19, "t", 9, 0, NeroFig);
    IncollaFig(b, d.Termina(), 0, 0);
    return b;
}
v::TBitmap pilcomp5() { return FormulaFig("\\bar{λ} ≤ 0,5"); }
v::TBitmap pilcomp6()
{
    return RigheFormuleFig({{"η_a = 0,25 (3 + 2\\bar{λ}) ≤ 1,0", "e = 0"},
                            {"η_a = 0,25 (3 + 2\\bar{λ}) + 10 (0,25 − 0,5\\bar{λ}) \\frac{e}{d}", "0 < e/d ≤ 0,1"},
                            {"η_a = 1,0", "e/d > 0,1"},
                            {"η_c = 4,9 − 18,5\\bar{λ} + 17\\bar{λ}^2 ≥ 0", "e = 0"},
                            {"η_c = (4,9 − 18,5\\bar{λ} + 17\\bar{λ}^2) (1 − 10 \\frac{e}{d})", "0 < e/d ≤ 0,1"},
                            {"η_c = 0", "e/d > 0,1"}});
}
v::TBitmap pilcomp7() { return FormulaFig("χ = \\frac{1}{Φ + \\sqrt{Φ^2 − \\bar{λ}^2}} ≤ 1,0"); }
v::TBitmap pilcomp8() { return FormulaFig("Φ = 0,5 [1 + α (\\bar{λ} − 0,2) + \\bar{λ}^2]"); }
v::TBitmap pilcomp9() { return FormulaFig("k = \\frac{β}{1 − N_{Ed} / N_{cr}} ≥ 1,0"); }
v::TBitmap pilcomp10() { return DiagrammaInterazioneNM(); }
v::TBitmap pilcomp11()
{
    return RigheFormuleFig({{"\\frac{M_{y,Ed}}{μ_{dy} · M_{pl,y,Rd}} ≤ α_{M,y}      \\frac{M_{z,Ed}}{μ_{dz} · M_{pl,z,Rd}} ≤ α_{M,z}", ""},
                            {"\\frac{M_{y,Ed}}{μ_{dy} · M_{pl,y,Rd}} + \\frac{M_{z,Ed}}{μ_{dz} · M_{pl,z,Rd}} ≤ 1,0", ""}},
                           true);
}

// ---------------------------------------------------------------------------
// Steel elements

v::TBitmap Image22()
{
    return FormulaFig("χ_{LT} = \\frac{1}{f} · \\frac{1}{Φ_{LT} + \\sqrt{Φ_{LT}^2 − β · \\bar{λ}_{LT}^2}} ≤ "
                      "min(1,0; \\frac{1}{\\bar{λ}_{LT}^2} · \\frac{1}{f})");
}
v::TBitmap Image23()
{
    return FormulaFig("Φ_{LT} = 0,5 [1 + α_{LT} (\\bar{λ}_{LT} − \\bar{λ}_{LT,0}) + β · \\bar{λ}_{LT}^2]");
}
v::TBitmap Image24() { return FormulaFig("\\bar{λ}_{LT} = \\sqrt{\\frac{W_y · f_{yk}}{M_{cr}}}"); }
v::TBitmap Image25() { return FormulaFig("f = 1 − 0,5 (1 − k_c) [1 − 2,0 (\\bar{λ}_{LT} − 0,8)^2]"); }
// The symbol on its own, at the size of the text it opens.
v::TBitmap Image27() { return DisegnaFormula("\\bar{λ}_{LT,0}", 9); }
v::TBitmap Image28() { return FormulaFig("ε = \\sqrt{\\frac{235}{f_y}}   (f_y in N/mm^2)"); }
v::TBitmap Image29() { return FormulaFig("\\frac{h_w}{t} ≥ \\frac{72}{η} ε"); }
v::TBitmap Image30() { return FormulaFig("\\frac{h_w}{t} ≥ \\frac{31}{η} ε \\sqrt{k_τ}"); }
// The flange contribution of EN 1993-1-5 § 5.4, with the squared moment
// ratio of the standard.
v::TBitmap Image31()
{
    return FormulaFig("V_{bf,Rd} = \\frac{b_f · t_f^2 · f_{yf}}{c · γ_{M1}} · [1 − (\\frac{M_{Ed}}{M_{f,Rd}})^2]");
}
v::TBitmap Image32() { return FormulaFig("V_{bw,Rd} = \\frac{χ_w · f_{yw} · h_w · t}{\\sqrt{3} · γ_{M1}}"); }

// ---------------------------------------------------------------------------
// Buckling

// The non-trivial solutions, inline in a sentence of the body text.

} // namespace report
