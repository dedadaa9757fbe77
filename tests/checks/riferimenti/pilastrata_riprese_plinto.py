#!/usr/bin/env python3
"""The plinth starters of a column line kept out of the first piece's foot
critical zone, by hand. Reference for
GeneraFerriPilastrata.RipreseDelPlintoFuoriDallaZonaCritica of
test_ferri_pilastrata.cpp.

Three storeys of 300 cm on a plinth 60 cm deep to its bottom mesh, 50 cm
head beams (clear height lc = 250 cm), cover 3 cm, 4 corner bars of 16 mm
and a 14 mm bar on each face across X, C25/30 (fctk 1.79 MPa), B450C; ties
8 mm in three blocks 50 cm at 8 / the rest at 20 / 50 cm at 8.

Rules (the code's clauses):
  - anchorage max(40 phi, lbd) and lap max(60 phi, 1.5 lb), good bond
    (NTC 2018 4.1.2.1.1.4, EN 1992-1-1 8.4.4, 8.7.3; see ferri_pilastrata.py);
  - in a column the seismic detailing binds, the column bars are not lapped
    inside the critical zone (NTC 2018 7.4.6.2.2, EN 1998-1 5.6.3, the rule
    the laps between storeys follow, pilastrata_zona_critica.py): the lap
    on the plinth's starters starts lcr above the plinth's top when
    2 lcr + l0 <= lc, else at the top; the starters rise by as much, their
    anchorage in the plinth unchanged;
  - ties along the lap of bars over 14 mm: 0.6 min(12 phi_min, 250 mm)
    (EN 1992-1-1 9.5.3(4)), whole cm down; a block already closer keeps
    its own spacing (pilastrata_richiami_staffe.py).
Lengths in cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp",)

FYK, GS, GC, FCTK = 450.0, 1.15, 1.5, 1.79


def lb(phi):
    return phi / 4 * (FYK / GS) / (2.25 * FCTK / GC) / 10


def anc(phi):
    return max(40 * phi / 10, lb(phi))


def lap(phi):
    return max(60 * phi / 10, 1.5 * lb(phi))


LC, PROF = 250.0, 60.0
print(f"lb16 {lb(16):.2f} lb14 {lb(14):.2f}; anc16 {anc(16)} anc14 {anc(14)}; lap16 {lap(16)} lap14 {lap(14)}")
# Ties along a 16 mm lap: the column's largest spacing from its thinnest
# bar, the 14 mm face bars: 0.6 x min(12 x 14, 250) = 100.8 mm.
passo = math.floor(0.6 * min(12 * 14, 250) / 10 + 1e-6)
print(f"tie spacing along the 16 mm lap: {passo} cm")

for nome, lcr in (("low class", 0), ("NTC 50", 50), ("EC 75", 75), ("squat", 250)):
    alza = lcr if lcr > 0 and 2 * lcr + lap(16) <= LC + 1e-3 else 0
    alza14 = lcr if lcr > 0 and 2 * lcr + lap(14) <= LC + 1e-3 else 0
    atteso(f"{nome}: first piece's bars from", alza, [0, 50, 75, 0], 1e-9)
    atteso(f"{nome}: 16 mm starters above the plinth", alza + lap(16), [96, 146, 171, 96], 1e-6)
    atteso(f"{nome}: 14 mm starters above the plinth", alza14 + lap(14), [84, 134, 159, 84], 1e-6)
    # The lap zone: the foot block (0-50 at 8 cm) is closer already and keeps
    # its ties; the middle block (20 cm) takes 11 cm along the lap.
    atteso(f"{nome}: closer ties from", max(50, alza), [50, 50, 75, 50], 1e-9)
    atteso(f"{nome}: closer ties to", alza + lap(16), [96, 146, 171, 96], 1e-6)
atteso("16 mm: straight in the plinth", min(anc(16), PROF), 60, 1e-9)
atteso("16 mm: foot", max(anc(16) - PROF, 5 * 1.6), 8, 1e-9)
atteso("14 mm: straight in the plinth", min(anc(14), PROF), 56, 1e-9)
atteso("lap tie spacing", passo, 10, 1e-9)
# Before: the lap on the starters ran from the plinth's top, 0-96 inside a
# 50 cm (NTC) or 75 cm (EC) foot critical zone.
print("before: 16 mm starters 96 cm above the plinth in every case, lap from 0")
