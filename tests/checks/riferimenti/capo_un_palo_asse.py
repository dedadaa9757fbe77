#!/usr/bin/env python3
"""Hand reference of PaliSezione.CapoSuUnPaloAsseBarre (test_pali_sezione.cpp).

A cap on one pile: the square section 2 (R + Rp) = 100 cm, the steel of one
face designed under the pile load N (with the cap's own weight) and the head
moment M. The model's cover c = 5 cm is to the bars' surface (EN 1992-1-1
4.4.1.1(1), NTC 2018 par. 4.1.6.1.3), so the bars' axis lies at
    a = c + phi/2
from the face, phi the bar laid (mm -> cm: phi/20 for the half bar).

Design of the rectangular section in compression and bending (stress block
0.8 x deep at 0.85 fcd: 0.68 x f1 B, lever 0.4 x; the limit depth
x0 = 0.259 d of concrete at 3.5 per mille with steel at 10 per mille:
3.5 / 13.5), d = H - a:
    e = M / N, Mlim = 0.68 x0 B f1 (d - 0.4 x0), f1 = 0.85 fcd
    Ms = N (H/2 + e - a); A' = (Ms - Mlim) / ((d - a) fyd) when Ms > Mlim,
    else the least 2.26 cm2
    As = (|M| - (H/2 - 0.4 x0)(A' fyd + 0.68 x0 B f1) - (0.4 x0 - a) A' fyd)
         / ((d - H/2) fyd)
    A = max(As, 4.02, 0.008 N / f1)
then 2 bars a face of the least diameter of 12..26 mm that gives A, else
as many bars of 26 mm as it takes (the bar choice takes off its
half-hundredth); the depth is worked again on the bar laid until it stays.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pali_sezione.cpp",)

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
f1 = 0.85 * fcd
B = H = 100.0
c = 5.0


def progetto(N, M, a):
    d = H - a
    x0 = 0.259 * d
    e = abs(M) / abs(N)
    Mlim = 0.68 * x0 * B * f1 * (d - 0.4 * x0)

    def tesa(Ms, minimo):
        A1 = (Ms - Mlim) / ((d - a) * fyd) if Ms > Mlim else minimo
        return (abs(M) - (H / 2 - 0.4 * x0) * (A1 * fyd + 0.68 * x0 * B * f1)
                - (0.4 * x0 - a) * A1 * fyd) / ((d - H / 2) * fyd)

    As = max(tesa(N * (H / 2 + e - a), 2.26), tesa(N * (H / 2 + e - a), 0.0), 4.02)
    return max(As, 0.008 * N / f1)


def barre(A):
    """Two bars a face of the least diameter 12..26 mm that gives A, else
    as many bars of 26 mm as it takes (less the half-hundredth)."""
    A = max(A - 0.005, 0.0)
    for fi in range(12, 27, 2):
        k = math.ceil(A / (math.pi * (fi / 20) ** 2))
        if k <= 2:
            return 2, fi
    return k, 26


# N daN (the 2500 daN of the 100 x 100 x 100 cap included), M daN cm.
casi = [(102500.0, 1.0e7), (202500.0, 1.5e7)]
for N, M in casi:
    prima = progetto(N, M, c)            # the old reading: the cover as the axis
    n, fi = barre(prima)
    for _ in range(5):                   # the laid bar and the depth settle
        A = progetto(N, M, c + fi / 20)
        n, fi = barre(A)
    print(f"N={N:.0f} M={M:.0f}: A(axis at c)={prima:.6f}  A(axis at c+phi/2)={A:.6f}  {n} x phi {fi}")
    atteso(f"A, N {N:.0f} [cm2]", A, [11.655920, 19.964451], 1e-5)
    atteso(f"bars a face, N {N:.0f}", n, [3, 4], 0)
    atteso(f"bar diameter, N {N:.0f} [mm]", fi, [26, 26], 0)
