"""The pile places of a two-pile cap in the report's pile tables, by hand,
for tests/report/test_allegati_fondazioni_relazione.cpp
(DuePaliLungoIlLatoMaggiore).

A cap on two piles D 60 stands on them along its longer side, each half the
length less one diameter from the centre (the plinth check of the model's
caps); the check turns its layout by 90 degrees when the longer side runs
along x. Unturned, its first pile lies at +Ra on y, the second at -Ra.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_allegati_fondazioni_relazione.cpp",)

D = 60.0
for B, L in ((150.0, 300.0), (300.0, 150.0)):
    Ra = max(B, L) / 2 - D
    atteso("Ra", Ra, 90)
    lungo_y = L >= B
    pali = [(0.0, Ra), (0.0, -Ra)] if lungo_y else [(Ra, 0.0), (-Ra, 0.0)]
    for x, y in pali:
        atteso("x del palo", x, [0, 0, 90, -90])
        atteso("y del palo", y, [90, -90, 0, 0])
