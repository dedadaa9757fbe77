#!/usr/bin/env python3
"""Hand figures of the steel deck's casting phase by allowable stresses
(tests/modules/pendrel/test_pdl_verifiche.cpp, PdlVerifiche.AnimeDellaLamiera,
.FaseDiGettoAlleTensioniAmmissibili; test_pdl_risultati_verifiche.cpp and
test_pdl_relazione.cpp, the note of the resistances). daN, cm for the
actions; mm, N/mm² for the sheet.

D.M. 09/01/1996 (allowable stresses, steel structures): sigma_amm of the
structural steels for thickness up to 40 mm, Fe 360 160, Fe 430 190,
Fe 510 240 N/mm² (fy 235, 275, 355). The thin sheets' grades are not in that
table: fy / 1.5 is taken, the largest of the table's fy / sigma_amm ratios
(1.469, 1.447, 1.479 up to 40 mm; 210/140 = 1.5 and 315/210 = 1.5 beyond),
so never above what the table would allow.

By allowable stresses the combinations take every load at 1; the sheet's
ideal stress sigma_id = sqrt(sigma² + 3 tau²) meets sigma_amm, and its own
resistances of EN 1993-1-3 (6.1.4.1 bending, 6.1.5 shear of the webs,
6.1.7.3 crippling, 6.1.10 and 6.1.11 interactions) are divided by
fy / sigma_amm in place of gamma_M0 (gamma_M1): the resistance at the
allowable stress. The webs' slenderness and the effective section stay on fy.
The web formulas are anime_lamiera.py's.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from lamiera_efficace import efficace  # noqa: E402
from anime_lamiera import webs, VbRd, RwRd, r6110, r6111  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp", "tests/modules/pendrel/test_pdl_risultati_verifiche.cpp",
            "tests/modules/pendrel/test_pdl_relazione.cpp")

TABELLA = {235.0: 160.0, 275.0: 190.0, 355.0: 240.0}


def sigma_amm(fy):
    return TABELLA.get(fy, fy / 1.5)


atteso("sigma amm Fe 360", sigma_amm(235.0), 160.0)
atteso("sigma amm Fe 430", sigma_amm(275.0), 190.0)
atteso("sigma amm Fe 510", sigma_amm(355.0), 240.0)
atteso("sigma amm S280", sigma_amm(280.0), 186.666667, 1e-5)
atteso("sigma amm S350", sigma_amm(350.0), 233.333333, 1e-5)
atteso("sigma amm S250", sigma_amm(250.0), 166.666667, 1e-5)
atteso("fy/sigma amm S280", 280 / sigma_amm(280.0), 1.5, 1e-12)
atteso("fy/sigma amm Fe 360", 235 / sigma_amm(235.0), 1.46875, 1e-12)
# The window's and the report's note print it with two decimals.
atteso("fy/sigma amm Fe 360 stampato", round(235 / sigma_amm(235.0), 2), 1.47, 1e-12)
atteso("sigma amm S280, daN/cm2", 10 * sigma_amm(280.0), 1866.6667, 1e-3)
atteso("sigma amm Fe 360, daN/cm2", 10 * sigma_amm(235.0), 1600.0)

# The 1 mm S280 sheet of six ribs (anime_lamiera.py's AppoggiInFaseDiGetto
# deck): its effective modulus per strip and its webs' shear area
# (two webs of 55 mm per 150 mm rib, 900 mm strip).
t1, fy = 1.0, 280.0
g = fy / sigma_amm(fy)
sw1, phi1, n1 = webs(t1, 55.0, 15.0, 150.0)
Ig1, vl1, rf1, rw1, psi1, zg1, Ie1, We1 = efficace(60.0, 60.0, t=t1)
W1 = 60.0 * (Ie1 / Ig1) / (max(zg1, 55.0 - zg1) / 10) * 0.9   # cm³
Ay1 = 1000.0 / 150 * 2 * 55 * t1 / 100 * 0.9                 # cm²
Mc = W1 * 10 * fy / g
Vb = VbRd(t1, sw1, n1, fy, g)
atteso("Mc,Rd alle tensioni ammissibili", Mc, 29701.29, 1e-1)
atteso("Vb,Rd alle tensioni ammissibili", Vb, 7406.58, 1e-1)

# Midspan of span 1: (V 7 400, M 28 000) and (0, 30 000), unfactored.
def sid(V, M):
    return math.hypot(M / W1, math.sqrt(3) * V / Ay1)


s1, s2 = sid(7400, 28000), sid(0, 30000)
atteso("sigma id mezzeria", max(s1, s2), 2620.696, 1e-2)
atteso("Fs tensioni", 10 * sigma_amm(fy) / max(s1, s2), 0.712279, 1e-5)
atteso("Fs flessione e taglio", 1 / max(r6110(0, 1, 28000, Mc, 7400, Vb), r6110(0, 1, 30000, Mc, 0, Vb)),
       0.515685, 1e-5)
# End supports, category 1, la 10 mm, F 1 000.
Rw_est = RwRd(t1, phi1, n1, fy, g, True, 10)
atteso("Rw,Rd estremo", Rw_est, 920.703, 1e-2)
atteso("Fs estremo", Rw_est / 1000, 0.920703, 1e-5)
# Middle support 150 mm wide: V −2 200 before, 1 800 after (F 4 000,
# betaV 0.1: la = 150), M −30 000.
Rw_c = RwRd(t1, phi1, n1, fy, g, False, 150)
atteso("Rw,Rd centrale", Rw_c, 4339.161, 1e-2)
atteso("Fs centrale", 1 / r6111(-30000, Mc, 4000, Rw_c), 0.647033, 1e-5)

# Before: the stresses against fy itself and gamma 1 on every resistance.
atteso("Fs tensioni prima", 10 * fy / max(s1, s2), 1.068418, 1e-5)
atteso("Fs flessione e taglio prima",
       1 / r6110(0, 1, 28000, W1 * 10 * fy, 7400, VbRd(t1, sw1, n1, fy, 1.0)), 1.353541, 1e-5)
