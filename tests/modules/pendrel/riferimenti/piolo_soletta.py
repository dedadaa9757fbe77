#!/usr/bin/env python3
"""Hand figures of one stud connector of a slab cast on a timber floor
(tests/modules/pendrel/test_pdl_legno_cls.cpp, PioloSoletta).

EN 1994-1-1 6.6.3.1: the concrete side's resistance of a headed stud
P_Rd = 0.29 alpha d^2 sqrt(fck Ecm) / gamma_V (6.19), gamma_V = 1.25, with
alpha = 0.2 (hsc / d + 1) for 3 <= hsc / d <= 4 (6.21) and alpha = 1 for
hsc / d > 4 (6.22). Studs with hsc < 3 d are outside the clause (its
formulas hold from 3 d; 6.6.5.7 asks hsc >= 3 d as well): no resistance.
The design resistance is min(P_Rd,c, P_max) with P_max the steel side
(6.18); without it (0) the stud's resistance is not known. The factor is
P_Rd / F. Units: d, hsc mm; fck, Ecm N/mm2; forces daN.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_legno_cls.cpp",)

fck, Ecm, d = 25.0, 31476.0, 16.0


def piolo(hsc, pmax=9000.0, F=0.0):
    r = hsc / d
    if r < 3:
        return None
    alfa = 0.2 * (r + 1) if r <= 4 else 1.0
    pcls = 0.29 * alfa * d * d * math.sqrt(fck * Ecm) / 1.25 / 10  # N -> daN
    if not pmax > 0:  # the steel side not given: no known resistance
        return alfa, pcls, 0.0, 0.0
    prd = min(pcls, pmax)
    fs = min(1000.0, prd / F) if F else 1000.0
    return alfa, pcls, prd, fs


# hsc / d = 3, 3.5, 4, 5: alpha 0.8, 0.9, 1, 1.
for hsc in (48.0, 56.0, 64.0, 80.0):
    alfa, pcls, _, _ = piolo(hsc)
    atteso("alfa", alfa, [0.8, 0.9, 1.0, 1.0], 1e-12)
    atteso("PCls daN", pcls, [4214.81, 4741.66, 5268.51, 5268.51], 0.05)
    print(f"hsc {hsc:.0f}: alfa {alfa:.3f}, PCls {pcls:.2f} daN")

# hsc / d = 2: not allowed (the earlier rule gave alpha = 0.6 by 6.21
# stretched below its range, or 1 with "alpha = 1 otherwise").
assert piolo(32.0) is None
print("hsc 32 (2 d): non ammesso; la regola di prima dava alfa = 1,",
      f"PCls {0.29 * 1.0 * d * d * math.sqrt(fck * Ecm) / 1.25 / 10:.1f} daN")

# The steel-side limit 5000 daN governs hsc = 80; a force of 4000 daN.
_, _, prd, fs = piolo(80.0, 5000.0, 4000.0)
atteso("PRd limitato", prd, 5000.0, 1e-9)
atteso("Fs", fs, 1.25, 1e-9)
# hsc = 56 against 7000 daN: fails.
_, _, prd, fs = piolo(56.0, 9000.0, 7000.0)
atteso("Fs 56", fs, 0.67738, 5e-5)
