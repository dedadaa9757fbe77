#!/usr/bin/env python3
"""Circular RC column D 50 cm, 8 bars D20 on a circle of radius 21 cm
(axes 4 cm from the edge), C25/30 and B450C, checked under N and biaxial M.

Bending (NTC 2018 4.1.2.3.4.2, EN 1992-1-1 3.1.7, 3.2.7): the true circle
integrated in thin strips, concrete parabola-rectangle (eps_c2 2 per mille,
eps_cu 3.5 per mille, n = 2), bars elastic-perfectly plastic, the plane
carrying N found by bisection on the neutral axis depth. A circle has no weak
axis: the resultant |M| = sqrt(Mx^2 + My^2) against MRd(N); bars turned so
that the moment lies along a symmetry line of the bars (both 0 and 22.5
degrees are printed: the bars' turn changes MRd by a few tenths of a percent).

Shear (NTC 2018 4.1.2.3.5.2, EN 1992-1-1 6.2.3) on the circle's web:
d = D/2 + 2 rs/pi, bw = 0.9 D, z = 0.9 d; hoop D8 at s, its two legs
carrying (pi/2) Asp (Priestley, Seible, Calvi 1996);
VRsd = z (pi/2) Asp / s fywd cot(theta), VRcd = z bw alpha_c nu' fcd
cot/(1 + cot^2), nu' = 0.5, alpha_c from sigma_cp = N/Ac (NTC 2018 eq.
4.1.28), cot theta in [1, 2.5] at the crossing of the two.
Units: daN, cm (moments daN cm, stresses daN/cm2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colonna_circolare.cpp",)

import math

import numpy as np

fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es = 2.0e6
ec2, ecu = 0.002, 0.0035
D = 50.0
R = D / 2
rs = 21.0
nb, fib = 8, 2.0  # cm


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def bars(turn):
    return [(rs * math.cos(math.pi / 2 + 2 * math.pi * i / nb + turn),
             rs * math.sin(math.pi / 2 + 2 * math.pi * i / nb + turn)) for i in range(nb)]


_strisce = {}


def strisce(nstrip):
    """The strips' depth, ordinates and chords, made once (max(v, 0.0)
    written as where() to keep Python's choice between equals)."""
    if nstrip not in _strisce:
        h = D / nstrip
        y = R - (np.arange(nstrip, dtype=float) + 0.5) * h
        v = R * R - y * y
        _strisce[nstrip] = (h, y, 2 * np.sqrt(np.where(0.0 > v, 0.0, v)))
    return _strisce[nstrip]


def forces(x, turn, nstrip=4000):
    """Neutral axis depth x from the top (y = R); compression positive."""
    # strain at ordinate y: ecu at the top if x <= ... ; pivot on ecu (field 2-4)
    eps_top = ecu
    k = eps_top / x
    h, y, b = strisce(nstrip)
    # the strips as arrays, summed from the top as the strip loop adds them
    F = parabola_rettangolo(k * (x - (R - y)), fcd, ec2) * b * h
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * y)
    As = math.pi * fib ** 2 / 4
    for (bx, by) in bars(turn):
        e = k * (x - (R - by))
        s = sigma_s(e) - sigma_c(e)  # the bar's own hole in the concrete
        N += s * As
        M += s * As * by
    return N, M


def MRd(N, turn):
    lo, hi = 1.0, D  # x within the section: field 2-4 (N here well inside)
    for _ in range(80):
        mid = (lo + hi) / 2
        n, _ = forces(mid, turn)
        if n < N:
            lo = mid
        else:
            hi = mid
    return forces((lo + hi) / 2, turn)[1]


N = 80000.0
Mx, My = 1.2e6, 0.9e6
M = math.hypot(Mx, My)
for turn in (0.0, math.pi / 8):
    mr = MRd(N, turn)
    print(f"turn {math.degrees(turn):5.1f}: MRd(N={N:.0f}) = {mr:.1f} daN cm, ratio {mr / M:.5f}")
    atteso("mr", mr, [2474956.8, None], 0.0505)
# A failing case: the same section under 3.0e6 daN cm.
print(f"failing: ratio {MRd(N, 0.0) / 3.0e6:.5f}")

# Shear, hoop D8 at 150 mm, N = 80000 daN.
Ac = math.pi * R * R
d = R + 2 * rs / math.pi
bw = 0.9 * D
z = 0.9 * d
Asp = math.pi * 0.8 ** 2 / 4
s = 15.0
fywd = fyd
scp = N / Ac
if scp <= 0:
    ac = 1.0
elif scp <= 0.25 * fcd:
    ac = 1 + scp / fcd
elif scp <= 0.5 * fcd:
    ac = 1.25
else:
    ac = 2.5 * (1 - scp / fcd)
nu = 0.5
Asw = math.pi / 2 * Asp
# crossing: z Asw/s fywd c = z bw ac nu fcd c/(1+c^2) -> 1 + c^2 = bw ac nu fcd s/(Asw fywd)
c2 = bw * ac * nu * fcd * s / (Asw * fywd) - 1
c = min(2.5, max(1.0, math.sqrt(c2) if c2 > 0 else 1.0))
VRsd = z * Asw / s * fywd * c
VRcd = z * bw * ac * nu * fcd * c / (1 + c * c)
print(f"d {d:.4f} bw {bw:.2f} z {z:.4f} alpha_c {ac:.5f} cot {c:.4f}")
atteso("d", d, 38.369, 5.05e-05)
atteso("bw", bw, 45, 4.5e-05)
print(f"VRsd {VRsd:.1f} VRcd {VRcd:.1f} VRd {min(VRsd, VRcd):.1f} daN")
atteso("VRsd", VRsd, 17781.8, 0.0505)
atteso("VRd", min(VRsd, VRcd), 17781.8, 0.0505)
