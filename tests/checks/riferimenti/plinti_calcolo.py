#!/usr/bin/env python3
"""One plinth through the whole calculation, by hand, for test_plinti_calcolo.cpp.

Direct footing 200 × 300 × 60 cm (reinforced concrete 0.0025 daN/cm³), column
N 60000 daN, My 150 daN·m, Tx 5000 daN at the top of the footing. Base:
N_b = N + W, M_b = 100·My + H·Tx; the load stays inside the kern, so the
contact pressure is the linear p = N/A ± M/W (Navier). Cantilevers from the
column axis: trapezoidal strip loads (statics). Sliding on the effective
area, NTC 2018 R3 γR = 1.1 (Tab. 6.4.I), δ = 2/3·φ'.
Pile cap on four piles, centred load: every pile carries (N + W)/4.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_calcolo.cpp",)

import math

Bx, By, H = 200.0, 300.0, 60.0
W = Bx * By * H * 0.0025
Nb = 60000 + W
Mb = 100 * 150 + H * 5000
A = Bx * By
Wy = By * Bx ** 2 / 6
pc = Nb / A
dp = Mb / Wy
print(f"W={W} Nb={Nb} Mb={Mb} ex={Mb / Nb:.6f} pmax={pc + dp:.6f} pmin={pc - dp:.6f}")
atteso("W", W, 9000, 0.009)
atteso("Nb", Nb, 69000, 0.069)
atteso("ex", Mb / Nb, 4.565217, 5.05e-07)
atteso("pmax", pc + dp, 1.3075, 1.31e-06)
atteso("pmin", pc - dp, 0.9925, 1e-06)


def trap(L, qe, qf):
    return qf * L + (qe - qf) / 2 * L, L * qf * L / 2 + (qe - qf) / 2 * L * 2 * L / 3


print("mensola X (lati Bx, punti 2 e 6): T=%.4f M=%.4f" % trap(150, Bx * pc, Bx * pc))
atteso("punti 2 e 6): T[0]", (trap(150, Bx * pc, Bx * pc))[0], 34500, 0.0345)
atteso("punti 2 e 6): T[1]", (trap(150, Bx * pc, Bx * pc))[1], 2587500, 2.59)
print("mensola Y (lati By, punto 4): T=%.4f M=%.4f" % trap(100, By * (pc + dp), By * pc))
atteso("punto 4): T[0]", (trap(100, By * (pc + dp), By * pc))[0], 36862.5, 0.0369)
atteso("punto 4): T[1]", (trap(100, By * (pc + dp), By * pc))[1], 1882500, 1.88)
ex = Mb / Nb
Ae = (Bx - 2 * ex) * By
Frd = math.tan(math.radians(20)) * Nb / 1.1
print(f"slittamento lungo: Frd={Frd:.4f} cs={Frd / 5000:.6f}")
atteso("cs", Frd / 5000, 4.566172, 5.05e-07)
# Sliding force as the resultant of Tx = Ty = 5000 (NTC 2018 6.4.2.1: the
# design action parallel to the base is the horizontal resultant).
print(f"slittamento Tx=Ty=5000: cs={Frd / math.hypot(5000, 5000):.6f}")
atteso("slittamento Tx=Ty=5000: cs", Frd / math.hypot(5000, 5000), 3.228771, 5.05e-07)
# A second combination pressing the base less: N 20000 + own weight, T 4000.
Frd2 = math.tan(math.radians(20)) * (20000 + W) / 1.1
print(f"slittamento, combinazione meno compressa: cs={Frd2 / 4000:.6f}")
atteso("combinazione meno compressa: cs", Frd2 / 4000, 2.398895, 5.05e-07)
Wc = 100 * 270 * 270 * 0.0025
print(f"plinto a 4 pali: W={Wc} carico palo={(100000 + Wc) / 4}")
atteso("carico palo", (100000 + Wc) / 4, 29556.25, 0.0296)
# Two piles on the y axis, Ra 120 (cap 100 × 340 × 100 cm): lever rule,
# P = N_b/2 ∓ Mx/(2·Ra), piles taking tension.
Wd = 100 * 100 * 340 * 0.0025
for Mx in (2.0e6, 1.5e7):
    Nb2 = 100000 + Wd
    print(f"due pali Mx={Mx}: P1={math.trunc(Nb2 / 2) - Mx / 240:.4f} P2={math.trunc(Nb2 / 2) + Mx / 240:.4f}")
    atteso("P1", math.trunc(Nb2 / 2) - Mx / 240, [45916.6667, -8250], 0.0459)
    atteso("P2", math.trunc(Nb2 / 2) + Mx / 240, [62583.3333, 116750], 0.117)
