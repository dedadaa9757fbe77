#!/usr/bin/env python3
"""Code limits of the designed columns of test_progetto_pilastri.cpp.

NTC 2018 4.1.6.1.2: As >= max(0.10 NEd/fyd, 0.003 Ac), As <= 0.04 Ac, bars
at most 30 cm apart; 7.4.6.2.2: at most 25 cm apart, 1 % <= rho <= 4 % with
seismic detailing. EN 1992-1-1 8.2(2): least clear distance max(phi, 20 mm).
The ultimate check of every combination is re-run in the test by the
section engine itself (its biaxial domain is checked against a strip
integration in riferimenti/pilastro_deviata.py).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_pilastri.cpp",)

import math

fyd = 4500 / 1.15
Nmax = 200000.0  # the largest compression of the load tables (40 to 200 t)
for name, Ac in (("40x40", 1600.0), ("circle 50", math.pi * 25 ** 2)):
    print(f"{name}: Ac={Ac:.3f} As,min={max(0.003 * Ac, 0.1 * Nmax / fyd):.4f} "
          f"seismic={max(0.01 * Ac, 0.1 * Nmax / fyd):.4f} As,max={0.04 * Ac:.4f}")
    atteso("As,min", max(0.003 * Ac, 0.1 * Nmax / fyd), [5.11111111111111, 5.8905], 5.05e-05)
    atteso("As,max", 0.04 * Ac, [64, None], 6.4e-05)
# Least bars of the 40 x 40 (ties 8 mm, cover 3 cm, bars of 14 mm): the bar
# axes 0.8 + 3 + 0.7 = 4.5 cm from the faces; the 31 cm bay exceeds 25 cm, so
# one intermediate bar per face.
z = 0.8 + 3 + 14 / 20
print(f"z={z:.2f} bay={40 - 2 * z:.2f} -> {math.ceil((40 - 2 * z) / 25) - 1} intermediate bar per face by spacing")
atteso("z", z, 4.5, 4.5e-06)
# Tie legs at most 15 cm apart across 40 - 2*3 = 34 cm: 4 legs, 2 inside,
# each holding a bar: 2 bars between the corners; 12 bars of 14 mm.
legs = 2
while 34 / (legs - 1) > 15:
    legs += 1
print(f"legs={legs} inner={legs - 2} As(12 x 14)={12 * math.pi * 0.7 ** 2:.4f} (1 % = 16)")
for n, phi in ((6, 14), (8, 16), (10, 20)):
    R = 25 - (0.8 + 3 + phi / 20)
    print(f"circle 50, {n} bars of {phi}: chord {2 * R * math.sin(math.pi / n):.3f} cm")
    atteso("chord", 2 * R * math.sin(math.pi / n), [None, None, 12.5], 0.0505)
