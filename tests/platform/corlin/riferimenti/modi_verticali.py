#!/usr/bin/env python3
"""Closed forms of the modal tests with vertical masses only (test_modale.cpp).

1. Cantilever (Euler-Bernoulli, uniform mass mu per unit length, length L):
   the roots of cos(bL) cosh(bL) = -1 give omega_i = (b_i L)^2 sqrt(EI / (mu L^4));
   the participating mass of mode i is (int phi)^2 / (mu L int phi^2) of the
   whole mass, phi = cosh bx - cos bx - s (sinh bx - sin bx),
   s = (cosh bL + cos bL) / (sinh bL + sin bL).
2. Simply supported rectangular plate a x b (Kirchhoff): omega_mn =
   pi^2 ((m/a)^2 + (n/b)^2) sqrt(D / mu), D = E t^3 / (12 (1 - nu^2)); the
   participating mass of mode (m, n) is 64 / (pi^4 m^2 n^2) for m and n odd,
   zero otherwise.

Pure Python (bisection and Simpson's rule). Run: python3 modi_verticali.py
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_modale.cpp", "tests/platform/corlin/test_piastre.cpp")

import math


def radice(f, a, b):
    fa = f(a)
    for _ in range(200):
        c = 0.5 * (a + b)
        fc = f(c)
        if (fa < 0) == (fc < 0):
            a, fa = c, fc
        else:
            b = c
    return 0.5 * (a + b)


def mensola(nmodi):
    f = lambda x: math.cos(x) * math.cosh(x) + 1.0
    radici = [radice(f, (i + 0.5) * math.pi - 1.2, (i + 0.5) * math.pi + 1.2) for i in range(nmodi)]
    quote = []
    for bl in radici:
        s = (math.cosh(bl) + math.cos(bl)) / (math.sinh(bl) + math.sin(bl))
        phi = lambda x: math.cosh(bl * x) - math.cos(bl * x) - s * (math.sinh(bl * x) - math.sin(bl * x))
        n = 4000
        h = 1.0 / n
        i1 = i2 = 0.0
        for k in range(n + 1):
            w = 1 if k in (0, n) else (4 if k % 2 else 2)
            v = phi(k * h)
            i1 += w * v
            i2 += w * v * v
        i1 *= h / 3
        i2 *= h / 3
        quote.append(i1 * i1 / i2)
    return radici, quote


def piastra(a, b, nmodi):
    modi = []
    for m in range(1, 8):
        for n in range(1, 8):
            k = (m / a) ** 2 + (n / b) ** 2
            q = 64 / (math.pi ** 4 * m * m * n * n) if m % 2 and n % 2 else 0.0
            modi.append((k, m, n, q))
    modi.sort()
    return modi[:nmodi]


if __name__ == "__main__":
    E, Iforte, mu, L = 300000.0, 30.0 * 50.0 ** 3 / 12, 0.004, 600.0
    radici, quote = mensola(5)
    somma = 0.0
    print("mensola: bL, omega (rad/s), massa partecipante %, cumulata %")
    for bl, q in zip(radici, quote):
        somma += q
        w = bl * bl * math.sqrt(E * Iforte / (mu * L ** 4))
        print(f"  {bl:.12f} {w:.10g} {100 * q:.4f} {100 * somma:.4f}")
        atteso("bl", bl, [1.875104068711961, None, None, None, None], 1.88e-06)
        atteso("w", w, [47.28287701, 296.3167322, 829.6954303, 1625.871901, 2687.682749], 0.00269)
    Ep, nu, t, mp, a, b = 300000.0, 0.2, 4.0, 1e-5, 400.0, 300.0
    D = Ep * t ** 3 / (12 * (1 - nu ** 2))
    print("piastra 400 x 300 x 4: m n, omega (rad/s), massa partecipante %")
    for k, m, n, q in piastra(a, b, 8):
        print(f"  {m} {n} {math.pi ** 2 * k * math.sqrt(D / mp):.10g} {100 * q:.4f}")
        atteso("math.pi ** 2 * k * math.sqrt(D / mp)", math.pi ** 2 * k * math.sqrt(D / mp), [69.95224174, 145.5006628, 204.2605459, 271.414698, 279.808967, 405.7230021, None, None], 0.000406)
