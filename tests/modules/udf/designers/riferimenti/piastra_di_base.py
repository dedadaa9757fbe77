#!/usr/bin/env python3
"""Base plate of a HEB 200 column (S275) on a C25/30 plinth 1200 x 1200,
by hand to EN 1993-1-8 6.2.5 and 6.2.8 (gamma_M0 1.05, gamma_c 1.5,
alpha_cc 0.85 as NTC 2018 4.1.2.1.1.1). Lengths in mm, forces in N.

fcd = alpha_cc fck / gamma_c; the bearing strength fjd = beta_j alpha fcd
with beta_j = 2/3 and alpha = sqrt(Ac1 / Ac0) <= 3 (EN 1992-1-1 6.7), Ac1
the largest area like the plate's, centred on it, within the plinth and at
most three times its sizes. The additional bearing width
c = t sqrt(fy / (3 fjd gamma_M0)); the effective area: each flange
(b + 2c) x (tf + 2c), the web (h - 2 tf - 2c) x (tw + 2c), each bounded by
the plate. NRd = Aeff fjd. A plate 300 x 400 x 20 under N = 500 kN; the
thinnest of 10, 12, 15, 20, 25, 30, 35, 40, 50 mm holding 500 kN and
2 000 kN. Shear V = 100 kN: friction 0.2 N (6.2.2(6), Cf,d 0.2) plus
four M20 8.8 anchors in shear (alpha_b 0.44 - 0.0003 fyb, fyb 640, As 245).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM2 = 1.05, 1.25
fy = 275.0
h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
fck = 25.0
fcd = 0.85 * fck / 1.5
Bp, Lp = 300.0, 400.0
plinto = 1200.0
k = min(plinto / Bp, plinto / Lp, 3.0)
alpha = min(math.sqrt(k * k), 3.0)
fjd = 2.0 / 3.0 * alpha * fcd


def area(t):
    c = t * math.sqrt(fy / (3 * fjd * GM0))
    ala = min(b + 2 * c, Bp) * (tf + 2 * c)
    anima = max(h - 2 * tf - 2 * c, 0) * min(tw + 2 * c, Bp)
    return c, 2 * ala + anima


c, A = area(20)
NRd = A * fjd
print("fjd %.3f  c %.3f  Aeff %.1f  NRd %.1f kN" % (fjd, c, A, NRd / 1e3))
atteso("fjd", fjd, 28.33, 5e-3)
atteso("c", c, 35.11, 5e-3)
atteso("Aeff", A, 53956.0, 1.0)
atteso("NRd kN", NRd / 1e3, 1528.8, 0.05)
atteso("N/NRd", 500e3 / NRd, 0.3271, 5e-4)
def piu_sottile(N):
    for t in (10, 12, 15, 20, 25, 30, 35, 40, 50):
        if area(t)[1] * fjd >= N:
            return t
    return None


atteso("spessore 500 kN", piu_sottile(500e3), 10)
atteso("spessore 2000 kN", piu_sottile(2000e3), 30)
atteso("nessuno a 5000 kN", piu_sottile(5000e3) is None, 1)
atteso("NRd 10 mm kN", area(10)[1] * fjd / 1e3, 836.14, 0.01)
atteso("NRd 30 mm kN", area(30)[1] * fjd / 1e3, 2255.0, 0.05)
Fvb = (0.44 - 0.0003 * 640) * 800 * 245 / GM2
VRd = 0.2 * 500e3 + 4 * Fvb
print("Fvb,Rd %.2f kN  VRd %.1f kN" % (Fvb / 1e3, VRd / 1e3))
atteso("V/VRd", 100e3 / VRd, 0.3913, 5e-4)
