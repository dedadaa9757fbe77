#!/usr/bin/env python3
"""An IPE 300 beam (S275: fy 275, fu 430, beta_w 0.85) on the head of a
concrete column 300 x 300 (C25/30, fck 25), by hand (NTC 2018 gamma_M0
1.05, gamma_M1 1.05, gamma_M2 1.25, gamma_c 1.5, alpha_cc 0.85). Lengths in
mm, forces in N.

Layout: a plate bedded on the column's top, Bp across the beam and Lp
along it, within the room on the top (300 x 300); the beam's lower flange
welded on it by a fillet along each flange edge, Lp long; four headed
anchors 8.8 at the plate's corners, two beyond each flange edge. Anchors
e = up5(1.5 d0) from the plate's edges (Table 3.3: e1, e2 >= 1.2 d0,
p1 >= 2.2 d0, p2 >= 2.4 d0), their axis s = up5(sqrt2 a + nut across
corners / 2) from the flange's edge, Bp = b + 2 (s + e), pitch along the
beam p = Lp - 2 e. Lp from the least of ceil10(b + 2 (up5(3 sqrt2 + corners
/ 2) + e)) by 10 mm up to the room; the thinnest plate of 10, 12, 15, 20,
25, 30, 35, 40, then the least anchor of M16, M20, M24, then the shortest
plate for which every check holds.

Welds (EN 1993-1-8 4.5.3.3, fvw,d = fu / (sqrt3 beta_w gamma_M2)): the
two fillets carry the uplift and both horizontal forces,
hypot(Rsu, H, Hacross) / (2 Lp) per mm; the throat the least whole mm >= 3
within 0.7 of tf and tp.

Concrete (EN 1993-1-8 6.2.5): fcd = alpha_cc fck / gamma_c; alpha =
min(Bs / Bp, Ls / Lp, 3) at least 1 (EN 1992-1-1 6.7, the column long);
fjd = 2/3 alpha fcd; c = t sqrt(fy / (3 fjd gamma_M0)) of the flange and
plate together (t = sqrt(tf^2 + tp^2): their plastic moments add) and of
the plate alone; the strip under the web min(tw + 2 c, b + 2 c_plate, Bp)
wide and Lp long; NRd = its area fjd against R.

Web (EN 1993-1-5 6): stiff bearing ss = Lp; the beam ending at the plate's
end type (c) with c = 0, kF = min(6, 2 + 6 ss / hw), running over type
(a); as riferimenti/testa_colonna.py.

Uplift (EN 1993-1-8 6.2.6.12 with Table 6.6, Table 6.2): the two anchors
beyond one flange edge as a row on an end plate's extension, m = s - 0.8
sqrt2 a, the row's anchors w = p apart, e to the plate's ends, ex = e to
its side, bp = Lp: leff,cp = min(2 pi m, pi m + w, pi m + 2 e), leff,nc =
min(4 m + 1.25 ex, e + 2 m + 0.625 ex, bp / 2, w / 2 + 2 m + 0.625 ex),
n = min(e, ex, 1.25 m), FT,Rd = min(2 Mpl1 / m, (2 Mpl2 + n 2 Ft,Rd) /
(m + n), 2 Ft,Rd) against Rsu / 2, Mpl = 0.25 leff tp^2 fy / gamma_M0.
Anchors (Table 3.4, 6.2.2(7)): Ft,Rd = 0.9 fub As / gamma_M2, Fv,Rd =
(0.44 - 0.0003 fyb) fub As / gamma_M2; each Rsu / 4 and hypot(H, Hacross)
/ 4 (no friction counted), Fv / Fv,Rd + Ft / (1.4 Ft,Rd) <= 1; punching
of the plate under the nut 0.6 pi dm tp fu / gamma_M2. The web lifts the
flange, held at its edges by the fillets: each half a cantilever from the
root radius, m_f = (b - tw) / 2 - 0.8 r, Lp long, plastic (EN 1993-1-1
6.2.5): Rsu <= 2 (0.25 Lp tf^2 fy / gamma_M0) / m_f.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2, E = 1.05, 1.05, 1.25, 210000.0
fy, fu, bw = 275.0, 430.0, 0.85
BEAM = dict(h=300.0, b=150.0, tw=7.1, tf=10.7, r=15.0)
# d: d0, As, nut across flats, across corners
BOLTS = {16: (18, 157, 24, 26.17), 20: (22, 245, 30, 32.95), 24: (26, 353, 36, 39.55)}
fub, fyb = 800.0, 640.0
fvw = fu / (math.sqrt(3) * bw * GM2)


def up5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def web(ss, c):
    t = BEAM
    hw = t["h"] - 2 * t["tf"]
    kF = 6.0 if c < 0 else min(6.0, 2 + 6 * (ss + c) / hw)
    Fcr = 0.9 * kF * E * t["tw"] ** 3 / hw
    m1 = t["b"] / t["tw"]

    def ly(m2):
        if c < 0:
            return ss + 2 * t["tf"] * (1 + math.sqrt(m1 + m2))
        le = min(kF * E * t["tw"] ** 2 / (2 * fy * hw), ss + c)
        return min(le + t["tf"] * math.sqrt(m1 / 2 + (le / t["tf"]) ** 2 + m2), le + t["tf"] * math.sqrt(m1 + m2))

    l = ly(0.02 * (hw / t["tf"]) ** 2)
    lam = math.sqrt(l * t["tw"] * fy / Fcr)
    if lam <= 0.5:
        l = ly(0)
        lam = math.sqrt(l * t["tw"] * fy / Fcr)
    chi = min(1.0, 0.5 / lam)
    return l, fy * chi * l * t["tw"] / GM1


def checks(tp, d, Lp, R, Rsu, H, Hf, passante, fck, room):
    t = BEAM
    d0, As, sf, ec = BOLTS[d]
    e = up5(1.5 * d0)
    fw = math.sqrt(Rsu ** 2 + H ** 2 + Hf ** 2) / (2 * Lp)
    a = min(max(3.0, math.ceil(fw / fvw - 1e-9)), math.floor(0.7 * min(t["tf"], tp)))
    s = up5(math.sqrt(2) * a + ec / 2)
    Bp, p = t["b"] + 2 * (s + e), Lp - 2 * e
    if Bp > room[0] or e < 1.2 * d0 or p < 2.2 * d0 or Bp - 2 * e < 2.4 * d0:
        return None
    fcd = 0.85 * fck / 1.5
    alpha = min(max(min(room[0] / Bp, room[1] / Lp, 3.0), 1.0), 3.0)
    fjd = 2 / 3 * alpha * fcd
    c = math.hypot(t["tf"], tp) * math.sqrt(fy / (3 * fjd * GM0))
    cP = tp * math.sqrt(fy / (3 * fjd * GM0))
    beff = min(t["tw"] + 2 * c, t["b"] + 2 * cP, Bp)
    NRd = beff * Lp * fjd
    ly, FRd = web(Lp, -1 if passante else 0)
    m = s - 0.8 * a * math.sqrt(2)
    FtRd = 0.9 * fub * As / GM2
    FvRd = (0.44 - 0.0003 * fyb) * fub * As / GM2
    cp = min(2 * math.pi * m, math.pi * m + p, math.pi * m + 2 * e)
    nc = min(4 * m + 1.25 * e, e + 2 * m + 0.625 * e, Lp / 2, p / 2 + 2 * m + 0.625 * e)
    l1, l2 = min(cp, nc), nc
    n = min(e, e, 1.25 * m)
    Mpl1, Mpl2 = 0.25 * l1 * tp * tp * fy / GM0, 0.25 * l2 * tp * tp * fy / GM0
    FT = min(2 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd)
    Ft, Fv = Rsu / 4, math.hypot(H, Hf) / 4
    dm = (sf + ec) / 2
    r = {"cls": R / NRd, "web": R / FRd, "shear": Fv / FvRd, "weld": fw / (fvw * a)}
    if Rsu > 0:
        mf = (t["b"] - t["tw"]) / 2 - 0.8 * t["r"]
        r.update(flange=Rsu / (2 * 0.25 * Lp * t["tf"] ** 2 * fy / GM0 / mf))
        r.update(uplift=Rsu / (2 * FT), punch=Ft / (0.6 * math.pi * dm * tp * fu / GM2),
                 inter=Fv / FvRd + Ft / (1.4 * FtRd))
    info = dict(e=e, a=a, s=s, Bp=Bp, p=p, alpha=alpha, fjd=fjd, c=c, cP=cP, beff=beff, NRd=NRd, ly=ly, FRd=FRd,
                m=m, l1=l1, FT=FT)
    return r, info


def design(R, Rsu, H, Hf, passante, fck=25.0, room=(300.0, 300.0)):
    for tp in (10, 12, 15, 20, 25, 30, 35, 40):
        for d in (16, 20, 24):
            ec = BOLTS[d][3]
            e = up5(1.5 * BOLTS[d][0])
            Lp = math.ceil((BEAM["b"] + 2 * (up5(3 * math.sqrt(2) + ec / 2) + e)) / 10 - 1e-9) * 10
            while Lp <= room[1] + 1e-9:
                x = checks(tp, d, Lp, R, Rsu, H, Hf, passante, fck, room)
                if x and all(v <= 1 + 1e-12 for v in x[0].values()):
                    return tp, d, Lp, x[0], x[1]
                Lp += 10
    return None


# Case A: the beam ends on the head: R 300 kN, uplift 40 kN, H 30 kN,
# 10 kN across.
# 12 mm holds at no length within the room: 15 mm, M16, 250 long; the
# concrete governs.
tp, d, Lp, r, i = design(300e3, 40e3, 30e3, 10e3, False)
atteso("A: plate t (mm)", tp, 15)
atteso("A: anchor d", d, 16)
atteso("A: plate Lp (mm)", Lp, 250)
atteso("A: plate Bp (mm)", i["Bp"], 250)
atteso("A: anchors' s (mm)", i["s"], 20)
atteso("A: pitch p (mm)", i["p"], 190)
atteso("A: alpha", i["alpha"], 1.2, 1e-12)
atteso("A: fjd (N/mm2)", i["fjd"], 11.333333, 1e-6)
atteso("A: c (mm)", i["c"], 51.138235, 1e-6)
atteso("A: strip width (mm)", i["beff"], 109.376469, 1e-6)
atteso("A: NRd (N)", i["NRd"], 309899.9966, 1e-3)
atteso("A: concrete", r["cls"], 0.96805, 5e-6)
atteso("A: web ly (mm)", i["ly"], 313.017157, 1e-6)
atteso("A: web FRd (N)", i["FRd"], 449328.3199, 1e-3)
atteso("A: web", r["web"], 0.66766, 5e-6)
atteso("A: m (mm)", i["m"], 16.605887, 1e-6)
atteso("A: leff (mm)", i["l1"], 81.961775, 1e-6)
atteso("A: FT,Rd (N)", i["FT"], 145427.0457, 1e-3)
atteso("A: uplift", r["uplift"], 0.13753, 5e-6)
atteso("A: flange bent by the uplift", r["flange"], 0.63444, 5e-6)
atteso("A: punching", r["punch"], 0.04099, 5e-6)
atteso("A: anchors' shear", r["shear"], 0.31726, 5e-6)
atteso("A: anchors' shear and tension", r["inter"], 0.39624, 5e-6)
atteso("A: flange welds", r["weld"], 0.14548, 5e-6)

# Case B: the same beam running over the head: web of type (a).
tp, d, Lp, r, i = design(300e3, 40e3, 30e3, 10e3, True)
atteso("B: web", r["web"], 0.59253, 5e-6)
atteso("B: concrete as A", r["cls"], 0.96805, 5e-6)

# Case C: 900 kN: the concrete under the largest plate of the room does
# not take it. Case D: a top 200 mm across leaves no room for the anchors
# beyond a 150 mm flange.
atteso("C: designed", 0 if design(900e3, 0, 0, 0, False) is None else 1, 0)
atteso("D: designed", 0 if design(300e3, 40e3, 30e3, 10e3, False, room=(200.0, 300.0)) is None else 1, 0)

# Case E: the room the joint model finds on the top of a column 30 x 30 cm,
# 298 x 298 mm (its largest plate): the same plate, alpha 298 / 250.
tp, d, Lp, r, i = design(300e3, 40e3, 30e3, 10e3, False, room=(298.0, 298.0))
atteso("E: plate t (mm)", tp, 15)
atteso("E: plate Lp (mm)", Lp, 250)
atteso("E: concrete", r["cls"], 0.97151, 5e-6)
atteso("E: web", r["web"], 0.66766, 5e-6)
atteso("E: anchors' shear and tension", r["inter"], 0.39624, 5e-6)

# Case W: the same beam starting on the head of a concrete wall 30 cm thick
# (the room 298 mm along the beam as on the column, thousands across along
# the wall: the ratio along the beam binds alpha). No column: the reaction
# is the beam's own end shear, the solver's T = dM/dx (M sagging positive)
# at its start: +T presses the wall. Shear from +200 kN to -30 kN: 200 kN
# down, 30 kN up; axial force +10 to -20 kN: 20 kN along; 5 kN across.
T_max, T_min = 200e3, -30e3
R_w, Rsu_w = max(T_max, T_min), max(0.0, -min(T_max, T_min))
H_w, Hf_w = max(abs(10e3), abs(-20e3)), 5e3
tp, d, Lp, r, i = design(R_w, Rsu_w, H_w, Hf_w, False, room=(3000.0, 298.0))
atteso("W: reaction (N)", R_w, 200e3)
atteso("W: uplift (N)", Rsu_w, 30e3)
atteso("W: plate t (mm)", tp, 10)
atteso("W: anchor d", d, 16)
atteso("W: plate Lp (mm)", Lp, 250)
atteso("W: plate Bp (mm)", i["Bp"], 250)
atteso("W: concrete", r["cls"], 0.801442, 5e-6)
atteso("W: web", r["web"], 0.445109, 5e-6)
atteso("W: uplift ratio", r["uplift"], 0.232075, 5e-6)
atteso("W: flange bent by the uplift", r["flange"], 0.475830, 5e-6)
atteso("W: anchors' shear and tension", r["inter"], 0.266065, 5e-6)
atteso("W: flange welds", r["weld"], 0.103857, 5e-6)
