#!/usr/bin/env python3
"""A seat angle under an IPE 300's end plate (12 mm, 150 wide) on a HEB 300
column's web, by hand (S275, gamma_M0 = gamma_M1 = 1.05, gamma_M2 = 1.25;
M20 8.8, holes 22, nut across corners 32.95). Lengths mm, forces N.

The equal angle runs across the web's flat between the root radii, 300 - 2
19 - 2 27 = 208, to 5 mm: 205 (at least the plate's 150), its outstanding
leg on top. The
plate's edge is not counted on: the beam's flange bears beyond the plate
on the least ss (1 mm steps from ceil(tf) = 11 to the leg's tip a - tp)
whose web resistance to a local force holds (EN 1993-1-5 6.1 type (c), c =
0: kF = 2 + 6 ss / hw <= 6, Fcr = 0.9 kF E tw^3 / hw (6.4), m1 = bf / tw,
m2 = 0.02 (hw / tf)^2 where lambdaF > 0.5 (6.5), ly the lesser of le + tf
sqrt(m1/2 + (le/tf)^2 + m2) and le + tf sqrt(m1 + m2), le = kF E tw^2 /
(2 fy hw) <= ss, chiF = 0.5 / lambdaF <= 1, FRd = fy chiF ly tw / gM1,
6.2). The reaction at x = tp + ss / 2 from the web's face.

- outstanding leg bent at its root, V (x - t - r) <= ls t^2 fy / 4 gM0, and
  sheared, V <= ls t fy / (sqrt3 gM0);
- the turn V x: a couple of the bolts' pull at g = ceil5(t + r + e/2)
  below the heel and the hanging leg's toe on the web a - g lower, T = V
  x / (a - g); the hanging leg bent by V x at its row of holes, net,
  (ls - n d0) t^2 fy / 4 gM0;
- bolts (Table 3.4): Fv = V/n <= 0.6 fub As / gM2, Ft = T/n <= 0.9 fub As /
  gM2, Fv/FvRd + Ft/(1.4 FtRd) <= 1, punching Bp = 0.6 pi dm t fu / gM2 of
  the angle and of the web (dm = (30 + 32.95)/2); bearing on the leg (no
  edge above the holes: alpha_b = min(fub/fu, 1); k1 of an edge bolt
  min(2.8 e2/d0 - 1.7, 1.4 p/d0 - 1.7, 2.5)) and on the web (k1 of an inner
  bolt 1.4 p/d0 - 1.7 <= 2.5);
- the web bent by T (yield lines, the web clamped along the flanges' inner
  faces, L = 300 - 2 19 = 262): P = 4 mpl (2 eta + 4 sqrt(1 - beta)) / (1 -
  beta), beta = ((n - 1) p + dm) / L <= 0.85, eta = dm / L, mpl = k tw^2 fy /
  4 gM0; a bolt alone 4 pi mpl against T / n. A column ending at the node:
  2 sqrt, 2 pi.
Bolts e2 = ceil5(1.5 d0) = 35 from the ends at least, the pitch floor5((ls
- 70) / (n - 1)), the group centred; Table 3.3: the toe's a - g and e2 >=
1.2 d0, p >= 2.4 d0. The lightest angle (L 80x8 ... L 150x15), then the
fewest bolts (L 80x8 ... L 200x20).

With a like beam and seat on the web's other face (bolts through both
angles and the web): the web bears (V + Valtra) / n (each shear at its
largest); it is bent by this seat's whole pull T (the other beam's shear at
the same time not known, its least may be none); no punching of the web.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2, E = 1.05, 1.05, 1.25, 210000.0
fy, fu = 275.0, 430.0
# IPE 300
h, bf, tw, tf, rb = 300.0, 150.0, 7.1, 10.7, 15.0
# HEB 300
hc, bc, twc, tfc, rc = 300.0, 300.0, 11.0, 19.0, 27.0
d, d0, As, fub, s_nut, e_nut = 20.0, 22.0, 245.0, 800.0, 30.0, 32.95
dm = (s_nut + e_nut) / 2
ANGOLARI = [("L 80x8", 80, 8, 10), ("L 90x9", 90, 9, 11), ("L 100x10", 100, 10, 12),
            ("L 120x12", 120, 12, 13), ("L 150x15", 150, 15, 16), ("L 180x18", 180, 18, 18),
            ("L 200x20", 200, 20, 18)]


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


def verifiche(V, tp, ls, a, t, ra, n, k=1.0, due=False, Valtra=0.0, interrotta=False):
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
    passo = math.floor((ls - 2 * su5(1.5 * d0)) / (n - 1) / 5) * 5
    e2 = (ls - (n - 1) * passo) / 2
    if passo <= 0 or e1 < 1.2 * d0 or e2 < 1.2 * d0 or passo < 2.4 * d0:
        return None
    FvRd, FtRd = 0.6 * fub * As / GM2, 0.9 * fub * As / GM2
    T = V * x / e1
    Fv, Ft = V / n, T / n
    Bp = 0.6 * math.pi * dm * t * fu / GM2
    if not due:
        Bp = min(Bp, 0.6 * math.pi * dm * twc * fu / GM2)
    ab = min(fub / fu, 1.0)
    k1_leg = min(2.8 * e2 / d0 - 1.7, 1.4 * passo / d0 - 1.7, 2.5)
    k1_web = min(1.4 * passo / d0 - 1.7, 2.5)
    Fb_leg = k1_leg * ab * fu * d * t / GM2
    Fb_web = k1_web * ab * fu * d * twc / GM2
    L = hc - 2 * tfc
    mpl = k * twc ** 2 * fy / (4 * GM0)
    c = 2 if interrotta else 4
    Tw = T
    beta = min(((n - 1) * passo + dm) / L, 0.85)
    eta = dm / L
    P = 4 * mpl * (2 * eta + c * math.sqrt(1 - beta)) / (1 - beta)
    v = {
        "anima trave": V / forza_locale(ss),
        "ala flessione": V * max(0.0, x - t - ra) / (ls * t * t * fy / (4 * GM0)),
        "ala taglio": V / (ls * t * fy / (math.sqrt(3) * GM0)),
        "ala verticale": V * x / ((ls - n * d0) * t * t * fy / (4 * GM0)),
        "taglio bulloni": Fv / FvRd,
        "trazione bulloni": Ft / FtRd,
        "taglio e trazione": Fv / FvRd + Ft / (1.4 * FtRd),
        "punzonamento": Ft / Bp,
        "rifollamento ala": Fv / Fb_leg,
        "rifollamento anima": ((V + Valtra) / n if due else Fv) / Fb_web,
        "anima colonna": Tw / P,
        "ventaglio": Tw / n / (c * math.pi * mpl),
    }
    return dict(g=g, e1=e1, ss=ss, x=x, passo=passo, e2=e2, T=T, P=P, v=v)


def progetta(V, tp=12.0, bp=150.0, **kw):
    ls = math.floor((hc - 2 * tfc - 2 * rc) / 5 + 1e-9) * 5
    if ls < bp:
        return None, 0, None
    for nome, a, t, ra in ANGOLARI:
        if a - tp <= 0:
            continue
        n = 2
        while True:
            r = verifiche(V, tp, ls, a, t, ra, n, **kw)
            if r is None:
                break
            if max(r["v"].values()) <= 1 + 1e-12:
                return nome, n, r
            n += 1
    return None, 0, None




def mostra(titolo, nome, n, r):
    print(titolo, nome, n, {k: (round(v, 4) if isinstance(v, float) else v) for k, v in r.items() if k != "v"},
          {k: round(v, 6) for k, v in r["v"].items()})


# The table: shear (N), the other face's beam's shear (None: one face),
# whether the column ends at the node; the angle's leg and the bolts.
CASI = [(40e3, None, False), (100e3, None, False), (150e3, None, False), (100e3, 60e3, False),
        (100e3, None, True)]
for V, Va, fine in CASI:
    kw = dict(interrotta=fine)
    if Va is not None:
        kw.update(due=True, Valtra=Va)
    nome, n, r = progetta(V, **kw)
    mostra(f"{V / 1e3:.0f} kN {Va} {fine}:", nome, n, r)
    atteso("lato dell'angolare", float(nome.split()[1].split("x")[0]), [90, 150, 200, 150, 150])
    atteso("bulloni", n, [2, 2, 2, 2, 2])
# 100 kN on one face: the bearing and the couple.
nome, n, r = progetta(100e3)
atteso("100 kN: ss", r["ss"], 16, 1e-9)
atteso("100 kN: x", r["x"], 20.0, 1e-9)
atteso("100 kN: g", r["g"], 50, 1e-9)
atteso("100 kN: passo", r["passo"], 135, 1e-9)
atteso("100 kN: e2", r["e2"], 35, 1e-9)
atteso("100 kN: tiro kN", r["T"] / 1e3, 20.0, 5e-4)
atteso("100 kN: P anima kN", r["P"] / 1e3, 230.817, 5e-3)
atteso("100 kN: anima trave", r["v"]["anima trave"], 0.990727, 5e-6)
atteso("100 kN: ala verticale", r["v"]["ala verticale"], 0.843215, 5e-6)
atteso("100 kN: taglio e trazione", r["v"]["taglio e trazione"], 0.582078, 5e-6)
atteso("100 kN: rifollamento ala", r["v"]["rifollamento ala"], 0.193798, 5e-6)
atteso("100 kN: anima colonna", r["v"]["anima colonna"], 0.086649, 5e-6)
# With a seat on the other face (60 kN): the web's bearing and unbalance.
nome, n, r = progetta(100e3, due=True, Valtra=60e3)
atteso("due facce: rifollamento anima", r["v"]["rifollamento anima"], 0.422833, 5e-6)
atteso("due facce: anima colonna", r["v"]["anima colonna"], 0.086649, 5e-6)
atteso("due facce: punzonamento", r["v"]["punzonamento"], 0.032665, 5e-6)
# A column ending at the node: half fans.
nome, n, r = progetta(100e3, interrotta=True)
atteso("interrotta: P anima kN", r["P"] / 1e3, 125.850, 5e-3)
atteso("interrotta: ventaglio", r["v"]["ventaglio"], 0.200887, 5e-6)
# 200 kN: no angle of the list holds.
atteso("200 kN: nessuno", progetta(200e3)[1], 0)
# 40 kN under a 25 mm plate: the reaction beyond the outstanding leg's root.
nome, n, r = progetta(40e3, tp=25.0)
mostra("40 kN, tp 25:", nome, n, r)
atteso("tp 25: lato", float(nome.split()[1].split("x")[0]), 120)
atteso("tp 25: x", r["x"], 30.5, 1e-9)
atteso("tp 25: ala flessione", r["v"]["ala flessione"], 0.113821, 5e-6)
atteso("tp 25: ala verticale", r["v"]["ala verticale"], 0.803689, 5e-6)
# Through the joint's processing (test_udf_elabora.cpp): kind 24, 50 kN m
# and 100 kN on the web of a column pressed by 800 kN, its plate 12 mm and
# the web's moment reduced by k = 0.961921 (flangia_anima_colonna.py);
# kind 26, two beams of 100 kN on 15 mm plates.
nome, n, r = progetta(100e3, k=0.961921)
mostra("24:", nome, n, r)
atteso("24: lato", float(nome.split()[1].split("x")[0]), 150)
atteso("24: anima colonna", r["v"]["anima colonna"], 0.090079, 5e-6)
nome, n, r = progetta(100e3, tp=15.0, due=True, Valtra=100e3, k=0.961921)
mostra("26:", nome, n, r)
atteso("26: lato", float(nome.split()[1].split("x")[0]), 150)
atteso("26: rifollamento anima", r["v"]["rifollamento anima"], 0.528541, 5e-6)
atteso("26: anima colonna", r["v"]["anima colonna"], 0.103591, 5e-6)
