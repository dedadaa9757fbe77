#!/usr/bin/env python3
"""Hand figures of RisultatiElementi.PareteCANuovaConAperturaOgniPezzo.

A designed wall with an opening, its records written by the test: moments
kept in daN cm and shown in daN m; the factors the ratios of resistance to
demand (NTC 2018 §4.1.2.3.4.2 bending, §4.1.2.3.5 shear).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_elementi.cpp",)

if __name__ == "__main__":
    atteso("pier 1 M [daN m]", 1.5e6 / 100, 15000.0)
    atteso("pier 2 top M [daN m]", 4.1e6 / 100, 41000.0)
    atteso("pier 2 shear S", round(47000.0 / 52000.0, 2), 0.90)
    atteso("lintel M [daN m]", 1.2e6 / 100, 12000.0)
    atteso("lintel bending S", round(1.5e6 / 1.2e6, 2), 1.25)
    atteso("lintel shear S", round(12000.0 / 9000.0, 2), 1.33)
    print("pier 2 shear S = %.4f, lintel S = %.2f / %.4f" % (47000 / 52000, 1.5e6 / 1.2e6, 12000 / 9000))
