#!/usr/bin/env python3
"""Moments of a two-span floor strip with and without its non-structural
permanent load G2, by hand (daN, cm).

Two equal spans L = 500 cm, continuous over the central support, on a rib
module b = 50 cm: G1 300, G2 200, Q 200 daN/m^2, i.e. per cm of strip
g1 = 300 b / 1e4 = 1.5, g2 = 1.0, q = 1.0 daN/cm. Rare and allowable-stress
combinations: every load at 1 (D.M. 14/02/1992; NTC 2018 §2.5.3 (2.5.2) for
the rare combination), the imposed load on either span or both.

Two equal spans with loads w1, w2 (theorem of three moments):
  M_support = -(w1 + w2) L^2 / 16
  the first span's moment at L/2 = R1 L/2 - w1 L^2 / 8, R1 = w1 L/2 + M_support / L
Central support, both spans loaded (g1 + g2 + q): -3.5 x 500^2 / 8 = -109 375;
span 1 at mid-span, imposed load on span 1 only: w1 = 3.5, w2 = 2.5:
  M_support = -93 750, R1 = 875 - 187.5 = 687.5, M = 171 875 - 109 375 = 62 500.
Without G2 (the older codes' strip before: the load was lost): w = 2.5 and
1.5: -78 125 and +46 875.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_solai_ta.cpp",)

L, b = 500.0, 50.0
per_cm = lambda p: p * b / 1e4  # noqa: E731


def due_campate(w1, w2):
    Ms = -(w1 + w2) * L * L / 16
    R1 = w1 * L / 2 + Ms / L
    Mm = R1 * L / 2 - w1 * L * L / 8
    return Ms, Mm


for g2 in (200.0, 0.0):
    g = per_cm(300.0) + per_cm(g2)
    q = per_cm(200.0)
    Ms, _ = due_campate(g + q, g + q)
    _, Mm = due_campate(g + q, g)
    print(f"G2 {g2}: w = {g + q} daN/cm, support {Ms:.1f}, span {Mm:.1f} daN*cm")
    atteso("M appoggio", Ms, [-109375.0, -78125.0], 0.5)
    atteso("M campata", Mm, [62500.0, 46875.0], 0.5)
