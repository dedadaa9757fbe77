#!/usr/bin/env python3
"""Bolted cover-plate splice of two IPE 300 in S275 (fy 275, fu 430), by hand to
EN 1993-1-8 (gamma_M2 1.25) and EN 1993-1-1 (gamma_M0 = gamma_M1 1.05).
Lengths in mm, forces in N.

Layout: M20 8.8 (d0 22, As 245), end distance e1 = 2 d0 -> 45, pitch
p1 = 3 d0 -> 70, edge distance e2 = 1.5 d0 -> 35 (each up to 5 mm); flange
plates as wide as the flange (150), two lines w = 150 - 2 e2 = 80 apart;
members 10 mm apart, the web's row at ew = 10 / 2 + e2 = 40 from the joint's
middle. Table 3.3: e1, e2 >= 1.2 d0, p1 >= 2.2 d0, p2 >= 2.4 d0.

Flanges: each takes Ff = M / (h - tf) + |N| / 2; half a plate (one line)
Ff / 2 + Mweak / (2 w); per bolt (nf rows each side) that over nf along the
member and Vweak / (4 nf) across; single shear Fv,Rd = 0.6 fub As / gamma_M2
(Table 3.4, thread in the plane), long joints beta_Lf (3.8) only past
15 d; bearing (Table 3.4) along (end e1, pitch p1, edge e2, gauge w) and
across (end e2, gauge w, edge e1, pitch p1) combined as sqrt of the squares;
the half plate in tension gross (b/2) t fy / gamma_M0, net
0.9 (b/2 - d0) t fu / gamma_M2 (EN 1993-1-1 6.2.3), in compression as a
strut over the innermost bolts 2 e1 + gap on curve c (6.3.1); the profile's
flange net 0.9 (b/2 - d0) tf fu / gamma_M2; block tearing (3.10.2 (2)) of the
plate: fu Ant / gamma_M2 + fy Anv / (sqrt3 gamma_M0), Anv along both lines,
Ant the lesser of the strip between the lines and the two outside.
Web: two plates, one row of n bolts each side, hp = 2 e1 + (n - 1) p1; the top
bolt's V / n and V ew zmax / sum z^2 in double shear; bearing on the two
plates and on the web (tw 7.1) as for a fin plate; gross and net shear of
the two plates (6.2.6), both bent by V ew elastically (2 t hp^2 / 6).
The thinnest plate of each list with the fewest bolts whose checks hold.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu = 275.0, 430.0
h, b, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
d, d0, As, fub = 20, 22.0, 245.0, 800.0
gap = 10.0
e1, p1, e2 = 45.0, 70.0, 35.0
w = b - 2 * e2
ew = gap / 2 + e2
FvRd = 0.6 * fub * As / GM2


def bearing(t, e1_, p1_, e2_, p2_):
    ad = 1e9
    if e1_ > 0:
        ad = min(ad, e1_ / (3 * d0))
    if p1_ > 0:
        ad = min(ad, p1_ / (3 * d0) - 0.25)
    ab = min(ad, fub / fu, 1.0)
    k1 = 2.5
    if e2_ > 0:
        k1 = min(k1, 2.8 * e2_ / d0 - 1.7)
    if p2_ > 0:
        k1 = min(k1, 1.4 * p2_ / d0 - 1.7)
    return k1 * ab * fu * d * t / GM2


def chi_c(L, i):
    lam = L / i / (93.9 * math.sqrt(235 / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def flange(M, N, Mw, Vw, t, nf):
    Ff = M / (h - tf) + abs(N) / 2
    Fm = Ff / 2 + Mw / (2 * w)
    Lj = (nf - 1) * p1
    beta = 1.0 if Lj <= 15 * d else max(0.75, min(1.0, 1 - (Lj - 15 * d) / (200 * d)))
    FL, FT = Fm / nf, Vw / (4 * nf)
    pp = p1 if nf > 1 else 0

    def rb(tt):
        return math.hypot(FL / bearing(tt, e1, pp, e2, w), FT / bearing(tt, e2, w, e1, pp))

    Anv = 2 * t * (e1 + Lj - (nf - 0.5) * d0)
    Ant = min((w - d0) * t, 2 * (e2 - d0 / 2) * t)
    return {
        "Ff": Ff, "Fm": Fm,
        "shear": math.hypot(FL, FT) / (beta * FvRd),
        "bear_plate": rb(t), "bear_flange": rb(tf),
        "gross": Fm / ((b / 2) * t * fy / GM0),
        "net": Fm / (0.9 * (b / 2 - d0) * t * fu / GM2),
        "buckle": Fm / (chi_c(2 * e1 + gap, t / math.sqrt(12)) * (b / 2) * t * fy / GM1),
        "flange_net": Fm / (0.9 * (b / 2 - d0) * tf * fu / GM2),
        "block": Ff / (Ant * fu / GM2 + Anv * fy / (math.sqrt(3) * GM0)),
    }


def web(V, t, n):
    hp = 2 * e1 + (n - 1) * p1
    zs = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(z) for z in zs), sum(z * z for z in zs)
    Fv, Fh = V / n, V * ew * zmax / s2
    return {
        "hp": hp,
        "shear": math.hypot(Fv, Fh) / (2 * FvRd),
        "bear_plates": math.hypot(Fv / bearing(2 * t, e1, p1, e2, 0), Fh / bearing(2 * t, e2, 0, e1, p1)),
        "bear_web": math.hypot(Fv / bearing(tw, 0, p1, e2, 0), Fh / bearing(tw, e2, 0, 0, p1)),
        "gross": V / (2 * hp * t * fy / (math.sqrt(3) * GM0)),
        "net": V / (2 * (hp - n * d0) * t * fu / (math.sqrt(3) * GM2)),
        "bend_Ed": V * ew, "bend_Rd": 2 * t * hp * hp / 6 * fy / GM0,
    }


def design(M, V, N=0.0, Mw=0.0, Vw=0.0):
    fl = None
    for t in (8, 10, 12, 15, 20, 25, 30):
        if p1 > min(14 * t, 200):
            continue
        for nf in range(1, 7):
            c = flange(M, N, Mw, Vw, t, nf)
            if all(v <= 1 for k, v in c.items() if k not in ("Ff", "Fm")):
                fl = (t, nf, c)
                break
        if fl:
            break
    wb = None
    free = h - 2 * tf - 2 * r
    nmax = int((free - 2 * e1) // p1) + 1
    for t in (6, 8, 10, 12, 15):
        if p1 > min(14 * t, 200):
            continue
        for n in range(2, nmax + 1):
            c = web(V, t, n)
            if all(c[k] <= 1 for k in ("shear", "bear_plates", "bear_web", "gross", "net")) and c["bend_Ed"] <= c["bend_Rd"]:
                wb = (t, n, c)
                break
        if wb:
            break
    return fl, wb


# Checks of the layout against Table 3.3 and the nut's room beside the web.
atteso("w (mm)", w, 80.0)
atteso("ew (mm)", ew, 40.0)
atteso("Fv,Rd M20 8.8 (N)", FvRd, 94080.0, 1e-6)

# Case A: M 100 kN m, V 100 kN: 10 mm flange plates fail on the net half plate;
# two web bolts each side fail on the web's bearing (1.0167), three hold.
c10 = flange(100e6, 0, 0, 0, 10, 2)
atteso("A 10 mm: net half plate ratio", c10["net"], 1.0533, 5e-5)
fl, wb = design(100e6, 100e3)
atteso("A: flange plate t", fl[0], 12)
atteso("A: flange rows each side", fl[1], 2)
c = fl[2]
atteso("A: Ff (N)", c["Ff"], 345661.9426, 1e-4)
atteso("A: half plate (N)", c["Fm"], 172830.9713, 1e-4)
atteso("A: bolt shear ratio", c["shear"], 0.91853, 5e-6)
atteso("A: bearing plate", c["bear_plate"], 0.61406, 5e-6)
atteso("A: bearing flange", c["bear_flange"], 0.68867, 5e-6)
atteso("A: net half plate", c["net"], 0.87774, 5e-6)
atteso("A: buckling", c["buckle"], 0.78633, 5e-6)
atteso("A: profile flange net", c["flange_net"], 0.98438, 5e-6)
atteso("A: block tearing", c["block"], 0.69728, 5e-6)
atteso("A: web plate t", wb[0], 6)
atteso("A: web bolts each side", wb[1], 3)
print("A: 2 web bolts, bearing on web %.5f" % web(100e3, 6, 2)["bear_web"])  # 1.01671: the third bolt
cw = wb[2]
atteso("A: web bolt shear", cw["shear"], 0.23333, 5e-6)
atteso("A: bearing on web", cw["bear_web"], 0.55501, 5e-6)
atteso("A: web plates net shear", cw["net"], 0.25585, 5e-6)
atteso("A: web plates bending MEd (N mm)", cw["bend_Ed"], 4.0e6, 1e-6)
atteso("A: web plates bending MRd (N mm)", cw["bend_Rd"], 27709523.8095, 1e-3)

# Case B: M 35 kN m, N 300 kN (compression), V 150 kN, weak axis 5 kN m and 10 kN.
fl, wb = design(35e6, 150e3, -300e3, 5e6, 10e3)
atteso("B: flange plate t", fl[0], 12)
atteso("B: flange rows each side", fl[1], 2)
atteso("B: half plate (N)", fl[2]["Fm"], 166740.8, 1e-1)
atteso("B: bolt shear ratio", fl[2]["shear"], 0.88626, 5e-6)
atteso("B: web plate t", wb[0], 6)
atteso("B: web bolts each side", wb[1], 3)
atteso("B: bearing on web", wb[2]["bear_web"], 0.83251, 5e-6)

# Case C: M 110 kN m: the profile's own flange net section (half 175.6 kN)
# is below any plate's demand: no plate holds.
fl, wb = design(110e6, 100e3)
atteso("C: profile flange net ratio", flange(110e6, 0, 0, 0, 30, 6)["flange_net"], 1.08281, 5e-6)
atteso("C: designed", 0 if fl is None else 1, 0)

# M30 on the IPE 300: e2 = 1.5 * 33 -> 50, w = 50 < 2.4 * 33 = 79.2 (p2).
atteso("M30 gauge (mm)", 150 - 2 * 50, 50.0)
# M24: d0 26, e2 40, w 70 >= 62.4, but its nut (36 / 39.55 across) needs
# tw / 2 + r + 18.89 = 37.44 > 35 beside the web.
print("M24 room needed %.4f mm, 35 there" % (tw / 2 + r + (36 + 39.55) / 4))  # 37.4375

# Case A as the report prints it: the flange plates' length, 2 (2 e1 + p1)
# and the gap; the web plates' bending in kN m and its ratio.
atteso("A: flange plate length (mm)", 2 * (2 * e1 + p1) + gap, 330.0)
print("A: web bending as printed: %.2f / %.2f kNm, ratio %.3f" % (cw["bend_Ed"] / 1e6, cw["bend_Rd"] / 1e6, cw["bend_Ed"] / cw["bend_Rd"]))  # 4.00 / 27.71, 0.144
