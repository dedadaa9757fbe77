#!/usr/bin/env python3
"""The bar table of the single-layer wall sheet, by hand.
Reference for test_pareti_tavola.cpp.

The wall of riferimenti ferriparete_generatore.py (tests/checks): 400 x 300
cm, 25 cm thick, cover 3 cm, horizontal bars 10/20 on both faces, vertical
bars 12/20. Its bars, worked there from the outline and the design: 15 U
bars per face, 430 cm developed; 20 vertical bars per face, 309.8 cm (the
top leg of min(t - 2a, 40 phi) = 15.8 cm). Equal bars share a position
(kind, diameter, steel and shape): one position per face and family, four.

Steel weight: n L pi phi^2/4 x 7850 kg/m3 (EN 1992-1-1
3.2.7(3)); the sheet prints one decimal.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_pareti_tavola.cpp",)

RHO = 7850.0  # kg/m3


def kg(n, l_cm, fi_mm):
    return n * (l_cm / 100.0) * math.pi * (fi_mm / 1000.0) ** 2 / 4 * RHO


posizioni = [(15, 430.0, 10), (15, 430.0, 10), (20, 309.8, 12), (20, 309.8, 12)]
atteso("posizioni", len(posizioni), 4)
atteso("peso di una posizione orizzontale", kg(*posizioni[0]), 39.77, 5e-3)
atteso("peso di una posizione verticale", kg(*posizioni[2]), 55.01, 5e-3)
atteso("peso totale", sum(kg(*p) for p in posizioni), 189.55, 5e-3)
