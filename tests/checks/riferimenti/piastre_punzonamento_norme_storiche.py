#!/usr/bin/env python3
"""Hand references of the punching of plates under the older rules: the
control perimeter's shape chosen at the distance the rule checks, and the
cap on the resistance with links (tests/checks/test_piastre_punzonamento.cpp,
PiastrePunzonamento.PerimetroAllaDistanzaDellaRegola and
PiastrePunzonamento.StaffeNormeStoricheFinoA16VRd1).

Units: daN, cm, stresses daN/cm2. Materials as in piastre_punzonamento.py:
C25/30, B450C, gamma_c 1.5 for the EN figures; the older rules' vRd1 with
gamma_c 1.6.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_punzonamento.cpp",)

import math

pi = math.pi
cx, cy = 30.0, 40.0          # column sides along x and y
dx, dy = 44.0, 45.2
d = (dx + dy) / 2            # 44.6

# ------------------------------------------------- the perimeter's distance
# ENV 1992-1-1 4.3.4.3 (1): the critical perimeter at 1.5 d from the loaded
# area; (3) near free edges the perimeter of figure 4.20 (running to the
# edge) when it is shorter. EN 1992-1-1 6.4.2 (1), (4): the same at 2 d.
# A perimeter can run round a face only where the edge on that side lies at
# least that distance away; an edge nearer cuts it.


def perimetro(bordi, a):
    """Shortest admissible perimeter at distance a; bordi = distances of the
    free edges from the faces -x, +x, -y, +y (None: no edge)."""
    libero = [b is None or b >= a for b in bordi]
    e = [0.0 if b is None else b for b in bordi]
    cand = []
    if all(libero):                                   # inner column
        cand.append(2 * (cx + cy) + 2 * pi * a)
    for k in range(4):                                # one edge, the other sides free
        if bordi[k] is None:
            continue
        opp = k ^ 1
        lati = (2, 3) if k < 2 else (0, 1)
        if libero[opp] and libero[lati[0]] and libero[lati[1]]:
            c1, c2 = (cx, cy) if k < 2 else (cy, cx)
            cand.append(c2 + 2 * (c1 + e[k]) + pi * a)
    for kx in (0, 1):                                 # two adjacent edges
        for ky in (2, 3):
            if bordi[kx] is not None and bordi[ky] is not None:
                cand.append(cx + cy + e[kx] + e[ky] + pi * a / 2)
    # The basic perimeter of 6.4.2(1) less its runs off the plate (6.4.2(4),
    # the unsupported edges excluded): a face's straight run where its edge
    # lies at a or farther, and of the arc about each corner the angles phi
    # (from the x direction) with a cos(phi) <= ex and a sin(phi) <= ey.
    # It is all there is where no shape fits (a strip narrower than the
    # column plus 2a); before, the whole inner perimeter stood there.
    cut = sum(l for l, ok in zip((cy, cy, cx, cx), libero) if ok)
    for kx in (0, 1):
        for ky in (2, 3):
            ex = math.inf if bordi[kx] is None else bordi[kx]
            ey = math.inf if bordi[ky] is None else bordi[ky]
            cut += a * max(0.0, math.asin(min(1.0, ey / a)) - math.acos(min(1.0, ex / a)))
    cand.append(cut)
    return min(cand)


casi = (("strip, edges 80 both sides", (80.0, 80.0, None, None)),
        ("flush with +x, edge 80 on -x", (80.0, 0.0, None, None)),
        ("one edge at 80", (None, 80.0, None, None)))
print("1.5 d = %.2f, 2 d = %.2f: the edges at 80 cm lie between them" % (1.5 * d, 2 * d))
for nome, bordi in casi:
    env = perimetro(bordi, 1.5 * d)
    en = perimetro(bordi, 2 * d)
    print("%-30s older u1 %.4f  EN u1 %.4f" % (nome, env, en))
    atteso("older u1", env, [470.17255, 310.17255, 470.17255], 5e-5)
    atteso("EN u1", en, [456.9831, 258.4916, 540.2301], 5e-5)
# Before, for the first two: no shape fits at 2 d, the inner one is taken and
# its length read at 1.5 d.
prima = 2 * (cx + cy) + 2 * pi * 1.5 * d
print("before (first two cases): %.4f" % prima)
atteso("older u1 before", prima, 560.3451, 5e-5)
# Through the plate's check: the flush column with the edge at 80 on -x,
# whatever d the plate's bars give (between 80/2 and 80/1.5): cy + 2 cx + 1.5 pi d
# under the older rules, and under EN the cut one, 2 cx + 2 (2 d) asin(80/(2 d))
# (the faces along x and the two arcs away from the flush face; before, the
# whole inner 140 + 4 pi d);
# the column in the middle of a 190 cm strip given by its outline: the
# perimeter at 1.5 d lies wholly inside (66.9 < 80), so the outline cuts
# nothing, and the shape running to one edge, cy + 2 (cx + 80) + 1.5 pi d =
# 260 + 1.5 pi d, is the shorter (before: the inner 140 + 3 pi d).

# ------------------------------------------------- links under the older rules
# ENV 1992-1-1 4.3.4.5.1 (as piastre_punzonamento.py): vRd1/d = tauRd k (1.2 + 40 rho1),
# tauRd = 0.25 * 0.7 * 0.27 * fck^(2/3) / 1.6 (daN/cm2), k = 1.6 - d(m) >= 1,
# rho1 = sqrt(rhox rhoy) <= 0.015. 4.3.4.5.2 (1): with shear reinforcement the
# resistance is at most vRd2 = 1.6 vRd1.
tau_rd = 0.25 * (0.7 * 0.27 * 10 * (250 / 10) ** (2 / 3)) / 1.6
k_env = max(1.0, 1.6 - d / 100)
rho1 = min(0.015, math.sqrt(0.010 * 0.016))
vrd1 = tau_rd * k_env * (1.2 + 40 * rho1)
cap = 1.6 * vrd1
atteso("vRd1/d", vrd1, 4.97070, 1e-5)
atteso("1.6 vRd1/d", cap, 7.95312, 1e-5)
# A 60 x 60 inner column: u1 = 4 * 60 + 2 pi 1.5 d; u0 = 240.
c = 60.0
u1 = 4 * c + 2 * pi * 1.5 * d
u0 = 4 * c
atteso("u1 60x60", u1, 660.3451, 5e-5)
fcd = 0.85 * 25 / 1.5 * 10
vrdmax = 0.4 * 0.6 * (1 - 25 / 250) * fcd
fyd = 4500 / 1.15
fywdef = min(fyd, (250 + 0.25 * 10 * d) * 10)     # EN 1992-1-1 6.4.5 (1)
sr = math.floor(0.75 * d)                          # 9.4.3 (1)


def a_leg(fi):
    return pi * (fi / 20) ** 2


for VEd in (140000.0, 180000.0):
    ved = 1.5 * VEd / (u1 * d)
    ved0 = 1.5 * VEd / (u0 * d)
    # The legs by EN 1992-1-1 6.4.5 (6.52) on the older vRd1, 8 to 12 mm.
    asw_req = (ved - 0.75 * vrd1) * u1 * sr / (1.5 * fywdef)
    nmin = math.ceil(u1 / (1.5 * d))
    u_first = 4 * c + 2 * pi * 0.5 * d
    for fi in (8, 10, 12):
        n = max(nmin, math.ceil(asw_req / a_leg(fi)))
        if u_first / n >= max(fi / 10 + 2, 2 * fi / 10):
            break
    asw = n * a_leg(fi)
    vrdcs = 0.75 * vrd1 + 1.5 * (d / sr) * asw * fywdef / (u1 * d)
    dopo = min(vrdcs, cap) if ved <= cap else cap
    S = min(dopo / ved, vrdmax / ved0)
    print("VEd %.0f vEd %.5f vEd0 %.4f (vRd,max %.2f) legs %d x fi %d Asw %.5f vRd,cs %.5f (before S %.5f) "
          "after vRd %.5f S %.5f %s" % (VEd, ved, ved0, vrdmax, n, fi, asw, vrdcs, min(vrdcs / ved, vrdmax / ved0),
                                        dopo, S, "holds" if ved <= cap else "fails: above 1.6 vRd1"))
    atteso("vEd", ved, [7.13039, 9.16765], 1e-5)
    atteso("legs", n, [28, None], 1e-9)
    atteso("Asw", asw, [14.07434, None], 1e-5)
    atteso("vRd,cs", vrdcs, [7.23024, None], 1e-5)
    atteso("S", S, [1.01400, 0.86752], 1e-5)
