#!/usr/bin/env python3
"""Hand reference of test_risultati_elementi.cpp: the resistance domain of a
30 x 50 cm rectangle, C25/30 and B450C, six 20 mm bars (three on each long
face, axes 5 cm from the faces, at x = -10, 0, 10 cm).

Independent of the program: ultimate strain planes swept by hand (EN 1992-1-1
6.1, NTC 2018 4.1.2.3.4.1): pivot A, the lowest bar at eps_ud (fields 1-2);
pivot B, the compressed edge at eps_cu (fields 3-5); pivot C, eps_c2 at
depth h (eps_cu - eps_c2) / eps_cu (field 6). Concrete parabola-rectangle
(EN 1992-1-1 3.1.7, NTC 2018 4.1.2.1.2.1: eps_c2 = 2 per mille, eps_cu =
3.5 per mille, n = 2, fcd = 0.85 fck / 1.5), integrated in fine strips, the
area of the bars not taken off the concrete; bars elastic-perfectly plastic
(fyd = fyk / 1.15, Es = 200 GPa). Units daN, cm; moments printed in daN m.

Prints the axial limits, the resisting moment about x at the axial forces
the program samples with 8 intervals (cosine spacing between the tensile
and the compressive limit), and the resisting moments about x and y at
N = 0 and N = 100000 daN.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine, parabola_rettangolo  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_elementi.cpp",)

import math

import numpy as np

B, H = 30.0, 50.0
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
a20 = math.pi * 1.0 ** 2
bars = [(x, y, a20) for x in (-10.0, 0.0, 10.0) for y in (-20.0, 20.0)]


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e >= eps_c2:
        return fcd
    return fcd * (1 - (1 - e / eps_c2) ** 2)


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


STRIPS = 5000
_META = np.arange(STRIPS) + 0.5


def resultants(width, depth, layers, eps_top, kappa, momento=True):
    """Strain eps(y) = eps_top - kappa (depth/2 - y), y up from the middle.
    N compression positive, M = -sum(sigma A y) (its magnitude is used).
    The strips as arrays, each the same operations as a loop over them,
    added one after the other in that loop's order (somma_in_ordine; M
    subtracts each strip, which is adding its negative), so N and M are the
    loop's to the last bit. M None when not asked for (the plane search
    needs N alone); pow() taken only on the parabola's strips."""
    dy = depth / STRIPS
    y = -depth / 2 + _META * dy
    e = eps_top - kappa * (depth / 2 - y)
    s = parabola_rettangolo(e, fcd, eps_c2)
    f = s * width * dy
    N = somma_in_ordine(f)
    M = somma_in_ordine(-(f * y)) if momento else 0.0
    for (y, a) in layers:
        s = sigma_s(eps_top - kappa * (depth / 2 - y))
        N += s * a
        M -= s * a * y
    return N, (M if momento else None)


def plane(t, depth, layers):
    """Ultimate plane of parameter t in [0, 3], N growing with t."""
    d = depth / 2 - min(y for (y, a) in layers)   # depth of the lowest bar
    x_ab = d * eps_cu / (eps_cu + eps_ud)          # pivot A meets pivot B
    if t <= 1:                                     # bar at -eps_ud, top from -eps_ud to eps_cu
        top = -eps_ud + t * (eps_cu + eps_ud)
        return top, (top + eps_ud) / d
    if t <= 2:                                     # top at eps_cu, neutral axis x_ab .. depth
        x = x_ab + (t - 1) * (depth - x_ab)
        return eps_cu, eps_cu / x
    # pivot C: eps_c2 at depth yc from the top, bottom from 0 to eps_c2
    yc = depth * (eps_cu - eps_c2) / eps_cu
    bottom = (t - 2) * eps_c2
    kappa = (eps_c2 - bottom) / (depth - yc)
    return eps_c2 + kappa * yc, kappa


_mrd = {}


def mrd(N, width, depth, layers):
    """Each section solved once (the prints and the checks ask for the same)."""
    chiave = (N, width, depth, tuple(layers))
    if chiave not in _mrd:
        _mrd[chiave] = _mrd_risolto(N, width, depth, layers)
    return _mrd[chiave]


def _mrd_risolto(N, width, depth, layers):
    lo, hi = 0.0, 3.0
    for _ in range(200):
        m = 0.5 * (lo + hi)
        n, _ = resultants(width, depth, layers, *plane(m, depth, layers), False)
        if n < N:
            lo = m
        else:
            hi = m
    return abs(resultants(width, depth, layers, *plane(0.5 * (lo + hi), depth, layers))[1])


lay_x = [(y, a) for (x, y, a) in bars]   # bending about x: strain varies with y
lay_y = [(x, a) for (x, y, a) in bars]   # bending about y: strain varies with x
As = sum(a for (_, _, a) in bars)
nt = -As * fyd
nc = fcd * B * H + As * fyd
print("Nt = %.1f daN  Nc = %.1f daN" % (nt, nc))
atteso("Nt", nt, -73759.1, 0.0505)
atteso("daN  Nc", nc, 286259.1, 0.0505)
n_int = 8
for i in range(1, n_int):
    t = 0.5 - 0.5 * math.cos(math.pi * i / n_int)
    N = nt + (nc - nt) * t
    print("i=%d N=%.1f daN  MRd,x=%.2f daNm" % (i, N, mrd(N, B, H, lay_x) / 100))
    atteso("N", N, [-60056.8, -21035.7, 37363.5, 106250, 175136.5, 233535.7, 272556.8], 0.106)
    atteso("daN  MRd,x", mrd(N, B, H, lay_x) / 100, [3151.05, 11044.61, 22375.49, 26980.4, 19400.1, 9949.45, 2647.5], 0.00505)
for N in (0.0, 100000.0):
    print("N=%.0f: MRd,x=%.2f daNm  MRd,y=%.2f daNm"
          % (N, mrd(N, B, H, lay_x) / 100, mrd(N, H, B, lay_y) / 100))
    atteso("MRd,x", mrd(N, B, H, lay_x) / 100, [15266.15, 27588.11], 0.00505)
    atteso("daNm  MRd,y", mrd(N, H, B, lay_y) / 100, [8227.35, 12437.28], 0.00505)
