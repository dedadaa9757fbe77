#!/usr/bin/env python3
"""Hand reference of test_risultati_pareti.cpp: the resisting moment in the
wall's plane of a pier section, 20 cm thick and 100 cm long, C25/30 and
B450C, with five rows of two 12 mm bars across the thickness at 4, 27, 50,
73 and 96 cm along the pier (symmetric bars), at N = 0 and at
N = 0.3 Ac fcd (compression).

Independent of the program: the neutral axis is found by bisection on the
equilibrium of the section (not by sweeping strain planes): for a depth x of
the compressed zone the ultimate strain plane is the one the first reached
limit gives (EN 1992-1-1 6.1(3) and fig. 6.1, NTC 2018 4.1.2.3.4.1):
  - the compressed edge at eps_cu2 = 3.5 per mille when the most stretched
    bar stays within eps_ud,
  - the most stretched bar at eps_ud otherwise,
  - for a section compressed all through, the plane turning about the
    point at depth h (eps_cu2 - eps_c2) / eps_cu2 at eps_c2.
Concrete: parabola-rectangle, EN 1992-1-1 3.1.7(1) eq. 3.17, n = 2,
eps_c2 = 2 per mille, fcd = alpha_cc fck / gamma_c = 0.85 * 25 / 1.5 MPa;
integrated in 20,000 strips along the pier, the bars' area not taken off. Steel: elastic-perfectly
plastic, fyd = 450 / 1.15 MPa, Es = 200 GPa, eps_ud = 67.5 per mille
(0.9 * 75). Units daN, cm; moments about the section's centroid, printed
in daN m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_pareti.cpp",)

import math

import numpy as np

T, L = 20.0, 100.0
fcd = 0.85 * 250.0 / 1.5          # daN/cm2
fyd = 4500.0 / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
A12 = math.pi * 0.6 ** 2
rows = [4.0, 27.0, 50.0, 73.0, 96.0]   # from the compressed edge
bars = [(y, 2 * A12) for y in rows]


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def plane(x):
    """Strain at depth y from the compressed edge: eps(y) = e0 + k y."""
    ymax = max(y for y, _ in bars)
    if x <= L:
        # pivot on eps_cu at the edge, unless the lowest bar passes eps_ud
        k = -eps_cu / x
        e0 = eps_cu
        if e0 + k * ymax < -eps_ud:
            # the bar at eps_ud: plane through (ymax, -eps_ud) and zero at x
            k = -eps_ud / (ymax - x)
            e0 = -k * x
        return e0, k
    # compressed all through: eps_c2 at depth L (eps_cu - eps_c2) / eps_cu
    yc = L * (eps_cu - eps_c2) / eps_cu
    # zero strain at x (beyond L): eps(y) = eps_c2 (x - y) / (x - yc)
    k = -eps_c2 / (x - yc)
    e0 = eps_c2 * x / (x - yc)
    return e0, k


def forces(x, strips=20000):
    e0, k = plane(x)
    dy = L / strips
    # the strips as arrays, summed from the compressed edge as the strip
    # loop adds them
    y = (np.arange(strips, dtype=float) + 0.5) * dy
    F = parabola_rettangolo(e0 + k * y, fcd, eps_c2) * T * dy
    N = somma_in_ordine(F)
    M = somma_in_ordine(F * (L / 2 - y))
    for y, a in bars:
        s = sigma_s(e0 + k * y)
        N += s * a
        M += s * a * (L / 2 - y)
    return N, M


def mrd(NEd):
    lo, hi = 0.01, 1.0e5
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        N, _ = forces(mid, 4000)
        if N < NEd:
            lo = mid
        else:
            hi = mid
    return forces(0.5 * (lo + hi))


if __name__ == "__main__":
    Ac = T * L
    for NEd in (0.0, 0.3 * Ac * fcd):
        N, M = mrd(NEd)
        print(f"N = {NEd:10.1f} daN: equilibrium N = {N:10.1f}, MRd = {M / 100:10.2f} daN m")
        atteso("MRd", M / 100, [20140.95, 42102.91], 0.00505)
