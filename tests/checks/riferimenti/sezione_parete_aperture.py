#!/usr/bin/env python3
"""Plan of a concrete wall with one opening, by hand: the bars of a pier and
of the lintel as their checks laid them.

Wall 250 x 20 cm, cover 3 cm, one opening from 80 to 170 cm: piers
[0, 80] and [170, 250], the lintel over [80, 170].  A concrete column
40 cm wide at the start: the wall is measured from its face, the column
stands from -20 to 0.

Pier: the section check lays its rows evenly from end bar to end bar,
the end bars' axis at cover + half the vertical bar from the pier's ends
(the wall-section engine's layout, c = cop + phi/20); the bars of a row
sit at each face inside the horizontal bars: cop + phi_h/10 + phi/20.
Confined zones lc at both ends (NTC 2018 par. 7.4.6.2.4): the rows with
their axis inside lc are the end zones' bars, held by the hoops.

Lintel: n bars of diameter phi_l at the top and as many at the bottom,
one over the other in plan, spread over the width inside the stirrups
(y0 = cop + phi_st/10 + phi_l/20); the stirrups of the denser end
(phi_st^2 / s the larger), at their spacing, centred on the opening.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_sezione_parete_nuova.cpp",)

import math


def maschio(Lp, cop, fi, fio, righe, lc):
    # the end rows inside the horizontal bars that close round them (EN
    # 1992-1-1 9.6.3(1) with 4.4.1.1(1): the cover is to the outermost bar)
    c = cop + fio / 10 + fi / 20
    passo = (Lp - 2 * c) / (righe - 1)
    pos = [c + passo * j for j in range(righe)]
    faccia = cop + fio / 10 + fi / 20
    bordo = sum(1 for x in pos if x <= lc)
    return passo, pos, faccia, bordo


def trave(da, luce, s, cop, fil, nl, estremi):
    fist, passo = max(estremi, key=lambda e: e[0] ** 2 / e[1])
    y0 = cop + fist / 10 + fil / 20
    ys = [y0 + (s - 2 * y0) * i / (nl - 1) for i in range(nl)]
    k = math.floor(luce / passo + 1e-9)
    primo = da + (luce - k * passo) / 2
    xs = [primo + j * passo for j in range(k + 1)]
    return fist, passo, ys, xs


if __name__ == "__main__":
    # Pier 1: 80 cm, phi 12, phi_h 8, 5 rows, lc 25.
    passo, pos, faccia, bordo = maschio(80, 3, 12, 8, 5, 25)
    print("maschio 1: passo %.4f" % passo, "x", ["%.4f" % x for x in pos],
          "facce %.4f %.4f" % (faccia, 20 - faccia), "barre di bordo", bordo)
    atteso("maschio 1: passo", passo, 17.8, 1.82e-05)
    atteso("facce", faccia, 4.4, 4.4e-06)
    atteso("20 - faccia", 20 - faccia, 15.6, 1.56e-05)
    [atteso("x", x, [4.4, 22.2, 40, 57.8, 75.6], 7.64e-05) for x in pos]
    # Pier 2: 80 cm from 170, the same bars: rows at 170 + x.
    print("maschio 2: x", ["%.4f" % (170 + x) for x in pos])
    # Lintel: 3 phi 14, ends with phi 8 / 15 and phi 8 / 12.
    fist, p, ys, xs = trave(80, 90, 20, 3, 14, 3, [(8, 15.0), (8, 12.0)])
    print("trave: staffe phi", fist, "passo", p, "y", ["%.4f" % y for y in ys],
          "x", ["%.1f" % x for x in xs], "n", len(xs))
    [atteso("y", y, [4.5, None, 15.5], 1.55e-05) for y in ys]
    [atteso("x", x, [83, None, None, None, None, None, None, 167], 0.000167) for x in xs]
    # Stirrup legs in plan from cover + half the stirrup to the other face.
    print("  staffe da y %.2f a %.2f" % (3 + 0.4, 20 - 3 - 0.4))
    atteso("staffe da y", 3 + 0.4, 3.4, 3.4e-06)
    atteso("a", 20 - 3 - 0.4, 16.6, 1.66e-05)
    # A record whose spacing does not span the pier: 5 rows at 17 cm give
    # 2 c + 4 x 17 = 76.8 instead of 80.
    print("incoerente: 2c + 4 passo =", 2 * 4.4 + 4 * 17.0)
