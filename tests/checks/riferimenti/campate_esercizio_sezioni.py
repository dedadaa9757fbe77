#!/usr/bin/env python3
"""Hand references of test_campate_esercizio_sezioni.cpp: the service
stresses of an RC beam span at every check section, not only at the start,
middle and end ones the span record keeps.

Span 600 cm simply supported under q = 25 daN/cm (M(x) = q x (L - x) / 2),
nine check sections every 75 cm. Section 30 x 50 cm, bars' axes 4 cm from
the faces, 2 phi 16 on top; at the bottom 4 phi 16 everywhere but at the
section x = 150 cm, which keeps 1 phi 16. Rare combination, stress limits
NTC 2018 §4.1.2.2.5.1 (0.60 fck, fck 250 daN/cm2) and §4.1.2.2.5.2
(0.80 fyk, fyk 4500 daN/cm2); linear stresses of the cracked section, n = 15,
concrete in tension neglected (NTC 2018 §4.1.2.2.5, EN 1992-1-1 7.2).

The record keeps three sections; a span failing between them keeps the most
critical section of each third (0-200, 200-400, 400-600 cm): x = 150 (the
failing one), x = 300 (mid-span) and x = 450.

The neutral axis by bisection on the first moment of the transformed
section, independent of the program's quadratic.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campate_esercizio_sezioni.cpp",)

B, H, a, n = 30.0, 50.0, 4.0, 15.0
A16 = math.pi * 1.6 ** 2 / 4
q, L = 25.0, 600.0
limC, limS = 0.60 * 250.0, 0.80 * 4500.0


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(200):
        m = 0.5 * (lo + hi)
        fm = f(m)
        if (fm > 0) == (flo > 0):
            lo, flo = m, fm
        else:
            hi = m
    return 0.5 * (lo + hi)


def cracked(M, n_inf, n_sup):
    At, Ac = n_inf * A16, n_sup * A16
    d, d2 = H - a, a
    x = bisect(lambda x: B * x * x / 2 + n * Ac * (x - d2) - n * At * (d - x), 1e-6, H)
    I = B * x ** 3 / 3 + n * Ac * (x - d2) ** 2 + n * At * (d - x) ** 2
    return M * x / I, n * M * (d - x) / I


def momento(x):
    return q * x * (L - x) / 2


# x = 150: one bar at the bottom.
M150 = atteso("M(150) daN·cm", momento(150.0), 843750.0, 1e-6)
sc, ss = cracked(M150, 1, 2)
atteso("sigma_s x=150, 1 phi 16", ss, 9734.22, 0.01)
atteso("sigma_c x=150, 1 phi 16", sc, 133.155, 1e-3)
atteso("ratio x=150", min(limC / sc, limS / ss), 0.369829, 1e-6)
# x = 300 and x = 450 with 4 phi 16.
sc3, ss3 = cracked(momento(300.0), 4, 2)
atteso("sigma_s x=300", ss3, 3386.97, 0.01)
atteso("ratio x=300", min(limC / sc3, limS / ss3), 1.06290, 1e-5)
sc45, ss45 = cracked(momento(450.0), 4, 2)
atteso("sigma_s x=450", ss45, 2540.23, 0.01)
atteso("ratio x=450", min(limC / sc45, limS / ss45), 1.41719, 1e-5)
