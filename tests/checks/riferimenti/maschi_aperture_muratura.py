#!/usr/bin/env python3
"""Hand values of the piers of masonry walls with openings
(test_pareti_muratura.cpp, test_pareti_muratura_esempio.cpp).

Independent of the program; units daN, cm, daN/cm2, moments daN*cm.

A masonry wall with openings is checked pier by pier (NTC 2018 §7.8.1.5.2,
Circolare C7.8.1.5.2): the piers are the solid strips between the openings
and the wall's ends, each with the effective height h0 of the openings beside
it (here all openings have the same sill and head, so h0 is the openings'
height); the forces of a pier are those at its foot and head sections.

In-plane checks of one pier (as maschi_muratura.py):
- bending, NTC 2018 (7.8.2): Mu = (l^2 t s0 / 2)(1 - s0 / (0.85 fd)), s0 = N/(l t);
- sliding, §7.8.2.2.2: Vt = l' t (fvk0 + 0.4 sn) / gammaM, l' = 3 (l/2 - e)
  beyond the kern, sn = N / (l' t);
- diagonal cracking, Circolare 2019 C8.7.1.3.1.1 (C8.7.1.16):
  Vt = l t (ftd / b) sqrt(1 + s0 / ftd), ftd = 1.5 tau0 / gammaM, b = h0 / l
  within [1, 1.5], h0 the pier's own height (not the storey's).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura.cpp", "tests/checks/test_pareti_muratura_esempio.cpp")

import math

# ---- the masonry example: 800 x 300 cm walls 1-2 and 3-4, 30 cm thick,
# two windows 80 x 120 at X = 250 and 470, sills at 90 cm; every wall's
# head carries its floor's ring beam, 30 x 24 cm of concrete, 1.8 daN/cm.
LW, HS, T, GAMMA = 800.0, 300.0, 30.0, 1800e-6
WIN = [(250.0, 90.0, 80.0, 120.0), (470.0, 90.0, 80.0, 120.0)]
CORDOLO = 0.30 * 0.24 * 2500 / 100


def piers():
    edges = [0.0]
    for x, z, b, h in sorted(WIN):
        edges += [x, x + b]
    edges.append(LW)
    out = []
    for k in range(0, len(edges), 2):
        beside = [w for w in WIN if abs(w[0] + w[2] - edges[k]) < 1e-9 or abs(w[0] - edges[k + 1]) < 1e-9]
        zb = min(w[1] for w in beside)
        zt = max(w[1] + w[3] for w in beside)
        out.append((edges[k], edges[k + 1], zb, zt))
    return out


P = piers()
print("piers (Da, A, ZBase, ZTesta):", P)
print("lengths:", [a - d for d, a, _, _ in P], "heights h0:", [zt - zb for _, _, zb, zt in P])

# The middle pier [330, 470] of the ground storey under the permanent load G1:
# its sides are free (the windows), so its foot carries its head's load plus
# its own weight.
l_mid, h0 = 140.0, 120.0
own = GAMMA * T * l_mid * h0
print("middle pier own weight (foot - head):", own)  # 907.2
atteso("middle pier own weight (foot - head)", own, 907.2, 0.000907)
# Its foot by tributary width (the pier and half of each window beside it,
# 220 cm): two floors of 300 daN/m2 spanning 600 cm onto the two long walls
# (900 daN/m each), their two ring beams, the upper storey's wall and the
# ground storey's wall above the sills, windows out. The mesh shares the
# load by stiffness, so this is a hand figure to about 10 %.
trib = 140.0 + 40.0 + 40.0
floors = 2 * 300.0 * 3.0 / 100.0 * trib
beams = 2 * CORDOLO * trib
upper = GAMMA * T * (trib * HS - 80.0 * 120.0)
lower = GAMMA * T * (trib * (HS - 90.0) - 80.0 * 120.0)
print("middle pier foot N_G by tributary width:", floors + beams + upper + lower)  # 9774.0
atteso("middle pier foot N_G by tributary width", floors + beams + upper + lower, 9774.0, 0.00977)
# The pier and the whole wall are symmetric about the wall's middle: no
# in-plane moment under G.
print("middle pier M_G: 0 by symmetry")

# ---- one pier on given forces (the unit test): l 100, h0 140 between two
# openings in a storey of 300, t 30, fk 40, fvk0 = tau0 = 2, gammaM 2;
# foot N = -12000, V = 5000, M = 300000.
fk, fvk0, gM = 40.0, 2.0, 2.0
l, h0p, N, V, M = 100.0, 140.0, 12000.0, 5000.0, 300000.0
fd = fk / gM
s0 = N / (l * T)
Mu = l * l * T * s0 / 2 * (1 - s0 / (0.85 * fd))
print("Mu:", Mu, "ratio:", Mu / M)
atteso("ratio", Mu / M, 1.5294117647058822, 1.53e-06)
e = M / N
lc = l if e <= l / 6 else max(0.0, 3 * (l / 2 - e))
sn = N / (lc * T)
Vs = lc * T * (fvk0 + 0.4 * sn) / gM
print("sliding l'/l:", lc / l, "Vt:", Vs, "ratio:", Vs / V)
atteso("sliding l'/l", lc / l, 0.75, 1e-06)
atteso("Vt", Vs, 4650, 0.00465)
atteso("ratio", Vs / V, 0.93, 1e-06)
ftd = 1.5 * fvk0 / gM
for h in (h0p, 300.0):
    b = min(max(h / l, 1.0), 1.5)
    Vd = l * T * ftd / b * math.sqrt(1 + s0 / ftd)
    print("diagonal h = %g: b = %g Vt = %.12g ratio = %.12g" % (h, b, Vd, Vd / V))
    atteso("b", b, [1.4, None], 1.4e-06)
    atteso("Vt", Vd, [6154.88854986, 5744.56264654], 0.00615)
    atteso("ratio", Vd / V, [1.23097770997, None], 1.23e-06)
