#!/usr/bin/env python3
"""Hand references of the plinth section check (test_progetto_sezioni_plinto.cpp).

Rectangle B x H (cm), four corner bars and n intermediate bars on each of
the two faces parallel to B, all axes at e = stirrup/10 + cover + corner/20
from the faces. Ultimate bending with axial force (NTC 2018 §4.1.2.3.4.2,
EN 1992-1-1 6.1): plane sections, concrete parabola-rectangle (NTC 2018
(4.1.11): ec2 = 0.002, ecu = 0.0035, no tension), bars elastic - perfectly
plastic (k = 1) to eud = 0.0675 (0.9 x 7.5 %). The ultimate plane carrying N
pivots on the steel (eud at the farthest tensioned bar) or on the concrete
(ecu at the compressed edge), by bisection on the neutral-axis depth;
concrete by 20000 strips; moments about mid-height; N compression positive.
Safety factor MRd(N) / MEd.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp", "tests/checks/test_progetto_sezioni_plinto.cpp")

import math

import numpy as np

fcd = 0.85 * 300 / 1.5        # daN/cm², C30/37 taken as 300 daN/cm²
fyd = 4500 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675

def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))

def mrd(B, H, bars, N, strisce=20000):
    """bars: [(y from mid-height, diam mm)]; compressed edge at the top (y = H/2)."""
    tb = [(H / 2 - y, math.pi * (d / 20) ** 2, y) for y, d in bars]
    dmax = max(t for t, _, _ in tb)
    def forze(x):
        xlim = ecu / (ecu + eud) * dmax
        ec = eud * x / (dmax - x) if x < xlim else ecu
        k = ec / x
        dt = H / strisce
        # the strips as arrays down to the first one out of compression,
        # summed from the top as the strip loop adds them
        t = (np.arange(strisce, dtype=float) + 0.5) * dt
        e = k * (x - t)
        fuori = e <= 0
        m = int(np.argmax(fuori)) if fuori.any() else strisce
        t, e = t[:m], e[:m]
        f = parabola_rettangolo(e, fcd, ec2) * B * dt
        Nc = somma_in_ordine(f)
        Mc = somma_in_ordine(f * (H / 2 - t))
        Ns = Ms = 0.0
        for t, A, y in tb:
            f = sigma_s(k * (x - t)) * A
            Ns += f
            Ms += f * y
        return Nc + Ns, Mc + Ms
    lo, hi = 1e-6, 50 * H
    for _ in range(70):
        mid = 0.5 * (lo + hi)
        if forze(mid)[0] > N: hi = mid
        else: lo = mid
    return forze(0.5 * (lo + hi))[1]

def barre(B, H, e, dsp, d, n):
    y = H / 2 - e
    out = [(y, dsp), (y, dsp), (-y, dsp), (-y, dsp)]
    out += [(y, d)] * n + [(-y, d)] * n
    return out

B, H, cop, staffa, dsp, d, n = 100.0, 60.0, 4.0, 8, 16, 16, 3
e = staffa / 10 + cop + dsp / 20
print("e =", e)
b = barre(B, H, e, dsp, d, n)
for N, M in ((0, 3.0e6), (100000, 3.0e6), (-20000, 2.0e6)):
    m = mrd(B, H, b, N)
    print(f"N {N:9.1f} M {M:10.1f}: MRd {m:12.1f}  S {m / M:.6f}")
    atteso("N", N, [None, 100000, -20000], 0.1)
    atteso("MRd", m, [2146382.6, 4602865.5, 1642204.2], 0.0505)
    atteso("S", m / M, [0.715461, 1.534289, 0.821102], 5.05e-07)

# The four-pile cap of test_plinti_pali.cpp: band 100 x 100 (B = 2 (R + Rp)),
# cover 5 cm, no stirrups, tie 6Ø26 at the bottom and 3Ø26 on top (the
# design's compression steel), C25/30 as 250 daN/cm²; Md = Ra N = 9 528 263.88.
fcd = 0.85 * 250 / 1.5
e = 5 + 26 / 20
y = 100 / 2 - e
cap = [(-y, 26)] * 6 + [(y, 26)] * 3
# sagging: the top compressed, the tie below (mrd takes the top compressed)
m = mrd(100.0, 100.0, cap, 0)
print(f"cap 100 x 100, 6Ø26 / 3Ø26: MRd {m:.1f}  S {m / 9528263.88:.6f}")
atteso("6Ø26 / 3Ø26: MRd", m, 11164799.8, 11.2)
atteso("S", m / 9528263.88, 1.171756, 5.05e-07)
for nt in (5, 4):
    m = mrd(100.0, 100.0, [(-y, 26)] * nt + [(y, 26)] * 3, 0)
    print(f"  with {nt}Ø26 below: MRd {m:.1f}  S {m / 9528263.88:.6f}")
    atteso("S", m / 9528263.88, [0.981546, None], 5.05e-07)
