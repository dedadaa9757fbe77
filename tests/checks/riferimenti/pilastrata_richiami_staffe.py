#!/usr/bin/env python3
"""Starters of the bars a storey below does not continue, and the closer
ties along the laps of a column line, by hand. Reference for
GeneraFerriPilastrata.RichiamiAncoratiNelPezzoSotto and
GeneraFerriPilastrata.StaffeFitteLungoLeSovrapposizioni of
test_ferri_pilastrata.cpp.

Storeys of 300 cm, cover 3 cm, ties of 8 mm, 4 corner bars of 16 mm and one
14 mm bar on each face across X (see ferri_pilastrata.py: C25/30, B450C,
anchorage max(40 phi, lbd), lap max(60 phi, 1.5 lb): 64 / 96 cm for 16 mm,
56 / 84 cm for 14 mm); the lower piece 50 x 50.

Rules (the code's clauses):
  - a lower bar cranked onto the upper one at 1 in 6 within the node's depth
    (the slope the line keeps, see pilastrata_cambio_sezione.py); otherwise
    it stops in the node with its anchorage (EN 1992-1-1 8.4);
  - an upper bar nothing below continues (a section the lower bars cannot be
    cranked into, more bars above) stands on a separate starter beside it,
    anchored into the lower piece from the floor by the anchorage length
    (NTC 2018 4.1.6.1.4, EN 1992-1-1 8.4.4) and lapped with it 60 phi:
    never lapped down into the lower piece's head, where the lower bars
    stop;
  - every lap into the upper piece starts past its foot's critical zone lcr
    where 2 lcr + l0 fits the clear height (NTC 2018 7.4.6.2.2, EN 1998-1
    5.6.3; see pilastrata_zona_critica.py), else at the floor;
  - ties along a lap of bars thicker than 14 mm: the column's largest tie
    spacing (NTC 2018 4.1.6.1.2 as the column check keeps it: 12 times the
    thinnest bar and 250 mm) times 0.6 (EN 1992-1-1 9.5.3(4)(ii)); bars of
    20 mm and more also ask for ties of half a bar's area in each outer
    third of the lap, at most 150 mm apart (8.7.4.1(3), Fig. 8.9). NTC 2018
    4.1.6.1.4 sets the laps (length, deviation, 4 phi apart) but gives no
    tie rule along them, so the Eurocode's rule is the one taken under
    every code; EN 1992-1-1 8.7.4.1(2) agrees that bars under 20 mm ask for
    nothing more than those ties. The spacing is rounded down to a whole
    cm; a tie block already closer (a critical zone) keeps its own.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp",)

H, NODO, COP = 300.0, 50.0, 3.0
FYK, GS, GC, FCTK = 450.0, 1.15, 1.5, 1.79


def lb(phi):
    return phi / 4 * (FYK / GS) / (2.25 * FCTK / GC) / 10


def anc(phi):
    return max(40 * phi / 10, lb(phi))


def lap(phi):
    return max(60 * phi / 10, 1.5 * lb(phi))


def alza(lcr, l0, netta=H - NODO):
    return lcr if 2 * lcr + l0 <= netta else 0


# --- Starters -------------------------------------------------------------
def staccato(lcr, phi):
    """Upper bar's foot, its starter's foot and top (a smaller section the
    lower bars cannot be cranked into, or a bar more above)."""
    a = alza(lcr, lap(phi))
    return H + a, H - anc(phi), H + a + lap(phi)


# 50 x 50 under 40 x 40: offset hypot(5, 5) = 7.07 cm, 6 x 7.07 = 42.4 cm:
# cranked in a 50 cm node, not in a 40 cm one.
d = math.hypot(5, 5)
print(f"crank length over the node {6 * d:.4f} cm")
print("crankable in 50:", 6 * d <= 50, " in 40:", 6 * d <= 40)
# Cranked, lcr 50: the lower bars lap from 350 to 446.
atteso("cranked: lower top", H + alza(50, lap(16)) + lap(16), 446, 1e-6)
# Not crankable, lcr 50: the lower bars stop at 300 - 3 = 297 (a leg of
# 64 - 37 = 27 cm in the 40 cm node); the upper bars from 350 on starters
# 236 to 446 (16 mm) and 244 to 434 (14 mm).
atteso("stop top", H - COP, 297, 1e-6)
for phi in (16, 14):
    f, r, c = staccato(50, phi)
    print(f"not crankable, lcr 50, {phi} mm: bar from {f}, starter {r} to {c}")
    atteso("upper foot", f, [350, 350], 1e-6)
    atteso("starter foot", r, [236, 244], 1e-6)
    atteso("starter top", c, [446, 434], 1e-6)
# Low class (no critical zone): at the floor.
for phi in (16, 14):
    f, r, c = staccato(0, phi)
    atteso("low class: upper foot", f, [300, 300], 1e-6)
    atteso("low class: starter foot", r, [236, 244], 1e-6)
    atteso("low class: starter top", c, [396, 384], 1e-6)
# The count grows (two 14 mm face bars above only): the corner bars go on
# (lap 350 to 446), the face bars from 350 on starters 244 to 434.
f, r, c = staccato(50, 14)
atteso("count grows: 14 starter foot", r, 244, 1e-6)
atteso("count grows: 14 starter top", c, 434, 1e-6)
atteso("lap 16", lap(16), 96, 1e-6)
atteso("lap 14", lap(14), 84, 1e-6)


# --- Ties along the laps --------------------------------------------------
def passo_lap(phi, phi_min, l0=None, staffa=8):
    if phi <= 14:
        return 0
    s = 0.6 * min(12 * phi_min, 250)  # mm
    if phi >= 20:
        # EN 1992-1-1 8.7.4.1(3), Fig. 8.9: in each outer third of the lap,
        # ties (one leg each across the splitting plane) of half the area of
        # one lapped bar, at most 150 mm apart.
        n = math.ceil(0.5 * phi ** 2 / staffa ** 2)
        s = min(s, 150, 10 * l0 / 3 / n)
        print(f"phi {phi}: {n} ties of {staffa} mm in each {l0 / 3:.1f} cm third")
    return math.floor(s / 10)


def righe(lung, passo):
    # Every zone here is followed by the next, which holds the row at its
    # end: ceil(L / s) rows (floor(L / s) + 1 but where L is a multiple of
    # s, whose top row is the next zone's first).
    return math.ceil(lung / passo - 1e-4)


# Corner bars only (the thinnest bar the lapped one); blocks of the check
# 50 cm at 8 cm at the foot and the head, 20 cm in the 150 cm between.
atteso("spacing 16", passo_lap(16, 16), 11, 1e-9)   # 0.6 x 192 = 115.2 mm
atteso("spacing 20", passo_lap(20, 20, lap(20)), 10, 1e-9)   # 0.6 x 240 = 144 mm; 4 ties in 40 cm
atteso("spacing 14", passo_lap(14, 14), 0, 1e-9)
print(f"lap 20: {lap(20):.1f} cm (1.5 lb = {1.5 * lb(20):.1f})")  # 120 = 470 - 350
MEZZO = righe(150, 20)                              # 8 rows between the critical zones


def aggiunte(lcr, phi):
    """Ties the lap adds to the middle block [350, 500] of the second
    storey; the closer zone."""
    da = H + alza(lcr, lap(phi))
    a = da + lap(phi)
    p = passo_lap(phi, phi, lap(phi))
    if p == 0:
        return 0, None
    inizio = max(350.0, da)  # the foot block (8 cm) is closer already
    resto = 500 - a
    return righe(a - inizio, p) + righe(resto, 20) - MEZZO, (inizio, a)


for nome, lcr, phi in (("16 past the critical zone", 50, 16), ("20 past the critical zone", 50, 20),
                       ("16 at the floor", 0, 16)):
    k, z = aggiunte(lcr, phi)
    print(f"{nome}: closer zone {z}, {k} ties more")
    atteso("ties added", k, [4, 6, 3], 1e-9)
    atteso("closer zone from", z[0], [350, 350, 350], 1e-9)
    atteso("closer zone to", z[1], [446, 470, 396], 1e-9)
