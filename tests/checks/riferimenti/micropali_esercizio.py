#!/usr/bin/python3
"""Service stresses of a grout-filled micropile tube: reference values for
test_micropali.cpp (Micropali.TensioniEsercizio*) and test_plinti_pali.cpp.

Cracked elastic section (NTC 2018 §4.1.2.2.5, EN 1992-1-1 §7.2): plane
sections, the steel tube wholly active with Es, the grout core active in
compression only with Es/n (n = 15), no tension in the grout. Solved here on
a fine polar fibre grid by bisection on the neutral axis and the ratio M/N,
independently of the closed forms of the segment integrals that the program
uses. Stress limits: grout 0.60 fck (rare) and 0.45 fck (quasi-permanent),
tube 0.8 fyk (rare). Units: cm, daN, daN/cm²; tube sizes in mm on input.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_micropali.cpp", "tests/checks/test_plinti_pali.cpp")

import numpy as np

NR, NT = 200, 720


def fibre(De_mm, t_mm):
    ro = De_mm / 20.0
    ri = (De_mm / 2.0 - t_mm) / 10.0
    th = (np.arange(NT) + 0.5) * 2 * np.pi / NT
    # tube ring
    r = ri + (np.arange(NR) + 0.5) * (ro - ri) / NR
    R, T = np.meshgrid(r, th)
    ys = (R * np.sin(T)).ravel()
    As = (R * (ro - ri) / NR * 2 * np.pi / NT).ravel()
    # grout disc
    r = (np.arange(NR) + 0.5) * ri / NR
    R, T = np.meshgrid(r, th)
    yc = (R * np.sin(T)).ravel()
    Ac = (R * ri / NR * 2 * np.pi / NT).ravel()
    return ro, ri, ys, As, yc, Ac


def risultanti(eps0, k, E, n, ys, As, yc, Ac):
    ss = E * (eps0 + k * ys)
    sc = np.maximum(E / n * (eps0 + k * yc), 0.0)
    N = np.sum(ss * As) + np.sum(sc * Ac)
    M = np.sum(ss * As * ys) + np.sum(sc * Ac * yc)
    return N, M


def tensioni(De, t, N, M, E=2.1e6, n=15.0):
    ro, ri, ys, As, yc, Ac = fibre(De, t)
    if M == 0 and N == 0:
        return 0.0, 0.0, 0.0
    # For a neutral-axis depth y0 (strain eps = k (y - y0)), k from the
    # moment; find y0 where the axial force matches N. Search over a wide
    # range (y0 below the section: all compressed; above: all pulled).
    def forza(y0):
        n1, m1 = risultanti(-y0, 1.0, E, n, ys, As, yc, Ac)
        return n1, m1
    def f(y0):
        n1, m1 = forza(y0)
        return N * m1 - M * n1          # N/M = n1/m1 at the solution
    if M == 0:
        # uniform strain
        A = np.sum(As) + (np.sum(Ac) / n if N > 0 else 0.0)
        eps0 = N / (E * A)
        ss = E * eps0
        sc = max(E / n * eps0, 0.0)
        return sc, ss, ss
    # scan the axis from far below to far above and bisect the sign change
    grid = np.linspace(-60 * ro, 60 * ro, 241)
    vals = [f(y) for y in grid]
    root = None
    for a, b, fa, fb in zip(grid, grid[1:], vals, vals[1:]):
        if fa == 0:
            root = a
            break
        if fa * fb < 0:
            for _ in range(60):
                c = 0.5 * (a + b)
                fc = f(c)
                if fa * fc <= 0:
                    b, fb = c, fc
                else:
                    a, fa = c, fc
            root = 0.5 * (a + b)
            break
    y0 = root
    n1, m1 = forza(y0)
    k = M / (E * 0 + m1)    # stress = E k (y - y0): M = k * m1
    eps0 = -k * y0
    ssmax = E * (eps0 + k * ro)
    ssmin = E * (eps0 - k * ro)
    sc = max(E / n * (eps0 + k * ri), 0.0)
    return sc, ssmax, ssmin


if __name__ == "__main__":
    casi = [
        ("compressione centrata", 88.9, 8, 60000.0, 0.0),
        ("grout tutto compresso", 88.9, 8, 60000.0, 20000.0),
        ("grout parzializzato", 88.9, 8, 20000.0, 150000.0),
        ("flessione semplice", 88.9, 8, 0.0, 100000.0),
        ("trazione con flessione", 88.9, 8, -30000.0, 60000.0),
        ("trazione centrata", 88.9, 8, -30000.0, 0.0),
    ]
    for nome, De, t, N, M in casi:
        sc, smax, smin = tensioni(De, t, N, M)
        print(f"{nome:24s} N={N:9.1f} M={M:9.1f}  sc={sc:10.4f} ssmax={smax:11.4f} ssmin={smin:11.4f}")
        atteso("N", N, [60000, 60000, 20000, None, -30000, -30000], 0.06)
        atteso("sc", sc, [173.0478, 200.4731, 263.8909, 137.1365, None, None], 5.05e-05)
        atteso("ssmax", smax, [2595.7164, 3097.3855, 4645.701, 2521.1555, 112.3422, -1475.4785], 5.05e-05)
        atteso("ssmin", smin, [2595.7164, 2094.0473, -2992.3337, -2636.2393, -3063.2992, -1475.4785], 5.05e-05)
    print("limits rare: grout 0.60*250 =", 0.60 * 250, " tube 0.8*3550 =", 0.8 * 3550,
          " quasi-permanent grout 0.45*250 =", 0.45 * 250)
    atteso("limits rare: grout 0.60*250", 0.6 * 250, 150, 0.00015)
    atteso("tube 0.8*3550", 0.8 * 3550, 2840, 0.00284)
    atteso("quasi-permanent grout 0.45*250", 0.45 * 250, 112.5, 0.000112)
