#!/usr/bin/env python3
"""The least length of a pier of a wall with openings that holds its bars.

A pier section lays its vertical bars in rows along its length, at both
faces: at least one row at each end, inside the horizontal bars that close
round it (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC 2018 §4.1.6.1.3: the
cover is to the outermost bar), the row's axis c + phih + phi/2 from the end
(c the cover, phih the horizontal bar). EN 1992-1-1 8.2(2): the clear distance between parallel bars
is at least max(k1 phi, dg + k2, 20 mm), k1 = 1 (the aggregate size dg is
not known to the check). Two end rows of diameter phi therefore need
    Lmin = 2 (c + phih + phi/2) + phi + max(phi, 2 cm).
The test's wall: cover 3 cm, bars 10 mm, the check's provisional 8 mm
horizontal bars.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_maschi.cpp",)

c, phih, phi = 3.0, 0.8, 1.0  # cm
Lmin = 2 * (c + phih + phi / 2) + phi + max(phi, 2.0)
print(f"Lmin = 2 ({c} + {phih} + {phi}/2) + {phi} + max({phi}, 2) = {Lmin:.2f} cm")
atteso("Lmin", Lmin, 11.6, 1e-9)
# The middle pier of the test: from the first door's end (110) to the
# second door's start.
for x2 in (112.0, 115.0, 121.5, 121.75, 140.0):
    largo = x2 - 110
    esito = "passa" if largo >= Lmin - 1e-9 else "non passa"
    print(f"maschio di {largo:.1f} cm: {esito}")
    # the axis spacing of its two end rows (negative: the rows overlap)
    print(f"  interasse delle file d'estremità {largo - 2 * (c + phih + phi / 2):.1f} cm")

# A sloping top: 300 cm at the wall's start, 260 at its end 250 cm away.
L, h0, h1 = 250.0, 300.0, 260.0


def sommita(x):
    return h0 + (h1 - h0) * x / L


# The door from 80 to 170, 210 high: the lintel over it reaches the lower
# of the top's heights at its two sides.
t_sx, t_dx = sommita(80), sommita(170)
print(f"sommità sui lati della porta: {t_sx:.1f} e {t_dx:.1f} cm")
h_trave = min(t_sx, t_dx) - 210
print(f"architrave: {h_trave:.1f} cm (a sommità piana 300: {300 - 210:.1f})")
atteso("h_trave", h_trave, 62.8, 1e-9)
atteso("sommità dx", t_dx, 272.8, 1e-9)
# A window from 150 to 210, 180 to 275 high: the top over its right side.
print(f"finestra: sommità sul lato destro {sommita(210):.1f} < 275: fuori dalla parete")
assert sommita(210) < 180 + 95
# The top raised by 30 cm all along.
print(f"sommità rialzata di 30: architrave {330 - 210:.1f} cm")
atteso("rialzata", 330 - 210, 120, 1e-9)
