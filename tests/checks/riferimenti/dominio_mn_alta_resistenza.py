#!/usr/bin/env python3
"""Ultimate M-N points of a high-strength concrete section (C80/95) with the
parabola-rectangle law of NTC 2018 §4.1.2.1.2.1 / EN 1992-1-1 (3.17), Table 3.1:
    sigma_c = fcd·[1 - (1 - eps/eps_c2)^n]   for 0 <= eps < eps_c2, fcd beyond,
    eps_c2 = 2.0‰ + 0.085‰·(fck - 50)^0.53, eps_cu2 = 2.6‰ + 35‰·((90 - fck)/100)^4,
    n = 1.4 + 23.4·((90 - fck)/100)^4.
The strains are those of the material record (rounded to 0.01‰); n comes from
fck directly. Section 30x50 cm, 3 fi20 at 4 cm from each face, B450C
(fyd = 4500/1.15, Es = 2.0e6, eps_ud = 0.0675, elastic-perfectly plastic).
Integrated over the depth with Simpson's rule on 20,000 strips; the ultimate
plane carrying N is found by bisection on the neutral axis depth x:
    x <= x23: steel pivot (lowest bar at eps_ud),
    x23 < x <= h: concrete pivot (top fibre at eps_cu),
    x > h: eps_c2 at depth h·(1 - eps_c2/eps_cu) (EN 1992-1-1 Fig. 6.1).
Units: cm, daN, daN/cm2; compression positive; |M| about the centroid.
The same points with n = 2 show what the fixed exponent gave."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campi_deformazione.cpp",)

import math

import numpy as np

fck = 80.0
fcd = 0.85 * fck * 10 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
eud = 0.0675
ec2, ecu = 0.00252, 0.00260
n_code = 1.4 + 23.4 * ((90 - fck) / 100) ** 4
b, h = 30.0, 50.0
a20 = math.pi * 1.0 ** 2
bars = [(4.0, 3 * a20), (46.0, 3 * a20)]
d = 46.0


def sigc(e, n):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** n)
    return fcd


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def plane(x):
    x23 = d * ecu / (ecu + eud)
    if x <= x23:
        return lambda z: eud * (x - z) / (d - x)
    if x <= h:
        return lambda z: ecu * (x - z) / x
    zc = h * (1 - ec2 / ecu)
    return lambda z: ec2 * (x - z) / (x - zc)


_simpson = {}


def simpson(strips):
    """The Simpson points' depths, weights and arms, made once."""
    if strips not in _simpson:
        dz = h / strips
        i = np.arange(strips + 1)
        z = i * dz
        w = np.where((i == 0) | (i == strips), 1.0, np.where(i % 2 == 1, 4.0, 2.0))
        _simpson[strips] = (dz, z, w, h / 2 - z)
    return _simpson[strips]


def resultants(eps, n, strips=20000, momento=True):
    # The Simpson points as arrays, each the same operations as a loop over
    # them, added one after the other in that loop's order
    # (somma_in_ordine), so N and M are the loop's to the last bit (M None
    # when not asked for).
    dz, z, w, braccio = simpson(strips)
    e = eps(z)
    # the parabola's power taken only on the strains between 0 and ec2
    f = np.where(e <= 0, 0.0, np.where(e < ec2, np.nan, fcd))
    p = np.isnan(f)
    f[p] = fcd * (1 - np.power(1 - e[p] / ec2, n))
    f *= b
    N = somma_in_ordine(w * f)
    M = somma_in_ordine(w * f * braccio) if momento else 0.0
    N *= dz / 3
    M *= dz / 3
    for z, a in bars:
        F = sigs(eps(z)) * a
        N += F
        M += F * (h / 2 - z)
    return N, (M if momento else None)


def moment_at(NEd, n):
    lo, hi = 0.01, 1e4
    for it in range(70):
        x = math.sqrt(lo * hi) if hi > 10 * lo else 0.5 * (lo + hi)
        # the moment of the last plane alone is kept
        N, M = resultants(plane(x), n, momento=it == 69)
        if N > NEd:
            hi = x
        else:
            lo = x
    return x, M


print(f"eps_c2 = {ec2 * 1000:.2f}, eps_cu = {ecu * 1000:.2f} per mille, n = {n_code:.5f}")
Nmax = fcd * b * h + sum(a for _, a in bars) * fyd
for frac in (0.0, 0.3, 0.5, 0.6):
    NEd = frac * Nmax
    x, M = moment_at(NEd, n_code)
    x2, M2 = moment_at(NEd, 2.0)
    print(f"N = {NEd:.1f}: x = {x:.4f} |M| = {abs(M):.1f}   (n = 2: |M| = {abs(M2):.1f}, {100 * (abs(M2) / abs(M) - 1):+.2f}%)")
    atteso("N", NEd, [None, 226127.7, 376879.6, None], 0.0505)
    atteso("abs(M)", abs(M), [None, 4870919.1, 4289891.8, None], 0.0505)
    atteso("100 * (abs(M2) / abs(M) - 1)", 100 * (abs(M2) / abs(M) - 1), [None, None, None, 14.7294], 0.0736)
