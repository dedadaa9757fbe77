#!/usr/bin/env python3
"""Column bars where the section changes from one storey to the next, by hand.
Reference for GeneraFerriPilastrata.CambioDiSezioneTraIPiani of
test_ferri_pilastrata.cpp.

Two storeys of 300 cm, cover 3 cm, ties of 8 mm, 4 corner bars of 16 mm and
one 14 mm bar on each face across X, C25/30 (fctk 1.79 MPa), B450C; the
lower square section under the upper one, both centred on the line.

Rules (what the engineer draws; the code's clauses):
  - bar axis from the face: cover + tie + phi/2;
  - the lower corner bar stands off the upper one by d = hypot(dx, dy), dx
    and dy the differences of the half sides of the two bar polygons;
  - a lower bar inside the upper polygon is cranked onto the upper bar when
    the crank keeps a slope of 1 in 6 within the node's depth (6 d <= h);
    it bends from 300 - 6 d to the floor, then laps straight, 60 phi
    (EN 1992-1-1 8.7.2/8.7.3, NTC 2018 4.1.6.1.4);
  - otherwise the lower bar stops in the node below its cover, with a leg
    for the anchorage lbd (40 phi governs) the node's depth does not give
    (EN 1992-1-1 8.4); the upper bars inside the lower polygon stand on
    the floor on separate starters beside them, anchored into the lower
    piece from the floor by lbd (EN 1992-1-1 8.4.4, NTC 2018 4.1.6.1.4;
    40 phi governs) and lapped 60 phi above it: a lap down into the lower
    piece would lie in its head, where the lower bars stop; upper bars outside the
    lower polygon anchor down into the node, leg for what its depth lacks,
    and the lower bars, inside the larger section, lap up beside them by
    60 phi plus that clear space.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp",)

COP, STAFFA = 3.0, 0.8
H = 300.0


def asse(phi_mm):
    return COP + STAFFA + phi_mm / 20


def anc(phi_mm):  # 40 phi governs at C25/30 (see ferri_pilastrata.py)
    return 40 * phi_mm / 10


def lap(phi_mm):  # 60 phi governs at C25/30
    return 60 * phi_mm / 10


def caso(sotto, sopra, nodo, phi=16):
    half = lambda lato: lato / 2 - asse(phi)  # noqa: E731
    dx = half(sotto) - half(sopra)
    d = math.hypot(dx, dx)
    dentro = dx >= -0.5
    if abs(dx) <= 0.5:
        return ("dritto", d)
    if dentro and 6 * d <= nodo:
        return ("piegato", d, dx, H - 6 * d, H + lap(phi))
    # The lower bar stops below the node's cover with its leg.
    leg_sotto = max(anc(phi) - (nodo - COP), 5 * phi / 10)
    if dentro:
        # The upper bar's foot, its starter's foot and top.
        return ("staccato", d, H - COP, leg_sotto, H, H - anc(phi), H + lap(phi))
    # Under a larger section: the lower bars lap up beside the upper ones
    # (the lap grown by the clear space past max(4 phi, 50 mm)), the upper
    # ones anchor down into the node.
    libero = d - 2 * phi / 20
    extra = max(0.0, libero - max(4 * phi / 10, 5.0))
    dentro_nodo = nodo - COP
    return ("ancorato", d, H + lap(phi) + extra, 0, H - dentro_nodo, max(anc(phi) - dentro_nodo, 5 * phi / 10))


# 50 x 50 under 40 x 40, node 50 deep: d = 7.07 cm, 6 d = 42.4 <= 50: cranked
# by 5 cm in the drawing plane from 257.57 to the floor, lap to 396.
c = caso(50, 40, 50)
print("50 under 40, node 50:", c)
atteso("crank offset", c[2], 5, 1e-6)
atteso("crank start", c[3], 257.5736, 5e-4)
atteso("lap top", c[4], 396, 1e-6)
# The 14 mm face bars: the same offset (their axes 0.1 cm nearer both faces).
c14 = caso(50, 40, 50, 14)
atteso("crank 14 offset", c14[2], 5, 1e-6)
atteso("lap 14 top", c14[4], 384, 1e-6)
# Node 40 deep: 42.4 > 40, the lower bars stop at 297 with a leg 64 - 37 =
# 27 cm; the upper bars stand on the floor (300) on starters from 300 - 64 =
# 236 to 300 + 96 = 396 (before: lapped down to 204, into the lower head).
c = caso(50, 40, 40)
print("50 under 40, node 40:", c)
atteso("stop top", c[2], 297, 1e-6)
atteso("stop leg", c[3], 27, 1e-6)
atteso("upper foot", c[4], 300, 1e-6)
atteso("starter foot", c[5], 236, 1e-6)
atteso("starter top", c[6], 396, 1e-6)
atteso("starter 14 foot", caso(50, 40, 40, 14)[5], 244, 1e-6)
atteso("starter 14 top", caso(50, 40, 40, 14)[6], 384, 1e-6)
# 60 x 60 under 40 x 40, node 50: d = 14.14 cm, 84.9 > 50: stops (leg 17);
# the same starters (before: lapped down 96 + (14.142 - 1.6 - 6.4) = 102.14
# cm, foot 197.86).
c = caso(60, 40, 50)
print("60 under 40, node 50:", c)
atteso("stop leg 60/40", c[3], 17, 1e-6)
atteso("starter foot 60/40", c[5], 236, 1e-6)
# 40 x 40 under 50 x 50, node 50: the upper bars lie outside the lower
# section: they start 47 cm down in the node with a leg of 64 - 47 = 17 cm;
# the lower ones lap up 96 cm beside them (clear space 5.47 cm, under 6.4).
c = caso(40, 50, 50)
print("40 under 50, node 50:", c)
atteso("lower lap top 40/50", c[2], 396, 1e-6)
atteso("upper foot in node", c[4], 253, 1e-6)
atteso("upper leg", c[5], 17, 1e-6)

# Developed lengths of one corner bar (cm), for the schedule: the lower bar
# from the foundation (77 cm down, see ferri_pilastrata.py) cranked, and
# straight on a same section.
L_dritto = 77 + H + lap(16)
d = math.hypot(5, 5)
L_piegato = 77 + (H - 6 * d) + math.hypot(5, 6 * d) + lap(16)
print(f"corner bar straight {L_dritto:.3f} cm, cranked {L_piegato:.4f} cm")
atteso("cranked length", L_piegato, 473.2936, 5e-4)

# The same 50 x 50 section with 26 mm corner bars under 14 mm ones (the
# preferences allow a thinner bar above): the outer faces of both bars on
# the same cover, so the 26 mm bars lap straight up 60 phi (lb 26 at
# C25/30 = 94.7 cm, 1.5 lb = 142.1 under 156).
lb26 = 26 / 4 * (450 / 1.15) / (2.25 * 1.79 / 1.5) / 10
print(f"lb 26 = {lb26:.2f}, 1.5 lb = {1.5 * lb26:.2f}")
atteso("26 under 14 lap top", H + max(lap(26), 1.5 * lb26), 456, 1e-6)
