#!/usr/bin/env python3
"""Anchorages and laps of the longitudinal bars of a column line, by hand.
Reference for test_ferri_pilastrata.cpp.

Clauses (NTC 2018; EN 1992-1-1:2004 gives the same bond stress):
  NTC 2018 4.1.2.1.1.4 / EN 8.4.2 (8.2)  fbd = 2.25 eta1 eta2 fctk / gamma_c,
                       eta1 = 1 in good bond (a column is cast upright),
                       eta2 = 1 up to 32 mm.
  EN 8.4.3 (8.3)       lb = phi/4 fyd/fbd, fyd = fyk / 1.15.
  EN 8.4.4 (8.6)       lbd >= max(0.3 lb, 10 phi, 100 mm).
  EN 8.7.3 (8.10)      l0 = alpha6 lb, alpha6 = 1.5 (every bar lapped at one
                       place, Table 8.3), l0 >= max(0.3 alpha6 lb, 15 phi, 200 mm).
  NTC 2018 4.1.2.3.10  laps and anchorages of column bars: the program keeps
                       its own floors, 40 phi for an anchorage and the lap
                       length in diameters of its preferences (60), below
                       which the code's lengths never go.
Lengths in cm; strengths in MPa; the test gives them in daN/cm2 (x 10).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp",)

FYK, GS, GC = 450.0, 1.15, 1.5  # B450C


def lb(phi_mm, fctk):
    fbd = 2.25 * 1.0 * 1.0 * fctk / GC
    return phi_mm / 4 * (FYK / GS) / fbd / 10  # cm


def anc(phi_mm, fctk):
    l = lb(phi_mm, fctk)
    return max(40 * phi_mm / 10, l, 0.3 * l, phi_mm, 10)


def lap(phi_mm, fctk, diametri=60):
    l = lb(phi_mm, fctk)
    l0 = max(1.5 * l, 0.3 * 1.5 * l, 1.5 * phi_mm, 20)
    return max(diametri * phi_mm / 10, l0)


# The anchorage worked here: C20/25 (fctk 1.55 MPa, NTC 2018 Table 11.2.
# 0.7 fctm), B450C, 16 mm, good bond.
fbd = 2.25 * 1.55 / 1.5
print(f"C20/25: fbd = {fbd:.4f} MPa; lb(16) = {lb(16, 1.55):.3f} cm = {lb(16, 1.55) / 1.6:.2f} phi")
atteso("anchorage 16 C20/25", anc(16, 1.55), 67.3212, 5e-4)
print(f"  poor bond (eta1 = 0.7): {lb(16, 1.55) / 0.7:.2f} cm = {lb(16, 1.55) / 0.7 / 1.6:.1f} phi")

# Three storeys of 300 cm, C25/30 as the material table holds it (fctk
# 1.79 MPa): 40 phi governs the anchorage, 60 phi the lap.
for phi in (16, 14):
    print(f"C25/30 phi {phi}: lb {lb(phi, 1.79):.4f} anc {anc(phi, 1.79):.4f} lap {lap(phi, 1.79):.4f}")
atteso("anchorage 16 C25/30, mm", 10 * anc(16, 1.79), 640, 1e-6)
atteso("lap 16 C25/30 top", 300 + lap(16, 1.79), 396, 1e-6)
atteso("lap 14 C25/30 top", 300 + lap(14, 1.79), 384, 1e-6)
# At the head of the line: below the 3 cm cover of the 50 cm beam, the leg
# is what the 47 cm of beam do not give.
atteso("leg 16 at the head", anc(16, 1.79) - 47, 17, 1e-6)
atteso("leg 14 at the head", anc(14, 1.79) - 47, 9, 1e-6)

# Laps of 4 phi16 under 4 phi14, C30/37 (fctk 2.0 MPa): 60 phi governs.
print(f"C30/37: lb16 {lb(16, 2.0):.3f} l0 16 {1.5 * lb(16, 2.0):.3f} lap16 {lap(16, 2.0):.3f} "
      f"lap14 {lap(14, 2.0):.3f}")
atteso("diameters on: phi16 laps into phi14 to", 300 + lap(16, 2.0), 396, 1e-6)
# Diameters off: the 16 mm bars stop in the node, the 14 mm bars above are
# not continued from below: they stand on the floor on separate starters
# beside them, anchored into the storey below from the floor (lbd, EN
# 1992-1-1 8.4.4, NTC 2018 4.1.6.1.4; 40 phi governs: lb 14 = 45.65 cm) and
# lapped 60 phi with them above it. Before: the 14 mm bars lapped down 60
# phi to 216, in the head of the storey below where the 16 mm bars stop.
print(f"C30/37: lb14 {lb(14, 2.0):.3f} anc14 {anc(14, 2.0):.3f}")
atteso("diameters off: phi14 starter from", 300 - anc(14, 2.0), 244, 1e-6)
atteso("diameters off: phi14 separate starter up to", 300 + lap(14, 2.0), 384, 1e-6)
# With a 50 cm critical zone at the upper piece's foot (its clear height
# 300 - 50 = 250 cm holds 2 x 50 + 84, NTC 2018 7.4.6.2.2): the running
# bars stand past it, the separate starter laps them there (before, 300 to
# 384 cm, the lap inside the zone).
assert 2 * 50 + lap(14, 2.0) <= 300 - 50
atteso("critical zone: phi14 running bars from", 300 + 50, 350, 1e-6)
atteso("critical zone: phi14 separate starter up to", 300 + 50 + lap(14, 2.0), 434, 1e-6)
# C20/25: the code's lap (1.5 lb) is longer than 60 phi.
atteso("lap 16 C20/25", lap(16, 1.55), 100.9818, 5e-4)

# The last storey's bars in the head node under the Eurocode's DCM and DCH:
# the anchorage is measured from a point 5 dbL inside the joint's face, the
# yield penetration of cyclic post-elastic deformations (EN 1998-1
# 5.6.2.2(2)); the node's 47 cm below the cover less 5 phi straight, the
# leg the rest (NTC 2018 7.4.6.2.1 asks 6 phi of the beams' bars at the
# column's face, nothing of the column's bars: from the face, as before).
atteso("leg 16 at the head, 5 phi inside", anc(16, 1.79) - (47 - 5 * 1.6), 25, 1e-6)
atteso("leg 14 at the head, 5 phi inside", anc(14, 1.79) - (47 - 5 * 1.4), 16, 1e-6)

# The same allowance where the column's bars anchor at the foot of the line
# (EN 1998-1 5.6.2.2: column bars anchored in a joint, and the column's
# base is a critical zone that yields): into a foundation 50 cm deep below
# the 3 cm cover the legs are those of the head; into the plinth's starters
# (a plinth 60 cm deep to its bottom mesh) the bar goes down as far as the
# anchorage and 5 phi more allow, the foot on the mesh taking the rest,
# never shorter than 5 phi (a bend).
atteso("leg 16 into the foundation, 5 phi inside", anc(16, 1.79) - (47 - 5 * 1.6), 25, 1e-6)
atteso("leg 14 into the foundation, 5 phi inside", anc(14, 1.79) - (47 - 5 * 1.4), 16, 1e-6)


def ripresa(phi_mm, penetra):
    a = anc(phi_mm, 1.79)
    pen = 5 * phi_mm / 10 if penetra else 0
    dentro = min(a + pen, 60)
    resto = a - max(0, dentro - pen)
    piede = max(resto, 5 * phi_mm / 10) if resto > 0.05 else 0
    return dentro, piede


for phi, pen in [(16, False), (14, False), (16, True), (14, True)]:
    d, p = ripresa(phi, pen)
    atteso("plinth starter: down into the plinth", d, [60, 56, 60, 60], 1e-6)
    atteso("plinth starter: foot on the mesh", p, [8, 0, 12, 7], 1e-6)
