#!/usr/bin/env python3
"""Hand reference of SolaiTipoModello.AppoggioSulPezzoDellaTraveSpezzata
(test_solai_tipo_modello.cpp): a floor strip of the example building, from
the beam on grid lines 1-2 (y = 0) to the beam on 4-5 (y = 450), 450 cm
between axes.

The beam on 1-2 runs x 0 .. 500 and is split at x = 250: first piece 30x50,
second 60x40. The beam on 4-5 is 30x50 whole. A strip rests on the beam
across its path: the support's width is the base of the piece there, its
depth that piece's height; the bending at a support is read at its face,
half the width off the axis, and the clear span runs face to face.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_solai_tipo_modello.cpp",)

interasse = 450.0
giunto = 250.0
pezzi = [(0.0, giunto, 30.0, 50.0), (giunto, 500.0, 60.0, 40.0)]
b_45 = 30.0


def pezzo(x):
    for da, a, b, h in pezzi:
        if da <= x <= a:
            return b, h
    raise ValueError(x)


for x in (375.0, 125.0):
    b, h = pezzo(x)
    atteso("larghezza dell'appoggio", b, [60, 30])
    atteso("altezza dell'appoggio", h, [40, 50])
    faccia = b / 2
    luce = interasse - faccia - b_45 / 2
    atteso("luce netta", luce, [405, 420])
    print("x %.0f: b %.0f h %.0f face %.0f clear span %.0f cm" % (x, b, h, faccia, luce))
