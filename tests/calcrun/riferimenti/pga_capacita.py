#!/usr/bin/env python3
"""Capacity PGA of a pushover limit state, by hand.

Reference for the capacity-PGA cases of test_pushover_bilineare.cpp.

The capacity PGA is the largest rock acceleration ag whose displacement
demand the structure withstands: the ag at which the demand of the
equivalent system reaches its displacement capacity (NTC 2018 C7.3.4.2,
Circolare 2019 C8.7.1.3: the capacity is the seismic action that brings the
structure to the limit state). Between a scanned ag that holds and the next
one that fails the crossing is found here by bisection on the formulas, with
no assumption on their shape.

Elastic spectrum, NTC 2018 §3.2.3.2.1 (eta = 1, 5 % damping):
  TB <= T < TC:  Se = ag g S F0
  TC <= T < TD:  Se = ag g S F0 TC / T
Displacement demand of the equivalent system, NTC 2018 C7.3.4.2:
  de,max = Se(T*) (T*/2 pi)^2
  T* >= TC or q* <= 1:  d*max = de,max
  T* <  TC:             d*max = de,max / q* (1 + (q* - 1) TC / T*) >= de,max
  d,max = alpha d*max (alpha: the plan-irregularity coefficient)
q* is the one of the analysis (Se(T*) m*/F*y at the limit state's own
spectrum), held through the scan as the program holds it.

Units: g = 981 cm/s2, displacements in cm, ag in units of g.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pushover_bilineare.cpp",)

import math

G = 981.0


def se(ag, T, S=1.2, F0=2.5, TB=0.15, TC=0.5, TD=2.4):
    a = ag * G * S
    if T < TB:
        return a * (T / TB + (1 - T / TB) / F0) * F0
    if T < TC:
        return a * F0
    if T < TD:
        return a * F0 * TC / T
    return a * F0 * TC * TD / (T * T)


def domanda(ag, T, q, alfa, TC=0.5):
    de = se(ag, T) * (T / (2 * math.pi)) ** 2
    if T >= TC or q <= 1:
        return alfa * de
    return alfa * max(de, de / q * (1 + (q - 1) * TC / T))


def capacita_pga(T, q, alfa, dcap, inizio, fine, passo):
    """The scan of the program's preferences (inizio, fine, passo), then the
    crossing between the last ag that holds and the first that fails."""
    ok = 0.0
    k = 0
    while True:
        ag = inizio + k * passo
        if ag > fine + 0.005:
            return ok if k > 0 else inizio, False
        if domanda(ag, T, q, alfa) > dcap + 0.005:
            lo, hi = ok, ag
            for _ in range(200):
                mid = (lo + hi) / 2
                if domanda(mid, T, q, alfa) > dcap:
                    hi = mid
                else:
                    lo = mid
            return lo, True
        ok = ag
        k += 1


T_mano = 2 * math.pi * math.sqrt(1 / 100.0)   # k* = 100, m* = 1
casi = [
    # The hand case of the whole reduction: SLC capacity 6.2 cm, demand
    # 23.42 cm per g; the scan fails first at 0.27 g (6.32 cm).
    ("mano SLC", T_mano, 3.14445, 1.0, 6.2, 0.01, 1.0, 0.01),
    # A stiff system, T* < TC, q* = 2.5, alpha = 1.2, coarse scan.
    ("rigido", 0.3, 2.5, 1.2, 1.0, 0.05, 2.0, 0.05),
    # The first ag of the scan already fails: the crossing lies below it.
    ("sotto il primo", T_mano, 3.14445, 1.0, 1.0, 0.1, 1.0, 0.1),
    # Never fails up to the end of the scan: the last ag checked.
    ("oltre il limite", T_mano, 3.14445, 1.0, 100.0, 0.1, 1.0, 0.1),
]
for nome, T, q, alfa, dcap, a, b, p in casi:
    ag, trovata = capacita_pga(T, q, alfa, dcap, a, b, p)
    print(f"{nome}: ag,C = {ag:.9f} g, trovata {trovata}, "
          f"domanda {domanda(ag, T, q, alfa):.6f} cm")
    atteso("ag,C", ag, [0.264734957, 0.088719214, 0.042699187, None], 1e-06)

# The whole reduction of the hand case: demand ag 0.2 g, TR(ag) = 1000 ag,
# TR,D = 975 years, S = 1.2.
ag, _ = capacita_pga(T_mano, 3.14445, 1.0, 6.2, 0.01, 1.0, 0.01)
tr = math.floor(1000 * ag)
print(f"mano: PGA,C S = {1.2 * ag:.9f}, TR,C = {tr}, zeta_E = {ag / 0.2:.9f}, "
      f"zeta_TR = {(tr / 975) ** (1 / 2.43):.9f}, "
      f"dcap/dmax = {6.2 / domanda(0.2, T_mano, 3.14445, 1.0):.9f}")
atteso("mano: PGA,C S", 1.2 * ag, 0.317681948, 1e-06)
atteso("TR,C", tr, 264, 0.000264)
atteso("zeta_E", ag / 0.2, 1.323674784, 1.32e-06)
atteso("zeta_TR", (tr / 975) ** (1 / 2.43), 0.584119593, 1e-06)
atteso("dcap/dmax", 6.2 / domanda(0.2, T_mano, 3.14445, 1.0), 1.323674784, 1.32e-06)
