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
On a plinth only 300 deep the spread area grows at most h beyond the
plate's sizes (EN 1992-1-1 6.7(3): h >= b2 - b1, h >= d2 - d1): b2 <= 600,
d2 <= 700, alpha = min(1200/300, 1200/400, 3, 600/300, 700/400) = 1.75.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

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
# The 10 mm plate made for 500 kN, checked as it is under a step's forces
# (a seismic assessment): 500 kN and 900 kN of compression.
atteso("N/NRd 10 mm, 500 kN", 500e3 / (area(10)[1] * fjd), 0.5980, 5e-4)
atteso("N/NRd 10 mm, 900 kN", 900e3 / (area(10)[1] * fjd), 1.0764, 5e-4)
atteso("NRd 30 mm kN", area(30)[1] * fjd / 1e3, 2255.0, 0.05)
Fvb = (0.44 - 0.0003 * 640) * 800 * 245 / GM2
VRd = 0.2 * 500e3 + 4 * Fvb
print("Fvb,Rd %.2f kN  VRd %.1f kN" % (Fvb / 1e3, VRd / 1e3))
atteso("V/VRd", 100e3 / VRd, 0.3913, 5e-4)


# The shallow plinth (300 deep): alpha 1.75 instead of 3.
k_basso = min(plinto / Bp, plinto / Lp, 3.0, (Bp + 300) / Bp, (Lp + 300) / Lp)
fjd_basso = 2.0 / 3.0 * k_basso * fcd


def area_con(t, f):
    c_ = t * math.sqrt(fy / (3 * f * GM0))
    ala = min(b + 2 * c_, Bp) * min(tf + 2 * c_, (Lp - h) / 2 + tf + c_)
    anima = max(h - 2 * tf - 2 * c_, 0) * min(tw + 2 * c_, Bp)
    return c_, 2 * ala + anima


cb, Ab = area_con(20, fjd_basso)
print("shallow plinth: alpha %.3f  fjd %.4f  c %.3f  Aeff %.1f  NRd %.2f kN" % (k_basso, fjd_basso, cb, Ab, Ab * fjd_basso / 1e3))
atteso("alpha, plinth 300 deep", k_basso, 1.75, 1e-12)
atteso("fjd, plinth 300 deep", fjd_basso, 16.5278, 5e-5)
atteso("NRd 20 mm, plinth 300 deep (kN)", Ab * fjd_basso / 1e3, 1162.11, 5e-3)
# 1 200 kN: 20 mm held on the deep plinth's alpha 3 (1 528.76 kN, 0.785)
# but not on the shallow one's (1.0326): 25 mm.
atteso("N/NRd 20 mm, plinth 300 deep", 1200e3 / (Ab * fjd_basso), 1.0326, 5e-5)
for t_b in (10, 12, 15, 20, 25, 30, 35, 40, 50):
    if area_con(t_b, fjd_basso)[1] * fjd_basso >= 1200e3:
        break
atteso("thickness at 1 200 kN, plinth 300 deep", t_b, 25)
atteso("NRd 25 mm, plinth 300 deep (kN)", area_con(25, fjd_basso)[1] * fjd_basso / 1e3, 1401.13, 5e-3)
