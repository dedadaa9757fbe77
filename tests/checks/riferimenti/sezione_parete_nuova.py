#!/usr/bin/env python3
"""Rows of vertical bars of a concrete wall storey, by hand.

The storey design lays, per face, the end bars with their axis at
cover + horizontal bar diameter + half the vertical diameter from the ends;
in a wall with confined end zones (NTC 2018 par. 7.4.6.2.4, EN 1998-1 5.4.3.4.2)
the end band is lc = max(0.2 L, 1.5 s) long and its bars run evenly from the
end bar to lc - phi/2; the web's bars split evenly the gap between the last
bars of the two bands.  The design keeps the spacings it reached: whole
intervals give them back.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_sezione_parete_nuova.cpp",)

import math


def righe(L, s, cop, fio, fi, passo_bordo, passo_centro, bande, lc=None):
    bordo = cop + fio / 10 + fi / 20
    if not bande:
        n = round((L - 2 * bordo) / passo_bordo)
        return [bordo + (L - 2 * bordo) * i / n for i in range(n + 1)], n + 1, 0
    if lc is None:
        lc = max(0.2 * L, 1.5 * s)
    interno = max(lc - fi / 20, bordo)
    nb = round((interno - bordo) / passo_bordo)
    sx = [bordo + (interno - bordo) * i / nb for i in range(nb + 1)]
    g0, g1 = sx[-1], L - sx[-1]
    m = round((g1 - g0) / passo_centro)
    web = [g0 + (g1 - g0) * i / m for i in range(1, m)]
    return sx + web + [L - x for x in reversed(sx)], nb + 1, m - 1


if __name__ == "__main__":
    # Banded: L 300, s 30, cover 3, horizontal phi 10, vertical phi 16, the
    # design's largest spacings 10 (bands) and 20 (web): ceil(54.4/10) = 6
    # band intervals, ceil(181.6/20) = 10 web intervals.
    pb, pc = 54.4 / 6, 181.6 / 10
    pos, nb, nc = righe(300, 30, 3, 10, 16, pb, pc, True)
    print("banded: passi", pb, pc, "righe", len(pos), "bordo", nb, "centro", nc)
    atteso("pc", pc, 18.16, 1e-5)
    atteso("righe", len(pos), 23, 2.3e-05)
    print("  x", ["%.4f" % x for x in pos[:8]], "...", "%.4f" % pos[-1])
    atteso("pos[-1]", pos[-1], 295.2, 0.000295)
    [atteso("x", x, [4.8, 13.8667, 22.9333, 32, 41.0667, 50.1333, 59.2, 77.36], 7.74e-05) for x in pos[:8]]
    print("  faccia", 3 + 1 + 0.8, "lc", max(60, 45))
    atteso("faccia", 3 + 1 + 0.8, 4.8, 4.8e-06)
    # The same wall designed under Eurocode 8, its record keeping the end
    # bands' length lc = max(0.15 L, 1.5 s) = 45 (EN 1998-1 5.4.3.4.2(6)):
    # band 4.8 to 45 - 0.8 = 44.2 in 4 intervals, web 44.2 to 255.8 in 11.
    lc8 = max(0.15 * 300, 1.5 * 30)
    pb8, pc8 = (lc8 - 0.8 - 4.8) / 4, (300 - 2 * (lc8 - 0.8)) / 11
    pos, nb, nc = righe(300, 30, 3, 10, 16, pb8, pc8, True, lc8)
    print("EC8 banded: lc", lc8, "passi", pb8, pc8, "righe", len(pos), "x", ["%.4f" % x for x in pos[:6]])
    atteso("EC8 lc", lc8, 45, 1e-12)
    atteso("EC8 righe", len(pos), 20)
    atteso("EC8 passo bordo", pb8, 9.85, 1e-9)
    [atteso("EC8 x", x, [4.8, 14.65, 24.5, 34.35, 44.2, 63.436364], 5e-7) for x in pos[:6]]
    # Uniform: L 250, s 20, cover 2.5, horizontal phi 8, vertical phi 12,
    # largest spacing 25: span 250 - 2 (2.5 + 0.8 + 0.6) = 242.2, ceil(9.688) = 10.
    pu = 242.2 / 10
    pos, nb, nc = righe(250, 20, 2.5, 8, 12, pu, 0, False)
    print("uniform: passo", pu, "righe", len(pos), "x", ["%.4f" % x for x in pos[:3]], "%.4f" % pos[-1])
    atteso("uniform: passo", pu, 24.22, 2.42e-05)
    atteso("righe", len(pos), 11, 1.1e-05)
    atteso("pos[-1]", pos[-1], 246.1, 0.000246)
    [atteso("x", x, [3.9, 28.12, None], 2.81e-05) for x in pos[:3]]
    # The designed wall of the walls example, from its record: L 250, s 20,
    # cover 3, horizontal phi 8, vertical phi 12, banded, spacings 11.25
    # (45/4) and 25.2 (151.2/6), 15 rows written by the check.
    pos, nb, nc = righe(250, 20, 3, 8, 12, 11.25, 25.2, True)
    print("example: righe", len(pos), "bordo", nb, "centro", nc, "x", ["%.2f" % x for x in pos])
    atteso("example: righe", len(pos), 15, 1.5e-05)
