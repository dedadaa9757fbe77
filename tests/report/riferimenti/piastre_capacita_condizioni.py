#!/usr/bin/env python3
"""Hand figures of the plate section-capacity cells and of the wall
deformation-capacity row (test_piastre_capacita_condizioni.cpp,
test_verifiche_paretica_capdef.cpp).

Plate conditions (moments per metre of plate: the yield condition of an
orthotropically reinforced slab element under m_x, m_y, m_xy, after
Nielsen and Wood-Armer):
  A1: -(mud_x - m_x)(mud_y - m_y) + m_xy^2 <= 0  (bottom bars)
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_piastre_capacita_condizioni.cpp", "tests/report/test_verifiche_paretica_capdef.cpp")


mud_x, m_x, mud_y, m_y, m_xy = 5.0, 3.0, 4.0, 1.0, 2.0
a1 = -(mud_x - m_x) * (mud_y - m_y) + m_xy ** 2
print(f"A1 = {a1:.2f}")  # -2.00

# Wall deformation capacity row: moments are stored in daN*cm and printed
# in daN*m; rotations in rad with five decimals; S = capacity / demand is
# the check's own figure (0.80 stored).
M = 2345678.0
print(f"Msd = {M / 100:.2f} daNm")  # 23456.78
atteso("Msd", M / 100, 23456.78, 0.0235)
print(f"Domanda = {0.00425:.5f}, theta_u = {0.0034:.5f}")  # 0.00425, 0.00340

# Inclined bars at the base of a pier (test_verifiche_paretica_capdef.cpp):
# two crossing bundles of 2 bars phi16 on both faces, As = 4 * 2 * pi*0.8^2;
# Vid = As * fyd * cos(alpha) (NTC 2018 §7.4.4.5.2.2, sliding at the base), B450C fyd = 4500/1.15.
import math
As = 4 * 2 * math.pi * 0.8 ** 2
fyd = 4500 / 1.15
Vid = As * fyd * math.cos(math.radians(50))
print(f"As = {As:.3f} cm2, Vid = {Vid:.0f} daN")  # 40458
