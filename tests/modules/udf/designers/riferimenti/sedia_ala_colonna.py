#!/usr/bin/env python3
"""A seat angle under an IPE 300's end plate (12 mm, 150 wide, M20 8.8 at
w = 90) on a HEB 200 column's flange, by hand (S275, gamma_M0 = gamma_M1 =
1.05, gamma_M2 = 1.25; holes 22, nut across corners 32.95). Lengths mm,
forces N.

The equal angle as wide as the column's flange, 200 to 5 mm (at least the
plate's 150), its outstanding leg on top, its hanging leg bolted to the
flange by two bolts at the plate's gauge w, either side of the column's
web, e2 = (200 - 90) / 2 = 55 from its ends. As on a web (sedia_angolare.py):
the beam's flange bears beyond the plate on the least ss its web needs (EN
1993-1-5 6, type (c), c = 0), the reaction at x = tp + ss / 2; the
outstanding leg bent at its root and sheared; T = V x / (a - g), g =
ceil5(t + r + e/2); the hanging leg bent by V x at its holes, net. What the
flange changes:
- its T-stub (EN 1993-1-8 6.2.6.4, Table 6.4) of the row of two bolts: m =
  (w - twc) / 2 - 0.8 rc, e = (bc - w) / 2, n = min(e, 1.25 m); an inner
  row leff,cp = 2 pi m, leff,nc = 4 m + 1.25 e (the column goes on);
  FT,Rd = min(4 Mpl,1 / m, (2 Mpl,2 + n 2 Ft,Rd) / (m + n), 2 Ft,Rd),
  Mpl = leff tfc^2 fy / 4 gM0 (Table 6.2);
- the bolts' tension with the prying force Q = (T m - 2 Mpl,2) / n where
  above 0: Ft = (T + Q) / 2 in tension, with shear (Table 3.4) and punching
  of the angle's leg and the flange;
- the column's web in tension (6.2.6.3) over beff = leff,1: omega beff twc
  fy / gM0, omega = omega_1 = 1 / sqrt(1 + 1.3 (beff twc / Avc)^2) at beta
  1 (Table 6.3), Avc = A - 2 b tf + (tw + 2r) tf;
- bearing on the leg (alpha_b = min(fub/fu, 1), k1 min(2.8 e2/d0 - 1.7, 1.4
  w/d0 - 1.7, 2.5)) and on the flange (k1 with e2 = e, the flange's tips).
The lightest angle of the list whose checks hold.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2, E = 1.05, 1.05, 1.25, 210000.0
fy, fu = 275.0, 430.0
h, bf, tw, tf, rb = 300.0, 150.0, 7.1, 10.7, 15.0
hc, bc, twc, tfc, rc = 200.0, 200.0, 9.0, 15.0, 18.0
d, d0, As, fub, s_nut, e_nut = 20.0, 22.0, 245.0, 800.0, 30.0, 32.95
dm = (s_nut + e_nut) / 2
w = 90.0
ANGOLARI = [("L 80x8", 80, 8, 10), ("L 90x9", 90, 9, 11), ("L 100x10", 100, 10, 12),
            ("L 120x12", 120, 12, 13), ("L 150x15", 150, 15, 16), ("L 180x18", 180, 18, 18),
            ("L 200x20", 200, 20, 18)]
FvRd, FtRd = 0.6 * fub * As / GM2, 0.9 * fub * As / GM2


def su5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def forza_locale(ss):
    hw = h - 2 * tf
    kF = min(6.0, 2 + 6 * ss / hw)
    Fcr = 0.9 * kF * E * tw ** 3 / hw
    m1 = bf / tw

    def ly(m2):
        le = min(kF * E * tw ** 2 / (2 * fy * hw), ss)
        return min(le + tf * math.sqrt(m1 / 2 + (le / tf) ** 2 + m2), le + tf * math.sqrt(m1 + m2))
    l = ly(0.02 * (hw / tf) ** 2)
    lam = math.sqrt(l * tw * fy / Fcr)
    if lam <= 0.5:
        l = ly(0.0)
        lam = math.sqrt(l * tw * fy / Fcr)
    chi = min(1.0, 0.5 / lam)
    return fy * chi * l * tw / GM1


A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
m = (w - twc) / 2 - 0.8 * rc
e = (bc - w) / 2
n = min(e, 1.25 * m)
l1 = min(2 * math.pi * m, 4 * m + 1.25 * e)
l2 = 4 * m + 1.25 * e
Mpl1, Mpl2 = l1 * tfc ** 2 * fy / (4 * GM0), l2 * tfc ** 2 * fy / (4 * GM0)
FT = min(4 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd)


def omega(beta):
    x = l1 * twc / Avc
    w1, w2 = 1 / math.sqrt(1 + 1.3 * x * x), 1 / math.sqrt(1 + 5.2 * x * x)
    return w1 + (beta - 1) * (w2 - w1)


def verifiche(V, tp, ls, a, t, ra, beta=1.0):
    g = su5(t + ra + e_nut / 2)
    e1 = a - g
    smax = a - tp
    ss = smax
    s = min(math.ceil(tf), smax)
    while s < smax:
        if forza_locale(s) >= V:
            ss = s
            break
        s += 1
    x = tp + ss / 2
    e2 = (ls - w) / 2
    if e1 < 1.2 * d0 or e2 < 1.2 * d0 or w < 2.4 * d0:
        return None
    T = V * x / e1
    Q = max(0.0, (T * m - 2 * Mpl2) / n)
    Fv, Ft = V / 2, (T + Q) / 2
    Bp = min(0.6 * math.pi * dm * t * fu / GM2, 0.6 * math.pi * dm * tfc * fu / GM2)
    ab = min(fub / fu, 1.0)
    Fb_leg = min(2.8 * e2 / d0 - 1.7, 1.4 * w / d0 - 1.7, 2.5) * ab * fu * d * t / GM2
    Fb_ala = min(2.8 * e / d0 - 1.7, 1.4 * w / d0 - 1.7, 2.5) * ab * fu * d * tfc / GM2
    Ftwc = omega(beta) * l1 * twc * fy / GM0
    v = {
        "anima trave": V / forza_locale(ss),
        "ala flessione": V * max(0.0, x - t - ra) / (ls * t * t * fy / (4 * GM0)),
        "ala taglio": V / (ls * t * fy / (math.sqrt(3) * GM0)),
        "ala verticale": V * x / ((ls - 2 * d0) * t * t * fy / (4 * GM0)),
        "taglio bulloni": Fv / FvRd,
        "trazione bulloni": Ft / FtRd,
        "taglio e trazione": Fv / FvRd + Ft / (1.4 * FtRd),
        "punzonamento": Ft / Bp,
        "rifollamento ala": Fv / Fb_leg,
        "rifollamento ala colonna": Fv / Fb_ala,
        "ala colonna": T / FT,
        "anima tesa": T / Ftwc,
    }
    return dict(g=g, e1=e1, ss=ss, x=x, e2=e2, T=T, Q=Q, Ftwc=Ftwc, v=v)


def progetta(V, tp=12.0, bp=150.0, beta=1.0):
    ls = math.floor(bc / 5 + 1e-9) * 5
    assert ls >= bp
    for nome, a, t, ra in ANGOLARI:
        if a - tp <= 0:
            continue
        r = verifiche(V, tp, ls, a, t, ra, beta)
        if r is not None and all(x <= 1 + 1e-12 for x in r["v"].values()):
            return nome, ls, r
    return None, ls, None


print("T-stub dell'ala: m %.2f e %.1f n %.2f leff1 %.2f leff2 %.2f FT %.2f" % (m, e, n, l1, l2, FT / 1e3))
atteso("m ala mm", m, 26.1, 1e-9)
atteso("leff,1 mm", l1, 163.99, 0.005)
atteso("leff,2 mm", l2, 173.15, 0.005)
atteso("FT,Rd ala kN", FT / 1e3, 243.68, 0.005)

# 100 kN (kind 23: one beam at 60 kN m, the 12 mm plate of
# flangia_ala_colonna.py).
nome, ls, r = progetta(100e3)
print(nome, ls, {k: round(v, 4) for k, v in r["v"].items()})
print("g %g e1 %g ss %g x %g T %.2f Q %.2f Ftwc %.2f" % (r["g"], r["e1"], r["ss"], r["x"], r["T"] / 1e3,
                                                         r["Q"] / 1e3, r["Ftwc"] / 1e3))
lato = {x[0]: x[1] for x in ANGOLARI}
atteso("angolare lato", lato[nome], 150)
atteso("lunghezza", ls, 200)
atteso("g", r["g"], 50)
atteso("ss", r["ss"], 16)
atteso("tiro kN", r["T"] / 1e3, 20.0, 1e-9)
atteso("leva kN", r["Q"] / 1e3, 0.0, 1e-12)
atteso("anima tesa kN", r["Ftwc"] / 1e3, 319.99, 0.005)
atteso("anima trave", r["v"]["anima trave"], 0.9907, 5e-4)
atteso("ala verticale", r["v"]["ala verticale"], 0.8702, 5e-4)
atteso("taglio e trazione", r["v"]["taglio e trazione"], 0.5821, 5e-4)
atteso("rifollamento ala colonna", r["v"]["rifollamento ala colonna"], 0.1938, 5e-4)
atteso("ala colonna", r["v"]["ala colonna"], 0.0821, 5e-4)
# At beta 1.4 (kind 25, the beams of flange_ali_colonna.py, V the larger
# 100 kN) the same angle; the web in tension cut by omega.
nome14, _, r14 = progetta(100e3, beta=1.4)
print(nome14, "Ftwc %.2f" % (r14["Ftwc"] / 1e3))
atteso("beta 1.4 angolare lato", lato[nome14], 150)
atteso("beta 1.4 anima tesa kN", r14["Ftwc"] / 1e3, 283.79, 0.005)
# The lighter L 120x12: its hanging leg, thinner, falls short at its holes.
r12 = verifiche(100e3, 12.0, 200.0, 120, 12, 13)
print("L 120x12", {k: round(v, 4) for k, v in r12["v"].items() if v > 1})
atteso("L 120x12 ala verticale", r12["v"]["ala verticale"], 1.3598, 5e-4)
# 180 kN: the two bolts' shear with their tension exceeds Table 3.4 on
# every angle of the list (and the beam's web the shorter legs): no seat.
atteso("180 kN nessuna sedia", progetta(180e3)[0] is None, 1)
